/*
 * Gives tests a scratch folder on disk and helpers for the bytes of files. The constructor makes a
 * uniquely named folder and copies both data files in; the destructor deletes it with whatever the
 * test added.
 */
#include "temp_home.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelvo::test_support {

namespace fs = std::filesystem;

TempHome::TempHome() {
    std::string pattern = (fs::temp_directory_path() / "kelvo-home-XXXXXX").string();
    // mkdtemp writes the unique ending over the X's in place, so the path is taken from the string
    // after this call.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
    for (const char* name : {"defpal.dat", "fileform.dat"})
        fs::copy_file(fs::path(KELVO_RUN_DIR) / name, fs::path(path_) / name);
}

TempHome::~TempHome() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// A file that can't be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool fileExists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::uint16_t le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Bytes 34 12 read as 0x1234; at() throws when the number runs past the end.
    return std::uint16_t(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t(le16(bytes, at)) | std::uint32_t(le16(bytes, at + 2)) << 16;
}

}  // namespace kelvo::test_support
