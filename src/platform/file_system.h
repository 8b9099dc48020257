#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvo::platform {

// What tells two names of one file apart from names of two files.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};

// How a file stands: equal stamps of one path mean nothing changed the file in between, short
// of a change of the same size within the file system clock's last tick.
struct FileStamp {
    FileId file;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// What a name in a folder is, a symbolic link not followed.
enum class EntryKind { File, Folder, Link, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind;
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// Who may read a file the program makes: whom the user's umask lets, as for a file saved, or
// the user alone, as for a scratch copy of what the program holds.
enum class NewFile { Usual, Private };

// A plain byte file read and written by offset and length. Every failure throws FileError.
class ByteFile {
  public:
    virtual ~ByteFile() = default;
    // Exactly `length` bytes from `offset`; a short file gives "Read beyond end of file".
    virtual std::vector<std::uint8_t> read(std::uint64_t offset, std::size_t length) = 0;
    virtual void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    virtual std::uint64_t size() = 0;
    // Ends the file at `length`, dropping whatever lay beyond it.
    virtual void truncate(std::uint64_t length) = 0;
    // Flushes what was written; errors surface here too (a full disk, for one).
    virtual void close() = 0;
};

// The file system as the program uses it. Paths use "/". Every failure throws FileError.
class FileSystem {
  public:
    FileSystem();
    virtual ~FileSystem() = default;
    // Tells the file systems of one run apart for what is remembered of their files, as the
    // address of a gone one may be taken again.
    std::uint64_t instance() const { return instance_; }

    virtual std::unique_ptr<ByteFile> openRead(const std::string& path) = 0;
    // Creates the file or empties it. A symbolic link in its place is refused, not followed.
    virtual std::unique_ptr<ByteFile> create(const std::string& path) = 0;
    // Creates a file that does not exist yet; null if anything (a link too) has the name. The
    // file is held until the object returned is destroyed, also past its close, so that another
    // editor takes it for one being written and not for a leftover (isHeld).
    virtual std::unique_ptr<ByteFile> createNew(const std::string& path, NewFile kind) = 0;
    // Opens an existing file to be written over in place: it stays the same file, with its
    // names, owner and mode, and nothing is emptied or created.
    virtual std::unique_ptr<ByteFile> openWrite(const std::string& path) = 0;
    // Whether this user could open the existing file for writing (root may write anything).
    virtual bool mayWrite(const std::string& path) = 0;
    // Whether a new file renamed over this existing one could have all it has: its only name,
    // its owner and group (this user's own, or any to root), no extended attributes (an
    // access list, say) beyond the system's labels, and a folder this user may add files to.
    virtual bool renameKeepsFile(const std::string& path) = 0;
    // A folder of this user's alone at `path`, or a fresh one beside it where another file
    // or folder has the name (see makePrivateFolder); returns the one made or taken.
    virtual std::string makePrivateFolder(const std::string& path) = 0;
    // Makes one folder, readable by others as the user's umask allows, for what is shared
    // such as a cursor theme; false if anything (a link too) already has the name.
    virtual bool makeFolder(const std::string& path) = 0;
    // Removes a folder that is empty.
    virtual void removeFolder(const std::string& path) = 0;
    // What `path` names, a link not followed; none if nothing is there.
    virtual std::optional<EntryKind> entryKind(const std::string& path) = 0;
    // What a folder holds, sorted by name, without "." and "..".
    virtual std::vector<FolderEntry> listFolder(const std::string& path) = 0;
    // Makes a symbolic link named `path` that points to `target` as written, so a relative
    // target is taken from the link's own folder. Fails if anything has the name.
    virtual void makeSymbolicLink(const std::string& target, const std::string& path) = 0;
    // Makes a rename in the folder durable; a folder that cannot be flushed is left as is.
    virtual void flushFolder(const std::string& folder) = 0;
    // True for an existing regular file (not a folder).
    virtual bool fileExists(const std::string& path) = 0;
    // The file a path reaches, links followed; none if nothing is there.
    virtual std::optional<FileId> fileId(const std::string& path) = 0;
    // The stamp of the file a path reaches, links followed; none if nothing is there.
    virtual std::optional<FileStamp> fileStamp(const std::string& path) = 0;
    virtual void remove(const std::string& path) = 0;
    // Whether a program holds the file as createNew does: one is writing it at this moment.
    // Never waits.
    virtual bool isHeld(const std::string& path) = 0;
    // Removes the file if it is a plain file of this user's that no program holds; a link, a
    // folder, another user's file or a held one is left, and a hold is never waited for. True
    // when it removed one.
    virtual bool removeUnheldFile(const std::string& path) = 0;
    // Replaces `to` if it exists.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    // Renames unless something (a link too) has the name `to`; false then.
    virtual bool renameToFreeName(const std::string& from, const std::string& to) = 0;
    virtual std::string currentDirectory() = 0;
    // The file a path names once symbolic links are followed; the path itself if none exists.
    virtual std::string resolveLinks(const std::string& path) = 0;
    // Gives `to` the permission bits of `from`, if `from` exists.
    virtual void copyPermissions(const std::string& from, const std::string& to) = 0;
    // Gives `to` the owner and group of `from` where they differ, if `from` exists.
    virtual void copyOwner(const std::string& from, const std::string& to) = 0;

    std::vector<std::uint8_t> readAll(const std::string& path);
    void writeAll(const std::string& path, std::span<const std::uint8_t> bytes);
    // The whole file becomes `bytes`, a scratch copy of what the program holds in memory:
    // it is written over the old file in place and not waited for until it reaches the
    // disk, which spares the file system freeing and finding its blocks again. A new file is
    // private to the user; one of someone else's is refused.
    virtual void writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

  private:
    std::uint64_t instance_;
};

// The real file system through POSIX calls, errors mapped from their error codes.
class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<ByteFile> openRead(const std::string& path) override;
    std::unique_ptr<ByteFile> create(const std::string& path) override;
    void writeScratch(const std::string& path, std::span<const std::uint8_t> bytes) override;
    std::unique_ptr<ByteFile> createNew(const std::string& path, NewFile kind) override;
    std::unique_ptr<ByteFile> openWrite(const std::string& path) override;
    bool mayWrite(const std::string& path) override;
    bool renameKeepsFile(const std::string& path) override;
    std::string makePrivateFolder(const std::string& path) override;
    bool makeFolder(const std::string& path) override;
    void removeFolder(const std::string& path) override;
    std::optional<EntryKind> entryKind(const std::string& path) override;
    std::vector<FolderEntry> listFolder(const std::string& path) override;
    void makeSymbolicLink(const std::string& target, const std::string& path) override;
    void flushFolder(const std::string& folder) override;
    bool fileExists(const std::string& path) override;
    std::optional<FileId> fileId(const std::string& path) override;
    std::optional<FileStamp> fileStamp(const std::string& path) override;
    void remove(const std::string& path) override;
    bool isHeld(const std::string& path) override;
    bool removeUnheldFile(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    bool renameToFreeName(const std::string& from, const std::string& to) override;
    std::string currentDirectory() override;
    std::string resolveLinks(const std::string& path) override;
    void copyPermissions(const std::string& from, const std::string& to) override;
    void copyOwner(const std::string& from, const std::string& to) override;
};

}  // namespace kelvo::platform
