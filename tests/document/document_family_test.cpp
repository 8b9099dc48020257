// A document holding every image of its file: opened, made current one by one, edited, added
// to and taken from with undo, and saved with every image it did not change byte for byte.
#include <gtest/gtest.h>

#include <map>

#include "document/document_images.h"
#include "document/document_io.h"
#include "document/document_session.h"
#include "document/icon_family.h"
#include "family_samples.h"
#include "faulty_file_system.h"
#include "memory_settings.h"
#include "raster/bmp_codec.h"
#include "scripted_user_interface.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using platform::Button;
using platform::MessageKind;
using Bytes = std::vector<std::uint8_t>;
using kelvo::test_support::readBytes;
using kelvo::test_support::TempHome;
using kelvo::test_support::writeBytes;
using test_support::editedImage;
using test_support::familyFile;

using platform::MemorySettings;

// Answers no for any path, so opening and saving here never meet a file held by another document.
class NoOtherDocuments final : public OpenDocuments {
  public:
    bool isFileOpen(const std::string&) const override { return false; }
};

// A 16x16 32-bit PNG, the three formats as bitmaps, a 256x256 PNG and a 24-bit bitmap: the
// first one the editor edits is the second image.
std::vector<EditedImage> mixedImages(int hotSpots = 0) {
    // hotSpots multiplies a hot spot that roughly follows the image's size. With 1, the 32x32
    // images have (2, 2) and the 256x256 one (16, 16), so a hot spot taken from an image of
    // another size shows; with 0 they are all (0, 0), as the icon tests use it.
    return {editedImage(EntryStorage::Png, 32, 16, 16, hotSpots, hotSpots),
            editedImage(EntryStorage::Bitmap, 4, 32, 32, 2 * hotSpots, 2 * hotSpots),
            editedImage(EntryStorage::Bitmap, 8, 48, 48, 3 * hotSpots, 3 * hotSpots),
            editedImage(EntryStorage::Png, 32, 256, 256, 16 * hotSpots, 16 * hotSpots),
            editedImage(EntryStorage::Bitmap, 24, 24, 24, hotSpots, hotSpots),
            editedImage(EntryStorage::Bitmap, 8, 32, 32, 2 * hotSpots, 2 * hotSpots)};
}

// Runs a whole DocumentSession over real files in a temporary home, with scripted answers in place
// of a user. A test opens or creates a document first, changes it through the session and its undo
// steps, and then reads the saved file back from disk, so that what was written is judged and not
// what is in memory.
class DocumentFamilyTest : public ::testing::Test {
  protected:
    // Writes the bytes to disk and opens them in a new session, dropping the one before with its
    // undo steps. It expects the opening to succeed, so a test of a refused file has to set up the
    // session itself.
    DocumentSession& open(const std::string& name, const Bytes& bytes) {
        writeBytes(home.file(name), bytes);
        session_.emplace(DocumentServices{ui, files, temps, targets, recent});
        EXPECT_TRUE(session_->open(home.file(name)).has_value());
        return *session_;
    }
    // Valid only once a session exists: reading through an empty optional is undefined.
    Document& doc() { return session_->document(); }
    // Parses the file as it is on disk now, so a list taken before a save can be compared with one
    // taken after it.
    std::vector<IconEntry> savedEntries(const std::string& name) {
        IconFamily family = readIconFamily(readBytes(home.file(name)), name);
        std::vector<IconEntry> entries;
        for (FamilyImage& image : family.images) entries.push_back(std::move(image.entry));
        return entries;
    }
    // The temporary bitmaps hold the current image as it is now: its format, palette,
    // pixels and mask, and its palette grid.
    void expectTempsHoldTheCurrentImage() {
        const Document& d = doc();
        const raster::Bitmap colour = raster::decodeBmp(readBytes(d.temp.body));
        const raster::Bitmap mask = raster::decodeBmp(readBytes(d.temp.mask));
        EXPECT_EQ(colour, d.picToUse.bitmap());
        // Only the mask's indices are compared, not its palette, while the colour bitmap has to
        // match in both.
        EXPECT_EQ(mask.indices(), d.picMask.bitmap().indices());
        const raster::Bitmap grid = raster::decodeBmp(readBytes(d.temp.palette));
        // The grid is 192 high for 256 colours and 48 otherwise, so one left over from an image of
        // the other depth is noticed.
        EXPECT_EQ(grid.height(), d.format.bitCount == 8 ? 192 : 48);
        EXPECT_EQ(grid.palette(), paletteColours(d.palette, d.format.bitCount));
    }
    // One pixel of the current image changed as one undo step.
    void paintPixel(int x, int y) {
        session_->steps().record("pencil stroke", [&] {
            raster::Bitmap& colour = doc().picToUse.bitmap();
            // The new index always differs from the old one and stays below 16, so it is valid in
            // a 16-colour palette too: 15 becomes 0 and 200 becomes 9.
            colour.setIndex(x, y, std::uint8_t((colour.index(x, y) + 1) % 16));
            doc().picMask.bitmap().setIndex(x, y, 0);
        });
    }

