/*
 * Supplies an in-memory home folder with the two built data files, and checks it for leftover
 * temporary bitmaps.
 */
#include "fuzz_home.h"

#include "document/data_files.h"

namespace kelvo::fuzz {

namespace {

MemoryFileSystem readDataFiles() {
    platform::PosixFileSystem disk;
    MemoryFileSystem files;
    for (const char* name : {document::kDefaultPaletteFile, document::kFileFormFile})
        files.put(document::dataFilePath(kHome, name),
                  disk.readAll(document::dataFilePath(KELVO_RUN_DIR, name)));
    return files;
}

}  // namespace

MemoryFileSystem homeWithDataFiles() {
    // The disk is read once per process; returning a copy keeps one input's changes from reaching
    // the next.
    static const MemoryFileSystem home = readDataFiles();
    return home;
}

void requireNoTempBitmaps(const MemoryFileSystem& files) {
    // The body, mask and palette bitmap names share this start.
    const std::string prefix = std::string(kHome) + "/temp ";
    for (const auto& [path, bytes] : files.files())
        if (path.starts_with(prefix))
            __builtin_trap();
}

}  // namespace kelvo::fuzz
