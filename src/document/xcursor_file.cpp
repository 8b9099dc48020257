/*
 * Converts between the bytes of an X cursor file and the editor's straight-alpha images, with
 * libXcursor doing the parsing and writing. On reading, the signature and the layout are checked
 * before libXcursor sees the bytes through a MemoryStream, and the first image of each nominal
 * size is then unpremultiplied. On writing, the images are checked, reduced to one per nominal
 * size, sorted, premultiplied and saved into a MemoryStream whose output becomes the file. The
 * decoder relies on the layout check having run, since its arithmetic assumes images with no zero
 * side.
 */
#include "document/xcursor_file.h"

#include <X11/Xcursor/Xcursor.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/staged_file.h"
#include "raster/byte_order.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

constexpr std::size_t kFileHeaderBytes = 16;
constexpr std::size_t kTocEntryBytes = 12;
constexpr std::size_t kImageHeaderBytes = 36;
constexpr std::uint32_t kImageChunk = 0xfffd0002;

using raster::le32;

// Translates `why` here, so callers pass the English text merely marked with QT_TRANSLATE_NOOP, or
// a sentence already filled in with its numbers.
[[noreturn]] void refuse(const std::string& fileName, const std::string& why) {
    throw UnsupportedFileError(
        fillIn(translate("FileRefusal", "%1 is damaged: %2."),
               {fileNamePart(fileName), translate("FileRefusal", why.c_str())}));
}

// libXcursor reads and writes through callbacks; these keep the bytes in memory, so the
// editor's own file system does every disk access.
class MemoryStream {
  public:
    explicit MemoryStream(std::span<const std::uint8_t> input) : input_(input) { bind(); }
    MemoryStream() { bind(); }
    // file_.closure points at this very object, so a copy's callbacks would work on the original;
    // copying is therefore ruled out.
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    XcursorFile* file() { return &file_; }
    // Moves the bytes out, so it is to be called once, after libXcursor has finished saving.
    std::vector<std::uint8_t> takeOutput() { return std::move(output_); }

  private:
    void bind() {
        file_.closure = this;
        file_.read = &MemoryStream::read;
        file_.write = &MemoryStream::write;
        file_.seek = &MemoryStream::seek;
    }
    static MemoryStream& of(XcursorFile* file) {
        return *static_cast<MemoryStream*>(file->closure);
    }

    static int read(XcursorFile* file, unsigned char* buffer, int length) {
        MemoryStream& s = of(file);
        if (length <= 0 || s.position_ >= s.input_.size())
            return 0;
        // A request past the end is cut short: with 10 bytes left, asking for 16 gives 10, and the
        // next call gives 0.
        const std::size_t n = std::min(std::size_t(length), s.input_.size() - s.position_);
        std::memcpy(buffer, s.input_.data() + s.position_, n);
        s.position_ += n;
        return int(n);
    }
    static int write(XcursorFile* file, unsigned char* buffer, int length) {
        MemoryStream& s = of(file);
        if (length <= 0)
            return 0;
        // Writing starts at the current position and may overwrite earlier bytes after a seek
        // back. The output grows only when the end lies beyond it; at position 20 with 16 bytes
        // held, writing 4 makes it 24 long, with zeros in bytes 16 to 19.
        const std::size_t end = s.position_ + std::size_t(length);
        if (s.output_.size() < end)
            s.output_.resize(end);
        std::memcpy(s.output_.data() + s.position_, buffer, std::size_t(length));
        s.position_ = end;
        return length;
    }
    static int seek(XcursorFile* file, long offset, int whence) {
        MemoryStream& s = of(file);
        // One position serves both directions, so the end is that of the input if there is any,
        // else that of the output so far.
        const long size = long(s.input_.empty() ? s.output_.size() : s.input_.size());
        const long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? long(s.position_) : size;
        // Refuses a target before the first byte: from position 10, an offset of -11 fails and -10
        // goes to 0. A target past the end is accepted; read then gives 0 and write fills the gap.
        if (offset < -base || whence < SEEK_SET || whence > SEEK_END)
            return EOF;
        s.position_ = std::size_t(base + offset);
        return int(std::min<std::size_t>(s.position_, std::size_t(INT32_MAX)));
    }

