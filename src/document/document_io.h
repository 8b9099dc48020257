#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "document/document.h"
#include "platform/file_system.h"

namespace kelvo::document {

// A refusal with a message for the error box, such as a missing data file or an image
// in a format the editor does not support.
class DocumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Builds a new, fully transparent document: format, palette from defpal.dat, temporary
// bitmaps, picToUse all black and picMask all white. A missing defpal.dat throws
// DocumentError("Cannot locate file \"defpal.dat\". Palette initial error."); file
// failures throw platform::FileError. doc.loading stays set on failure.
void createNewDocument(Document& doc, platform::FileSystem& files, TempNamePool& temps, Kind kind,
                       int detail, const std::string& fileName);

// A file that is not one of the supported icons or cursors, or is damaged.
class UnsupportedFileError : public DocumentError {
  public:
    using DocumentError::DocumentError;
    UnsupportedFileError(const std::string& message, std::string contents)
        : DocumentError(message), contents_(std::move(contents)) {}
    // What the file holds, as a sentence ("It holds a 32x32 2-colour image."); empty where
    // the message says all there is.
    const std::string& contents() const { return contents_; }

  private:
    std::string contents_;
};

// A file whose directory or image contradicts itself or runs past its end.
class DamagedFileError : public UnsupportedFileError {
  public:
    using UnsupportedFileError::UnsupportedFileError;
};

// What the user is shown for a failure: its message, and what a refused file holds.
std::string shownText(const std::exception& e);

enum class OpenOutcome {
    Opened,
    // An animated cursor, refused without reading the file.
    AnimatedCursor,
};

// Loads an icon or cursor with every image of its file; the current image is the first one
// in the three formats. The kind comes from the extension. Checks what it reads before it
// trusts it: a file with no image in the three formats, or with anything damaged, throws
// DocumentError naming the file and the supported formats; a missing fileform.dat throws
// DocumentError("Cannot locate file
// \"fileform.dat\". Information reading error."); file failures throw platform::FileError.
OpenOutcome openDocument(Document& doc, platform::FileSystem& files, TempNamePool& temps,
                         const std::string& fileName);
// The same for a file's bytes not written yet, as the document named `fileName`, which
// must not be an animated cursor's.
void openDocumentBytes(Document& doc, platform::FileSystem& files, TempNamePool& temps,
                       const std::string& fileName, std::span<const std::uint8_t> bytes);

// Writes the document to `newName` and makes it the document's file name: a document of
// one image from fileform.dat's template as it always was, one of several as a family whose
// images not edited are kept byte for byte. The file it replaces is only swapped out once the new
// one is complete, or, where a new file could not keep its other names, owner or folder, written
// over in place with its old content kept until the new one is flushed; on failure nothing of the
// document changes (name, temporary names) and the old file is intact.
void saveDocument(Document& doc, platform::FileSystem& files, TempNamePool& temps,
                  const std::string& newName);

}  // namespace kelvo::document
