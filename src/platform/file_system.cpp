/*
 * Builds whole-file reading and writing on the virtual open and create calls, and numbers each
 * file system.
 */
#include "platform/file_system.h"

#include <atomic>

namespace kelvo::platform {

FileSystem::FileSystem() {
    // The atomic counter gives each object its own number, starting at 1, even across threads.
    static std::atomic<std::uint64_t> made{0};
    instance_ = ++made;
}

std::vector<std::uint8_t> FileSystem::readAll(const std::string& path) {
    std::unique_ptr<ByteFile> file = openRead(path);
    std::vector<std::uint8_t> bytes = file->read(0, static_cast<std::size_t>(file->size()));
    file->close();
    return bytes;
}

void FileSystem::writeAll(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::unique_ptr<ByteFile> file = create(path);
    file->write(0, bytes);
    // Closed explicitly so that a flushing error reaches the caller.
    file->close();
}

}  // namespace kelvo::platform
