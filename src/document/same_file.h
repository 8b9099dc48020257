#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// The file a document's name reached when it was last looked at, kept so that the document
// is told apart from others, and a change by another program is seen, without looking at
// its file again.
struct FileIdentity {
    std::string cleanPath;  // absolute, with "." and ".." steps and doubled slashes taken out
    std::optional<platform::FileStamp> stamp;  // none when nothing was there

    // `name` as it is now: one look at the file.
    static FileIdentity of(platform::FileSystem& files, const std::string& name);

    // Whether the two reach one document: the same file (device and inode) where both were
    // found, or the same cleaned path. Letter case counts, as it does here.
    bool sameDocumentAs(const FileIdentity& other) const;
    // Whether `now`, the same name looked at later, holds something this did not: another
    // file, or this one with another size or time of its last change. Nothing there now is
    // nothing to lose.
    bool changedIn(const FileIdentity& now) const;
};

// Whether two names reach one document, both looked at now.
bool sameDocumentFile(platform::FileSystem& files, const std::string& a, const std::string& b);

}  // namespace kelvo::document