    XcursorFile file_{};
    std::span<const std::uint8_t> input_;
    std::vector<std::uint8_t> output_;
    std::size_t position_ = 0;
};

// Walks the table of contents as libXcursor will, so that nothing it allocates can exceed
// what the file holds and each refusal says why; the pixels are left to libXcursor.
void checkLayout(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    // Must come first, as the reads at offsets 4 and 12 need the whole header to be there.
    if (bytes.size() < kFileHeaderBytes)
        refuse(fileName, QT_TRANSLATE_NOOP("FileRefusal", "the file ends inside its header"));
    const std::uint64_t tocAt = le32(bytes, 4);
    const std::uint64_t entries = le32(bytes, 12);
    if (tocAt < kFileHeaderBytes)
        refuse(fileName, QT_TRANSLATE_NOOP("FileRefusal", "its header is too short"));
    // The sum is taken in 64 bits, so a huge entry count cannot wrap round to a small one. Two
    // entries after a 16-byte header need 16 + 2 * 12 = 40 bytes.
    if (tocAt + entries * kTocEntryBytes > bytes.size())
        refuse(fileName,
               QT_TRANSLATE_NOOP("FileRefusal", "the file ends inside its table of contents"));
    std::uint64_t pixelBytes = 0;
    int images = 0;
    for (std::uint64_t e = 0; e < entries; ++e) {
        const std::size_t at = std::size_t(tocAt + e * kTocEntryBytes);
        // Other chunks, such as comments, are passed over and do not count as images.
        if (le32(bytes, at) != kImageChunk)
            continue;
        ++images;
        // An entry is three 32-bit values: the chunk's type, its subtype and, at offset 8, its
        // position in the file.
        const std::uint64_t chunk = le32(bytes, at + 8);
        if (chunk + kImageHeaderBytes > bytes.size())
            refuse(fileName,
                   QT_TRANSLATE_NOOP("FileRefusal", "the file ends inside an image's header"));
        const std::size_t c = std::size_t(chunk);
        if (le32(bytes, c) != kImageHeaderBytes || le32(bytes, c + 4) != kImageChunk)
            refuse(fileName,
                   QT_TRANSLATE_NOOP("FileRefusal",
                                     "an image's header is not one of an X cursor image"));
        const std::uint32_t width = le32(bytes, c + 16);
        const std::uint32_t height = le32(bytes, c + 20);
        if (width == 0 || height == 0 || width > kLargestXcursorEdge ||
            height > kLargestXcursorEdge)
            refuse(fileName, fillIn(translate("XcursorFile",
                                              "it claims an image of %1x%2 pixels; an X cursor "
                                              "image may be %3 pixels a side at most"),
                                    {std::to_string(width), std::to_string(height),
                                     std::to_string(kLargestXcursorEdge)}));
        // A hot spot equal to the width or height passes, to match libXcursor; straightImage moves
        // it inside.
        if (le32(bytes, c + 24) > width || le32(bytes, c + 28) > height)
            refuse(fileName,
                   QT_TRANSLATE_NOOP("FileRefusal", "an image's hot spot lies outside it"));
        // Widened before multiplying. A 32x32 image takes 4096 bytes, so its chunk needs 36 + 4096
        // = 4132 bytes from its start.
        const std::uint64_t size = std::uint64_t(width) * height * 4;
        if (chunk + kImageHeaderBytes + size > bytes.size())
            refuse(fileName,
                   QT_TRANSLATE_NOOP("FileRefusal", "the file ends inside an image's pixels"));
        // Several entries may point at one chunk, each fitting by itself while libXcursor
        // allocates pixels for every one. Two entries for the same 32x32 image in a 5000-byte file
        // add up to 8192 and are refused.
        pixelBytes += size;
        if (pixelBytes > bytes.size())
            refuse(fileName, QT_TRANSLATE_NOOP(
                                 "FileRefusal",
                                 "its table of contents names more pixels than the file holds"));
    }
    if (images == 0)
        throw UnsupportedFileError(
            fillIn(translate("XcursorFile", "%1 is an X cursor file without images."),
                   {fileNamePart(fileName)}));
}

