/*
 * Keeps the three formats in one fixed table; the lookups go from number to row or from size and
 * depth to number, and the two label texts go through the checked lookup.
 */
#include "document/detail.h"

#include <array>
#include <stdexcept>

#include "raster/translation.h"

namespace kelvo::document {

namespace {
// The row's place is its detail number, so the order must stay. Sizes agree within a row: in the
// last, 48 * 8 = 384 for the view, and a mask row of 6 bytes padded to 8 gives 8 * 48 = 384.
constexpr std::array<DetailInfo, kDetailCount> kDetails{{
    {32, 320, 10, 4, 16, 64, 512, 128},
    {32, 320, 10, 8, 256, 1024, 1024, 128},
    {48, 384, 8, 8, 256, 1024, 2304, 384},
}};
}  // namespace

const DetailInfo& detailInfo(int detail) {
    if (detail < 0 || detail >= kDetailCount)
        throw std::out_of_range("no such detail");
    return kDetails[std::size_t(detail)];
}

std::optional<int> detailFor(int width, int bitCount) {
    for (int d = 0; d < kDetailCount; ++d) {
        if (kDetails[std::size_t(d)].imageSize == width &&
            kDetails[std::size_t(d)].bitCount == bitCount)
            return d;
    }
    return std::nullopt;
}

std::string formatLabel(int detail) {
    const DetailInfo& info = detailInfo(detail);
    return raster::fillIn(raster::translate("Formats", "%1x%1 (%2c)"),
                          {std::to_string(info.imageSize), std::to_string(info.colours)});
}

std::string formatDescription(int detail) {
    const DetailInfo& info = detailInfo(detail);
    return raster::fillIn(raster::translate("Formats", "%1x%1 %2-colour"),
                          {std::to_string(info.imageSize), std::to_string(info.colours)});
}

}  // namespace kelvo::document
