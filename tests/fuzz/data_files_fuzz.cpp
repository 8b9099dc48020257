// Builds, saves and reopens a document with untrusted bytes in place of defpal.dat or
// fileform.dat: a damaged data file may refuse the command, never break the program.
#include <cstdint>

#include "document/data_files.h"
#include "document/document_io.h"
#include "fuzz_home.h"
#include "platform/file_error.h"
#include "raster/bmp_codec.h"

namespace kelvo::fuzz {

namespace {

void useDataFile(std::span<const std::uint8_t> input) {
    if (input.empty())
        return;
    // The first byte picks the file and the format; the rest is the file.
    const std::uint8_t choice = input[0];
    const char* name = choice & 1 ? document::kFileFormFile : document::kDefaultPaletteFile;
    const int detail = (choice >> 1) % document::kDetailCount;
    MemoryFileSystem files = homeWithDataFiles();
    files.put(document::dataFilePath(kHome, name), {input.begin() + 1, input.end()});
    document::TempNamePool temps(kHome);
    try {
        document::Document doc;
        document::createNewDocument(doc, files, temps, document::Kind::Cursor, detail,
                                    "untitled.cur");
        document::saveDocument(doc, files, temps, std::string(kHome) + "/saved.cur");
        document::Document again;
        document::openDocument(again, files, temps, std::string(kHome) + "/saved.cur");
    } catch (const document::DocumentError&) {
    } catch (const platform::FileError&) {
    } catch (const raster::BmpFormatError&) {
    }
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::useDataFile({data, size});
    return 0;
}
