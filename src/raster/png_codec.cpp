/*
 * Reads and writes PNG images through libpng. decodePng reads the header, checks it against the
 * limits, and only then allocates the pixel buffers and reads the rows into them. The encoders
 * each describe their image in a Job, which encode() runs into a byte vector. An error inside
 * libpng stores its text in Messages and jumps back to the setjmp of readHeader, readPixels or
 * encodeJob; that stage returns false and its caller, which owns the buffers and libpng
 * structures, throws PngFormatError.
 */
#include "raster/png_codec.h"
#include "raster/translation.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace kelvo::raster {

// The pixel words are filled by libpng as blue, green, red, alpha bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Ancillary chunks that say nothing about the pixels; skipped so a hostile text or profile
// costs nothing.
constexpr png_byte kSkippedChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0"
    "tIME\0zTXt";
// Must equal the number of names above. libpng steps through them five bytes at a time, four
// letters and a zero; the literal's own terminator closes the last.
constexpr int kSkippedChunkCount = 17;
// In bytes: libpng refuses to allocate more than 1 MiB for a single chunk.
constexpr png_alloc_size_t kLargestChunk = 1 << 20;

// libpng reports through these; its error handler jumps back to the setjmp of the stage
// that called it, so each stage keeps no object of its own that the jump would skip.
struct Messages {
    // A fixed buffer needs no allocation while an error is being reported; longer messages are cut
    // to 199 characters.
    char text[200] = "";
};

// libpng requires that its error handler does not return. The text is copied before the jump,
// which abandons the stack frames it may lie in.
void onError(png_structp png, png_const_charp message) {
    auto* messages = static_cast<Messages*>(png_get_error_ptr(png));
    std::snprintf(messages->text, sizeof messages->text, "%s", message);
    png_longjmp(png, 1);
}

// Keeps warnings silent; with no handler given, libpng would print them to stderr.
void onWarning(png_structp, png_const_charp) {}

// `at` never passes the end of `bytes`, so the subtraction in readSource cannot wrap.
struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void readSource(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // Comparing with what remains avoids the sum at + length, which could overflow. png_error does
    // not return, so the copy runs only when all bytes are there.
    if (length > source->bytes.size() - source->at)
        png_error(png, "the data ends early");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

// One reader's libpng structures, destroyed whatever happens.
class ReadStruct {
  public:
    // libpng keeps the address of `messages`, which therefore has to outlive this object.
    explicit ReadStruct(Messages& messages)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &messages, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        if (!info_)
            throw std::bad_alloc();
    }
    ~ReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
    // A copy would destroy the same libpng structures a second time.
    ReadStruct(const ReadStruct&) = delete;
    ReadStruct& operator=(const ReadStruct&) = delete;
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    // Declared before info_, whose initialiser reads it.
    png_structp png_;
    png_infop info_;
};

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
};

bool readHeader(png_structp png, png_infop info, Source& source, Header& header) {
    // Returns 0 when first called and non-zero when onError jumps back, so the failure path is
    // this return.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, readSource);
    // A count of 0 sets the default for chunks libpng does not know. Those it does know are
    // unaffected by that default and have to be named in the second call. Both calls precede
    // png_read_info, which already reads the chunks ahead of the pixels. tRNS is not in the list
    // because readTables needs it.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, kSkippedChunkCount);
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colourType,
                 nullptr, nullptr, nullptr);
    return true;
}

int samplesPerPixel(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        // Grey and palette images both store one sample a pixel.
        default:
            return 1;
    }
}

