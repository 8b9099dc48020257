#include "document/in_place_file.h"

#include <memory>
#include <vector>

#include "document/file_names.h"
#include "document/staged_file.h"
#include "platform/file_error.h"

namespace kelvo::document {

namespace {

constexpr const char* kBackupEnding = ".backup";

// A flushed copy of a file's old content; removed again unless kept. It is written under a
// staging name and only then takes its name as a backup, so a backup copy that has that name
// is always whole. It is held while this lives, so another editor opening the file leaves it.
class BackupCopy {
  public:
    BackupCopy(platform::FileSystem& files, const std::string& original,
               const std::string& fallbackFolder, std::span<const std::uint8_t> bytes)
        : files_(files) {
        std::string stem;
        file_ = createStaged(original, fallbackFolder, stem);
        try {
            // Readable only by whom the file itself lets read it.
            files_.copyPermissions(original, path_);
            file_->write(0, bytes);
            file_->close();
            takeBackupName(stem);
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
    // at hand; in a folder of the editor's own otherwise. `stem` is the backup's name
    // without its ending.
    std::unique_ptr<platform::ByteFile> createStaged(const std::string& original,
                                                     const std::string& fallbackFolder,
                                                     std::string& stem) {
        try {
            stem = hiddenStem(original);
            return createUniqueFile(files_, stem, kStagingEnding, path_, platform::NewFile::Usual);
        } catch (const platform::FileError&) {
            stem = files_.makePrivateFolder(fallbackFolder) + "/" + fileNamePart(original);
            return createUniqueFile(files_, stem, kStagingEnding, path_, platform::NewFile::Usual);
        }
    }
    // The first free name of stem + ".backup", stem + ".1.backup"...
    void takeBackupName(const std::string& stem) {
        for (int n = 0; n < kUniqueNameTries; ++n) {
            const std::string name = numberedName(stem, n, kBackupEnding);
            if (files_.renameToFreeName(path_, name)) {
                path_ = name;
                return;
            }
        }
        throw platform::FileError(platform::kFileAccessDenied);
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
    std::unique_ptr<platform::ByteFile> file_;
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

std::string firstBackupName(const std::string& path) {
    return numberedName(hiddenStem(path), 0, kBackupEnding);
}

}  // namespace kelvo::document
