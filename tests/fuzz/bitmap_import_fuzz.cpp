// Puts untrusted bytes through the bitmap import's checks, and imports what they accept
// into a new document.
#include <cstdint>

#include "document/bitmap_import.h"
#include "document/document_io.h"
#include "fuzz_home.h"
#include "platform/file_error.h"
#include "raster/bmp_codec.h"

namespace kelvo::fuzz {

namespace {

// Only the two refusals a bad picture may cause are caught, and they end the run quietly. Any
// other exception escapes and counts as a crash.
void importInput(std::span<const std::uint8_t> input) {
    // Each input gets a new file system, so nothing carries over and a finding can be repeated
    // from its bytes alone.
    MemoryFileSystem files = homeWithDataFiles();
    const std::string path = std::string(kHome) + "/picture.bmp";
    files.put(path, {input.begin(), input.end()});
    raster::Bitmap picture;
    try {
        picture = document::readImportPicture(files, path);
    } catch (const document::DocumentError&) {
        return;
    } catch (const raster::BmpFormatError&) {
        return;
    }
    document::TempNamePool temps(kHome);
    document::Document doc;
    document::createNewDocument(doc, files, temps, document::Kind::Icon, 0, "untitled.ico");
    // This stands outside the try block: a picture that passed the checks must import without an
    // exception, and keep its width and colour depth.
    document::importPicture(doc, files, temps.fileForm(), picture);
    if (doc.picToUse.bitmap().width() != picture.width() ||
        doc.picToUse.bitmap().bitCount() != picture.bitCount())
        __builtin_trap();
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::importInput({data, size});
    return 0;
}
