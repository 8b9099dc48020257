#include "document/file_form.h"

#include <algorithm>
#include <optional>

#include "document/data_files.h"

namespace kelvo::document {

namespace {

constexpr std::size_t kHeaderBytes = 54;
// Each file system and grid size of a run, with room for a test's or a benchmark's.
constexpr std::size_t kMostRemembered = 4;

FormParts readParts(platform::FileSystem& files, const std::string& path, bool small) {
    std::unique_ptr<platform::ByteFile> form = files.openRead(path);
    FormParts parts;
    parts.header = form->read(kBitmapHeaderTemplateOffset, kHeaderBytes);
    parts.gridPixels =
        form->read(small ? kGrid16Offset : kGrid256Offset, small ? kGrid16Bytes : kGrid256Bytes);
    form->close();
    return parts;
}

}  // namespace

const FormParts& FileForm::parts(platform::FileSystem& files, int detail) {
    const std::string path = dataFilePath(homeDir_, kFileFormFile);
    const bool small = detail == 0;
    // Taken before reading, so a change while it is read shows at the next look.
    const std::optional<platform::FileStamp> stamp = files.fileStamp(path);
    const auto same = std::find_if(remembered_.begin(), remembered_.end(), [&](const auto& r) {
        return r.instance == files.instance() && r.small == small;
    });
    if (same != remembered_.end() && stamp && same->stamp == *stamp)
        return same->parts;
    FormParts parts = readParts(files, path, small);
    if (same != remembered_.end())
        remembered_.erase(same);
    if (!stamp) {
        unstamped_ = std::move(parts);
        return unstamped_;
    }
    if (remembered_.size() == kMostRemembered)
        remembered_.erase(remembered_.begin());
    remembered_.push_back({files.instance(), small, *stamp, std::move(parts)});
    return remembered_.back().parts;
}

}  // namespace kelvo::document
