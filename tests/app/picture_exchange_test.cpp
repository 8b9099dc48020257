/*
 * Runs the picture import and export commands through the frame's actions, then compares the
 * document's bitmaps and the PNG files written. SetUp leaves a new 32x32 icon window and an empty
 * list of questions. A test queues its dialog answers first and then calls trigger, because the
 * questions are answered while the command runs. The result is read back through doc and masked,
 * or from files under home. The picture from halves holds opaque, transparent and borderline
 * pixels, so one import exercises the colour and the mask together.
 */
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <fstream>

#include "frame_fixture.h"
#include "peer_tools.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;

constexpr raster::Colour kRed = raster::rgb(255, 0, 0);
constexpr raster::Colour kBlue = raster::rgb(0, 0, 255);

// Left half opaque red, right half transparent, one pixel of blue at half alpha and one
// just above it.
QImage halves(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    // QImage leaves its pixels uninitialised, so without this the right half would hold arbitrary
    // values.
    image.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so it is off the image before the
    // pixels below are set.
    QPainter(&image).fillRect(0, 0, side / 2, side, QColor(255, 0, 0));
    // Alpha 127 of 255 is just under half and 128 just over, so the two pixels fall on either side
    // of the import's limit.
    image.setPixelColor(side - 1, 0, QColor(0, 0, 255, 127));
    image.setPixelColor(side - 1, 1, QColor(0, 0, 255, 128));
    return image;
}

class PictureExchangeTest : public FrameTest {
  protected:
    ui::TChildForm* window = nullptr;
    void SetUp() override {
        start();
        window = newDocument(0, 0, home("logo.ico"));
        // Drops what was asked while the window was made, so a test counts only its own questions.
        ui.clearQuestions();
    }
    document::Document& doc() { return window->session().document(); }
    void trigger(ui::CommandId id) {
        frame->commands().action(id)->trigger();
        settle();
    }
    std::string save(const std::string& name, const QImage& image) {
        EXPECT_TRUE(image.save(QString::fromStdString(home(name)), "PNG"));
        return home(name);
    }
    // Reads the palette index of the mask, where 1 marks a transparent pixel.
    bool masked(int x, int y) { return doc().picMask.bitmap().index(x, y) == 1; }
};

// A picture of the image's size goes in without a question: opaque pixels take their
// nearest colour, those less than half shown are masked, as one undo step.
TEST_F(PictureExchangeTest, ImportPutsAPictureInAsOneStep) {
    // Objects of their own, not references, since the import changes the document's bitmaps and
    // the undo is checked against these.
    const raster::Bitmap colour = doc().picToUse.bitmap();
    const raster::Bitmap mask = doc().picMask.bitmap();
    ui.answerOpen(save("halves.png", halves(32)));
    trigger(ui::CommandId::ImportPicture);
    // The single question is the one for the file. A second would be about scaling, and its text
    // is printed if the count is wrong.
    EXPECT_EQ(ui.questions().size(), 1u) << ui.lastQuestion().text;
    EXPECT_EQ(doc().picToUse.bitmap().pixel(3, 5), kRed);
    EXPECT_FALSE(masked(3, 5));
    EXPECT_TRUE(masked(20, 5));
    EXPECT_EQ(doc().picToUse.bitmap().pixel(20, 5), raster::kBlack);
    EXPECT_TRUE(masked(31, 0));
    EXPECT_FALSE(masked(31, 1));
    EXPECT_EQ(doc().picToUse.bitmap().pixel(31, 1), kBlue);
    EXPECT_EQ(window->session().steps().undoName(), "import picture");
    EXPECT_TRUE(window->session().modified());
    trigger(ui::CommandId::Undo);
    // One undo has to bring back both bitmaps; restoring only the colours would leave the imported
    // mask over them.
    EXPECT_EQ(doc().picToUse.bitmap(), colour);
    EXPECT_EQ(doc().picMask.bitmap(), mask);
}

