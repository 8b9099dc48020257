/*
 * Lays out a fixed-size dialog of two radio groups with an OK and a Cancel button, and translates
 * between the checked buttons and the values the rest of the program uses. One helper builds both
 * groups and numbers their buttons from 0 in the order listed. These ids are the only state: the
 * getters read the checked id, the setters check the button that has it. OK and Cancel just accept
 * or reject the dialog; no document is touched here.
 */
#include "document/ui/add_image_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/placed_button.h"

namespace kelvo::ui {

namespace {

struct Choice {
    QString caption;
    QString description;
};

// The dialog owns the box, and the box owns the layout, the buttons and the group, so the returned
// pointer is good as long as the dialog lives. A button's id is its place in `choices`: reordering
// them changes what detail() and picture() return.
QButtonGroup* radioGroup(QDialog* dialog, const char* name, const QString& caption,
                         const QString& description, std::initializer_list<Choice> choices,
                         QRect place) {
    auto* box = new QGroupBox(caption, dialog);
    box->setObjectName(name);
    box->setAccessibleName(QString(caption).remove('&'));
    box->setAccessibleDescription(description);
    box->setGeometry(place);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const Choice& choice : choices) {
        auto* radio = new QRadioButton(choice.caption, box);
        // remove() edits in place, so it works on a copy: "32x32 &256c" is announced as "32x32
        // 256c" while the button keeps its mnemonic.
        radio->setAccessibleName(QString(choice.caption).remove('&'));
        radio->setAccessibleDescription(choice.description);
        layout->addWidget(radio);
        // Without an explicit id the group would hand out negative ones, and button(0) would find
        // nothing.
        group->addButton(radio, id++);
    }
    return group;
}

}  // namespace

TAddImageForm::TAddImageForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AddImageForm");
    setWindowTitle(tr("Add Image"));
    setAccessibleName(tr("Add Image"));
    setAccessibleDescription(
        tr("The format of the image to add to the file, and what it starts as."));
    setFixedSize(337, 151);
    details_ =
        radioGroup(this, "GFormat", tr("Format"), tr("The size and colours of the new image."),
                   {{tr("&32x32 16c"), tr("32 by 32 pixels, 16 colours")},
                    {tr("32x32 &256c"), tr("32 by 32 pixels, 256 colours")},
                    {tr("&48x48 256c"), tr("48 by 48 pixels, 256 colours")}},
                   {8, 8, 137, 105});
    pictures_ =
        radioGroup(this, "GStart", tr("Start with"), tr("What the new image holds at first."),
                   {{tr("&Blank"), tr("A fully transparent image")},
                    {tr("&Current image"),
                     tr("The current image scaled to the new size and mapped to its colours")}},
                   {152, 8, 177, 105});
    // The setters look buttons up in the groups, so both groups must exist by now.
    setDetail(0);
    setPicture(document::AddedPicture::FromCurrent);
    QPushButton* ok = placedButton(this, "Button1", tr("OK"), {92, 120, 75, 25});
    ok->setDefault(true);
    ok->setAccessibleDescription(tr("Adds the image and makes it the one edited."));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = placedButton(this, "Button2", tr("Cancel"), {172, 120, 75, 25});
    cancel->setAccessibleDescription(tr("Closes the dialog without adding an image."));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TAddImageForm::detail() const {
    return details_->checkedId();
}

// `detail` must be 0, 1 or 2: button() returns null for an id the group does not have.
void TAddImageForm::setDetail(int detail) {
    details_->button(detail)->setChecked(true);
}

document::AddedPicture TAddImageForm::picture() const {
    return pictures_->checkedId() == 0 ? document::AddedPicture::Blank
                                       : document::AddedPicture::FromCurrent;
}

void TAddImageForm::setPicture(document::AddedPicture picture) {
    pictures_->button(picture == document::AddedPicture::Blank ? 0 : 1)->setChecked(true);
}

}  // namespace kelvo::ui
