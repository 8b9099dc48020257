#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace kelvo::document {

// The ending of a file written beside its final place before it is put there.
inline constexpr const char* kStagingEnding = ".saving";

// How the names of the editor's own files beside a file begin: its folder, a dot, so a
// listing does not show them, and its name.
std::string hiddenStem(const std::string& path);

// How many of the names below a file may try.
inline constexpr int kUniqueNameTries = 100;

// The n-th name a file of the editor's beside others may take, counted from 0: `stem` +
// `ending`, then with ".1", ".2"... between them, the part of `stem` after its folder cut
// short where the whole is too long for a file name (fittedFileName).
std::string numberedName(const std::string& stem, int n, const std::string& ending);

// A new file named `stem` + `ending`, or with ".1", ".2"... between them where the name is
// taken, created exclusively so no file or link of the user's is written, followed or
// removed. Sets `path` to the name it got.
std::unique_ptr<platform::ByteFile> createUniqueFile(platform::FileSystem& files,
                                                     const std::string& stem,
                                                     const std::string& ending, std::string& path,
                                                     platform::NewFile kind);

// A file written beside its final place, under a name no other file has, and only then put
// there, so a failure leaves the file it replaces untouched; unless put in place, it is
// removed again. It is held from its making until then, so another editor opening the file
// meanwhile leaves it.
class StagedFile {
  public:
    StagedFile(platform::FileSystem& files, std::string finalName);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    // As write, for a scratch copy of what the program holds: not waiting for the disk.
    void writeScratch(std::span<const std::uint8_t> bytes);
    // Gives the copy the final file's owner and group, for a file that may be given them.
    void keepOwner();
    // Replaces the final file, keeping its permission bits, and flushes the folder.
    void putInPlace();

  private:
    void createCopy(platform::NewFile kind);

    platform::FileSystem& files_;
    std::string finalName_;
    std::string path_;
    // Holds the copy while it lives.
    std::unique_ptr<platform::ByteFile> copy_;
    bool placed_ = false;
};

// Writes a whole file through a staged copy.
void replaceFile(platform::FileSystem& files, const std::string& path,
                 std::span<const std::uint8_t> bytes);
// The same for a scratch copy, which need not reach the disk before it is put in place.
void replaceScratchFile(platform::FileSystem& files, const std::string& path,
                        std::span<const std::uint8_t> bytes);

}  // namespace kelvo::document
