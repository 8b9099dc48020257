/*
 * Builds one QAction for each row of the command table, places the actions in menus and runs the
 * row behind a triggered one. fill() notes which submenu holds a command and update() enables
 * submenus from those notes, so a menu has to be filled before update() can reach its submenus.
 * run() asks context_ anew at each trigger, so no pointer to the active window is kept here.
 */
#include "app/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "document/ui/child_form.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {

// The rows' texts are English; the menus show them in the user's language.
QString shown(const char* text) {
    return QCoreApplication::translate("Commands", text);
}

// The desktop's bindings go first, since a menu shows the first key. With Ctrl+Y among them, a row
// that also lists Ctrl+Y gets it once.
QList<QKeySequence> keysOf(const CommandKeys& keys) {
    QList<QKeySequence> all;
    if (keys.standard != QKeySequence::UnknownKey)
        all = QKeySequence::keyBindings(keys.standard);
    for (const QKeyCombination other : keys.others)
        if (other.key() != Qt::Key(0) && !all.contains(QKeySequence(other)))
            all.append(QKeySequence(other));
    return all;
}

}  // namespace

Commands::Commands(QObject* parent, std::function<CommandContext()> context)
    : QObject(parent), context_(std::move(context)) {
    for (const CommandRow& row : commandTable()) {
        auto* action = new QAction(shown(row.caption), this);
        action->setShortcuts(keysOf(row.keys));
        if (*row.hint)
            setHint(action, shown(row.hint));
        // The lambda holds a reference to the table's row, so the table must outlive the actions.
        connect(action, &QAction::triggered, this, [this, &row] { run(row); });
        actions_[row.id] = action;
    }
}

// What the command changes in the active document is reported once, when it returns.
void Commands::run(const CommandRow& row) {
    const CommandContext context = context_();
    if (!context.active && !row.withoutDocument)
        return;
    // Declared outside the if so that it lives until row.run() has returned. It belongs to the
    // window active at the start, even when the command opens another.
    std::optional<document::ChangeReport::Scope> changing;
    if (context.active)
        changing.emplace(context.active->session().changes().scope());
    row.run(context);
}

void Commands::fill(QMenu* target, CommandMenu menu, bool withoutDocument) {
    // Rows naming the same submenu share it.
    std::map<std::string, QMenu*, std::less<>> submenus;
    for (const CommandRow& row : commandTable()) {
        if (row.menu != menu || (withoutDocument && !row.withoutDocument))
            continue;
        QMenu* holder = target;
        if (row.submenu) {
            // A reference into the map, so the menu stored below is found by later rows. The
            // separator comes from the row that creates the submenu; separatorBefore on later rows
            // of it has no effect.
            QMenu*& shared = submenus[row.submenu];
            if (!shared) {
                if (row.separatorBefore)
                    target->addSeparator();
                shared = target->addMenu(shown(row.submenu));
            }
            holder = shared;
            submenus_.emplace(row.id, holder->menuAction());
        } else if (row.separatorBefore) {
            target->addSeparator();
        }
        holder->addAction(action(row.id));
    }
}

void Commands::update(const CommandState& state) {
    // A submenu is offered while any of its commands is.
    std::map<QAction*, bool> submenusEnabled;
    for (const CommandRow& row : commandTable()) {
        QAction* item = action(row.id);
        const bool enabled = row.enabled(state);
        item->setEnabled(enabled);
        const auto [first, last] = submenus_.equal_range(row.id);
        // A submenu starts at false, so commands giving false, true, false leave it enabled.
        for (auto it = first; it != last; ++it) submenusEnabled[it->second] |= enabled;
        if (!row.step)
            continue;
        const std::string named = row.step(state);
        const QString step = QCoreApplication::translate("Steps", named.c_str());
        const QString caption = shown(row.caption);
        // A language may put the step before the command, or between them a word of its own.
        const QString withStep = tr("%1 %2", "a command and the step it takes");
        // In English, "&Undo" and "pencil stroke" give the text "&Undo pencil stroke" and the hint
        // "Undo pencil stroke", as the '&' has a meaning in menus alone.
        item->setText(step.isEmpty() ? caption : withStep.arg(caption, step));
        setHint(item, step.isEmpty() ? shown(row.hint)
                                     : withStep.arg(QString(caption).remove('&'), step));
    }
    for (const auto& [submenu, enabled] : submenusEnabled) submenu->setEnabled(enabled);
}

}  // namespace kelvo::ui
