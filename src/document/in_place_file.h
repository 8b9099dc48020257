#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// Writes `bytes` over the existing file at `path` in place, so it stays the same file with
// all its names, its owner, group and mode. Until the new content is flushed the old one is
// kept in memory and in a flushed backup copy, beside the file where its folder allows, else
// in `backupFolder`. A failure puts the old content back and throws the failure; if even that
// fails, the error's text also names the backup copy, which is then kept.
void overwriteInPlace(platform::FileSystem& files, const std::string& path,
                      std::span<const std::uint8_t> bytes, const std::string& backupFolder);

// The name a backup copy beside the file at `path` takes first; it takes the next ones only
// while that one is there.
std::string firstBackupName(const std::string& path);

}  // namespace kelvo::document
