#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::fuzz {

// Files held in memory, so a fuzz run writes its temporary bitmaps without touching a disk.
// It fails as the real one does: a missing file is "File not found", a short read "Read
// beyond end of file".
class MemoryFileSystem final : public platform::FileSystem {
  public:
    using Bytes = std::vector<std::uint8_t>;

    void put(const std::string& path, Bytes bytes) { files_[path] = std::move(bytes); }
    const std::map<std::string, Bytes>& files() const { return files_; }

    std::unique_ptr<platform::ByteFile> openRead(const std::string& path) override;
    std::unique_ptr<platform::ByteFile> create(const std::string& path) override;
    std::unique_ptr<platform::ByteFile> createNew(const std::string& path,
                                                  platform::NewFile) override {
        return files_.contains(path) ? nullptr : create(path);
    }
    std::unique_ptr<platform::ByteFile> openWrite(const std::string& path) override;
    bool mayWrite(const std::string&) override { return true; }
    bool renameKeepsFile(const std::string&) override { return true; }
    std::string makePrivateFolder(const std::string& path) override { return path; }
    // Folders are implied by the files' names; a link is refused.
    bool makeFolder(const std::string&) override { return true; }
    void removeFolder(const std::string&) override {}
    std::optional<platform::EntryKind> entryKind(const std::string& path) override {
        return files_.contains(path) ? std::optional(platform::EntryKind::File) : std::nullopt;
    }
    std::vector<platform::FolderEntry> listFolder(const std::string& path) override;
    void makeSymbolicLink(const std::string&, const std::string& path) override;
    void flushFolder(const std::string&) override {}
    bool fileExists(const std::string& path) override { return files_.contains(path); }
    // Each stored name is a file of its own.
    std::optional<platform::FileId> fileId(const std::string& path) override {
        if (!files_.contains(path))
            return std::nullopt;
        return platform::FileId{0, std::hash<std::string>{}(path)};
    }
    // Stored bytes have no clock; their hash stands for the time of the last change.
    std::optional<platform::FileStamp> fileStamp(const std::string& path) override {
        const auto found = files_.find(path);
        if (found == files_.end())
            return std::nullopt;
        const Bytes& bytes = found->second;
        const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return platform::FileStamp{*fileId(path), bytes.size(),
                                   std::int64_t(std::hash<std::string_view>{}(content)), 0};
    }
    void remove(const std::string& path) override;
    // Nothing else runs beside a fuzz run to hold a file.
    bool isHeld(const std::string&) override { return false; }
    bool removeUnheldFile(const std::string& path) override { return files_.erase(path) > 0; }
    void rename(const std::string& from, const std::string& to) override;
    bool renameToFreeName(const std::string& from, const std::string& to) override {
        if (files_.contains(to))
            return false;
        rename(from, to);
        return true;
    }
    std::string currentDirectory() override { return "/home"; }
    std::string resolveLinks(const std::string& path) override { return path; }
    void copyPermissions(const std::string&, const std::string&) override {}
    void copyOwner(const std::string&, const std::string&) override {}
    void writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) override {
        files_[path].assign(bytes.begin(), bytes.end());
    }

  private:
    Bytes& existing(const std::string& path);
    std::map<std::string, Bytes> files_;
};

}  // namespace kelvo::fuzz
