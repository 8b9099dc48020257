#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "app/command_table.h"

class QAction;
class QMenu;

namespace kelvo::ui {

// One QAction per command of the table, shared by the menus and the tool-bar buttons;
// update() sets every command's state and text from the model at once. A command runs on
// the context it is given then, as one change of the active document.
class Commands : public QObject {
    Q_OBJECT
  public:
    Commands(QObject* parent, std::function<CommandContext()> context);

    QAction* action(CommandId id) const { return actions_.at(id); }
    // Adds the commands of `menu` in the table's order; the frame's own File menu, shown
    // while no document is open, gets only those offered without one.
    void fill(QMenu* target, CommandMenu menu, bool withoutDocument);
    void update(const CommandState& state);

  private:
    void run(const CommandRow& row);

    std::function<CommandContext()> context_;
    std::map<CommandId, QAction*> actions_;
    // A submenu holding commands is enabled while one of them is.
    std::multimap<CommandId, QAction*> submenus_;
};

}  // namespace kelvo::ui
