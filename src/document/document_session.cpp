/*
 * Runs the file and image commands of one open document and turns their failures into messages and
 * a false or empty result. Commands that change the document hold a change scope until they
 * return, while the exports open none. Two records must be kept in step with the document:
 * onDisk_, the file's identity when last made, opened or saved, and tempsImage_, the index of the
 * image that the temporary bitmaps hold. Saving compares the first with the disk; undo and redo
 * compare the second with the current image to decide whether the bitmaps need writing again.
 */
#include "document/document_session.h"

#include "document/bitmap_exchange.h"
#include "document/data_files.h"
#include "document/document_files.h"
#include "document/document_images.h"
#include "document/error_report.h"
#include "document/file_names.h"
#include "document/leftover_files.h"
#include "document/picture_exchange.h"
#include "document/temp_bitmaps.h"
#include "document/xcursor_export.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

using platform::Button;
using platform::MessageKind;

bool DocumentSession::createNew(Kind kind, int detail, const std::string& fileName) {
    // Kept in a named variable so that it lasts until the method returns; an unnamed one would end
    // at this statement.
    const auto changing = changes_.scope();
    // The user has agreed to replace what is there now.
    onDisk_ = FileIdentity::of(services_.files, fileName);
    // Matches the current image 0 that createNewDocument sets.
    tempsImage_ = 0;
    return reportingErrors(services_.ui, [&] {
        createNewDocument(doc_, services_.files, services_.temps, kind, detail, fileName);
    });
}

// Goes through the same parsing as an opened file, but the bytes come from memory. The file name
// is therefore not added to the recent files, and the document starts out modified.
bool DocumentSession::createMade(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    const auto changing = changes_.scope();
    // The user has agreed to replace what is there now.
    onDisk_ = FileIdentity::of(services_.files, fileName);
    if (!reportingErrors(services_.ui, [&] {
            openDocumentBytes(doc_, services_.files, services_.temps, fileName, bytes);
        }))
        return false;
    // The image opened need not be the first in the file, so its index is taken from the document
    // after loading.
    tempsImage_ = doc_.currentImage;
    // Marks the document modified without recording a step, so there is nothing for Undo to take
    // back.
    steps_.markChanged();
    return true;
}

// Has three results: empty after a reported failure, AnimatedCursor for a file that is refused,
// and Opened. Only the last one settles leftovers of an unfinished save and reaches the recent
// files.
std::optional<OpenOutcome> DocumentSession::open(const std::string& fileName) {
    const auto changing = changes_.scope();
    // Looked at before it is read, so a change while it is read shows at the next save.
    onDisk_ = FileIdentity::of(services_.files, fileName);
    OpenOutcome outcome{};
    if (!reportingErrors(services_.ui, [&] {
            outcome = openDocument(doc_, services_.files, services_.temps, fileName);
        }))
        return std::nullopt;
    // openDocument returns this outcome before it reads the file, so no image or temporary bitmaps
    // were loaded to keep track of.
    if (outcome == OpenOutcome::AnimatedCursor)
        return outcome;
    tempsImage_ = doc_.currentImage;
    if (const auto backup = settleLeftovers(services_.files, doc_.fileName))
        services_.ui.message(MessageKind::Warning,
                             fillIn(translate("DocumentSession",
                                              "A save of %1 did not finish, so the file may not "
                                              "hold the image last saved.\r\nIts earlier "
                                              "content is kept in %2."),
                                    {fileNamePart(doc_.fileName), *backup}),
                             unsigned(Button::Ok));
    services_.recent.add(doc_.fileName);
    return outcome;
}

void DocumentSession::tellAnimatedCursorRefused() {
    services_.ui.message(MessageKind::Information,
                         translate("DocumentSession", "Function not available in this version"),
                         unsigned(Button::Ok));
}

