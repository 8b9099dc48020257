/*
 * Builds the dialog that asks for the kind and detail of a new document, as two groups of radio
 * buttons in a fixed layout. The position of an item in its list is also its button id, and that
 * id is what kind and detail return, so reordering the items changes what callers receive. OK and
 * Cancel only accept or reject; the caller reads the choices afterwards.
 */
#include "document/ui/new_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>
#include "widgets/placed_button.h"

namespace kelvo::ui {

namespace {

// Each item is a caption and what assistive technology says it makes.
QButtonGroup* radioGroup(QDialog* dialog, const char* name, const QString& caption,
                         const std::vector<std::pair<QString, QString>>& items, QRect place) {
    auto* box = new QGroupBox(caption, dialog);
    box->setObjectName(name);
    box->setGeometry(place);
    auto* layout = new QVBoxLayout(box);
    // The button group draws nothing and only holds the ids and the exclusive choice. As a child
    // of the box, it is deleted with it.
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < int(items.size()); ++i) {
        auto* radio = new QRadioButton(items[std::size_t(i)].first, box);
        radio->setAccessibleDescription(items[std::size_t(i)].second);
        layout->addWidget(radio);
        group->addButton(radio, i);
    }
    return group;
}

}  // namespace

TNewForm::TNewForm(QWidget* parent) : QDialog(parent) {
    setObjectName("NewForm");
    setWindowTitle(tr("New Icon or Cursor"));
    // The places below are worked out for this size: the second box ends at 152 + 137 = 289, which
    // leaves the 8 pixels the first has on its left.
    setFixedSize(297, 151);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    // Each choice has a key of its own; the captions read as they are.
    gNewWhat_ = radioGroup(this, "GNewWhat", tr("New what?"),
                           {{tr("&Icon"), tr("An icon file (.ico)")},
                            {tr("&Cursor"), tr("A cursor file (.cur), with a hot spot")}},
                           {8, 8, 137, 105});
    gDetail_ = radioGroup(this, "GDetail", tr("Detail"),
                          {{tr("&32x32 16c"), tr("32 by 32 pixels in 16 colors")},
                           {tr("32x32 &256c"), tr("32 by 32 pixels in 256 colors")},
                           {tr("&48x48 256c"), tr("48 by 48 pixels in 256 colors")}},
                          {152, 8, 137, 105});
    // Both groups must exist by now. The dialog opens on an icon in 48x48 with 256 colors, and
    // with one button checked in each group checkedId does not return -1.
    setKind(0);
    setDetail(2);
    QPushButton* ok = placedButton(this, "Button1", tr("OK"), {72, 120, 75, 25});
    ok->setDefault(true);
    ok->setAccessibleDescription(tr("Asks for the new file's name and makes it"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = placedButton(this, "Button2", tr("Cancel"), {152, 120, 75, 25});
    cancel->setAccessibleDescription(tr("Makes nothing"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TNewForm::kind() const {
    return gNewWhat_->checkedId();
}
int TNewForm::detail() const {
    return gDetail_->checkedId();
}
// An id without a button makes button() return null, so kind must be 0 or 1 here, and detail 0 to
// 2 in setDetail.
void TNewForm::setKind(int kind) {
    gNewWhat_->button(kind)->setChecked(true);
}
void TNewForm::setDetail(int detail) {
    gDetail_->button(detail)->setChecked(true);
}

}  // namespace kelvo::ui
