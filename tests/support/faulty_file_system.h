#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::platform {

// Wraps another file system and fails one chosen operation, so tests can show what a
// full disk or a refused open does (permission bits refuse nothing to root).
// Operations are counted from 1 across opens, reads, writes, truncations, closes, removes,
// renames, folder makings, listings and removals, symbolic links and permission and owner
// copies.
class FaultyFileSystem final : public FileSystem {
  public:
    // What an operation does, for failing one kind on one file. A close of a file opened
    // for writing is a flush; listing a folder is an open, removing one a remove and making
    // one an other.
    enum class Operation { Open, Read, Write, Truncate, Close, Flush, Remove, Rename, Link, Other };

    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}
    // The n-th operation from now throws FileError(text); 0 disarms.
    void failOperation(int n, std::string text);
    // Every write to a path ending in `suffix` throws FileError(text); an empty text disarms.
    void failWritesTo(std::string suffix, std::string text);
    // From now, the `first`-th operation of `kind` on a path ending in `suffix` throws
    // FileError(text), and so do the next `count` - 1 of them. Rules add up until cleared.
    void failOn(Operation kind, std::string suffix, std::string text, int first = 1, int count = 1);
    void clearFailures() { rules_.clear(); }
    // The file at `path` is read-only to this user, as permission bits are to anyone but root.
    void makeReadOnly(std::string path) { readOnly_ = std::move(path); }
    // A rename over the file at `path` would lose what it has, as for a file with another
    // name or another owner.
    void makeRenameLoseFile(std::string path) { renameLoses_ = std::move(path); }
    int operationCount() const { return count_; }
    // The power fails at the first operation of `kind` on a path ending in `suffix`: the
    // names made since their folder was last flushed are noted as lost; all else goes on.
    void cutPowerOn(Operation kind, std::string suffix);
    // The names the cut lost, none if the power was not cut.
    const std::optional<std::vector<std::string>>& namesLostAtCut() const { return lostAtCut_; }

    std::unique_ptr<ByteFile> openRead(const std::string& path) override;
    std::unique_ptr<ByteFile> create(const std::string& path) override;
    // Counted as an open, a write and a flush.
    void writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) override;
    std::unique_ptr<ByteFile> createNew(const std::string& path, NewFile kind) override;
    std::unique_ptr<ByteFile> openWrite(const std::string& path) override;
    bool mayWrite(const std::string& path) override {
        return path != readOnly_ && inner_.mayWrite(path);
    }
    bool renameKeepsFile(const std::string& path) override {
        return path != renameLoses_ && inner_.renameKeepsFile(path);
    }
    std::string makePrivateFolder(const std::string& path) override;
    bool makeFolder(const std::string& path) override;
    void removeFolder(const std::string& path) override;
    std::optional<EntryKind> entryKind(const std::string& path) override {
        return inner_.entryKind(path);
    }
    std::vector<FolderEntry> listFolder(const std::string& path) override;
    void makeSymbolicLink(const std::string& target, const std::string& path) override;
    void flushFolder(const std::string& folder) override;
    bool fileExists(const std::string& path) override;
    std::optional<FileId> fileId(const std::string& path) override { return inner_.fileId(path); }
    std::optional<FileStamp> fileStamp(const std::string& path) override {
        return inner_.fileStamp(path);
    }
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    std::string currentDirectory() override;
    std::string resolveLinks(const std::string& path) override;
    void copyPermissions(const std::string& from, const std::string& to) override;
    void copyOwner(const std::string& from, const std::string& to) override;

    // Used by the wrapped files.
    void tick(const std::string& path, Operation kind);

  private:
    struct Rule {
        Operation kind;
        std::string suffix;
        std::string text;
        int first;
        int count;
        int seen = 0;
    };
    std::unique_ptr<ByteFile> wrap(std::unique_ptr<ByteFile> inner, const std::string& path,
                                   bool writing);

    FileSystem& inner_;
    int count_ = 0;
    int failAt_ = 0;
    std::string failText_;
    std::string writeSuffix_;
    std::string writeText_;
    std::vector<Rule> rules_;
    std::string readOnly_;
    std::string renameLoses_;
    std::optional<Rule> powerCut_;
    std::optional<std::vector<std::string>> lostAtCut_;
    // Names made or renamed to since their folder was last flushed.
    std::vector<std::string> unflushed_;
    void made(const std::string& path) { unflushed_.push_back(path); }
};

}  // namespace kelvo::platform
