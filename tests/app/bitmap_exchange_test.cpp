/*
 * Drives the import and export of BMP files through the document window, with files in the test's
 * home folder and the dialogs answered by the fixture. Answers are given before the command that
 * asks for them, and the questions recorded meanwhile show which dialogs came and in what order.
 * Import is followed into the bitmap, the window sizes and the status texts. Refused, declined and
 * failed runs are checked the other way round: the document must be as before and not marked
 * modified.
 */
#include <QAction>
#include <QMenu>
#include <fstream>

#include "canvas/ui/view_widget.h"
#include "colours/ui/palette_grid_view.h"
#include "document/bitmap_files.h"
#include "document/bitmap_import.h"
#include "frame_fixture.h"
#include "platform/file_error.h"
#include "raster/bmp_codec.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;
using platform::Question;

constexpr const char* kFilter = "Windows Bitmap (bmp)|*.bmp";

// All rows are alike: column x takes index 1 + x % 7, so column 8 has index 2 and index 0 is not
// used. The indices reach 7, so `bits` must be at least 3 for the palette to hold them.
raster::Bitmap striped(int size, int bits) {
    std::vector<raster::Colour> palette;
    for (int i = 0; i < (1 << bits); ++i)
        palette.push_back(raster::rgb(std::uint8_t(i), 40, std::uint8_t(255 - i)));
    raster::Bitmap b(size, size, bits, palette);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) b.setIndex(x, y, std::uint8_t(1 + x % 7));
    return b;
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller goes on to read it.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Gives the first command of the submenu whose text matches, ampersand included. Without a match
// the result is null, which the callers do not check.
QAction* fileCommand(ui::TMainForm& frame, const char* submenu) {
    for (QAction* action : frame.menus().documentFileMenu()->actions())
        if (action->menu() && action->text() == submenu)
            return action->menu()->actions().constFirst();
    return nullptr;
}

class BitmapExchangeTest : public FrameTest {
  protected:
    ui::TChildForm* doc = nullptr;
    void SetUp() override {
        start();
        doc = newDocument(1, 2, home("big.cur"));
        // Drops what was asked while the document was made, so that counts and indices in the
        // tests start at their own first question.
        ui.clearQuestions();
    }
    std::string writeBitmap(const std::string& name, const raster::Bitmap& b) {
        writeFile(home(name), raster::encodeBmp(b));
        return home(name);
    }
};

TEST_F(BitmapExchangeTest, ImportAsksForAnExistingBitmapAndFollowsItsFormatOnYes) {
    const raster::Bitmap picture = striped(32, 8);
    const std::string path = writeBitmap("small.bmp", picture);
    ui.answerOpen(path);
    ui.answerMessage(Button::Yes);
    fileCommand(*frame, "&Import")->trigger();

    // Asserted rather than expected, because the lines below index both questions.
    ASSERT_EQ(ui.questions().size(), 2u);
    const Question& open = ui.questions()[0];
    EXPECT_EQ(open.type, Question::Type::OpenFile);
    EXPECT_EQ(open.title, "Import from BMP");
    EXPECT_EQ(open.request.filter, kFilter);
    EXPECT_TRUE(open.request.mustExist);
    const Question& confirm = ui.questions()[1];
    EXPECT_EQ(confirm.kind, MessageKind::Confirm);
    EXPECT_EQ(confirm.text, "Replace current image with \r\n" + path + "?");
    EXPECT_EQ(confirm.buttons, Button::Yes | Button::No);

    // At 32 cells the zoom is 10, so the view is 320 pixels wide; the 48-cell document before it
    // had 8 per cell and 384.
    EXPECT_EQ(doc->viewWidget()->size(), QSize(320, 320));
    EXPECT_EQ(doc->size(), QSize(320, 320));
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Format), "32x32 (256c)");
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (0, 0)");
    EXPECT_EQ(frame->findChild<ui::PaletteGridView*>("PalImage")->size(), QSize(192, 192));
    EXPECT_EQ(doc->document().picToUse.bitmap(), picture);
    // Every cell is opaque: its centre shows the picture's colour, never the background.
    for (int cell = 0; cell < 32; ++cell)
        ASSERT_EQ(doc->viewPicture().pixel({cell * 10 + 5, 5}), picture.pixel(cell, 0));
    EXPECT_TRUE(doc->session().modified());
    EXPECT_TRUE(button("BSave")->isEnabled());
}

// The frame sizes to expect are measured from two real documents, one of each size, instead of
// being written out. They must differ, or the comparison in the loop would prove nothing.
TEST_F(BitmapExchangeTest, TheWindowFollowsTheImportedSizeBothWays) {
    const QSize frame48 = doc->parentWidget()->size();
    const QSize frame32 = newDocument(0, 1, home("small.ico"))->parentWidget()->size();
    ASSERT_NE(frame32, frame48);
    // Making the second document may have put it in front; the menu command has to work on `doc`.
    frame->documents().activate(doc);
    // The document starts at 48, so the first import shrinks the window and the second lets it
    // grow back.
    for (const int size : {32, 48}) {
        ui.answerOpen(writeBitmap("p.bmp", striped(size, 8)));
        ui.answerMessage(Button::Yes);
        fileCommand(*frame, "&Import")->trigger();
        settle();
        const int view = doc->document().format.viewSize;
        EXPECT_EQ(doc->size(), QSize(view, view));
        EXPECT_EQ(doc->parentWidget()->size(), size == 32 ? frame32 : frame48) << size;
        EXPECT_TRUE(doc->parentWidget()->rect().contains(doc->geometry())) << size;
    }
}

// One import that must leave the document alone. An empty `error` means that the file was
// acceptable and the replace question was the last thing asked.
struct RefusalCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    Button answer;  // to the replace question; None where it must not come
    std::string error;
};

