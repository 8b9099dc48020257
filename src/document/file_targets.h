#pragma once

#include <optional>
#include <string>

#include "document/detail.h"
#include "platform/file_system.h"
#include "platform/user_interface.h"

namespace kelvo::document {

// Which open documents hold a file; the frame answers for all its windows.
class OpenDocuments {
  public:
    virtual ~OpenDocuments() = default;
    // Whether an open document's name reaches the same file as `fileName`.
    virtual bool isFileOpen(const std::string& fileName) const = 0;
};

// What a file is chosen for; the save dialog's title says which.
enum class WriteFor { NewDocument, SaveAs };

// The one rule for the files documents are opened from and written to, shared by the frame's
// commands and every document: a file open in a window is neither opened again nor written
// by another, and an existing file is replaced only if the user agrees.
class FileTargets {
  public:
    FileTargets(platform::UserInterface& ui, platform::FileSystem& files, const OpenDocuments& open)
        : ui_(ui), files_(files), open_(open) {}

    // Shows "File already open." if it is; true if `fileName` may be opened.
    bool mayOpen(const std::string& fileName);
    // Asks with the save dialog for the file a document of `kind` goes to, with its kind's
    // extension. Empty when the user gives up or the rule refuses.
    std::optional<std::string> askFileToWrite(Kind kind, WriteFor purpose);
    // The save dialog, offering the name chosen the last time.
    std::optional<std::string> askSaveName(const std::string& title, const std::string& filter);

  private:
    bool mayWriteTo(const std::string& fileName);
    void tellFileAlreadyOpen(const std::string& fileName);

    platform::UserInterface& ui_;
    platform::FileSystem& files_;
    const OpenDocuments& open_;
    std::string lastSaveName_;
};

}  // namespace kelvo::document
