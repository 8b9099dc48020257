#pragma once

#include <functional>
#include <optional>
#include <set>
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
    // At the first operation of `kind` on a path ending in `suffix`, `action` runs before the
    // operation is done, as another program acting at that moment would.
    void actAt(Operation kind, std::string suffix, std::function<void()> action);
    // The power fails at the first operation of `kind` on a path ending in `suffix`: the
    // names made since their folder was last flushed are noted as lost, and so are the files
    // written since they were last flushed (the one being written at the cut among them);
    // all else goes on.
    void cutPowerOn(Operation kind, std::string suffix);
    // The same at the n-th operation from now, whatever it is; `atCut` is called then, while
    // the disk is as the cut found it.
    void cutPowerAt(int n, std::function<void()> atCut);
    // The names the cut lost, none if the power was not cut.
    const std::optional<std::vector<std::string>>& namesLostAtCut() const { return lostAtCut_; }
    // The files whose content the cut left unknown, none if the power was not cut.
    const std::optional<std::vector<std::string>>& filesUnflushedAtCut() const {
        return unflushedAtCut_;
    }
    // The program is killed at the n-th operation from now: it and every one after it throw
    // FileError("Killed") before they reach the disk, so nothing more is done, not even a
    // clean-up. 0 brings it back.
    void killAt(int n) { killAt_ = n > 0 ? count_ + n : 0; }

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
    std::optional<FileId> fileId(const std::string& path) override {
        ++looks_;
        return inner_.fileId(path);
    }
    std::optional<FileStamp> fileStamp(const std::string& path) override {
        ++looks_;
        return inner_.fileStamp(path);
    }
    // How often whether a file exists, which it is or its stamp was looked up: a look at the
    // file each, which the operations do not count.
    int looks() const { return looks_; }
    void remove(const std::string& path) override;
    // A look at the file, as whether it exists is.
    bool isHeld(const std::string& path) override;
    // Counted as a remove.
    bool removeUnheldFile(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    // Counted as a rename.
    bool renameToFreeName(const std::string& from, const std::string& to) override;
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
    int looks_ = 0;
    int failAt_ = 0;
    std::string failText_;
    std::string writeSuffix_;
    std::string writeText_;
    std::vector<Rule> rules_;
    std::string readOnly_;
    std::string renameLoses_;
    std::optional<Rule> powerCut_;
    std::optional<Rule> actAt_;
    std::function<void()> action_;
    int cutAt_ = 0;
    std::function<void()> atCut_;
    std::optional<std::vector<std::string>> lostAtCut_;
    std::optional<std::vector<std::string>> unflushedAtCut_;
    int killAt_ = 0;
    // Names made or renamed to since their folder was last flushed.
    std::vector<std::string> unflushed_;
    // Files written since they were last flushed.
    std::set<std::string> unflushedFiles_;
    void made(const std::string& path) { unflushed_.push_back(path); }
    void moved(const std::string& from, const std::string& to);
    void cutPower();
};

}  // namespace kelvo::platform