    TempHome home;
    platform::PosixFileSystem disk;
    platform::FaultyFileSystem files{disk};
    platform::ScriptedUserInterface ui;
    TempNamePool temps{home.path()};
    NoOtherDocuments others;
    FileTargets targets{ui, files, others};
    MemorySettings settings;
    RecentFiles recent{settings};
    // Declared last because it is given the services above: members are destroyed in reverse
    // order, so the session goes before them.
    std::optional<DocumentSession> session_;
};

TEST_F(DocumentFamilyTest, OpensEveryImageInOrderWithTheFirstOneItEditsCurrent) {
    const Bytes file = familyFile(Kind::Icon, mixedImages());
    open("family.ico", file);
    ASSERT_EQ(doc().images.size(), 6u);
    // The first image is a 32-bit PNG, which the editor keeps as stored, so the document starts on
    // the second.
    EXPECT_EQ(doc().currentImage, 1u);
    // The detail number stands for size and depth together: 0 is 32x32 in 16 colours, 1 is 32x32
    // in 256 and 2 is 48x48 in 256. Those are the three formats that can be edited.
    EXPECT_EQ(doc().format.detail, 0);
    const bool editable[] = {false, true, true, false, false, true};
    const char* described[] = {"16x16 32-bit PNG",   "32x32 16-colour", "48x48 256-colour",
                               "256x256 32-bit PNG", "24x24 24-bit",    "32x32 256-colour"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(doc().images[i].editable(), editable[i]) << i;
        EXPECT_EQ(imageDescription(doc(), i), described[i]) << i;
        EXPECT_FALSE(imageEdited(doc(), i)) << i;
    }
    // Indices count from 0 and the names shown to the user from 1.
    EXPECT_EQ(imageName(doc(), 2), "image 3 of 6, 48x48 256-colour");
    expectTempsHoldTheCurrentImage();
}

TEST_F(DocumentFamilyTest, ASaveWithoutChangesKeepsEveryImageByteForByte) {
    const Bytes file = familyFile(Kind::Icon, mixedImages());
    open("family.ico", file);
    const std::vector<IconEntry> before = savedEntries("family.ico");
    // Visits the three editable images and ends on the one it began with. Each passes through the
    // document's pixels and back, which must not count as an edit or cause it to be encoded again.
    for (const std::size_t shown : {2u, 5u, 1u}) ASSERT_TRUE(session_->showImage(shown));
    ASSERT_TRUE(session_->save(home.file("copy.ico")));
    const std::vector<IconEntry> after = savedEntries("copy.ico");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].bytes, before[i].bytes) << i;
        // Readers pick an icon's image by its planes and bit count.
        EXPECT_EQ(after[i].fields.planes, 1) << i;
        EXPECT_EQ(after[i].fields.bitCount, before[i].bitCount) << i;
    }
    // Comparing the whole file also covers the directory, the order of the images and their
    // offsets.
    EXPECT_EQ(readBytes(home.file("copy.ico")), file);
}

