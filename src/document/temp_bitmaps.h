#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/document.h"
#include "document/file_form.h"
#include "platform/file_system.h"

namespace kelvo::document {

// Writes the document's colour, mask and palette-grid bitmaps to doc.temp from the bitmap
// header template and grid pixels of `fileForm`, with the given colour
// table (64 or 1024 bytes) and pixel areas (rows bottom-up, as in the files), and gives
// the document what was written: picToUse, picMask and paletteGrid. Needs the document's
// format and temporary names set. File failures throw platform::FileError, leaving the
// files as far as they were written.
void buildTempBitmaps(platform::FileSystem& files, FileForm& fileForm, Document& doc,
                      std::span<const std::uint8_t> colourTable,
                      std::span<const std::uint8_t> colourRows,
                      std::span<const std::uint8_t> maskRows);

// Writes only the palette-grid bitmap again (after the colour table changed) and gives it
// to the document.
void buildPaletteGrid(platform::FileSystem& files, FileForm& fileForm, Document& doc,
                      std::span<const std::uint8_t> colourTable);

// Writes the colour, mask and palette-grid bitmaps from the document as it is, as an import
// leaves them: for a format and colour table brought back by undo or redo.
void rewriteTempBitmaps(platform::FileSystem& files, FileForm& fileForm, Document& doc);

// Deletes what a failed build wrote, which is of no use to anyone, and gives the
// document's temporary names back to the pool.
void discardTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps);

}  // namespace kelvo::document