// Asks only when the name is the document's own and the file's identity differs from onDisk_. The
// name is compared first, so saving under another name never looks at the disk here.
bool DocumentSession::maySaveOver(const std::string& fileName) {
    if (fileName != doc_.fileName ||
        !onDisk_.changedIn(FileIdentity::of(services_.files, fileName)))
        return true;
    return services_.ui.message(
               MessageKind::Confirm,
               fillIn(translate("DocumentSession",
                                "%1 has changed on disk since it was opened. Save over it?"),
                      {fileNamePart(fileName)}),
               Button::Yes | Button::No) == Button::Yes;
}

// False covers both a No to the question and a reported failure. In either case onDisk_, the saved
// state and the recent files stay as they were.
bool DocumentSession::save(const std::string& fileName) {
    const auto changing = changes_.scope();
    if (!maySaveOver(fileName))
        return false;
    if (!reportingErrors(services_.ui,
                         [&] { saveDocument(doc_, services_.files, services_.temps, fileName); }))
        return false;
    // Taken again after the write; otherwise the next save would take this one for a change by
    // another program.
    onDisk_ = FileIdentity::of(services_.files, fileName);
    history_.markSaved(doc_);
    changes_.note(Change::Saved);
    services_.recent.add(fileName);
    return true;
}

std::optional<std::string> DocumentSession::askSaveAsName() {
    return services_.targets.askFileToWrite(doc_.format.kind, WriteFor::SaveAs);
}

bool DocumentSession::importBitmap() {
    const auto changing = changes_.scope();
    return importBitmapFile(services_.ui, services_.files, services_.temps.fileForm(), doc_);
}

void DocumentSession::exportBitmap() {
    exportBitmapFile(services_.ui, services_.files, doc_);
}

void DocumentSession::exportXcursor() {
    exportXcursorFile(services_.ui, services_.files, doc_);
}

bool DocumentSession::importPicture(platform::PictureDecoder& decoder) {
    const auto changing = changes_.scope();
    return importPictureFile(services_.ui, services_.files, decoder, doc_);
}

void DocumentSession::exportPicture() {
    exportPictureFile(services_.ui, services_.files, doc_, services_.temps.backupFolder());
}

void DocumentSession::exportAllImages() {
    exportAllPictures(services_.ui, services_.files, doc_, services_.temps.backupFolder());
}

// Saves nothing itself: Yes only returns SaveFirst, and mayClose then runs the caller's save. Any
// answer other than Yes or No, such as Cancel, keeps the document open.
CloseChoice DocumentSession::askToClose() {
    const auto changing = changes_.scope();
    if (!modified())
        return CloseChoice::Close;
    const Button answer = services_.ui.message(
        MessageKind::Confirm,
        fillIn(translate("DocumentSession", "Do you want to save change of \"%1\"?"),
               {fileNamePart(doc_.fileName)}),
        Button::Yes | Button::No | Button::Cancel);
    if (answer == Button::Yes)
        return CloseChoice::SaveFirst;
    if (answer != Button::No)
        return CloseChoice::Stay;
    // The changes are let go, as if saved: a second question, from the frame's close, is not
    // asked.
    history_.markSaved(doc_);
    return CloseChoice::Close;
}

bool DocumentSession::removeFiles() {
    return reportingErrors(services_.ui,
                           [&] { removeTempBitmaps(doc_, services_.files, services_.temps); });
}

// Only the SaveFirst case leaves the switch, so the result of saveFirst decides the closing just
// when the user chose to save.
bool DocumentSession::mayClose(const std::function<bool()>& saveFirst) {
    switch (askToClose()) {
        case CloseChoice::Close:
            return true;
        case CloseChoice::Stay:
            return false;
        case CloseChoice::SaveFirst:
            break;
    }
    return saveFirst();
}

void DocumentSession::followStep(const EditStep& step) {
    // The second test catches steps that move to another image. With bitmaps written for image 0,
    // an undo that makes image 2 current writes them again; a step that stays on image 0 and keeps
    // its format and colour table does not.
    if (step.replacesPicture() || doc_.currentImage != tempsImage_)
        writeCurrentImage();
}