// The zoom is how an image is shown: zoomed, it is kept as it was stored.
TEST_F(DocumentFamilyTest, AZoomedImageIsNoEditedOneAndKeepsItsBytes) {
    const Bytes file = familyFile(Kind::Icon, mixedImages());
    open("family.ico", file);
    ASSERT_TRUE(session_->showImage(2));
    doc().format.setZoom(3);
    // Leaving image 2 puts it back among the stored images, so its zoom is tested there. The zoom
    // of image 1 below is tested while that image is still current.
    ASSERT_TRUE(session_->showImage(1));
    EXPECT_FALSE(imageEdited(doc(), 2));
    doc().format.setZoom(20);
    EXPECT_FALSE(imageEdited(doc(), 1));
    ASSERT_TRUE(session_->save(home.file("copy.ico")));
    EXPECT_EQ(readBytes(home.file("copy.ico")), file);
}

TEST_F(DocumentFamilyTest, AnEditedImageIsWrittenAnewAndOnlyByThePixelChanged) {
    open("family.ico", familyFile(Kind::Icon, mixedImages()));
    const std::vector<IconEntry> before = savedEntries("family.ico");
    ASSERT_TRUE(session_->showImage(2));
    expectTempsHoldTheCurrentImage();
    paintPixel(7, 9);
    // Moving away before saving shows that an edit is kept with its own image and written although
    // another one is current.
    ASSERT_TRUE(session_->showImage(1));
    EXPECT_TRUE(imageEdited(doc(), 2));
    ASSERT_TRUE(session_->save(home.file("family.ico")));

    const IconFamily saved = readIconFamily(readBytes(home.file("family.ico")), "family.ico");
    // Built again from the sample because the save above has overwritten family.ico.
    const IconFamily original = readIconFamily(familyFile(Kind::Icon, mixedImages()), "f.ico");
    ASSERT_EQ(saved.images.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        if (i == 2)
            continue;
        EXPECT_EQ(saved.images[i].entry.bytes, before[i].bytes) << i;
    }
    const raster::IconPicture& was = *original.images[2].picture;
    const raster::IconPicture& now = *saved.images[2].picture;
    EXPECT_EQ(now.colour.palette(), was.colour.palette());
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // Exactly one pixel may differ. Its mask is 0 whatever it was before, since paintPixel
            // also makes the pixel opaque.
            const bool changed = x == 7 && y == 9;
            EXPECT_EQ(now.colour.index(x, y) != was.colour.index(x, y), changed) << x << "," << y;
            EXPECT_EQ(now.mask.index(x, y), changed ? 0 : was.mask.index(x, y)) << x << "," << y;
        }
}

TEST_F(DocumentFamilyTest, UndoMakesTheImageItChangedCurrentAndBackToTheOriginalKeepsItsBytes) {
    const Bytes file = familyFile(Kind::Icon, mixedImages());
    open("family.ico", file);
    ASSERT_TRUE(session_->showImage(2));
    paintPixel(1, 1);
    ASSERT_TRUE(session_->showImage(5));
    paintPixel(2, 2);
    ASSERT_TRUE(session_->showImage(1));

    // One undo history serves all the images. The last step was made in image 5 and the one before
    // in image 2, so undo leaves image 1 and goes to each in turn; otherwise the user would not
    // see what changed.
    session_->steps().undo();
    EXPECT_EQ(doc().currentImage, 5u);
    expectTempsHoldTheCurrentImage();
    session_->steps().undo();
    EXPECT_EQ(doc().currentImage, 2u);
    expectTempsHoldTheCurrentImage();
    EXPECT_FALSE(session_->modified());
    session_->steps().redo();
    EXPECT_EQ(doc().currentImage, 2u);
    EXPECT_TRUE(imageEdited(doc(), 2));
    // Taken back again, the image counts as unedited and is saved from its stored bytes, not from
    // a new encoding that might differ.
    session_->steps().undo();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(imageEdited(doc(), i)) << i;
    ASSERT_TRUE(session_->save(home.file("family.ico")));
    EXPECT_EQ(readBytes(home.file("family.ico")), file);
}

