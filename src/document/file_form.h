#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kelvo::document {

// What the temporary bitmaps take from fileform.dat: the bitmap header template and the
// pixel rows of one palette grid.
struct FormParts {
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> gridPixels;
};

// fileform.dat in one `HomeDir`. Every document opened or made takes the same parts from it,
// so they are read once for each file system and grid, and again only when the file's stamp
// changes. The editor builds its documents on one thread.
class FileForm {
  public:
    explicit FileForm(std::string homeDir) : homeDir_(std::move(homeDir)) {}

    const std::string& homeDir() const { return homeDir_; }
    // The parts for a document of `detail`, valid until the next call. File failures throw
    // platform::FileError.
    const FormParts& parts(platform::FileSystem& files, int detail);

  private:
    struct Remembered {
        std::uint64_t instance;
        bool small;
        platform::FileStamp stamp;
        FormParts parts;
    };

    std::string homeDir_;
    std::vector<Remembered> remembered_;
    FormParts unstamped_;
};

}  // namespace kelvo::document
