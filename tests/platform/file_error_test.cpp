/*
 * Checks how fileErrorText turns errno values into messages: known codes share a few fixed texts,
 * and the rest get a text with a common prefix.
 */
#include "platform/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace kelvo::platform {
namespace {

TEST(FileErrorText, MapsErrorCodesToTheStandardTexts) {
    struct Case {
        int code;
        const char* text;
    };
    // Several causes fold into one text: a path that runs through a plain file (ENOTDIR) reads as
    // not found, and a file grown too big (EFBIG) as a full disk.
    const Case cases[] = {
        {ENOENT, kFileNotFound},      {ENOTDIR, kFileNotFound},   {EACCES, kFileAccessDenied},
        {EPERM, kFileAccessDenied},   {EROFS, kFileAccessDenied}, {EISDIR, kFileAccessDenied},
        {ETXTBSY, kFileAccessDenied}, {ELOOP, kFileAccessDenied}, {ENOSPC, kDiskFull},
        {EDQUOT, kDiskFull},          {EFBIG, kDiskFull},
    };
    for (const Case& c : cases) EXPECT_EQ(fileErrorText(c.code), c.text) << "errno " << c.code;
}

TEST(FileErrorText, OtherCodesGetATextOfTheirOwn) {
    std::string text = fileErrorText(EIO);
    EXPECT_NE(text, kFileNotFound);
    EXPECT_NE(text, kFileAccessDenied);
    EXPECT_NE(text, kDiskFull);
    // Two unlisted codes must differ, so the message still tells which error occurred.
    EXPECT_NE(text, fileErrorText(EBADF));
    EXPECT_EQ(text.rfind("File error: ", 0), 0u) << text;
}

}  // namespace
}  // namespace kelvo::platform
