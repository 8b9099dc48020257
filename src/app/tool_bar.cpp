#include "app/tool_bar.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/commands.h"
#include "canvas/tool_set.h"
#include "colours/ui/back_color_combo.h"
#include "widgets/accessible_roles.h"
#include "widgets/hints.h"
#include "widgets/pictures.h"

namespace kelvo::ui {

namespace {

QIcon glyph(const char* name) {
    return QIcon(picture(name));
}

}  // namespace

ToolBar::ToolBar(QWidget* parent, Commands& commands, canvas::EditorState& editor)
    : QFrame(parent), editor_(editor) {
    setObjectName("Panel1");
    setFixedHeight(33);
    setAccessibleName("Tool bar");
    setAccessibleDescription("The file and clipboard commands, the tools and the background color");
    setAccessibleRole(this, QAccessible::ToolBar);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);

    addCommandButton("BNew", "new", commands.action(CommandId::New));
    addCommandButton("BOpen", "open", commands.action(CommandId::Open));
    QAction* save = commands.action(CommandId::Save);
    addCommandButton("BSave", "save", save);
    QIcon saveIcon = save->icon();
    saveIcon.addPixmap(picture("save_disabled"), QIcon::Disabled);
    save->setIcon(saveIcon);
    addSeparator();
    addCommandButton("BCopy", "copy", commands.action(CommandId::Copy));
    addCommandButton("BPaste", "paste", commands.action(CommandId::Paste));
    addSeparator();

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (const canvas::ToolDescription& described : canvas::ToolSet::descriptions())
        addTool(described);
    tool(editor_.tool)->setChecked(true);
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

// The status bar shows the hint alone; the tooltip names the key too. The key clicks the
// button at once (a button's own shortcut clicks it only after showing the press), and a
// disabled button ignores it.
void ToolBar::addTool(const canvas::ToolDescription& described) {
    QToolButton* button =
        addButton(qPrintable(QString("B%1").arg(int(described.id))), described.glyph);
    button->setCheckable(true);
    button->setEnabled(described.offered);
    group_->addButton(button, int(described.id));
    tools_[described.id] = button;
    button->setAccessibleName(described.name);
    button->setAccessibleDescription(
        described.key ? QString("%1. Key: %2").arg(described.purpose).arg(QChar(described.key))
                      : QString(described.purpose));
    const QString hint(described.hint);
    if (described.key) {
        auto* key = new QAction(button);
        key->setShortcut(QKeySequence(QString(QChar(described.key))));
        button->addAction(key);
        connect(key, &QAction::triggered, button, &QToolButton::click);
        setHint(button, QString("%1 (%2)|%1").arg(hint).arg(QChar(described.key)));
    } else {
        setHint(button, hint);
    }
    connect(button, &QToolButton::clicked, this, [this, id = described.id] {
        editor_.tool = id;
        emit toolClicked();
    });
}

QToolButton* ToolBar::addButton(const char* name, const char* glyphName) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setFixedSize(25, 25);
    b->setIconSize({18, 18});
    b->setIcon(glyph(glyphName));
    layout()->addWidget(b);
    return b;
}

// The menus show no pictures, so the glyph is the button's alone.
void ToolBar::addCommandButton(const char* name, const char* glyphName, QAction* action) {
    action->setIcon(glyph(glyphName));
    action->setIconVisibleInMenu(false);
    QToolButton* button = addButton(name, glyphName);
    button->setDefaultAction(action);
    button->setAccessibleDescription(action->statusTip());
}

void ToolBar::addSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    line->setAccessibleName("Separator");
    setAccessibleRole(line, QAccessible::Separator);
    layout()->addWidget(line);
}

void ToolBar::offerHotSpot(bool cursor) {
    QToolButton* hotSpot = tool(canvas::ToolId::HotSpot);
    if (!cursor && hotSpot->isChecked())
        putSelectButtonDown();
    hotSpot->setEnabled(cursor);
}

void ToolBar::putSelectButtonDown() {
    editor_.tool = canvas::ToolId::Select;
    tool(editor_.tool)->setChecked(true);
}

void ToolBar::offerEveryTool() {
    for (const canvas::ToolDescription& described : canvas::ToolSet::descriptions())
        tool(described.id)->setEnabled(described.offered);
}

}  // namespace kelvo::ui
