/*
 * Builds the names of a document's three bitmaps from its file name and a number, and settles on
 * the first number that both this pool's own set and the temporary folder accept. Giving names
 * back runs the other way: the set forgets them first, and only names it held go on to the folder.
 */
#include "document/temp_names.h"

#include "document/file_names.h"

namespace kelvo::document {

namespace {

// inFolder relies by index on the order body, mask, palette. The tail is plain ".bmp" for number 1
// and " (2).bmp" for number 2.
std::vector<std::string> fileNames(const std::string& base, int number) {
    const std::string tail = (number == 1 ? "" : " (" + std::to_string(number) + ")") + ".bmp";
    return {fittedFileName("temp body", base, tail), fittedFileName("temp mask", base, tail),
            fittedFileName("temp palt", base, tail)};
}

TempNames inFolder(const std::string& folder, const std::vector<std::string>& names) {
    return {folder + "/" + names[0], folder + "/" + names[1], folder + "/" + names[2]};
}

std::vector<std::string> plainNames(const TempNames& names) {
    return {fileNamePart(names.body), fileNamePart(names.mask), fileNamePart(names.palette)};
}

}  // namespace

TempNamePool::TempNamePool(const std::string& homeDir)
    : fileForm_(homeDir),
      folder_(std::make_unique<platform::ProcessTempFolder>(homeDir)),
      backupFolder_(homeDir + "/backups") {}

TempNamePool::TempNamePool(std::string homeDir, std::unique_ptr<platform::TempFolder> folder,
                           std::string backupFolder)
    : fileForm_(std::move(homeDir)),
      folder_(std::move(folder)),
      backupFolder_(std::move(backupFolder)) {}

TempNames TempNamePool::acquire(const std::string& fileName) {
    const std::string base = fileNamePart(fileName);
    for (int number = 1;; ++number) {
        const std::vector<std::string> names = fileNames(base, number);
        TempNames paths = inFolder(folder(), names);
        // The body path stands for all three; in upper case, paths that differ only in case clash.
        const std::string key = upperCase(paths.body);
        // The set is asked first, so names already held here are not claimed again.
        if (!inUse_.contains(key) && folder_->claim(names)) {
            inUse_.insert(key);
            return paths;
        }
    }
}

bool TempNamePool::forget(const TempNames& names) {
    // False for names not held, so giving names back twice reaches the folder once.
    return inUse_.erase(upperCase(names.body)) > 0;
}

void TempNamePool::release(const TempNames& names) {
    if (forget(names))
        folder_->release(plainNames(names));
}

void TempNamePool::releaseRemoved(const TempNames& names) {
    if (forget(names))
        folder_->giveBack(plainNames(names));
}

}  // namespace kelvo::document
