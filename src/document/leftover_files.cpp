#include "document/leftover_files.h"

#include <cstdint>
#include <span>
#include <vector>

#include "document/in_place_file.h"
#include "document/staged_file.h"
#include "platform/file_error.h"
#include "raster/byte_order.h"

namespace kelvo::document {

namespace {

using raster::le16;
using raster::le32;

// Whether the bytes are an icon or cursor file that stops before its end, as a copy cut off
// part way does: nothing at all, or fewer bytes than its list of images says they take. The
// list is read here by its layout alone; bytes of any other kind cannot tell.
bool cutShort(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 6;
    constexpr std::size_t kEntry = 16;
    if (bytes.empty())
        return true;
    if (bytes.size() < kHeader || le16(bytes, 0) != 0 ||
        (le16(bytes, 2) != 1 && le16(bytes, 2) != 2))
        return false;
    const std::size_t count = le16(bytes, 4);
    if (bytes.size() < kHeader + count * kEntry)
        return true;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kHeader + i * kEntry;
        const std::uint64_t end = std::uint64_t(le32(bytes, entry + 12)) + le32(bytes, entry + 8);
        if (end > bytes.size())
            return true;
    }
    return false;
}

// Staged copies take the first free of their names, so the leftovers are the names up to the
// first one free; a copy another editor holds is being written now.
void removeStagedCopies(platform::FileSystem& files, const std::string& path) {
    for (int n = 0; n < kUniqueNameTries; ++n) {
        const std::string staged = numberedName(hiddenStem(path), n, kStagingEnding);
        if (!files.fileExists(staged))
            return;
        files.removeUnheldFile(staged);
    }
}

}  // namespace

std::optional<std::string> settleLeftovers(platform::FileSystem& files, const std::string& path) {
    const std::string file = files.resolveLinks(path);
    const std::string backup = firstBackupName(file);
    try {
        removeStagedCopies(files, file);
        // A held backup copy belongs to a save under way in another editor, which removes it.
        if (!files.fileExists(backup) || files.isHeld(backup))
            return std::nullopt;
        const std::vector<std::uint8_t> kept = files.readAll(backup);
        if (!cutShort(kept) && kept != files.readAll(file))
            return backup;
        files.removeUnheldFile(backup);
        return std::nullopt;
    } catch (const platform::FileError&) {
        // What cannot be read or removed stays, and a backup copy among it is named.
        return files.fileExists(backup) ? std::optional(backup) : std::nullopt;
    }
}

}  // namespace kelvo::document