// XcursorImagesDestroy also frees the images in the list, as many as nimage counts.
struct ImagesDeleter {
    void operator()(XcursorImages* images) const { XcursorImagesDestroy(images); }
};
using ImagesPtr = std::unique_ptr<XcursorImages, ImagesDeleter>;
struct CommentsDeleter {
    void operator()(XcursorComments* comments) const { XcursorCommentsDestroy(comments); }
};

// Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. A channel above its
// alpha, which premultiplied data should not hold, is capped at 255. `alpha` must not be 0.
std::uint8_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return std::uint8_t(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// Rounds to nearest as well: 128 at alpha 128 gives 16511 / 255 = 64, which unpremultiplied turns
// back into 128. The result never exceeds `alpha`.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + 127) / 255;
}

// A hot spot on the far edge, which libXcursor lets through, is put on the last pixel.
CursorImage straightImage(const XcursorImage& image) {
    // The sides are unsigned, and subtracting 1 is sound only because checkLayout has refused
    // images with a zero side.
    CursorImage out{raster::RgbaImage(int(image.width), int(image.height)),
                    int(std::min(image.xhot, image.width - 1)),
                    int(std::min(image.yhot, image.height - 1))};
    for (std::size_t i = 0; i < out.picture.pixels.size(); ++i) {
        const XcursorPixel argb = image.pixels[i];
        const std::uint32_t a = argb >> 24;
        // A fully transparent pixel has no colour to recover and would divide by zero, so it keeps
        // the value the new picture started with.
        if (a == 0)
            continue;
        out.picture.pixels[i] = a << 24 |
                                std::uint32_t(unpremultiplied((argb >> 16) & 0xFF, a)) << 16 |
                                std::uint32_t(unpremultiplied((argb >> 8) & 0xFF, a)) << 8 |
                                unpremultiplied(argb & 0xFF, a);
    }
    return out;
}

void checkImage(const CursorImage& image) {
    if (image.width() <= 0 || image.height() <= 0 || image.width() > kLargestXcursorEdge ||
        image.height() > kLargestXcursorEdge)
        throw DocumentError(
            fillIn(translate("XcursorFile", "An X cursor image must be 1 to %1 pixels a side."),
                   {std::to_string(kLargestXcursorEdge)}));
    // xcursorImage loops over this pixel count while writing into a buffer made for width times
    // height, so the two must agree.
    if (image.picture.pixels.size() != std::size_t(image.width()) * std::size_t(image.height()))
        throw DocumentError(
            translate("XcursorFile", "A cursor image holds fewer or more pixels than its size."));
    // Stricter than reading: a hot spot on the far edge, equal to the width or height, is refused
    // here.
    if (image.hotSpotX < 0 || image.hotSpotY < 0 || image.hotSpotX >= image.width() ||
        image.hotSpotY >= image.height())
        throw DocumentError(
            translate("XcursorFile", "A cursor's hot spot lies outside its image."));
}

// The caller owns the result; encodeXcursor hands it to an XcursorImages list, which frees it.
XcursorImage* xcursorImage(const CursorImage& image) {
    XcursorImage* out = XcursorImageCreate(image.width(), image.height());
    if (!out)
        throw std::bad_alloc();
    out->size = XcursorDim(image.nominalSize());
    out->xhot = XcursorDim(image.hotSpotX);
    out->yhot = XcursorDim(image.hotSpotY);
    out->delay = 0;
    for (std::size_t i = 0; i < image.picture.pixels.size(); ++i) {
        const raster::Argb p = image.picture.pixels[i];
        const std::uint32_t a = raster::alphaOf(p);
        out->pixels[i] = a << 24 | premultiplied((p >> 16) & 0xFF, a) << 16 |
                         premultiplied((p >> 8) & 0xFF, a) << 8 | premultiplied(p & 0xFF, a);
    }
    return out;
}

}  // namespace

