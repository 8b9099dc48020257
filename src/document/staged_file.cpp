/*
 * Replaces a file by writing a hidden copy beside it and renaming the copy over it. replaceFile
 * and replaceScratchFile run the whole sequence: make a StagedFile, write it once, put it in
 * place. If a step throws before the rename, the destructor removes the copy. Copy names come from
 * hiddenStem and numberedName, and createUniqueFile takes the first that is free.
 */
#include "document/staged_file.h"

#include "document/file_names.h"
#include "platform/file_error.h"

namespace kelvo::document {

std::string hiddenStem(const std::string& path) {
    return directoryPart(path) + "." + fileNamePart(path);
}

std::string numberedName(const std::string& stem, int n, const std::string& ending) {
    // Stem "/a/.logo.ico" with n = 2 and ending ".saving" gives "/a/.logo.ico.2.saving" when that
    // fits; n = 0 adds no number.
    return directoryPart(stem) +
           fittedFileName("", fileNamePart(stem), (n ? "." + std::to_string(n) : "") + ending);
}

std::unique_ptr<platform::ByteFile> createUniqueFile(platform::FileSystem& files,
                                                     const std::string& stem,
                                                     const std::string& ending, std::string& path,
                                                     platform::NewFile kind) {
    // Enough free names to try where earlier failed saves left copies behind.
    for (int n = 0; n < kUniqueNameTries; ++n) {
        const std::string candidate = numberedName(stem, n, ending);
        if (std::unique_ptr<platform::ByteFile> file = files.createNew(candidate, kind)) {
            // Set only on success, so after a failed creation StagedFile's path_ stays empty and
            // its destructor has nothing to remove.
            path = candidate;
            return file;
        }
    }
    throw platform::FileError(platform::kFileAccessDenied);
}

StagedFile::StagedFile(platform::FileSystem& files, std::string finalName)
    : files_(files), finalName_(std::move(finalName)) {}

StagedFile::~StagedFile() {
    if (placed_ || path_.empty())
        return;
    try {
        files_.remove(path_);
    } catch (const platform::FileError&) {
        // The failure that led here is the one to report.
    }
}

// Meant to run once per object: a second copy would overwrite path_, and the destructor would no
// longer know the first.
void StagedFile::createCopy(platform::NewFile kind) {
    copy_ = createUniqueFile(files_, hiddenStem(finalName_), kStagingEnding, path_, kind);
}

void StagedFile::write(std::span<const std::uint8_t> bytes) {
    createCopy(platform::NewFile::Usual);
    copy_->write(0, bytes);
    copy_->close();
}

// The copy is the editor's own once created, so the scratch write may go over it.
void StagedFile::writeScratch(std::span<const std::uint8_t> bytes) {
    createCopy(platform::NewFile::Private);
    copy_->close();
    files_.writeScratch(path_, bytes);
}

// Call it after a write and before putInPlace, while the copy still stands under path_.
void StagedFile::keepOwner() {
    files_.copyOwner(finalName_, path_);
}

void StagedFile::putInPlace() {
    // Done before the rename, while the old file can still be asked and so that the new one has
    // its permissions from the moment it appears.
    files_.copyPermissions(finalName_, path_);
    files_.rename(path_, finalName_);
    // Set straight after the rename, so a failing folder flush does not send the destructor after
    // a name that is gone.
    placed_ = true;
    copy_.reset();
    const std::string folder = directoryPart(finalName_);
    files_.flushFolder(folder.empty() ? "." : folder);
}

void replaceFile(platform::FileSystem& files, const std::string& path,
                 std::span<const std::uint8_t> bytes) {
    StagedFile staged(files, path);
    staged.write(bytes);
    staged.putInPlace();
}

void replaceScratchFile(platform::FileSystem& files, const std::string& path,
                        std::span<const std::uint8_t> bytes) {
    StagedFile staged(files, path);
    staged.writeScratch(bytes);
    staged.putInPlace();
}

}  // namespace kelvo::document
