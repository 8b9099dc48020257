/*
 * Adds an image to a window's document through a dialog, and steps from the current image to the
 * next editable one.
 */
#include "document/ui/image_commands.h"

#include "document/added_image.h"
#include "document/document_images.h"
#include "document/ui/add_image_form.h"
#include "document/ui/child_form.h"
#include "platform/qt/form_runner.h"

namespace kelvo::ui {

void addImageByDialog(TChildForm& window, platform::FormRunner& forms) {
    const document::Document& doc = window.document();
    TAddImageForm form(&window);
    // Counting down lets the lowest detail lacking win: with 1 and 2 lacking, 2 is set and then 1.
    // With none lacking, the form keeps its own choice.
    for (int detail = document::kDetailCount - 1; detail >= 0; --detail)
        if (!document::imageLike(doc, detail))
            form.setDetail(detail);
    if (forms.exec(form) == QDialog::Accepted)
        window.addImage(form.detail(), form.picture());
}

void showNextImage(TChildForm& window, int step) {
    if (const auto next = document::nextEditableImage(window.document(), step))
        window.chooseImage(*next);
}

}  // namespace kelvo::ui
