#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kelvo::platform {

class OtherEditors;

// The folder an editor writes its temporary bitmaps into, and how it keeps the names it
// uses from other editors writing into the same folder at the same time.
class TempFolder {
  public:
    virtual ~TempFolder() = default;
    virtual const std::string& path() const = 0;
    // Reserves the files of one document (names inside path()) for this editor. False when
    // one of them is taken, and so another name is to be tried.
    virtual bool claim(const std::vector<std::string>& names) = 0;
    // Gives the names up; whatever is still there under them is removed.
    virtual void release(const std::vector<std::string>& names) = 0;
    // Gives up names whose files the caller has removed.
    virtual void giveBack(const std::vector<std::string>& names) = 0;
};

// Names kept apart within this process only, nothing written: for folders no other editor
// uses at the same time, such as a test's own.
class ProcessTempFolder final : public TempFolder {
  public:
    explicit ProcessTempFolder(std::string path) : path_(std::move(path)) {}
    const std::string& path() const override { return path_; }
    bool claim(const std::vector<std::string>&) override { return true; }
    void release(const std::vector<std::string>&) override {}
    void giveBack(const std::vector<std::string>&) override {}

  private:
    std::string path_;
};

// Stands in for the folder when none could be made: every claim fails with the reason.
class NoTempFolder final : public TempFolder {
  public:
    explicit NoTempFolder(std::string reason) : reason_(std::move(reason)) {}
    const std::string& path() const override { return path_; }
    bool claim(const std::vector<std::string>&) override;
    void release(const std::vector<std::string>&) override {}
    void giveBack(const std::vector<std::string>&) override {}

  private:
    std::string path_;
    std::string reason_;
};

// A folder shared with other editors of the user's. Each editor holds a lock file there for
// as long as it runs and notes in it every name it claims (lock_notes.h). Names are plain
// names of temporary bitmaps ("temp " ... ".bmp"); each bitmap is created exclusively,
// private to the user, and a name that some file already has, or that another running
// editor noted, is not taken: the editor writes only bitmaps it made itself in this run. In
// a folder of its own the editor is alone and notes nothing.
class SharedTempFolder final : public TempFolder {
  public:
    // The folder itself receives the bitmaps; lock files of this user's left by editors that
    // no longer run are removed, with the bitmaps of this user's they noted. Only for a folder
    // that no one but the user and root may write.
    static std::unique_ptr<SharedTempFolder> open(const std::string& folder);
    // A folder of this process's own inside a private folder of the user's, `root` or a fresh
    // one beside it where `root` is not that (makePrivateFolder), removed at exit; the folders
    // of processes that no longer run are removed first.
    static std::unique_ptr<SharedTempFolder> openPrivate(const std::string& root);
    ~SharedTempFolder() override;
    SharedTempFolder(const SharedTempFolder&) = delete;
    SharedTempFolder& operator=(const SharedTempFolder&) = delete;

    const std::string& path() const override { return path_; }
    const std::string& lockPath() const { return lockPath_; }
    bool claim(const std::vector<std::string>& names) override;
    void release(const std::vector<std::string>& names) override;
    void giveBack(const std::vector<std::string>& names) override;

  private:
    SharedTempFolder(std::string path, std::string lockPath, int lockFd, bool ownFolder);

    std::string path_;
    std::string lockPath_;
    int lockFd_;
    bool ownFolder_;
    std::unique_ptr<OtherEditors> others_;  // in a shared folder
};

}  // namespace kelvo::platform