// Palette, tRNS and the transformations that make every row what `picture` keeps: one
// index a pixel for a palette image, blue-green-red-alpha bytes for any other.
void readTables(png_structp png, png_infop info, const Header& header, PngPicture& picture) {
    // tRNS holds alpha values for a palette image and a single key colour for grey or RGB. These
    // pointers lead into libpng's own storage, so what is kept gets copied into `picture`.
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    png_color_16p key = nullptr;
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_get_tRNS(png, info, &alpha, &alphaCount, &key);
    if (picture.hasPalette) {
        png_colorp entries = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &entries, &count);
        for (int i = 0; i < count; ++i) {
            picture.palette.push_back(rgb(entries[i].red, entries[i].green, entries[i].blue));
            // tRNS may be shorter than the palette, and entries past its end are opaque: one alpha
            // of 0 with four entries gives 0, 255, 255, 255.
            picture.paletteAlpha.push_back(i < alphaCount ? alpha[i] : 0xFF);
        }
        // Unpacks indices of 1, 2 or 4 bits to a byte each. Returning here keeps png_set_expand
        // from turning the indices into colours.
        png_set_packing(png);
        return;
    }
    if (key) {
        const int shift = header.bitDepth == 16 ? 8 : 0;
        const auto sample = [&](png_uint_16 v) {
            // A 16-bit sample keeps its high byte; a shallow one is stretched to the full range,
            // so 2 at two bits becomes 2 * 255 / 3 = 170.
            return header.bitDepth >= 8 ? std::uint8_t(v >> shift)
                                        : std::uint8_t(v * 255 / ((1 << header.bitDepth) - 1));
        };
        picture.transparentColour =
            header.colourType == PNG_COLOR_TYPE_RGB
                ? rgb(sample(key->red), sample(key->green), sample(key->blue))
                : rgb(sample(key->gray), sample(key->gray), sample(key->gray));
    }
    // Expansion brings shallow grey up to 8 bits and turns a tRNS key into alpha. The filler
    // supplies an opaque fourth byte only where the pixels still have no alpha.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
}

// The buffers in `picture` must already have their full size. `rows` belongs to the caller because
// a jump out of this function would skip a local vector's destructor.
bool readPixels(png_structp png, png_infop info, const Header& header, PngPicture& picture,
                std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    // The transformations must be set before png_read_update_info, which works out the resulting
    // row layout from them.
    readTables(png, info, header, picture);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t stride = picture.hasPalette ? header.width : 4 * std::size_t(header.width);
    // libpng writes this many bytes through each row pointer, so a different figure would run over
    // into the next row or past the buffer.
    if (png_get_rowbytes(png, info) != stride)
        png_error(png, "unexpected row layout");
    auto* base = picture.hasPalette ? picture.indices.data()
                                    : reinterpret_cast<png_bytep>(picture.rgba.pixels.data());
    for (std::size_t y = 0; y < header.height; ++y) rows[y] = base + y * stride;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails as well.
    png_read_end(png, nullptr);
    return true;
}

// Text taken from Messages is put into the translated sentence as it is, untranslated.
[[noreturn]] void refuse(const std::string& why) {
    throw PngFormatError(fillIn(translate("PngCodec", "The PNG image is damaged: %1."), {why}));
}

// The edge test also guarantees that width and height fit an int, which decodePng's casts depend
// on. By default 16384 x 1024 is exactly the 2^24 pixels allowed, and one more row is refused.
void checkLimits(const Header& header, const PngLimits& limits) {
    const std::string width = std::to_string(header.width);
    const std::string height = std::to_string(header.height);
    if (header.width > std::uint32_t(limits.largestEdge) ||
        header.height > std::uint32_t(limits.largestEdge))
        throw PngFormatError(fillIn(translate("PngCodec",
                                              "The PNG image is %1x%2 pixels, more than the %3 a "
                                              "side the editor reads."),
                                    {width, height, std::to_string(limits.largestEdge)}));
    // Widened first, since the product of two 32-bit sizes can overflow 32 bits.
    if (std::uint64_t(header.width) * header.height > limits.largestPixels)
        throw PngFormatError(fillIn(translate("PngCodec",
                                              "The PNG image is %1x%2 pixels, more than the %3 in "
                                              "all the editor reads."),
                                    {width, height, std::to_string(limits.largestPixels)}));
}

// Each pixel's colour and alpha from its palette entry.
void colourFromPalette(PngPicture& picture) {
    const std::size_t entries = picture.palette.size();
    for (std::size_t i = 0; i < picture.indices.size(); ++i) {
        const std::uint8_t index = picture.indices[i];
        // A palette may have fewer entries than its bit depth can address: with three entries at
        // two bits, index 3 is still possible in the pixels.
        if (index >= entries)
            refuse(translate("PngCodec", "a pixel's colour index lies beyond its palette"));
        picture.rgba.pixels[i] = argb(picture.palette[index], picture.paletteAlpha[index]);
    }
}

}  // namespace

