#include "document/in_place_file.h"

#include <memory>
#include <vector>

#include "document/file_names.h"
#include "document/staged_file.h"
#include "platform/file_error.h"

namespace kelvo::document {

namespace {

constexpr const char* kBackupEnding = ".backup";

// Hidden beside the file, so a listing of the folder does not show it.
std::string backupStem(const std::string& original) {
    return directoryPart(original) + "." + fileNamePart(original);
}

// A flushed copy of a file's old content; removed again unless kept.
class BackupCopy {
  public:
    BackupCopy(platform::FileSystem& files, const std::string& original,
               const std::string& fallbackFolder, std::span<const std::uint8_t> bytes)
        : files_(files) {
        std::unique_ptr<platform::ByteFile> file = create(original, fallbackFolder);
        try {
            // Readable only by whom the file itself lets read it.
            files_.copyPermissions(original, path_);
            file->write(0, bytes);
            file->close();
            // A new name reaches the disk with its folder; until then a power cut loses it.
            const std::string folder = directoryPart(path_);
            files_.flushFolder(folder.empty() ? "." : folder);
        } catch (const platform::FileError&) {
            discard();
            throw;
        }
    }
    ~BackupCopy() {
        if (!kept_)
            discard();
    }
    BackupCopy(const BackupCopy&) = delete;
    BackupCopy& operator=(const BackupCopy&) = delete;

    const std::string& keep() {
        kept_ = true;
        return path_;
    }

  private:
    // Beside the file if its folder takes new files, so it stays on the same disk and near
    // at hand; in a folder of the editor's own otherwise.
    std::unique_ptr<platform::ByteFile> create(const std::string& original,
                                               const std::string& fallbackFolder) {
        const std::string name = fileNamePart(original);
        try {
            return createUniqueFile(files_, backupStem(original), kBackupEnding, path_,
                                    platform::NewFile::Usual);
        } catch (const platform::FileError&) {
            const std::string folder = files_.makePrivateFolder(fallbackFolder);
            return createUniqueFile(files_, folder + "/" + name, kBackupEnding, path_,
                                    platform::NewFile::Usual);
        }
    }
    void discard() {
        try {
            files_.remove(path_);
        } catch (const platform::FileError&) {
            // A leftover copy of the old content harms nothing; the save's outcome stands.
        }
    }

    platform::FileSystem& files_;
    std::string path_;
    bool kept_ = false;
};

void writeOver(platform::ByteFile& file, std::span<const std::uint8_t> bytes) {
    file.write(0, bytes);
    file.truncate(bytes.size());
    file.close();
}

}  // namespace

void overwriteInPlace(platform::FileSystem& files, const std::string& path,
                      std::span<const std::uint8_t> bytes, const std::string& backupFolder) {
    const std::vector<std::uint8_t> old = files.readAll(path);
    BackupCopy backup(files, path, backupFolder, old);
    // An open that fails has touched nothing, so there is nothing to put back.
    std::unique_ptr<platform::ByteFile> file = files.openWrite(path);
    try {
        writeOver(*file, bytes);
    } catch (const platform::FileError& failure) {
        try {
            writeOver(*files.openWrite(path), old);
        } catch (const platform::FileError&) {
            throw platform::FileError(std::string(failure.what()) +
                                      "\r\nThe file's earlier content is kept in " + backup.keep());
        }
        throw;
    }
}

// Only the first of the names a backup may take is looked at: the others are taken only
// while it exists.
std::optional<std::string> backupLeftBeside(platform::FileSystem& files, const std::string& path) {
    const std::string backup = backupStem(files.resolveLinks(path)) + kBackupEnding;
    if (files.fileExists(backup))
        return backup;
    return std::nullopt;
}

}  // namespace kelvo::document
