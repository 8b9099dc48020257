/*
 * Tells whether two names reach one document and whether a file has changed since it was last
 * looked at, by comparing a cleaned path and a file stamp taken together.
 */
#include "document/same_file.h"

#include "document/file_names.h"

namespace kelvo::document {

FileIdentity FileIdentity::of(platform::FileSystem& files, const std::string& name) {
    // The current directory is asked for only when the name is relative.
    const std::string here = name.starts_with('/') ? std::string() : files.currentDirectory();
    return {cleanAbsolutePath(name, here), files.fileStamp(name)};
}

bool FileIdentity::sameDocumentAs(const FileIdentity& other) const {
    // Matches one file reached under two names, such as through a link. Differing stamps do not
    // settle it: the path may still match after the file was replaced.
    if (stamp && other.stamp && stamp->file == other.stamp->file)
        return true;
    return cleanPath == other.cleanPath;
}

bool FileIdentity::changedIn(const FileIdentity& now) const {
    if (!now.stamp)
        return false;
    // Without an earlier stamp, a file that is there now counts as a change.
    return !stamp || stamp->file != now.stamp->file || stamp->size != now.stamp->size ||
           stamp->modifiedNs != now.stamp->modifiedNs;
}

bool sameDocumentFile(platform::FileSystem& files, const std::string& a, const std::string& b) {
    return FileIdentity::of(files, a).sameDocumentAs(FileIdentity::of(files, b));
}

}  // namespace kelvo::document
