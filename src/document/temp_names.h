#pragma once

#include <memory>
#include <set>
#include <string>

#include "document/file_form.h"
#include "platform/temp_folder.h"

namespace kelvo::document {

// The three temporary bitmaps of one open document.
struct TempNames {
    std::string body;     // colour bitmap
    std::string mask;     // mask bitmap
    std::string palette;  // palette-grid bitmap
    friend bool operator==(const TempNames&, const TempNames&) = default;
};

// Hands out temporary names in the temporary folder. The first open document with a given
// file-name part gets "temp body" + name + ".bmp" (and "temp mask", "temp palt"); another
// open at the same time, from another folder or in another editor using the same folder,
// gets " (2)" before ".bmp", and so on, so no two documents share or delete each other's
// files. A file-name part too long for those names is cut short (fittedFileName). It also knows
// `HomeDir`, where the data files are read from, with what the temporary bitmaps take from
// fileform.dat there, and the folder that takes a backup copy of a file being written over where
// the file's own folder cannot.
class TempNamePool {
  public:
    // The start folder as both `HomeDir` and temporary folder, names kept apart within this
    // process only; backups go to its "backups" folder.
    explicit TempNamePool(const std::string& homeDir);
    TempNamePool(std::string homeDir, std::unique_ptr<platform::TempFolder> folder,
                 std::string backupFolder);

    TempNames acquire(const std::string& fileName);
    // Gives the names back, removing what is still there under them.
    void release(const TempNames& names);
    // Gives back names whose files the caller has removed.
    void releaseRemoved(const TempNames& names);
    const std::string& homeDir() const { return fileForm_.homeDir(); }
    FileForm& fileForm() { return fileForm_; }
    const std::string& folder() const { return folder_->path(); }
    const std::string& backupFolder() const { return backupFolder_; }

  private:
    bool forget(const TempNames& names);

    FileForm fileForm_;
    std::unique_ptr<platform::TempFolder> folder_;
    std::string backupFolder_;
    std::set<std::string> inUse_;  // upper-case body names
};

}  // namespace kelvo::document
