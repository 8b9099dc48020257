#pragma once

#include <map>
#include <string>

namespace kelvo::document {

// The three temporary bitmaps of one open document.
struct TempNames {
    std::string body;     // colour bitmap
    std::string mask;     // mask bitmap
    std::string palette;  // palette-grid bitmap
    friend bool operator==(const TempNames&, const TempNames&) = default;
};

// Hands out temporary names in the start-up directory. The first open document with a
// given file-name part gets "temp body" + name + ".bmp" (and "temp mask", "temp palt");
// another open at the same time, from another folder, gets " (2)" before ".bmp", and so
// on, so no two documents share or delete each other's files.
class TempNamePool {
  public:
    explicit TempNamePool(std::string homeDir) : homeDir_(std::move(homeDir)) {}

    TempNames acquire(const std::string& fileName);
    void release(const TempNames& names);
    const std::string& homeDir() const { return homeDir_; }

  private:
    std::string homeDir_;
    std::map<std::string, int> inUse_;  // upper-case body name -> holders (0 or 1)
};

}  // namespace kelvo::document