bool isXcursor(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "Xcur", 4) == 0;
}

XcursorContents decodeXcursor(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (!isXcursor(bytes))
        throw UnsupportedFileError(fillIn(translate("XcursorFile", "%1 is not an X cursor file."),
                                          {fileNamePart(fileName)}));
    checkLayout(bytes, fileName);
    MemoryStream stream(bytes);
    const ImagesPtr images(XcursorXcFileLoadAllImages(stream.file()));
    if (!images)
        refuse(fileName, QT_TRANSLATE_NOOP("FileRefusal", "libXcursor cannot read it"));
    XcursorContents contents;
    std::set<XcursorDim> sizes;
    // The nominal size, not the width, tells images apart. Sizes 24, 24, 32 give two images and
    // set `animated`, as the second 24 is taken for a further frame.
    for (int i = 0; i < images->nimage; ++i) {
        const XcursorImage& image = *images->images[i];
        if (sizes.insert(image.size).second)
            contents.images.push_back(straightImage(image));
        else
            contents.animated = true;
    }
    return contents;
}

std::vector<std::uint8_t> encodeXcursor(std::span<const CursorImage> images) {
    if (images.empty())
        throw DocumentError(translate("XcursorFile", "An X cursor needs at least one image."));
    std::vector<const CursorImage*> chosen;
    for (const CursorImage& image : images) {
        // Runs before duplicates are dropped, so a bad image fails the export even if its size is
        // already taken.
        checkImage(image);
        const auto sameSize = [&](const CursorImage* c) {
            return c->nominalSize() == image.nominalSize();
        };
        if (std::none_of(chosen.begin(), chosen.end(), sameSize))
            chosen.push_back(&image);
    }
    // For sizes 48, 32, 48 the list holds the first 48 and the 32, and is put in the order 32, 48.
    std::stable_sort(chosen.begin(), chosen.end(), [](const CursorImage* a, const CursorImage* b) {
        return a->nominalSize() < b->nominalSize();
    });
    const ImagesPtr xImages(XcursorImagesCreate(int(chosen.size())));
    const std::unique_ptr<XcursorComments, CommentsDeleter> comments(XcursorCommentsCreate(0));
    if (!xImages || !comments)
        throw std::bad_alloc();
    // The image is created before nimage goes up, so if that throws, the list's deleter frees just
    // the images already stored.
    for (const CursorImage* image : chosen)
        xImages->images[xImages->nimage++] = xcursorImage(*image);
    MemoryStream stream;
    if (!XcursorXcFileSave(stream.file(), comments.get(), xImages.get()))
        throw DocumentError(translate("XcursorFile", "libXcursor could not write the X cursor."));
    return stream.takeOutput();
}

XcursorContents readXcursorFile(platform::FileSystem& files, const std::string& path) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    const std::uint64_t size = file->size();
    if (size > kLargestXcursorFile)
        throw UnsupportedFileError(
            fillIn(translate("XcursorFile", "%1 is larger than any X cursor (%2 MB at most)."),
                   {fileNamePart(path), std::to_string(kLargestXcursorFile >> 20)}));
    // Asks for exactly the size seen above, so a file that shrank meanwhile fails with FileError
    // rather than giving fewer bytes.
    const std::vector<std::uint8_t> bytes = file->read(0, std::size_t(size));
    file->close();
    return decodeXcursor(bytes, path);
}

void writeXcursorFile(platform::FileSystem& files, const std::string& path,
                      std::span<const CursorImage> images) {
    // Encoding finishes before replaceFile is entered, so images that cannot be encoded leave the
    // disk untouched.
    replaceFile(files, path, encodeXcursor(images));
}

}  // namespace kelvo::document