// Takes the expected text from the decoder itself, so the test does not repeat its wording. If the
// bytes decode after all, the result is a text that the error message will not match.
std::string decoderMessage(const std::vector<std::uint8_t>& bytes) {
    try {
        raster::decodeBmp(bytes);
    } catch (const raster::BmpFormatError& e) {
        return e.what();
    }
    return "decoded";
}

// 32 rows of 4-bit pixels take 32 * 16 = 512 bytes, so a file cut to 80 cannot hold them.
std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> bytes) {
    bytes.resize(80);
    return bytes;
}

TEST_F(BitmapExchangeTest, ARefusedOrDeclinedImportLeavesTheDocument) {
    const std::vector<std::uint8_t> damaged = truncated(raster::encodeBmp(striped(32, 4)));
    const RefusalCase cases[] = {
        {"true colour", raster::encodeBmp(raster::Bitmap(32, 32, 24)), Button::None,
         document::kInvalidPictureMessage},
        {"16x16", raster::encodeBmp(striped(16, 8)), Button::None,
         document::kInvalidPictureMessage},
        {"48x48 16 colours", raster::encodeBmp(striped(48, 4)), Button::None,
         document::kInvalidPictureMessage},
        {"damaged", damaged, Button::None, decoderMessage(damaged)},
        {"answered No", raster::encodeBmp(striped(32, 4)), Button::No, ""},
    };
    const raster::Bitmap before = doc->document().picToUse.bitmap();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(home("in.bmp"), c.bytes);
        ui.answerOpen(home("in.bmp"));
        // Where the replace question must not come, the one message is the error report, which is
        // answered with Ok.
        ui.answerMessage(c.answer == Button::None ? Button::Ok : c.answer);
        doc->fileCommands().importBitmap();
        const Question& last = ui.lastQuestion();
        EXPECT_EQ(last.kind, c.error.empty() ? MessageKind::Confirm : MessageKind::Error);
        if (!c.error.empty()) {
            EXPECT_EQ(last.text, c.error);
        }
        // The format, the pixels, the view's size and the modified flag are all checked, since an
        // import that stopped halfway could change one without the others.
        EXPECT_EQ(doc->document().format.detail, 2);
        EXPECT_EQ(doc->document().picToUse.bitmap(), before);
        EXPECT_EQ(doc->viewWidget()->size(), QSize(384, 384));
        EXPECT_FALSE(doc->session().modified());
    }
}

TEST_F(BitmapExchangeTest, AFloatingSelectionGoesIntoTheImageBeforeTheImport) {
    const raster::Bitmap& image = doc->document().picToUse.bitmap();
    // The selection takes the image's palette, so its indices mean the same colours there. At 2x2
    // cells from (3, 4) it covers (4, 5), the cell read at the end.
    selection::FloatingSelection floating{raster::Bitmap(2, 2, 8, image.palette()),
                                          raster::Bitmap(2, 2, 1), 3, 4};
    floating.colour.fill(raster::kWhite);
    doc->selectionController().floatSelection(std::move(floating), "selection");
    ui.answerOpen(writeBitmap("in.bmp", striped(32, 4)));
    // The import is declined, so the white cell can only have come from the selection and not from
    // the file.
    ui.answerMessage(Button::No);
    doc->fileCommands().importBitmap();
    EXPECT_FALSE(doc->selectionController().floats());
    EXPECT_EQ(doc->document().picToUse.pixel({4, 5}), raster::kWhite);
}

TEST_F(BitmapExchangeTest, CancellingTheOpenDialogAsksNothingMore) {
    // No file name stands for a cancelled dialog; the single question counted below is the open
    // dialog itself.
    ui.answerOpen(std::nullopt);
    doc->fileCommands().importBitmap();
    EXPECT_EQ(ui.questions().size(), 1u);
    EXPECT_FALSE(doc->session().modified());
}

TEST_F(BitmapExchangeTest, ExportWritesTheColourBitmapUnderTheNameAsTyped) {
    ui.answerSave(home("plain"));
    fileCommand(*frame, "&Export")->trigger();
    const Question& save = ui.lastQuestion();
    EXPECT_EQ(save.type, Question::Type::SaveFile);
    EXPECT_EQ(save.title, "Export to BMP");
    EXPECT_EQ(save.request.filter, kFilter);
    // Read back with the program's own loader and compared as a whole, so size, depth and pixels
    // must all survive the trip.
    const raster::Bitmap written = document::loadBitmapFile(files, home("plain"));
    EXPECT_EQ(written, doc->document().picToUse.bitmap());
    EXPECT_EQ(written.bitCount(), 8);
    // No extension is added to the typed name, and the document keeps its own file name: an export
    // is not a save under a new name.
    EXPECT_FALSE(std::filesystem::exists(home("plain.bmp")));
    EXPECT_EQ(doc->document().fileName, home("big.cur"));
}

TEST_F(BitmapExchangeTest, AnExportThatCannotBeWrittenIsReportedAndKeepsTheOldFile) {
    writeFile(home("old.bmp"), {1, 2, 3});
    // The failure is set for `.saving` and not for old.bmp, yet the export reports it: the bytes
    // are written under that name first, which is why the old file still has its three bytes.
    files.failWritesTo(".saving", platform::kDiskFull);
    ui.answerSave(home("old.bmp"));
    ui.answerMessage(Button::Ok);
    doc->session().exportBitmap();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text, platform::kDiskFull);
    EXPECT_EQ(std::filesystem::file_size(home("old.bmp")), 3u);
    EXPECT_FALSE(doc->session().modified());
}

}  // namespace
}  // namespace kelvo::testing
