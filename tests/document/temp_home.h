#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::test_support {

// A fresh start-up folder holding copies of the built data files, removed afterwards.
class TempHome {
  public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::vector<std::uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool fileExists(const std::string& path);

// Little-endian numbers inside a file's bytes.
std::uint16_t le16(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at);

}  // namespace kelvo::test_support