TEST_F(DocumentFamilyTest, ImagesKeptAsStoredAndMissingOnesNeverBecomeCurrent) {
    open("family.ico", familyFile(Kind::Icon, mixedImages()));
    // Images 0 and 3 are PNGs the editor does not edit, and 6 is one past the end. A refusal
    // leaves the current image as it was.
    EXPECT_FALSE(session_->showImage(0));
    EXPECT_FALSE(session_->showImage(3));
    EXPECT_FALSE(session_->showImage(6));
    EXPECT_EQ(doc().currentImage, 1u);
    // The search skips images that cannot be edited and goes round at both ends: back from 1 it
    // passes 0 and arrives at 5, and forward from 5 it passes 0 and arrives at 1.
    EXPECT_EQ(nextEditableImage(doc(), 1), 2u);
    EXPECT_EQ(nextEditableImage(doc(), -1), 5u);
    ASSERT_TRUE(session_->showImage(5));
    EXPECT_EQ(nextEditableImage(doc(), 1), 1u);
    // Nothing becomes current while a step is being made.
    Transaction held = session_->steps().beginPress("pencil stroke");
    EXPECT_FALSE(session_->showImage(2));
    held.commit();
}

TEST_F(DocumentFamilyTest, AddImageMakesTheNewOneCurrentAsAStepAndRefusesASecondOfASize) {
    open("pic.ico", familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 32, 32),
                                            editedImage(EntryStorage::Png, 32, 256, 256)}));
    // The first argument is the new image's format, 2 for 48x48 in 256 colours, and not a
    // position. The image is put between the 32x32 and the 256x256 one, so its index is 1.
    ASSERT_TRUE(session_->addImage(2, AddedPicture::Blank));
    ASSERT_EQ(doc().images.size(), 3u);
    EXPECT_EQ(doc().currentImage, 1u);
    EXPECT_EQ(doc().format.detail, 2);
    expectTempsHoldTheCurrentImage();
    EXPECT_EQ(session_->steps().undoName(), "add image");
    for (std::size_t i = 0; i < doc().picMask.bitmap().indices().size(); ++i)
        ASSERT_EQ(doc().picMask.bitmap().indices()[i], 1) << "a blank image is transparent";

    // The answer is set before the call because the refusal shows a message that waits for a
    // button.
    ui.answerMessage(Button::Ok);
    // Size and depth alone decide: a picture made from the current image is refused just as a
    // blank one would be.
    EXPECT_FALSE(session_->addImage(2, AddedPicture::FromCurrent));
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Warning);
    EXPECT_EQ(ui.lastQuestion().text,
              "pic.ico already has a 48x48 256-colour image: image 2 of 3.\r\n"
              "A file holds one image of each size and depth: programs show only one of them.");
    EXPECT_EQ(doc().images.size(), 3u);

    // Undo also brings back which image was current before the step, here the first one with its
    // own format.
    session_->steps().undo();
    EXPECT_EQ(doc().images.size(), 2u);
    EXPECT_EQ(doc().currentImage, 0u);
    EXPECT_EQ(doc().format.detail, 0);
    expectTempsHoldTheCurrentImage();
    EXPECT_FALSE(session_->modified());
    session_->steps().redo();
    EXPECT_EQ(doc().images.size(), 3u);
    EXPECT_EQ(doc().currentImage, 1u);
    expectTempsHoldTheCurrentImage();
    ASSERT_TRUE(session_->save(home.file("pic.ico")));
    const std::vector<IconEntry> saved = savedEntries("pic.ico");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].width, 48);
    EXPECT_EQ(saved[1].bitCount, 8);
}

