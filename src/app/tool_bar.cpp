#include "app/tool_bar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "colours/ui/back_color_combo.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {

struct ToolButtonLook {
    const char* glyph;
    const char* hint;
};
constexpr ToolButtonLook kTools[7] = {
    {"select", "Select tool"}, {"text", "Text tool"}, {"line", "Line"},
    {"pencil", "Pencil"},      {"filler", "Filler"},  {"eyedropper", "Color picker"},
    {"hotspot", "Hot spot"},
};

QIcon glyph(const char* name) {
    return QIcon(QString(":/pictures/%1.xpm").arg(name));
}

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QFrame(parent) {
    setObjectName("Panel1");
    setFixedHeight(33);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    bNew_ = addButton("BNew", "new", "New|New icon or cursor");
    bOpen_ = addButton("BOpen", "open", "Open|Open an existing file");
    bSave_ = addButton("BSave", "save", "Save|Save current window");
    QIcon saveIcon = bSave_->icon();
    saveIcon.addFile(":/pictures/save_disabled.xpm", {}, QIcon::Disabled);
    bSave_->setIcon(saveIcon);
    addSeparator();
    bCopy_ = addButton("BCopy", "copy", "Copy|Copy to clipboard");
    bPaste_ = addButton("BPaste", "paste", "Paste|Paste from clipboard");
    bCopy_->setEnabled(false);
    bPaste_->setEnabled(false);
    addSeparator();

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (int i = 0; i < 7; ++i) {
        QToolButton* b =
            addButton(qPrintable(QString("B%1").arg(i)), kTools[i].glyph, kTools[i].hint);
        b->setCheckable(true);
        group_->addButton(b, i);
        tools_[std::size_t(i)] = b;
        connect(b, &QToolButton::clicked, this, &ToolBar::toolClicked);
    }
    tools_[3]->setChecked(true);
    tools_[4]->setEnabled(false);
    addSeparator();

    combo_ = new BackColorCombo(this);
    auto* label = new QLabel("&Background Color", this);
    label->setObjectName("Label1");
    label->setBuddy(combo_);
    layout->addWidget(label);
    layout->addSpacing(4);
    layout->addWidget(combo_);
    layout->addStretch(1);
}

QToolButton* ToolBar::addButton(const char* name, const char* glyphName, const char* hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setFixedSize(25, 25);
    b->setIconSize({18, 18});
    b->setIcon(glyph(glyphName));
    setHint(b, hint);
    layout()->addWidget(b);
    return b;
}

void ToolBar::addSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    layout()->addWidget(line);
}

}  // namespace kelvo::ui
