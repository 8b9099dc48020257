#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "document/bitmap_files.h"
#include "document/data_files.h"
#include "document/document_images.h"
#include "document/document_io.h"
#include "document/family_writer.h"
#include "document/file_names.h"
#include "document/icon_file.h"
#include "document/whole_file_save.h"
#include "platform/file_error.h"

namespace kelvo::document {

namespace {

// In the temporary bitmaps the colour table follows the two headers, and a mask's two
// colours are followed by its rows.
constexpr std::size_t kBitmapTableOffset = 54;
constexpr std::size_t kMaskRowsOffset = 62;

constexpr std::array kTempParts{&TempNames::body, &TempNames::mask, &TempNames::palette};

std::vector<std::uint8_t> readBlock(platform::FileSystem& files, const std::string& path,
                                    std::uint64_t offset, std::size_t length) {
    std::unique_ptr<platform::ByteFile> file = files.openRead(path);
    std::vector<std::uint8_t> bytes = file->read(offset, length);
    file->close();
    return bytes;
}

// The rows are read back by position, so bitmaps of another shape would make a wrong file.
void requireFormatShape(const Document& doc) {
    const raster::Bitmap& colour = doc.picToUse.bitmap();
    const raster::Bitmap& mask = doc.picMask.bitmap();
    const int edge = doc.format.imageSize;
    if (colour.width() != edge || colour.height() != edge ||
        colour.bitCount() != doc.format.bitCount || mask.width() != edge || mask.height() != edge ||
        mask.bitCount() != 1)
        throw std::logic_error("the document's bitmaps do not match its format");
}

// `length` bytes of `bytes` from `offset`, as a read of that file would give them.
std::span<const std::uint8_t> block(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                    std::size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw platform::FileError(platform::kReadBeyondEnd);
    return std::span(bytes).subspan(offset, length);
}

// The whole icon or cursor file: the header made from fileform.dat's template, then the
// colour table and rows and the mask rows as the temporary bitmaps just written hold them.
std::vector<std::uint8_t> assembleIconFile(platform::FileSystem& files, const std::string& homeDir,
                                           const Document& doc,
                                           const std::vector<std::uint8_t>& colourFile,
                                           const std::vector<std::uint8_t>& maskFile) {
    const Format& f = doc.format;
    const DetailInfo& info = detailInfo(f.detail);
    const std::vector<std::uint8_t> form = readBlock(files, dataFilePath(homeDir, kFileFormFile),
                                                     kIconHeaderTemplateOffset, kIconHeaderBytes);
    const IconHeader header = makeIconHeader(form, f.kind, f.detail, doc.hotSpotX, doc.hotSpotY);
    const auto colour =
        block(colourFile, kBitmapTableOffset,
              std::size_t(info.colourTableBytes) + std::size_t(info.colourRowsBytes));
    const auto mask = block(maskFile, kMaskRowsOffset, std::size_t(info.maskRowsBytes));

    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    bytes.insert(bytes.end(), colour.begin(), colour.end());
    bytes.insert(bytes.end(), mask.begin(), mask.end());
    return bytes;
}

// Moves the temporary bitmaps to the names of a new file name; unless kept, moves back
// what was moved and gives the new names back to the pool.
class TempMove {
  public:
    TempMove(platform::FileSystem& files, TempNamePool& temps, const Document& doc,
             const std::string& newName)
        : files_(files),
          temps_(temps),
          from_(doc.temp),
          moving_(!sameFileName(fileNamePart(doc.fileName), fileNamePart(newName))),
          to_(moving_ ? temps.acquire(newName) : doc.temp) {}
    ~TempMove() {
        if (kept_ || !moving_)
            return;
        moveBack();
        temps_.release(to_);
    }
    TempMove(const TempMove&) = delete;
    TempMove& operator=(const TempMove&) = delete;

    // A leftover file under a new name is replaced.
    void run() {
        if (!moving_)
            return;
        for (; moved_ < kTempParts.size(); ++moved_)
            files_.rename(from_.*kTempParts[moved_], to_.*kTempParts[moved_]);
    }
    const TempNames& keep() {
        kept_ = true;
        if (moving_)
            temps_.release(from_);
        return to_;
    }

  private:
    void moveBack() {
        while (moved_ > 0) {
            --moved_;
            try {
                files_.rename(to_.*kTempParts[moved_], from_.*kTempParts[moved_]);
            } catch (const platform::FileError&) {
                // The failure that led here is the one to report.
            }
        }
    }

    platform::FileSystem& files_;
    TempNamePool& temps_;
    TempNames from_;
    bool moving_;
    TempNames to_;
    std::size_t moved_ = 0;
    bool kept_ = false;
};

}  // namespace

void saveDocument(Document& doc, platform::FileSystem& files, TempNamePool& temps,
                  const std::string& newName) {
    requireFormatShape(doc);
    const WholeFileTarget target(files, newName);
    const std::vector<std::uint8_t> colour =
        saveTempBitmap(files, doc.temp.body, doc.picToUse.bitmap());
    const std::vector<std::uint8_t> mask =
        saveTempBitmap(files, doc.temp.mask, doc.picMask.bitmap());
    const std::vector<std::uint8_t> bytes =
        doc.images.size() > 1 ? writeIconFamily(doc.format.kind, familyEntries(doc))
                              : assembleIconFile(files, temps.homeDir(), doc, colour, mask);
    // The temporary bitmaps take the new name's only as the new file takes its place; a
    // failure after that moves them back.
    std::optional<TempMove> move;
    target.write(bytes, temps.backupFolder(), [&] {
        move.emplace(files, temps, doc, newName);
        move->run();
    });
    doc.temp = move->keep();
    doc.fileName = newName;
}

}  // namespace kelvo::document