void DocumentSession::writeCurrentImage() {
    reportingErrors(services_.ui, [&] {
        rewriteTempBitmaps(services_.files, services_.temps.fileForm(), doc_);
        // Set only after the rewrite succeeded. After a failure it still names the earlier image,
        // so a later step that ends on a different one tries again.
        tempsImage_ = doc_.currentImage;
    });
}

bool DocumentSession::showImage(std::size_t index) {
    const auto changing = changes_.scope();
    // The range is tested before the image is looked up, so an index past the end is refused and
    // never read.
    if (!steps_.idle() || index == doc_.currentImage || index >= doc_.images.size() ||
        !doc_.images[index].editable())
        return false;
    // Called directly and not through steps_.record, so changing the image shown adds no undo
    // step.
    makeImageCurrent(doc_, index);
    writeCurrentImage();
    return true;
}

bool DocumentSession::addImage(int detail, AddedPicture from) {
    const auto changing = changes_.scope();
    // Looked for before anything is read or recorded. Indexes count from 0 and the message from 1:
    // a match at index 0 among three images reads "image 1 of 3".
    if (const std::optional<std::size_t> like = imageLike(doc_, detail)) {
        services_.ui.message(MessageKind::Warning,
                             fillIn(translate("DocumentSession",
                                              "%1 already has a %2 image: image %3 of %4.\r\nA "
                                              "file holds one image of each size and depth: "
                                              "programs show only one of them."),
                                    {fileNamePart(doc_.fileName), formatDescription(detail),
                                     std::to_string(*like + 1), std::to_string(imageCount(doc_))}),
                             unsigned(Button::Ok));
        return false;
    }
    return reportingErrors(services_.ui, [&] {
        const std::string palettePath =
            dataFilePath(services_.temps.homeDir(), kDefaultPaletteFile);
        if (!services_.files.fileExists(palettePath))
            throw DocumentError(translate(
                "DocumentFiles", "Cannot locate file \"defpal.dat\". Palette initial error."));
        // The picture is prepared in full before the step is recorded, so a missing or unreadable
        // palette file fails with the document untouched.
        const ImageState added = addedImage(
            doc_, detail, from,
            readDefaultPalette(services_.files, palettePath, detailInfo(detail).bitCount));
        // QT_TRANSLATE_NOOP only marks the name for translation; the step keeps the source text.
        steps_.record(QT_TRANSLATE_NOOP("Steps", "add image"),
                      [&] { document::addImage(doc_, added); });
        // Must follow the step, which makes the added image current. A failure here is reported by
        // writeCurrentImage itself, so the added image stays.
        writeCurrentImage();
    });
}

bool DocumentSession::removeImage() {
    const auto changing = changes_.scope();
    // Found before the question, so the user is never asked to confirm a removal that would leave
    // no editable image to show.
    const std::optional<std::size_t> next = nextEditableImage(doc_, 1);
    const std::string name = fileNamePart(doc_.fileName);
    if (!next) {
        services_.ui.message(MessageKind::Information,
                             fillIn(translate("DocumentSession",
                                              "The other images of %1 are of sizes and depths the "
                                              "editor cannot edit yet, so this one cannot be "
                                              "removed."),
                                    {name}),
                             unsigned(Button::Ok));
        return false;
    }
    if (services_.ui.message(MessageKind::Confirm,
                             fillIn(translate("DocumentSession", "Remove %1, from %2?"),
                                    {imageName(doc_, doc_.currentImage), name}),
                             Button::Yes | Button::No) != Button::Yes)
        return false;
    steps_.record(QT_TRANSLATE_NOOP("Steps", "remove image"),
                  [&] { removeCurrentImage(doc_, *next); });
    // The bitmaps still hold the removed image until this runs.
    writeCurrentImage();
    return true;
}

// The mark follows modified(), so undoing back to the saved state removes it again.
std::string DocumentSession::caption() const {
    const std::string caption = documentCaption(doc_.format.kind, doc_.fileName);
    return modified() ? caption + " *" : caption;
}

}  // namespace kelvo::document
