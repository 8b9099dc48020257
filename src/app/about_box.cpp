/*
 * Builds a dialog of fixed size whose children sit at absolute coordinates: a sunken panel with a
 * picture, an icon, coloured text lines and a copyable address, then a version line and an OK
 * button below it. Two helpers create the text and picture labels, and every child is owned
 * through its Qt parent. Later children stack over earlier ones, so the order of creation matters.
 * OK closes the dialog through accept().
 */
#include "app/about_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/pictures.h"

namespace kelvo::ui {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place,
              const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
}

QLabel* pictureLabel(QWidget* parent, const char* name, const char* pictureName, QRect place,
                     const QString& accessibleName) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAccessibleName(accessibleName);
    // A free function has no tr(), so the context is spelled out; it must match the class name for
    // the string to be found among the dialog's own translations.
    l->setAccessibleDescription(
        QCoreApplication::translate("kelvo::ui::TAboutBox", "A picture of the program's"));
    l->setGeometry(place);
    l->setPixmap(picture(pictureName));
    return l;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(tr("About Kelvo Editor"));
    // The width is the panel's 305 plus a margin of 8 on either side.
    setFixedSize(321, 252);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(8, 8, 305, 200);
    // This picture covers nearly the whole panel, so it is created first; made later, it would
    // hide the icon and the text.
    pictureLabel(panel, "Image2", "about_picture", {10, 10, 284, 175}, tr("Kelvo Editor picture"));
    pictureLabel(panel, "Image1", "about_icon", {18, 18, 32, 32}, tr("Kelvo Editor icon"));

    const QColor red(Qt::red);
    const QColor navy(0, 0, 128);
    QLabel* title = label(panel, "Label1", "Kelvo Editor", {58, 16, 180, 22}, red);
    QFont bold = title->font();
    bold.setBold(true);
    // A size in pixels keeps the title within its label of 22 pixels whatever the screen's
    // resolution in dots per inch.
    bold.setPixelSize(16);
    title->setFont(bold);
    label(panel, "Label2", "0.3", {240, 18, 50, 18}, red);
    label(panel, "Label3", tr("Icons and cursors, pixel by pixel."), {58, 40, 236, 16}, navy);
    label(panel, "Label4", tr("Made by the Kelvo Editor developers."), {58, 56, 236, 16}, navy);
    auto* address = new QLineEdit("https://kelvo-editor.example.org", panel);
    address->setObjectName("Edit1");
    address->setReadOnly(true);
    address->setAccessibleName(tr("Web address"));
    address->setAccessibleDescription(tr("The program's web site, to copy"));
    address->setFrame(false);
    address->setGeometry(58, 74, 236, 18);
    QPalette silver = address->palette();
    // A line edit paints its background from Base, not from Window as a label does.
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    address->setPalette(silver);

    label(this, "Label5", tr("Incomplete version"), {8, 220, 150, 20}, QColor(Qt::black));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OKButton");
    ok->setGeometry(238, 216, 75, 25);
    ok->setDefault(true);
    ok->setAccessibleDescription(tr("Closes the About box"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace kelvo::ui
