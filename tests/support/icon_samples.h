#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvo::test_support {

using Bytes = std::vector<std::uint8_t>;

// One image of an icon or cursor file, written the way the editor writes it unless a test
// changes a field afterwards.
struct IconSpec {
    int type = 1;  // 1 icon, 2 cursor
    int edge = 32;
    int bitCount = 4;
    int hotSpotX = 0;
    int hotSpotY = 0;
    // 0x00RRGGBB per entry; the standard 16 colours unless set.
    std::vector<std::uint32_t> palette;
    std::function<int(int x, int y)> index;
    std::function<bool(int x, int y)> transparent;
};

// A red square from (4, 4) to (19, 19) on transparent black, the hot spot at (10, 10).
IconSpec squareSpec(int type, int edge, int bitCount);

// A file of one image, or of several with the first one's directory fields taken from it.
Bytes iconFile(const IconSpec& sample);
Bytes iconFile(const std::vector<Bytes>& images, const std::vector<IconSpec>& specs, int type);
// The image of `sample` alone, from its information header on.
Bytes iconImage(const IconSpec& sample);
// A minimal PNG signature and header chunk, which is all a directory reader looks at.
Bytes pngImage(int width, int height);

// Byte offsets of the fields a test changes in a one-image file.
inline constexpr std::size_t kEntryAt = 6;
inline constexpr std::size_t kInfoAt = 22;

void put16(Bytes& bytes, std::size_t at, unsigned value);
void put32(Bytes& bytes, std::size_t at, std::uint32_t value);

// A file to check and what the check should find: the finding codes in order and the
// pixels of the first finding.
struct CheckCase {
    std::string name;
    std::string fileName;
    Bytes bytes;
    std::vector<std::string> codes;
    std::vector<std::pair<int, int>> firstPixels;
    std::string textPart;  // a part of the first finding's text, or of the summary line
};
std::vector<CheckCase> checkCases();
// The case of that name from checkCases().
const CheckCase& checkCase(const std::string& name);
// Test failures name the case instead of dumping its bytes.
inline void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// A file the check cannot read, with a part of the message the editor shows for it;
// empty bytes for a file that is not there.
struct UnreadableCase {
    std::string name;
    std::string fileName;
    Bytes bytes;
    std::string messagePart;
};
std::vector<UnreadableCase> unreadableCases();
inline void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace kelvo::test_support