// Another size is scaled to the image after a question; No leaves the image and makes no
// step. An SVG is drawn at the image's size.
TEST_F(PictureExchangeTest, ImportAsksBeforeScaling) {
    const raster::Bitmap before = doc().picToUse.bitmap();
    const std::string big = save("big.png", halves(128));
    ui.answerOpen(big);
    ui.answerMessage(Button::No);
    trigger(ui::CommandId::ImportPicture);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
    EXPECT_EQ(ui.lastQuestion().text,
              "The picture is 128x128 pixels and the image 32x32.\r\nScale the picture to the "
              "image?");
    EXPECT_EQ(doc().picToUse.bitmap(), before);
    EXPECT_FALSE(window->session().steps().canUndo());

    ui.answerOpen(big);
    ui.answerMessage(Button::Yes);
    trigger(ui::CommandId::ImportPicture);
    // 128 pixels shrink to 32, four to one, so the red edge at 64 lands at 16: column 15 is the
    // last red one and column 16 the first masked.
    EXPECT_EQ(doc().picToUse.bitmap().pixel(15, 9), kRed);
    EXPECT_TRUE(masked(16, 9));

    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the import reads it. Blue covers 4 of the 8 units across, which becomes columns 0 to
    // 15 of 32.
    std::ofstream(home("square.svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' viewBox='0 0 8 8'>"
           "<rect x='0' y='0' width='4' height='8' fill='#0000ff'/></svg>";
    ui.answerOpen(home("square.svg"));
    ui.answerMessage(Button::Yes);
    trigger(ui::CommandId::ImportPicture);
    EXPECT_EQ(doc().picToUse.bitmap().pixel(15, 30), kBlue);
    EXPECT_TRUE(masked(16, 30));
}

// A damaged picture is refused with its message and the image stays.
TEST_F(PictureExchangeTest, ImportRefusesADamagedPicture) {
    const raster::Bitmap before = doc().picToUse.bitmap();
    // The file begins with a proper PNG signature, so only what follows is damaged. Binary mode
    // keeps its line-end bytes unchanged, and the escape \x89 ends at P because P is no hex digit.
    std::ofstream(home("broken.png"), std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    ui.answerOpen(home("broken.png"));
    ui.answerMessage(Button::Ok);
    trigger(ui::CommandId::ImportPicture);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    EXPECT_NE(ui.lastQuestion().text.find("broken.png"), std::string::npos);
    EXPECT_EQ(doc().picToUse.bitmap(), before);
    EXPECT_FALSE(window->session().steps().canUndo());
}

// Export writes the image with alpha 0 where the mask is set; importing it again gives the
// same image, and ImageMagick reads the same pixels.
TEST_F(PictureExchangeTest, ExportWritesAlphaThatImportReadsBack) {
    KELVO_REQUIRE_PEER_TOOLS();
    ui.answerOpen(save("halves.png", halves(32)));
    trigger(ui::CommandId::ImportPicture);
    const raster::Bitmap colour = doc().picToUse.bitmap();
    const raster::Bitmap mask = doc().picMask.bitmap();
    // The name is given without an extension; the file is expected as out.png.
    ui.answerSave(home("out"));
    trigger(ui::CommandId::ExportPicture);
    EXPECT_EQ(ui.lastQuestion().request.fileName, "logo.png");
    const QImage written(QString::fromStdString(home("out.png")));
    ASSERT_EQ(written.size(), QSize(32, 32));
    EXPECT_EQ(written.pixel(3, 5), 0xFFFF0000u);
    // The whole value is zero, not just the alpha: a masked pixel is written as transparent black.
    EXPECT_EQ(written.pixel(20, 5), 0u);
    EXPECT_EQ(test_support::runIn(home(),
                                  "convert out.png -format '%[pixel:p{3,5}] "
                                  "%[pixel:p{20,5}]' info:"),
              "srgba(255,0,0,1) srgba(0,0,0,0)");

    // Undo takes the picture out again, so the equal bitmaps below must come from the file just
    // written.
    trigger(ui::CommandId::Undo);
    ui.answerOpen(home("out.png"));
    trigger(ui::CommandId::ImportPicture);
    // The first import already settled each pixel as opaque or masked, so the borderline alphas
    // cannot shift on the second pass.
    EXPECT_EQ(doc().picToUse.bitmap(), colour);
    EXPECT_EQ(doc().picMask.bitmap(), mask);
}

// Export all images writes name-size-depth.png into the folder chosen, asking before it
// replaces one that is there.
TEST_F(PictureExchangeTest, ExportAllNamesEachPictureBySizeAndDepth) {
    std::filesystem::create_directory(home("out"));
    ui.answerFolder(home("out"));
    // Answers the report shown after writing, which says "1 picture is" here and "11 pictures are"
    // for the family below.
    ui.answerMessage(Button::Ok);
    trigger(ui::CommandId::ExportAllImages);
    EXPECT_EQ(ui.lastQuestion().text, "1 picture is written to " + home("out") + ".");
    EXPECT_EQ(QImage(QString::fromStdString(home("out/logo-32x32-4.png"))).size(), QSize(32, 32));

    // Replaces the exported file with a short text, so that any overwriting after the answer No
    // would show in its content.
    std::ofstream(home("out/logo-32x32-4.png")) << "mine";
    ui.answerFolder(home("out"));
    ui.answerMessage(Button::No);
    trigger(ui::CommandId::ExportAllImages);
    EXPECT_EQ(ui.lastQuestion().text, "These files are in " + home("out") +
                                          " already:\r\nlogo-32x32-4.png\r\nDo you want to "
                                          "replace them?");
    std::ifstream kept(home("out/logo-32x32-4.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
}

// Each image of a family goes to a PNG of its own, as the image shows.
TEST_F(PictureExchangeTest, ExportAllWritesEveryImageOfAFamily) {
    // At 512 pixels the source is larger than the biggest image of the family, 256, so every image
    // is scaled down from it.
    ui.answerOpen(save("halves.png", halves(512)));
    // Accepts the form as it opens, so the family is made from the form's initial choices.
    ui.answerForm([](QDialog&) { return int(QDialog::Accepted); });
    ui.answerSave(home("family.ico"));
    trigger(ui::CommandId::NewFromPicture);
    // The export works on the active window. If that were still the old one, its single image
    // would be written instead of the family.
    ASSERT_NE(active(), window);
    std::filesystem::create_directory(home("pngs"));
    ui.answerFolder(home("pngs"));
    ui.answerMessage(Button::Ok);
    trigger(ui::CommandId::ExportAllImages);
    EXPECT_EQ(ui.lastQuestion().text, "11 pictures are written to " + home("pngs") + ".");
    for (const auto& [name, side] : std::vector<std::pair<std::string, int>>{{"16x16-32", 16},
                                                                             {"24x24-32", 24},
                                                                             {"32x32-32", 32},
                                                                             {"48x48-32", 48},
                                                                             {"256x256-32", 256},
                                                                             {"16x16-8", 16},
                                                                             {"32x32-8", 32},
                                                                             {"48x48-8", 48},
                                                                             {"16x16-4", 16},
                                                                             {"32x32-4", 32},
                                                                             {"48x48-4", 48}}) {
        const QImage written(QString::fromStdString(home("pngs/family-" + name + ".png")));
        EXPECT_EQ(written.size(), QSize(side, side)) << name;
        // Samples a quarter and three quarters across at mid height, for side 16 the points (4, 8)
        // and (12, 8). Both are well clear of the red edge at 8, where scaling could blend
        // colours.
        EXPECT_EQ(written.pixel(side / 4, side / 2), 0xFFFF0000u) << name;
        EXPECT_EQ(qAlpha(written.pixel(side * 3 / 4, side / 2)), 0) << name;
    }
}

// The picture commands follow the images' own in the Image menu, and only there.
TEST_F(PictureExchangeTest, ThePictureCommandsAreInTheImageMenu) {
    QStringList image;
    for (QAction* item : frame->menus().imageMenu()->actions())
        if (!item->isSeparator())
            image << item->text();
    EXPECT_EQ(image.mid(image.size() - 3),
              (QStringList{"&Import picture...", "&Export picture...", "Export a&ll images..."}));
    QStringList file;
    for (QAction* item : frame->menus().documentFileMenu()->actions())
        if (item->menu())
            for (QAction* inner : item->menu()->actions()) file << inner->text();
    EXPECT_EQ(file.filter("picture", Qt::CaseInsensitive), QStringList{});
    EXPECT_EQ(file.filter("images", Qt::CaseInsensitive), QStringList{});
    // "BMP" is an entry of a File submenu. Finding it shows that the loop did gather entries, so
    // the two empty results above mean something.
    EXPECT_TRUE(file.contains("BMP"));
}

}  // namespace
}  // namespace kelvo::testing