bool isPng(std::span<const std::uint8_t> bytes) {
    // The length is tested first because std::equal reads as many bytes as the signature has.
    return bytes.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

PngPicture decodePng(std::span<const std::uint8_t> bytes, const PngLimits& limits) {
    if (!isPng(bytes))
        throw PngFormatError(translate("PngCodec", "The file is not a PNG image."));
    // Declared ahead of `reader`, so it is destroyed after it.
    Messages messages;
    ReadStruct reader(messages);
    Source source{bytes};
    Header header;
    if (!readHeader(reader.png(), reader.info(), source, header))
        refuse(messages.text);
    checkLimits(header, limits);

    PngPicture picture;
    // Depth and bits per pixel describe the file, not `rgba`, which has 8 bits a sample: 16-bit
    // RGBA gives 16 and 64 here.
    picture.bitDepth = header.bitDepth;
    picture.bitsPerPixel = header.bitDepth * samplesPerPixel(header.colourType);
    picture.hasPalette = header.colourType == PNG_COLOR_TYPE_PALETTE;
    picture.colourType = header.colourType;
    picture.rgba = RgbaImage(int(header.width), int(header.height));
    if (picture.hasPalette)
        picture.indices.resize(picture.rgba.pixels.size());
    std::vector<png_bytep> rows(header.height);
    if (!readPixels(reader.png(), reader.info(), header, picture, rows))
        refuse(messages.text);
    // Palette images come out of readPixels with only their indices filled; this step gives them
    // their colours.
    if (picture.hasPalette)
        colourFromPalette(picture);
    return picture;
}

namespace {

struct Sink {
    std::vector<std::uint8_t> bytes;
};

// A failed allocation is turned into a libpng error, as a C++ exception must not unwind through
// libpng's C frames.
void writeSink(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    bool full = false;
    try {
        sink->bytes.insert(sink->bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        full = true;
    }
    // libpng's error jumps out, which must not leave a handler with its exception alive.
    if (full)
        png_error(png, "out of memory");
}

// Nothing is buffered. The function exists because libpng, given none, would flush the io pointer
// as a C FILE, and here that is a Sink.
void flushSink(png_structp) {}

// The writing counterpart of ReadStruct, under the same rules for `messages`, copying and member
// order; libpng has a separate destroy call for it.
class WriteStruct {
  public:
    explicit WriteStruct(Messages& messages)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &messages, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        if (!info_)
            throw std::bad_alloc();
    }
    ~WriteStruct() { png_destroy_write_struct(&png_, &info_); }
    WriteStruct(const WriteStruct&) = delete;
    WriteStruct& operator=(const WriteStruct&) = delete;
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_;
};

// What one encoding writes: the header's fields, the tables and the rows as held in memory.
struct Job {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    std::vector<png_color> palette;
    // May be shorter than the palette; entries beyond it are opaque.
    std::vector<png_byte> paletteAlpha;
    std::optional<png_color_16> key;
    // Borrowed from the image being encoded, which has to stay alive until encode() returns.
    const std::uint8_t* pixels = nullptr;
    std::size_t stride = 0;
    bool packed = false;      // one index a byte, packed by libpng to the bit depth
    bool bgra = false;        // blue, green, red, alpha bytes
    bool dropFourth = false;  // red, green, blue and an unused byte
};

bool encodeJob(png_structp png, png_infop info, const Job& job, Sink& sink,
               std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &sink, writeSink, flushSink);
    // The header fields come before the tables because libpng checks a palette against the colour
    // type set here.
    png_set_IHDR(png, info, png_uint_32(job.width), png_uint_32(job.height), job.bitDepth,
                 job.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!job.palette.empty())
        png_set_PLTE(png, info, job.palette.data(), int(job.palette.size()));
    if (!job.paletteAlpha.empty())
        png_set_tRNS(png, info, job.paletteAlpha.data(), int(job.paletteAlpha.size()), nullptr);
    if (job.key) {
        png_color_16 key = *job.key;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // The row transformations follow this call because packing and filler look at the bit depth
    // and colour type it records in `png`. They change how rows are read from memory, not what the
    // header says.
    png_write_info(png, info);
    if (job.packed)
        png_set_packing(png);
    if (job.bgra)
        png_set_bgr(png);
    if (job.dropFourth)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    // libpng's row type is not const, but writing only reads the rows, so the cast does not lead
    // to a change in the caller's pixels.
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(job.pixels + y * job.stride);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    return true;
}

std::vector<std::uint8_t> encode(const Job& job) {
    // Negative sizes would become huge once cast to unsigned for the rows and the header.
    if (job.width <= 0 || job.height <= 0)
        throw std::invalid_argument("a PNG image has at least one pixel");
    Messages messages;
    WriteStruct writer(messages);
    Sink sink;
    std::vector<png_bytep> rows(std::size_t(job.height));
    if (!encodeJob(writer.png(), writer.info(), job, sink, rows))
        throw PngFormatError(fillIn(
            translate("PngCodec", "The PNG image could not be written: %1."), {messages.text}));
    // A member of a local is not moved from implicitly, so without std::move the whole file would
    // be copied.
    return std::move(sink.bytes);
}

png_color pngColour(Colour c) {
    return {redOf(c), greenOf(c), blueOf(c)};
}

}  // namespace

std::vector<std::uint8_t> encodePngRgba(const RgbaImage& image) {
    Job job;
    job.width = image.width;
    job.height = image.height;
    job.pixels = reinterpret_cast<const std::uint8_t*>(image.pixels.data());
    job.stride = 4 * std::size_t(image.width);
    // The pixel word 0xFF102030 lies in memory as 30 20 10 FF: blue, green, red, alpha.
    job.bgra = true;
    return encode(job);
}

std::vector<std::uint8_t> encodePngRgb(const Bitmap& bitmap, std::optional<Colour> transparent) {
    if (bitmap.bitCount() != 24)
        throw std::invalid_argument("an RGB PNG is made from a 24-bit bitmap");
    Job job;
    job.width = bitmap.width();
    job.height = bitmap.height();
    job.colourType = PNG_COLOR_TYPE_RGB;
    // The first and last fields are the palette index and the grey level, which an RGB key does
    // not use.
    if (transparent)
        job.key =
            png_color_16{0, redOf(*transparent), greenOf(*transparent), blueOf(*transparent), 0};
    job.pixels = reinterpret_cast<const std::uint8_t*>(bitmap.colours().data());
    job.stride = 4 * std::size_t(bitmap.width());
    job.dropFourth = true;
    return encode(job);
}

std::vector<std::uint8_t> encodePngPalette(const Bitmap& bitmap,
                                           std::optional<std::uint8_t> transparentIndex) {
    if (!bitmap.isPalette())
        throw std::invalid_argument("a palette PNG is made from a palette bitmap");
    Job job;
    job.width = bitmap.width();
    job.height = bitmap.height();
    job.bitDepth = bitmap.bitCount();
    job.colourType = PNG_COLOR_TYPE_PALETTE;
    // The palette is filled up with black to all the entries the depth can address, so every
    // possible index has a colour: ten colours at 4 bits gain six black ones.
    const std::size_t entries = std::size_t{1} << bitmap.bitCount();
    for (std::size_t i = 0; i < entries; ++i)
        job.palette.push_back(
            pngColour(i < bitmap.palette().size() ? bitmap.palette()[i] : kBlack));
    if (transparentIndex) {
        // The list runs only as far as the transparent entry: index 3 gives 255, 255, 255, 0.
        job.paletteAlpha.assign(std::size_t(*transparentIndex) + 1, 0xFF);
        job.paletteAlpha.back() = 0;
    }
    job.pixels = bitmap.indices().data();
    job.stride = std::size_t(bitmap.width());
    // Indices are held one a byte, so depths below 8 need libpng to pack them.
    job.packed = bitmap.bitCount() < 8;
    return encode(job);
}

}  // namespace kelvo::raster