// Made from the current image: scaled, mapped to the default palette, transparent where it
// was, and a cursor's hot spot scaled with it.
TEST_F(DocumentFamilyTest, AnImageMadeFromTheCurrentOneIsItScaledToTheNewFormat) {
    session_.emplace(DocumentServices{ui, files, temps, targets, recent});
    ASSERT_TRUE(session_->createNew(Kind::Cursor, 0, home.file("arrow.cur")));
    session_->steps().record("pencil stroke", [&] {
        // The right and bottom edges are exclusive, so this is 8 by 4 pixels. Black in the mask is
        // index 0, which makes them opaque.
        doc().picMask.bitmap().fill(raster::Rect{4, 4, 12, 8}, raster::kBlack);
        doc().picToUse.bitmap().fill(raster::Rect{4, 4, 12, 8}, raster::rgb(255, 0, 0));
        doc().hotSpotX = 10;
        doc().hotSpotY = 6;
    });
    ASSERT_TRUE(session_->addImage(2, AddedPicture::FromCurrent));
    const raster::Bitmap& colour = doc().picToUse.bitmap();
    const raster::Bitmap& mask = doc().picMask.bitmap();
    ASSERT_EQ(colour.width(), 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // The rectangle grows by 48 / 32 = 1.5: 4 becomes 6, 12 becomes 18 and 8 becomes 12.
            // The hot spot (10, 6) becomes (15, 9) in the same way.
            const bool inside = x >= 6 && x < 18 && y >= 6 && y < 12;
            ASSERT_EQ(mask.index(x, y), inside ? 0 : 1) << x << "," << y;
            if (inside) {
                ASSERT_EQ(colour.pixel(x, y), raster::rgb(255, 0, 0)) << x << "," << y;
            }
        }
    EXPECT_EQ(doc().hotSpotX, 15);
    EXPECT_EQ(doc().hotSpotY, 9);
    ASSERT_TRUE(session_->showImage(0));
    // The first image still has its own hot spot; the scaled one belongs to the new image only.
    EXPECT_EQ(doc().hotSpotX, 10);
    // The same size at another depth is allowed. Nothing is scaled, so (5, 5) still lies inside
    // the red rectangle.
    ASSERT_TRUE(session_->addImage(1, AddedPicture::FromCurrent));
    EXPECT_EQ(doc().picToUse.bitmap().pixel(5, 5), raster::rgb(255, 0, 0));
}

TEST_F(DocumentFamilyTest, RemoveImageAsksAndIsAStepUndoneWithTheImageCurrentAgain) {
    const Bytes file = familyFile(Kind::Icon, mixedImages());
    open("family.ico", file);
    ASSERT_TRUE(session_->showImage(2));
    // Answering No has to leave the document as it was.
    ui.answerMessage(Button::No);
    EXPECT_FALSE(session_->removeImage());
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Confirm);
    EXPECT_EQ(ui.lastQuestion().text, "Remove image 3 of 6, 48x48 256-colour, from family.ico?");
    EXPECT_EQ(doc().images.size(), 6u);

    ui.answerMessage(Button::Yes);
    ASSERT_TRUE(session_->removeImage());
    ASSERT_EQ(doc().images.size(), 5u);
    // With image 2 gone, the ones after it move down by one. The next that can be edited was image
    // 5, the 32x32 one in 256 colours, and is now 4; the PNG and the 24-bit image before it are
    // passed over.
    EXPECT_EQ(doc().currentImage, 4u);
    EXPECT_EQ(doc().format.detail, 1);
    expectTempsHoldTheCurrentImage();
    EXPECT_EQ(session_->steps().undoName(), "remove image");
    session_->steps().undo();
    EXPECT_EQ(doc().images.size(), 6u);
    EXPECT_EQ(doc().currentImage, 2u);
    expectTempsHoldTheCurrentImage();
    // The restored image is back in its old place with its stored bytes, so the file comes out
    // identical.
    ASSERT_TRUE(session_->save(home.file("family.ico")));
    EXPECT_EQ(readBytes(home.file("family.ico")), file);
}

TEST_F(DocumentFamilyTest, TheLastImageTheEditorEditsIsNotRemoved) {
    open("pic.ico", familyFile(Kind::Icon, {editedImage(EntryStorage::Png, 32, 256, 256),
                                            editedImage(EntryStorage::Bitmap, 8, 48, 48)}));
    ui.answerMessage(Button::Ok);
    // Without this image the document would have none to show, so the user is told why and is not
    // asked to confirm.
    EXPECT_FALSE(session_->removeImage());
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Information);
    EXPECT_EQ(ui.lastQuestion().text,
              "The other images of pic.ico are of sizes and depths the editor cannot edit yet, so "
              "this one cannot be removed.");
    EXPECT_EQ(doc().images.size(), 2u);
}

