// Opens untrusted bytes as an icon or cursor, up to the document model, and saves what opened.
#include <cstdint>

#include "document/document_io.h"
#include "fuzz_home.h"
#include "platform/file_error.h"

namespace kelvo::fuzz {

namespace {

using document::Document;

std::vector<raster::Colour> colours(const Document& doc) {
    return document::paletteColours(doc.palette, doc.format.bitCount);
}

// A file that opens must save, and the saved file must open to the same picture and colours
// (the reserved byte of each colour-table entry is not kept).
void saveAndReopen(const Document& opened, MemoryFileSystem& files, document::TempNamePool& temps,
                   const std::string& extension) {
    Document doc = opened;
    const std::string savedName = std::string(kHome) + "/saved" + extension;
    document::saveDocument(doc, files, temps, savedName);
    Document again;
    document::openDocument(again, files, temps, savedName);
    if (!(again.picToUse.bitmap() == opened.picToUse.bitmap()) ||
        !(again.picMask.bitmap() == opened.picMask.bitmap()) || colours(again) != colours(opened))
        __builtin_trap();
}

void openInput(std::span<const std::uint8_t> input) {
    MemoryFileSystem files = homeWithDataFiles();
    // The type word says cursor or icon; the name's extension is what the editor goes by.
    const std::string extension = input.size() > 2 && input[2] == 2 ? ".cur" : ".ico";
    const std::string name = std::string(kHome) + "/input" + extension;
    files.put(name, {input.begin(), input.end()});
    document::TempNamePool temps(kHome);
    Document doc;
    try {
        document::openDocument(doc, files, temps, name);
    } catch (const document::DocumentError&) {
        requireNoTempBitmaps(files);
        return;
    } catch (const platform::FileError&) {
        requireNoTempBitmaps(files);
        return;
    }
    saveAndReopen(doc, files, temps, extension);
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::openInput({data, size});
    return 0;
}
