#include <QAction>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/command_table.h"
#include "app/commands.h"
#include "canvas/ui/try_cursor_area.h"
#include "canvas/ui/try_cursor_window.h"
#include "document/theme_sources.h"
#include "family_window_fixture.h"
#include "icon_samples.h"
// Xlib's macros (None, Bool) would break the headers above if they came first.
#include <X11/Xcursor/Xcursor.h>

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using platform::Button;
using platform::MessageKind;
using platform::Question;

struct ImagesFree {
    void operator()(XcursorImages* images) const { XcursorImagesDestroy(images); }
};
using LoadedXcursor = std::unique_ptr<XcursorImages, ImagesFree>;

// Every image of an X cursor file as libXcursor loads it.
LoadedXcursor loadAll(const std::string& path) {
    return LoadedXcursor(XcursorFilenameLoadAllImages(path.c_str()));
}

class XcursorExportTest : public FrameTest {
  protected:
    std::string write(const std::string& name, const test_support::Bytes& bytes) {
        const std::string path = home(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    ui::TChildForm* open(const std::string& name, const test_support::Bytes& bytes) {
        start();
        return openDocument(write(name, bytes));
    }
    void exportXcursor() { frame->commands().action(ui::CommandId::ExportXcursor)->trigger(); }
};

// The cursor's image, read back by libXcursor: its size, its hot spot and every pixel, red
// inside the square, clear where the mask is set, also where a masked pixel would invert
// the screen.
TEST_F(XcursorExportTest, TheCursorIsWrittenAsAnXCursorThatLibXcursorReads) {
    test_support::IconSpec sample = test_support::squareSpec(2, 32, 4);
    sample.hotSpotX = 25;
    sample.hotSpotY = 6;
    const auto square = sample.index;
    const auto clear = sample.transparent;
    const auto inverts = [](int x, int y) { return x < 2 && y < 2; };
    sample.index = [=](int x, int y) { return inverts(x, y) ? 15 : square(x, y); };
    sample.transparent = [=](int x, int y) { return inverts(x, y) || clear(x, y); };
    ui::TChildForm* doc = open("pointer.cur", test_support::iconFile(sample));

    ui.answerSave(home("pointer"));
    exportXcursor();
    const Question& asked = ui.lastQuestion();
    EXPECT_EQ(asked.type, Question::Type::SaveFile);
    EXPECT_EQ(asked.request.title, "Export to X cursor");
    EXPECT_EQ(asked.request.fileName, home("pointer"));
    EXPECT_FALSE(doc->session().modified());

    const LoadedXcursor loaded = loadAll(home("pointer"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->nimage, 1);
    const XcursorImage& image = *loaded->images[0];
    EXPECT_EQ(image.size, 32u);
    EXPECT_EQ(image.width, 32u);
    EXPECT_EQ(image.height, 32u);
    EXPECT_EQ(image.xhot, 25u);
    EXPECT_EQ(image.yhot, 6u);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool inSquare = x >= 4 && x < 20 && y >= 4 && y < 20;
            ASSERT_EQ(image.pixels[y * 32 + x], inSquare ? 0xFFFF0000u : 0u) << x << "," << y;
        }
}

// What the user sees is exported: a floating selection goes into the image first.
TEST_F(XcursorExportTest, AFloatingSelectionIsPutDownFirst) {
    ui::TChildForm* doc =
        open("arrow.cur", test_support::iconFile(test_support::squareSpec(2, 48, 8)));
    doc->selectionController().selectFinding(
        {document::FindingCode::NonStandardColours, "", {{4, 4}, {19, 19}}});
    const int zoom = doc->document().format.zoom;
    doc->selectionController().grasp({0, 0});
    doc->selectionController().drag({10 * zoom, 0});
    ui.answerSave(home("arrow"));
    exportXcursor();
    EXPECT_FALSE(doc->selectionController().floats());

    const LoadedXcursor loaded = loadAll(home("arrow"));
    ASSERT_TRUE(loaded);
    const XcursorImage& image = *loaded->images[0];
    EXPECT_EQ(image.size, 48u);
    EXPECT_EQ(image.pixels[4 * 48 + 4], 0u);
    EXPECT_EQ(image.pixels[4 * 48 + 14], 0xFFFF0000u);
    EXPECT_EQ(image.pixels[19 * 48 + 29], 0xFFFF0000u);
}

// Refused with a message, nothing written: an icon (no file is asked for) and a hot spot
// outside the image, which no X cursor can hold. Cancelling writes nothing either.
TEST_F(XcursorExportTest, WhatNoXCursorCanHoldIsRefusedWithAMessage) {
    open("logo.ico", test_support::iconFile(test_support::squareSpec(1, 32, 4)));
    ui.answerMessage(Button::Ok);
    exportXcursor();
    ASSERT_EQ(ui.questions().back().type, Question::Type::Message);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_EQ(ui.lastQuestion().text,
              "logo.ico is an icon. Only a cursor can be exported as an X cursor.");
    EXPECT_EQ(std::count_if(ui.questions().begin(), ui.questions().end(),
                            [](const Question& q) { return q.type == Question::Type::SaveFile; }),
              0);

    test_support::IconSpec far = test_support::squareSpec(2, 32, 4);
    far.hotSpotX = 40;
    openDocument(write("far.cur", test_support::iconFile(far)));
    ui.answerSave(home("far"));
    ui.answerMessage(Button::Ok);
    exportXcursor();
    EXPECT_EQ(ui.lastQuestion().text, "A cursor's hot spot lies outside its image.");
    EXPECT_FALSE(fs::exists(home("far")));

    ui.answerSave(std::nullopt);
    exportXcursor();
    EXPECT_FALSE(fs::exists(home("far")));
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

// A cursor of three images, a 64x64 PNG among them kept as stored: Try cursor gives each
// scale its own with its hot spot, the edited image as it is now, and the X cursor file
// holds all three, smallest first.
TEST_F(XcursorExportTest, EveryImageOfAFamilyIsTriedAtItsScaleAndExported) {
    ui::TChildForm* doc = open("three.cur", familyOfThree(document::Kind::Cursor));
    ASSERT_EQ(doc->document().images.size(), 3u);
    ASSERT_EQ(doc->document().format.imageSize, 32);
    button("B6")->click();
    const int zoom = doc->document().format.zoom;
    QTest::mouseClick(doc->viewWidget(), Qt::LeftButton, {},
                      QPoint(7 * zoom + zoom / 2, 9 * zoom + zoom / 2));
    ASSERT_EQ(doc->document().hotSpotX, 7);

    frame->commands().action(ui::CommandId::TryCursor)->trigger();
    ui::TryCursorWindow* window = doc->sideWindows().tryCursor();
    ASSERT_NE(window, nullptr);
    const struct {
        int edge;
        QPoint hotSpot;
    } scales[] = {{32, {7, 9}}, {48, {5, 5}}, {64, {6, 6}}};
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        window->chooseScale(item);
        const QCursor pointer = window->area()->cursor();
        EXPECT_EQ(pointer.pixmap().size(), QSize(scales[item].edge, scales[item].edge));
        EXPECT_EQ(pointer.hotSpot(), scales[item].hotSpot);
    }

    ui.answerSave(home("three"));
    exportXcursor();
    const LoadedXcursor loaded = loadAll(home("three"));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->nimage, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const XcursorImage& image = *loaded->images[i];
        EXPECT_EQ(int(image.size), scales[i].edge);
        EXPECT_EQ(int(image.width), scales[i].edge);
        EXPECT_EQ(QPoint(int(image.xhot), int(image.yhot)), scales[i].hotSpot);
    }
    // The PNG's pixel (10, 10): colour (10, 90, 200) at alpha 100, premultiplied.
    EXPECT_EQ(loaded->images[2]->pixels[10 * 64 + 10], 0x6404234Eu);
    EXPECT_EQ(loaded->images[2]->pixels[0], 0u);

    // A theme takes the same images, and a .cur of them as a save writes it.
    const document::ThemeCursor cursor = document::documentCursor(doc->document());
    EXPECT_EQ(cursor.images.size(), 3u);
    const document::IconFamily cur = document::readIconFamily(cursor.curFile, "three.cur");
    ASSERT_EQ(cur.images.size(), 3u);
    EXPECT_EQ(cur.images[0].entry.hotSpotX, 7);
    EXPECT_EQ(cur.images[1].entry.width, 64);
    EXPECT_EQ(cur.images[2].entry.bitCount, 8);
}

}  // namespace
}  // namespace kelvo::testing
