/*
 * Makes the table's rows into live actions. The constructor creates one action per row, after
 * which fill() can place the same action in several menus and update() can enable or disable it
 * everywhere at once.
 */
#include "app/commands.h"

#include <QAction>
#include <QMenu>

#include "app/command_keys.h"
#include "app/main_form.h"
#include "widgets/hints.h"

namespace kelvo::ui {

Commands::Commands(TMainForm& frame) : QObject(&frame) {
    for (const CommandRow& row : commandTable()) {
        auto* action = new QAction(row.caption, this);
        action->setShortcuts(commandKeys(row.id));
        if (*row.hint)
            setHint(action, row.hint);
        // The function pointer is copied out of the row, and the frame is held by reference; as
        // the parent of this object it outlives the connection's use.
        connect(action, &QAction::triggered, this, [&frame, run = row.run] { run(frame); });
        actions_[row.id] = action;
    }
}

void Commands::fill(QMenu* target, CommandMenu menu, bool withoutDocument) {
    for (const CommandRow& row : commandTable()) {
        if (row.menu != menu || (withoutDocument && !row.withoutDocument))
            continue;
        if (row.separatorBefore)
            target->addSeparator();
        QMenu* holder = target;
        if (row.submenu) {
            holder = target->addMenu(row.submenu);
            // Each fill makes its own submenu, so a command may have several entries here, and
            // update() walks them all.
            submenus_.emplace(row.id, holder->menuAction());
        }
        holder->addAction(action(row.id));
    }
}

void Commands::update(const CommandState& state) {
    for (const CommandRow& row : commandTable()) {
        const bool enabled = row.enabled(state);
        action(row.id)->setEnabled(enabled);
        const auto [first, last] = submenus_.equal_range(row.id);
        for (auto it = first; it != last; ++it) it->second->setEnabled(enabled);
    }
}

}  // namespace kelvo::ui
