#include "document/staged_file.h"

#include "document/file_names.h"
#include "platform/file_error.h"

namespace kelvo::document {

StagedFile::StagedFile(platform::FileSystem& files, std::string finalName)
    : files_(files),
      finalName_(std::move(finalName)),
      path_(directoryPart(finalName_) + "." + fileNamePart(finalName_) + ".saving") {}

StagedFile::~StagedFile() {
    if (placed_)
        return;
    try {
        if (files_.fileExists(path_))
            files_.remove(path_);
    } catch (const platform::FileError&) {
        // The failure that led here is the one to report.
    }
}

void StagedFile::write(std::span<const std::uint8_t> bytes) {
    files_.writeAll(path_, bytes);
}

void StagedFile::writeScratch(std::span<const std::uint8_t> bytes) {
    files_.writeScratch(path_, bytes);
}

void StagedFile::putInPlace() {
    files_.copyPermissions(finalName_, path_);
    files_.rename(path_, finalName_);
    placed_ = true;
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
