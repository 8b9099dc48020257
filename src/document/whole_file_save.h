#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// Writes `bytes` as the whole file at `path` by the rules a document's save follows: a link
// is written through, a file this user may not write is refused before anything is written,
// a file that a rename would change (other names, owner, an access list, a folder closed to
// new files) is written over in place with a backup in `backupFolder` where its own folder
// takes none, and any other is written beside its place under a name of its own and renamed
// over it, so runs writing the same name at once never share a file.
void saveWholeFile(platform::FileSystem& files, const std::string& path,
                   std::span<const std::uint8_t> bytes, const std::string& backupFolder);

}  // namespace kelvo::document
