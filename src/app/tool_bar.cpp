/*
 * Builds the bar in one left-to-right pass and keeps its buttons in step with the editor's current
 * tool. A click, or the key that triggers one, writes editor_.tool and then emits toolClicked;
 * changes made from code write the tool and check the button without that signal. Buttons are
 * recorded in glyphs_ as they are made, and a style or palette change walks that list to redraw
 * the pictures and size the bar again.
 */
#include "app/tool_bar.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "app/commands.h"
#include "canvas/tool_set.h"
#include "colours/ui/back_color_combo.h"
#include "widgets/accessible_roles.h"
#include "widgets/glyph_icon.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {

constexpr QSize kDesignButton{25, 25};
// A 25-pixel button with a 4-pixel margin above and below gives exactly 33.
constexpr int kDesignHeight = 33;
constexpr int kMargin = 4;

}  // namespace

ToolBar::ToolBar(QWidget* parent, Commands& commands, canvas::EditorState& editor)
    : QFrame(parent), editor_(editor) {
    setObjectName("Panel1");
    setAccessibleRole(this, QAccessible::ToolBar);
    setAccessibleName(tr("Tool bar"));
    setAccessibleDescription(
        tr("The file and clipboard commands, the tools and the background color"));
    // Made before any button or separator, since the helpers add theirs through layout().
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);

    addCommandButton("BNew", "new", commands.action(CommandId::New));
    addCommandButton("BOpen", "open", commands.action(CommandId::Open));
    addCommandButton("BSave", "save", commands.action(CommandId::Save), "save_disabled");
    addSeparator();
    addCommandButton("BCopy", "copy", commands.action(CommandId::Copy));
    addCommandButton("BPaste", "paste", commands.action(CommandId::Paste));
    addSeparator();

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (const canvas::ToolDescription& described : canvas::ToolSet::descriptions())
        addTool(described);
    // Needs tools_ filled by the loop above. Checking from code emits no clicked, so toolClicked
    // stays silent here.
    tool(editor_.tool)->setChecked(true);
    addSeparator();

    combo_ = new BackColorCombo(this);
    auto* label = new QLabel(tr("&Background Color"), this);
    label->setObjectName("Label1");
    label->setBuddy(combo_);
    layout->addWidget(label);
    layout->addSpacing(4);
    layout->addWidget(combo_);
    layout->addStretch(1);
    showGlyphs();
    fitToStyle();
}

// The status bar shows the hint alone; the tooltip names the key too. The key clicks the
// button at once (a button's own shortcut clicks it only after showing the press), and a
// disabled button ignores it.
void ToolBar::addTool(const canvas::ToolDescription& described) {
    // The name's buffer lasts only for this call, which is enough as Qt copies it; the glyph's
    // pointer is kept in glyphs_ and must outlive the bar.
    QToolButton* button =
        addButton(qPrintable(QString("B%1").arg(int(described.id))), described.glyph);
    button->setCheckable(true);
    button->setEnabled(described.offered);
    group_->addButton(button, int(described.id));
    tools_[described.id] = button;
    const auto shown = [](const char* text) { return QCoreApplication::translate("Tools", text); };
    button->setAccessibleName(shown(described.name));
    button->setAccessibleDescription(
        described.key ? tr("%1. Key: %2").arg(shown(described.purpose)).arg(QChar(described.key))
                      : shown(described.purpose));
    const QString hint = shown(described.hint);
    if (described.key) {
        auto* key = new QAction(button);
        key->setShortcut(QKeySequence(QString(QChar(described.key))));
        // Held by the bar: a button holding an action draws the arrow of a menu it has not.
        addAction(key);
        connect(key, &QAction::triggered, button, &QToolButton::click);
        // A hint "Draw" with key D becomes "Draw (D)|Draw", the tooltip's text before the stroke
        // and the status bar's after it.
        setHint(button,
                tr("%1 (%2)|%1", "a tool's hint and its key").arg(hint).arg(QChar(described.key)));
    } else {
        setHint(button, hint);
    }
    // The id is copied because `described` ends with this call. The tool is written before the
    // signal, so receivers already read the new one.
    connect(button, &QToolButton::clicked, this, [this, id = described.id] {
        editor_.tool = id;
        emit toolClicked();
    });
}

QToolButton* ToolBar::addButton(const char* name, const char* glyphName,
                                const char* disabledGlyph) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setIconSize({18, 18});
    glyphs_.push_back({b, glyphName, disabledGlyph});
    layout()->addWidget(b);
    return b;
}

// The menus show no pictures, so the glyph is the button's alone.
void ToolBar::addCommandButton(const char* name, const char* glyphName, QAction* action,
                               const char* disabledGlyph) {
    action->setIconVisibleInMenu(false);
    QToolButton* button = addButton(name, glyphName, disabledGlyph);
    button->setDefaultAction(action);
    // Read once, so the action needs its status tip before the bar is built.
    button->setAccessibleDescription(action->statusTip());
}

void ToolBar::addSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    setAccessibleRole(line, QAccessible::Separator);
    line->setAccessibleName(tr("Separator"));
    layout()->addWidget(line);
}

void ToolBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        showGlyphs();
        fitToStyle();
    }
}

// The glyphs stand on the bar's own background until a button is pressed or hovered.
void ToolBar::showGlyphs() {
    const QColor background = palette().color(QPalette::Window);
    for (const Glyph& glyph : glyphs_) {
        const QIcon icon = glyphIcon(glyph.name, background, glyph.disabledName);
        // A button with a default action takes its icon from it and would lose one set directly at
        // the action's next change.
        if (QAction* action = glyph.button->defaultAction())
            action->setIcon(icon);
        else
            glyph.button->setIcon(icon);
    }
}

// Finds the largest height first, then applies it to every button. Size hints ignore the fixed
// size, so a later style can shrink the bar too. With a tallest hint of 28 and nothing taller, the
// buttons become 28 x 28 and the bar 28 + 8 = 36.
void ToolBar::fitToStyle() {
    int side = kDesignButton.height();
    for (const Glyph& glyph : glyphs_) side = std::max(side, glyph.button->sizeHint().height());
    for (const Glyph& glyph : glyphs_) glyph.button->setFixedSize(side, side);
    // Fitted before its height is read for the bar's.
    combo_->fitToStyle();
    int tallest = std::max(side, combo_->height());
    for (QObject* child : children())
        if (auto* label = qobject_cast<QLabel*>(child))
            tallest = std::max(tallest, label->sizeHint().height());
    setFixedHeight(std::max(kDesignHeight, tallest + 2 * kMargin));
}

void ToolBar::offerHotSpot(bool cursor) {
    QToolButton* hotSpot = tool(canvas::ToolId::HotSpot);
    // Select takes over before the button is disabled, or the editor would keep a tool whose
    // button is greyed out. Offering the hot spot again does not choose it.
    if (!cursor && hotSpot->isChecked())
        putSelectButtonDown();
    hotSpot->setEnabled(cursor);
}

void ToolBar::putSelectButtonDown() {
    editor_.tool = canvas::ToolId::Select;
    // The exclusive group releases the button that was down. No click is emitted, so the line
    // above has to set the editor's tool itself.
    tool(editor_.tool)->setChecked(true);
}

// Undoes what offerHotSpot disabled, going back to each description's own flag; the current tool
// stays as it is.
void ToolBar::offerEveryTool() {
    for (const canvas::ToolDescription& described : canvas::ToolSet::descriptions())
        tool(described.id)->setEnabled(described.offered);
}

}  // namespace kelvo::ui
