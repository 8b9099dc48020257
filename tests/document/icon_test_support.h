#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_io.h"
#include "platform/file_system.h"
#include "temp_home.h"

namespace kelvo::document::test_support {

using Bytes = std::vector<std::uint8_t>;
using kelvo::test_support::le16;
using kelvo::test_support::le32;
using kelvo::test_support::readBytes;
using kelvo::test_support::TempHome;
using kelvo::test_support::writeBytes;

// The what() of the `Error` that `action` throws, or "no error".
template <class Error>
std::string errorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

// A palette whose entries all differ (entry 0 black), so a table read from the wrong place
// or in the wrong order shows.
std::vector<raster::Colour> distinctPalette(int bitCount);

// Every colour index and mask bit differs from its neighbours' and from the mirrored
// image's, so a swapped row order, nibble order or bit order shows. Transparent pixels are
// black (index 0), as the editor paints them.
void paintPattern(Document& doc);

// A start-up folder with the data files, the real file system and a pool of temp names.
class IconHomeTest : public ::testing::Test {
  protected:
    // A painted document of `kind` and `detail` with a distinct palette, saved nowhere yet.
    Document paintedDocument(Kind kind, int detail, const std::string& fileName);
    Document opened(const std::string& fileName);
    // Which regular files of the start-up folder's own level hold `part` in their names.
    std::vector<std::string> homeFilesWith(const std::string& part) const;
    // Whether the pool would give out the plain names for `fileName` again.
    bool namesFree(const std::string& fileName);

    TempHome home;
    platform::PosixFileSystem files;
    TempNamePool temps{home.path()};
};

void expectSameImage(const Document& a, const Document& b);

}  // namespace kelvo::document::test_support
