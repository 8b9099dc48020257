#include "document/ui/new_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

#include <QRadioButton>
#include <QVBoxLayout>
#include "widgets/placed_button.h"

namespace kelvo::ui {

namespace {

QButtonGroup* radioGroup(QDialog* dialog, const char* name, const QString& caption,
                         const QStringList& items, QRect place) {
    auto* box = new QGroupBox(caption, dialog);
    box->setObjectName(name);
    box->setGeometry(place);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        layout->addWidget(radio);
        group->addButton(radio, i);
    }
    return group;
}

}  // namespace

TNewForm::TNewForm(QWidget* parent) : QDialog(parent) {
    setObjectName("NewForm");
    setWindowTitle("New Icon or Cursor");
    setFixedSize(297, 151);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    // Each choice has a key of its own; the captions read as they are.
    gNewWhat_ = radioGroup(this, "GNewWhat", "New what?", {"&Icon", "&Cursor"}, {8, 8, 137, 105});
    gDetail_ = radioGroup(this, "GDetail", "Detail", {"&32x32 16c", "32x32 &256c", "&48x48 256c"},
                          {152, 8, 137, 105});
    setKind(0);
    setDetail(2);
    QPushButton* ok = placedButton(this, "Button1", "OK", {72, 120, 75, 25});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(placedButton(this, "Button2", "Cancel", {152, 120, 75, 25}), &QPushButton::clicked,
            this, &QDialog::reject);
}

int TNewForm::kind() const {
    return gNewWhat_->checkedId();
}
int TNewForm::detail() const {
    return gDetail_->checkedId();
}
void TNewForm::setKind(int kind) {
    gNewWhat_->button(kind)->setChecked(true);
}
void TNewForm::setDetail(int detail) {
    gDetail_->button(detail)->setChecked(true);
}

}  // namespace kelvo::ui