// Down to one image, the file is written as a one-image file always was.
TEST_F(DocumentFamilyTest, AFamilyLeftWithOneImageIsSavedFromTheTemplate) {
    open("pic.ico", familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 32, 32),
                                            editedImage(EntryStorage::Bitmap, 8, 48, 48)}));
    ui.answerMessage(Button::Yes);
    ASSERT_TRUE(session_->removeImage());
    ASSERT_TRUE(session_->save(home.file("pic.ico")));
    const Bytes saved = readBytes(home.file("pic.ico"));
    // 6 bytes of header, 16 of directory entry, 40 of bitmap header, 256 * 4 = 1024 of palette, 48
    // * 48 = 2304 of pixels and 48 * 8 = 384 of mask, whose 6-byte rows are padded to 8, make
    // 3774.
    EXPECT_EQ(saved.size(), 3774u);
    // Byte 4 is the low byte of the image count in the file's header.
    EXPECT_EQ(saved[4], 1);
}

TEST_F(DocumentFamilyTest, EachCursorImageKeepsItsOwnHotSpot) {
    open("arrow.cur", familyFile(Kind::Cursor, mixedImages(1)));
    EXPECT_EQ(doc().hotSpotX, 2);
    ASSERT_TRUE(session_->showImage(2));
    EXPECT_EQ(doc().hotSpotX, 3);
    session_->steps().record("hot spot", [&] {
        doc().hotSpotX = 40;
        doc().hotSpotY = 41;
    });
    ASSERT_TRUE(session_->showImage(1));
    EXPECT_EQ(doc().hotSpotX, 2);
    ASSERT_TRUE(session_->save(home.file("arrow.cur")));
    const std::vector<IconEntry> saved = savedEntries("arrow.cur");
    // Only the third pair is new. The images that cannot be edited keep theirs too, as does image
    // 1, which was current during the save.
    const std::pair<int, int> hotSpots[] = {{1, 1}, {2, 2}, {40, 41}, {16, 16}, {1, 1}, {2, 2}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(saved[i].hotSpotX, hotSpots[i].first) << i;
        EXPECT_EQ(saved[i].hotSpotY, hotSpots[i].second) << i;
    }
}

// Nothing of a file is guessed: a damaged image after the one the editor opens refuses it.
TEST_F(DocumentFamilyTest, ADamagedImageAnywhereRefusesTheFile) {
    Bytes file = familyFile(Kind::Icon, mixedImages());
    // The directory starts at byte 6 with 16 bytes for each image, so the sixth entry is at 6 + 5
    // * 16 = 86. Its offset field is 12 bytes in and its length field 8. Three bytes of the offset
    // are enough for a file this small.
    const std::uint32_t lastAt = std::uint32_t(file[6 + 5 * 16 + 12]) |
                                 std::uint32_t(file[6 + 5 * 16 + 13]) << 8 |
                                 std::uint32_t(file[6 + 5 * 16 + 14]) << 16;
    file.resize(lastAt + 60);
    // The entry's length is made to match the 60 bytes left, so the file agrees with its
    // directory, and the damage is found only by seeing that the image is too short for its own
    // size and depth.
    file[6 + 5 * 16 + 8] = 60;
    file[6 + 5 * 16 + 9] = 0;
    file[6 + 5 * 16 + 10] = 0;
    writeBytes(home.file("bad.ico"), file);
    session_.emplace(DocumentServices{ui, files, temps, targets, recent});
    ui.answerMessage(Button::Ok);
    EXPECT_FALSE(session_->open(home.file("bad.ico")).has_value());
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Error);
    // rfind with position 0 can match only at the start, so the message has to begin with these
    // words.
    EXPECT_EQ(ui.lastQuestion().text.rfind("bad.ico is damaged: ", 0), 0u)
        << ui.lastQuestion().text;
}

}  // namespace
}  // namespace kelvo::document
