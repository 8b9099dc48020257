#pragma once

#include <string>

#include "platform/file_system.h"

namespace kelvo::platform {

// Wraps another file system and fails one chosen operation, so tests can show what a
// full disk or a refused open does (permission bits refuse nothing to root).
// Operations are counted from 1 across opens, reads, writes, closes, removes, renames and
// permission copies.
class FaultyFileSystem final : public FileSystem {
  public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}
    // The n-th operation from now throws FileError(text); 0 disarms.
    void failOperation(int n, std::string text);
    // Every write to a path ending in `suffix` throws FileError(text); an empty text disarms.
    void failWritesTo(std::string suffix, std::string text);
    // The file at `path` is read-only to this user, as permission bits are to anyone but root.
    void makeReadOnly(std::string path) { readOnly_ = std::move(path); }
    int operationCount() const { return count_; }

    std::unique_ptr<ByteFile> openRead(const std::string& path) override;
    std::unique_ptr<ByteFile> create(const std::string& path) override;
    // Counted as an open, a write and a close.
    void writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) override;
    std::unique_ptr<ByteFile> createNew(const std::string& path) override;
    bool mayWrite(const std::string& path) override {
        return path != readOnly_ && inner_.mayWrite(path);
    }
    void flushFolder(const std::string& folder) override { inner_.flushFolder(folder); }
    bool fileExists(const std::string& path) override;
    std::optional<FileId> fileId(const std::string& path) override { return inner_.fileId(path); }
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    std::string currentDirectory() override;
    std::string resolveLinks(const std::string& path) override;
    void copyPermissions(const std::string& from, const std::string& to) override;

    // Used by the wrapped files.
    void tick(const std::string& path, bool isWrite);

  private:
    FileSystem& inner_;
    int count_ = 0;
    int failAt_ = 0;
    std::string failText_;
    std::string writeSuffix_;
    std::string writeText_;
    std::string readOnly_;
};

}  // namespace kelvo::platform
