// Writes the editor's two data files, defpal.dat and fileform.dat, into the folder given
// on the command line.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::array<Rgb, 16> kStandard16{{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

void putColour(Bytes& out, Rgb c) {
    out.insert(out.end(), {c.b, c.g, c.r, 0});
}

// The 16 standard colours, a 6x6x6 cube with red varying slowest, then 24 greys strictly
// between black and white that repeat none of the greys before them.
Bytes palette256() {
    Bytes out;
    for (Rgb c : kStandard16) putColour(out, c);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                putColour(out, {std::uint8_t(51 * r), std::uint8_t(51 * g), std::uint8_t(51 * b)});
    for (int k = 0; k < 24; ++k) {
        const auto grey = std::uint8_t(5 + 10 * k);
        putColour(out, {grey, grey, grey});
    }
    return out;
}

Bytes defaultPalettes() {
    Bytes out;
    for (Rgb c : kStandard16) putColour(out, c);
    const Bytes full = palette256();
    out.insert(out.end(), full.begin(), full.end());
    return out;
}

// Only the fixed fields; the editor fills in sizes, depth and dimensions itself.
Bytes bitmapHeaderTemplate() {
    Bytes t(54, 0);
    t[0] = 'B';
    t[1] = 'M';
    t[14] = 40;  // information header size
    t[26] = 1;   // planes
    return t;
}

Bytes iconHeaderTemplate() {
    Bytes t(62, 0);
    t[4] = 1;    // number of images
    t[18] = 22;  // offset of the image
    t[22] = 40;  // information header size
    t[34] = 1;   // planes
    return t;
}

// Swatches of `swatch` pixels, `across` to a row, numbered from the top-left; rows are
// stored bottom row first, 4-bit pixels with the left one in the high half.
Bytes gridPixels(int width, int height, int bits, int swatch, int across) {
    const int rowBytes = width * bits / 8;
    Bytes out(std::size_t(rowBytes * height), 0);
    for (int y = 0; y < height; ++y) {
        const int stored = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const int index = (y / swatch) * across + x / swatch;
            const std::size_t at = std::size_t(stored * rowBytes + x * bits / 8);
            if (bits == 8)
                out[at] = std::uint8_t(index);
            else
                out[at] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
        }
    }
    return out;
}

Bytes fileForm() {
    Bytes out{'K', 'E', 'L', 'V', 'O', 'D', 'A', 'T'};
    for (const Bytes& part : {bitmapHeaderTemplate(), iconHeaderTemplate(), Bytes(56, 0),
                              gridPixels(192, 48, 4, 24, 8), gridPixels(192, 192, 8, 12, 16)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (file)
        return true;
    std::fprintf(stderr, "make_data_files: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_data_files <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = writeFile(folder + "/defpal.dat", defaultPalettes()) &&
                    writeFile(folder + "/fileform.dat", fileForm());
    return ok ? 0 : 1;
}
