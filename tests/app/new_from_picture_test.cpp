/*
 * Exercises making an icon or cursor from a picture, from the open dialog through the form to the
 * file on disk. A test writes a picture into its home folder, queues answers with makeFrom() and
 * the ui helpers, then calls trigger(), which runs the command and uses them up. Inside the form
 * answer, shownIn() copies what the form displays so that it can be compared after the form has
 * closed. Results are read back with the program's own reader and, in some tests, with Qt or
 * outside tools. A set holding an image the editor can edit becomes an unsaved document; otherwise
 * the program asks whether to write the file directly.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <fstream>
#include <sstream>

#include "document/icon_family.h"
#include "document/ui/picture_form.h"
#include "frame_fixture.h"
#include "peer_tools.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;
using platform::Question;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// vector.
std::vector<std::uint8_t> bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A red disc with a smoothed edge on transparency.
QImage disc(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the transparent ground must be painted before the
    // disc. The ellipse leaves a margin of 2 pixels on each side.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    return image;
}

// What the form shows and makes, read while it is open.
struct Shown {
    std::vector<QSize> previews;
    std::string check;
    std::string fault;
    bool okEnabled = false;
};

// Reads the form through the object names of its widgets, so renaming one there breaks these
// tests. It can be called repeatedly during one answer to record the form after each change.
Shown shownIn(QDialog& form) {
    Shown shown;
    // The labels come in the order of the images in the set, which lets callers compare them by
    // index.
    for (const QLabel* label : form.findChildren<QLabel*>("PreviewImage"))
        shown.previews.push_back(label->pixmap().size());
    shown.check = form.findChild<QPlainTextEdit*>("PictureCheck")->toPlainText().toStdString();
    const auto* fault = form.findChild<QLabel*>("PictureFault");
    // isVisibleTo() tells whether the label would be seen if the form were shown, so a hidden
    // fault reads as empty even when old text remains in the label.
    shown.fault = fault->isVisibleTo(&form) ? fault->text().toStdString() : "";
    shown.okEnabled = form.findChild<QPushButton*>("PictureOk")->isEnabled();
    return shown;
}

// Each image of a file as our reader reads it: "16x16 32-bit PNG".
std::vector<std::string> imagesReadBack(const std::string& file) {
    // The entry gives the real side, 256 included, although the directory of an ICO file stores
    // that side as 0. Images not kept as PNG get no suffix.
    const document::IconFamily family = document::readIconFamily(bytesOf(file), file);
    std::vector<std::string> images;
    for (const document::FamilyImage& image : family.images)
        images.push_back(std::to_string(image.entry.width) + "x" +
                         std::to_string(image.entry.height) + " " +
                         std::to_string(image.entry.bitCount) + "-bit" +
                         (image.entry.storage == document::EntryStorage::Png ? " PNG" : ""));
    return images;
}

// The sizes ImageMagick lists, "16x16 24x24 ...".
std::string sizesByImageMagick(const std::string& folder, const std::string& file) {
    // The format ends in a space, so the listing does too, and expected strings need that trailing
    // space.
    return test_support::runIn(folder,
                               "identify -format '%wx%h ' " + test_support::shellQuoted(file));
}

// Starts the program for each test and offers helpers to write pictures and queue answers. The
// picture and the form answer are queued by makeFrom(); the test adds the file name and message
// answers that should follow, then calls trigger().
class NewFromPictureTest : public FrameTest {
  public:
    NewFromPictureTest() { start(); }

    std::string save(const std::string& name, const QImage& image, const char* format) {
        // EXPECT is used because ASSERT cannot return from a function with a result. The path is
        // returned even if saving failed.
        EXPECT_TRUE(image.save(QString::fromStdString(home(name)), format));
        return home(name);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the path is returned.
        std::ofstream(home(name), std::ios::binary) << bytes;
        return home(name);
    }

  protected:
    // Runs New from picture on `picture`; `fill` answers the form as a user would and says
    // whether to press OK.
    void makeFrom(const std::string& picture, std::function<bool(QDialog&)> fill) {
        // This only queues answers, and nothing happens until trigger(). The function in `fill` is
        // copied, but variables it captures by reference must live until trigger() has returned.
        ui.answerOpen(picture);
        ui.answerForm([fill](QDialog& form) {
            return fill(form) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    // Runs the command to its end, dialogs included, then lets pending events finish, so windows
    // can be counted straight afterwards. Other commands, such as Save, go through here as well.
    void trigger(ui::CommandId id = ui::CommandId::NewFromPicture) {
        frame->commands().action(id)->trigger();
        settle();
    }
    static void choose(QDialog& form, document::SetChoice choice) {
        // Relies on the entries of the box standing in the order of the SetChoice values.
        form.findChild<QComboBox*>("PictureSet")->setCurrentIndex(int(choice));
    }
};

// The expected images in file order: five sizes at 32 bits, then three at 8 bits and three at 4
// bits. The texts match those of imagesReadBack(), and other code depends on the positions: index
// 3 is 48x48 at 32 bits and index 10 is 48x48 at 4 bits.
const std::vector<std::string> kApplicationIcon = {
    "16x16 32-bit",       "24x24 32-bit", "32x32 32-bit", "48x48 32-bit",
    "256x256 32-bit PNG", "16x16 8-bit",  "32x32 8-bit",  "48x48 8-bit",
    "16x16 4-bit",        "32x32 4-bit",  "48x48 4-bit"};

// A way of making one source picture. `make` is a function because parameters are built before a
// test object and its home folder exist. `name` becomes part of the test name, so it may hold only
// letters, digits and underscores.
struct PictureCase {
    const char* name;
    std::function<std::string(NewFromPictureTest&)> make;
};

class PictureKinds : public NewFromPictureTest,
                     public ::testing::WithParamInterface<PictureCase> {};

// Each picture becomes the eleven images of a Windows application icon, shown in the form
// at their own sizes with the check of the file, and a new document of them, not saved yet,
// whose file holds them as our reader, ImageMagick and Qt read it.
TEST_P(PictureKinds, BecomesAWindowsApplicationIcon) {
    KELVO_REQUIRE_PEER_TOOLS();
    const std::string picture = GetParam().make(*this);
    Shown shown;
    makeFrom(picture, [&](QDialog& form) {
        // Recorded before OK is pressed, and compared further down with the file that results.
        shown = shownIn(form);
        return true;
    });
    ui.answerSave(home("made.ico"));
    trigger();
    ASSERT_EQ(documentCount(), 1);
    const document::DocumentSession& session = active()->session();
    EXPECT_EQ(session.document().fileName, home("made.ico"));
    EXPECT_EQ(session.document().images.size(), kApplicationIcon.size());
    EXPECT_TRUE(session.modified());
    // The document exists only in memory until the Save command below, which is also what clears
    // the modified flag.
    EXPECT_FALSE(std::filesystem::exists(home("made.ico")));
    trigger(ui::CommandId::Save);

    ASSERT_EQ(shown.previews.size(), kApplicationIcon.size());
    for (std::size_t i = 0; i < kApplicationIcon.size(); ++i) {
        // stoi stops at the first character that is not a digit, so "256x256 32-bit PNG" gives
        // 256.
        const int side = std::stoi(kApplicationIcon[i]);
        EXPECT_EQ(shown.previews[i], QSize(side, side)) << kApplicationIcon[i];
    }
    EXPECT_TRUE(shown.okEnabled);
    // The check names the result after the picture until it has a name of its own.
    const std::string base =
        picture.substr(picture.rfind('/') + 1, picture.rfind('.') - picture.rfind('/') - 1);
    // For "/home/logo.png" the last slash is at 5 and the last dot at 10, so the base is the 4
    // characters "logo". Searching backwards from position 0 can match only at the start, so this
    // tests for a prefix and leaves the rest of the check open.
    EXPECT_EQ(shown.check.rfind(base + ".ico: icon, ", 0), 0u) << shown.check;
    EXPECT_EQ(imagesReadBack(home("made.ico")), kApplicationIcon);
    EXPECT_EQ(sizesByImageMagick(home(), "made.ico"),
              "16x16 24x24 32x32 48x48 256x256 16x16 32x32 48x48 16x16 32x32 48x48 ");
    QImageReader qt(QString::fromStdString(home("made.ico")));
    // Qt has to find all the images, the PNG one and the palette ones included.
    EXPECT_EQ(qt.imageCount(), int(kApplicationIcon.size()));
    EXPECT_FALSE(session.modified());
}

// The sources need different treatment: one larger than any result, one without transparency, a
// vector drawing, and a single pixel that has to be enlarged to 256x256.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureKinds,
    ::testing::Values(PictureCase{"png",
                                  [](NewFromPictureTest& fixture) {
                                      return fixture.save("logo.png", disc(1024), "PNG");
                                  }},
                      PictureCase{"jpeg",
                                  [](NewFromPictureTest& fixture) {
                                      // JPEG has no alpha channel, so the picture is made opaque
                                      // before it is written.
                                      return fixture.save(
                                          "photo.jpg",
                                          disc(300).convertToFormat(QImage::Format_RGB32), "JPEG");
                                  }},
                      PictureCase{"svg",
                                  [](NewFromPictureTest& fixture) {
                                      // The drawing declares a size of 16x16, yet it must still
                                      // yield the larger images.
                                      return fixture.write(
                                          "logo.svg",
                                          "<svg xmlns='http://www.w3.org/2000/svg' width='16' "
                                          "height='16' viewBox='0 0 16 16'><rect x='4' y='4' "
                                          "width='8' height='8' fill='#c81e1e'/></svg>");
                                  }},
                      PictureCase{"onePixel",
                                  [](NewFromPictureTest& fixture) {
                                      QImage one(1, 1, QImage::Format_ARGB32);
                                      one.fill(QColor(10, 120, 200));
                                      return fixture.save("dot.png", one, "PNG");
                                  }}),
    [](const auto& picked) { return std::string(picked.param.name); });

// A damaged picture is refused with the reader's message, before any form.
TEST_F(NewFromPictureTest, ADamagedPictureIsRefusedWithItsMessage) {
    std::vector<std::uint8_t> bytes = bytesOf(save("whole.png", disc(64), "PNG"));
    // Half the file keeps the PNG signature and header, so it is recognised as a PNG but its image
    // data breaks off.
    bytes.resize(bytes.size() / 2);
    write("half.png", std::string(bytes.begin(), bytes.end()));
    ui.answerOpen(home("half.png"));
    ui.answerMessage(Button::Ok);
    trigger();
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    // Only the beginning is compared, since further detail may follow the reason.
    EXPECT_EQ(ui.lastQuestion().text.rfind(
                  "Cannot read the picture \"" + home("half.png") + "\": The file is damaged", 0),
              0u)
        << ui.lastQuestion().text;
    EXPECT_EQ(documentCount(), 0);
}

// Cancel in the form, or in the file question after it, makes nothing.
TEST_F(NewFromPictureTest, CancelMakesNothing) {
    // The first round ends in the form, so it has no file name answer queued. The second accepts
    // the form and cancels the question after it.
    const std::string picture = save("logo.png", disc(64), "PNG");
    makeFrom(picture, [](QDialog&) { return false; });
    trigger();
    makeFrom(picture, [](QDialog&) { return true; });
    ui.answerSave(std::nullopt);
    trigger();
    EXPECT_FALSE(std::filesystem::exists(home("logo.ico")));
    EXPECT_EQ(documentCount(), 0);
}

// A set of one's own follows its boxes; with nothing to make, OK is held back and the form
// says why.
TEST_F(NewFromPictureTest, OwnSetsFollowTheirBoxesAndSayWhatIsWrong) {
    const std::string picture = save("logo.png", disc(64), "PNG");
    Shown none;
    Shown two;
    Shown cursorAt8;
    makeFrom(picture, [&](QDialog& form) {
        choose(form, document::SetChoice::Own);
        // Only the size and depth boxes are cleared, picked by the start of their names; others,
        // such as OwnCursor and Dither, are left alone.
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            if (box->objectName().startsWith("Size") || box->objectName().startsWith("Depth"))
                box->setChecked(false);
        none = shownIn(form);
        form.findChild<QCheckBox*>("Size20")->setChecked(true);
        form.findChild<QCheckBox*>("Size64")->setChecked(true);
        form.findChild<QCheckBox*>("Depth8")->setChecked(true);
        // The form follows a box at once, so it can be read again without waiting for events.
        two = shownIn(form);
        form.findChild<QCheckBox*>("OwnCursor")->setChecked(true);
        cursorAt8 = shownIn(form);
        // Undone before OK, which would otherwise be held back by the cursor fault. The accepted
        // set is again the two icon images.
        form.findChild<QCheckBox*>("OwnCursor")->setChecked(false);
        return true;
    });
    ui.answerSave(home("own.ico"));
    // Neither 20x20 nor 64x64 can be edited, so no document can open and the program asks whether
    // to save instead. This answers that question.
    ui.answerMessage(Button::Yes);
    trigger();
    EXPECT_EQ(none.fault, "No image is asked for.");
    EXPECT_FALSE(none.okEnabled);
    EXPECT_TRUE(none.previews.empty());
    EXPECT_EQ(two.previews, (std::vector<QSize>{{20, 20}, {64, 64}}));
    EXPECT_TRUE(two.okEnabled);
    EXPECT_EQ(cursorAt8.fault, "Cursors are made at 32 bits only.");
    EXPECT_FALSE(cursorAt8.okEnabled);
    EXPECT_EQ(imagesReadBack(home("own.ico")),
              (std::vector<std::string>{"20x20 8-bit", "64x64 8-bit"}));
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
    EXPECT_EQ(ui.lastQuestion().text,
              "own.ico holds no image of a size and depth the editor edits (32x32 at 16 or 256 "
              "colours, 48x48 at 256 colours), so it cannot be opened as a document.\r\nSave "
              "it to " +
                  home("own.ico") + " now?");
    EXPECT_EQ(documentCount(), 0);
    // No writes nothing.
    makeFrom(save("other.png", disc(32), "PNG"), [](QDialog&) { return true; });
    // The form was accepted as it opened. It starts from the choices made last, the same two sizes
    // at 8 bits, so the same question comes up again.
    ui.answerSave(home("other.ico"));
    ui.answerMessage(Button::No);
    trigger();
    EXPECT_FALSE(std::filesystem::exists(home("other.ico")));
}

// The cursor preset's hot spot is given once in the picture's pixels and scaled to each size.
TEST_F(NewFromPictureTest, ACursorKeepsItsHotSpotAtEverySize) {
    KELVO_REQUIRE_PEER_TOOLS();
    const std::string picture = save("arrow.png", disc(64), "PNG");
    std::string check;
    makeFrom(picture, [&](QDialog& form) {
        choose(form, document::SetChoice::Cursor);
        // Set after the cursor preset is chosen, in the pixels of the 64x64 picture.
        form.findChild<QSpinBox*>("HotSpotX")->setValue(10);
        form.findChild<QSpinBox*>("HotSpotY")->setValue(20);
        check = shownIn(form).check;
        return true;
    });
    ui.answerSave(home("arrow.cur"));
    // Cursors are made at 32 bits, a depth the editor does not edit, so the file is written
    // through this question and not from a document.
    ui.answerMessage(Button::Yes);
    trigger();
    // The name in the check takes the cursor extension from the preset, before any file name has
    // been given.
    EXPECT_EQ(check.rfind("arrow.cur: ", 0), 0u) << check;
    const document::IconFamily family =
        document::readIconFamily(bytesOf(home("arrow.cur")), "arrow.cur");
    std::vector<std::string> spots;
    for (const document::FamilyImage& image : family.images)
        spots.push_back(std::to_string(image.entry.width) + ":" +
                        std::to_string(image.entry.hotSpotX) + "," +
                        std::to_string(image.entry.hotSpotY));
    // Each value is the hot spot times the side over 64, rounded down. At 48 that is 10 * 48 / 64
    // = 7.5, giving 7, and 20 * 48 / 64 = 15; at 128 it is 20 and 40.
    EXPECT_EQ(spots, (std::vector<std::string>{"32:5,10", "48:7,15", "64:10,20", "96:15,30",
                                               "128:20,40"}));
    // Lets a separate tool confirm the hot spot of the largest image, the 128x128 one.
    EXPECT_NE(
        test_support::runIn(home(), "icotool -l arrow.cur").find("--hotspot-x=20 --hotspot-y=40"),
        std::string::npos);
}

// The form starts from what was made the time before; a hot spot outside the new picture
// starts at its corner.
TEST_F(NewFromPictureTest, TheFormStartsFromTheLastChoices) {
    makeFrom(save("arrow.png", disc(64), "PNG"), [&](QDialog& form) {
        choose(form, document::SetChoice::Own);
        form.findChild<QCheckBox*>("Size256")->setChecked(false);
        form.findChild<QCheckBox*>("Depth4")->setChecked(false);
        form.findChild<QCheckBox*>("Dither")->setChecked(true);
        return true;
    });
    // No message answer follows, because this set still holds an image the editor can edit and
    // opens as a document.
    ui.answerSave(home("own.ico"));
    trigger();
    makeFrom(save("small.png", disc(16), "PNG"), [&](QDialog& form) {
        EXPECT_EQ(form.findChild<QComboBox*>("PictureSet")->currentIndex(),
                  int(document::SetChoice::Own));
        EXPECT_FALSE(form.findChild<QCheckBox*>("Size256")->isChecked());
        EXPECT_TRUE(form.findChild<QCheckBox*>("Size48")->isChecked());
        EXPECT_FALSE(form.findChild<QCheckBox*>("Depth4")->isChecked());
        EXPECT_TRUE(form.findChild<QCheckBox*>("Dither")->isChecked());
        // Below the eleven images of the application icon, as the cleared size and depth stay out.
        EXPECT_EQ(shownIn(form).previews.size(), 8u);
        choose(form, document::SetChoice::Cursor);
        // Valid in this 16 pixel picture, but outside the 8 pixel one used next.
        form.findChild<QSpinBox*>("HotSpotX")->setValue(12);
        return true;
    });
    ui.answerSave(home("small.cur"));
    // Declining to write the file does not lose the choices: the next form still opens on the
    // cursor preset.
    ui.answerMessage(Button::No);
    trigger();
    makeFrom(save("tiny.png", disc(8), "PNG"), [&](QDialog& form) {
        EXPECT_EQ(form.findChild<QComboBox*>("PictureSet")->currentIndex(),
                  int(document::SetChoice::Cursor));
        // The remembered 12 falls back to 0, the corner, and not to 7, the nearest pixel inside.
        // OK stays available with that value.
        EXPECT_EQ(form.findChild<QSpinBox*>("HotSpotX")->value(), 0);
        EXPECT_TRUE(shownIn(form).okEnabled);
        return false;
    });
    trigger();
}

// The preview is the file: each pixel shown is the file's pixel over the background colour,
// and dithering changes the palette images it is chosen for.
TEST_F(NewFromPictureTest, ThePreviewShowsTheFileOverTheBackground) {
    const std::string picture = save("logo.png", disc(200), "PNG");
    // Set before the form opens, since the previews are drawn over it. Cyan differs strongly from
    // the red disc, so a blend with the wrong colour would show.
    frame->editor().backColor = raster::rgb(0, 255, 255);
    QImage shown48;
    QImage plain4bit;
    QImage dithered4bit;
    makeFrom(picture, [&](QDialog& form) {
        const auto labels = form.findChildren<QLabel*>("PreviewImage");
        // Taken before Dither is ticked, though the file is made with it on. The comparison still
        // holds because a 32-bit image has no palette to dither to.
        shown48 = labels[3]->pixmap().toImage();
        plain4bit = labels[10]->pixmap().toImage();
        form.findChild<QCheckBox*>("Dither")->setChecked(true);
        // The labels are looked up again after the change, so the test does not depend on the form
        // keeping the old ones.
        dithered4bit = form.findChildren<QLabel*>("PreviewImage")[10]->pixmap().toImage();
        return true;
    });
    ui.answerSave(home("logo.ico"));
    trigger();
    // Accepting the form gives an unsaved document, so it has to be saved before the file can be
    // read.
    trigger(ui::CommandId::Save);
    const document::IconFamily family =
        document::readIconFamily(bytesOf(home("logo.ico")), "logo.ico");
    const raster::RgbaImage& stored = family.images[3].picture->rgba;
    // Both sizes are asserted first because the loop reads 48x48 pixels from each image.
    ASSERT_EQ(stored.width, 48);
    ASSERT_EQ(shown48.size(), QSize(48, 48));
    // Wrong pixels are counted, so a failure gives one figure and not a message for each pixel.
    int differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QColor file = QColor::fromRgba(stored.pixel(x, y));
            const double a = file.alphaF();
            // Ordinary blending over cyan, with 0.5 added to round to the nearest whole number. A
            // pixel of red 200, green 30 and alpha 128 has a = 0.502, giving red 100.4 and green
            // 15.1 + 127 = 142.1, so 100 and 142 are expected.
            const QColor expected(int(file.red() * a + 0 * (1 - a) + 0.5),
                                  int(file.green() * a + 255 * (1 - a) + 0.5),
                                  int(file.blue() * a + 255 * (1 - a) + 0.5));
            const QColor got = shown48.pixelColor(x, y);
            // A difference of 1 per channel is allowed, as the form may round its blend
            // differently.
            if (std::abs(got.red() - expected.red()) > 1 ||
                std::abs(got.green() - expected.green()) > 1 ||
                std::abs(got.blue() - expected.blue()) > 1)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
    // The corner lies outside the disc and is fully transparent, so the background must appear
    // there unchanged.
    EXPECT_EQ(shown48.pixelColor(0, 0), QColor(0, 255, 255));
    EXPECT_NE(plain4bit, dithered4bit);
}

}  // namespace
}  // namespace kelvo::testing
