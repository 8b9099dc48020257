#include <gtest/gtest.h>

#include "document/file_names.h"

namespace kelvo::document {
namespace {

// Only "/" separates folders here: a colon or a backslash is part of a name.
TEST(FileNames, SplitAtTheLastSlashOnly) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
        const char* caption;
    };
    const Case cases[] = {
        {"/art/we:ird.ico", "/art/", "we:ird.ico", ".ico", "Icon : we:ird.ico"},
        {"c:arrow.cur", "", "c:arrow.cur", ".cur", "Cursor : c:arrow.cur"},
        {"/a.b/c:d", "/a.b/", "c:d", "", "Icon : c:d"},
        {"/art/back\\slash.ico", "/art/", "back\\slash.ico", ".ico", "Icon : back\\slash.ico"},
        {"plain.ico", "", "plain.ico", ".ico", "Icon : plain.ico"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directoryPart(c.path), c.folder) << c.path;
        EXPECT_EQ(fileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(extensionOf(c.path), c.extension) << c.path;
        EXPECT_EQ(documentCaption(kindFromExtension(c.path), c.path), c.caption) << c.path;
    }
}

}  // namespace
}  // namespace kelvo::document
