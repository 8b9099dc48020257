#include "document/temp_names.h"

#include "document/file_names.h"

namespace kelvo::document {

namespace {
TempNames namesFor(const std::string& homeDir, const std::string& base, int number) {
    const std::string tail =
        base + (number == 1 ? "" : " (" + std::to_string(number) + ")") + ".bmp";
    return {homeDir + "/temp body" + tail, homeDir + "/temp mask" + tail,
            homeDir + "/temp palt" + tail};
}
}  // namespace

TempNames TempNamePool::acquire(const std::string& fileName) {
    const std::string base = fileNamePart(fileName);
    for (int number = 1;; ++number) {
        TempNames names = namesFor(homeDir_, base, number);
        int& holders = inUse_[upperCase(names.body)];
        if (holders == 0) {
            holders = 1;
            return names;
        }
    }
}

void TempNamePool::release(const TempNames& names) {
    inUse_.erase(upperCase(names.body));
}

}  // namespace kelvo::document
