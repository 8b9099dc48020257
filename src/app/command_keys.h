#pragma once

#include <QKeySequence>
#include <QList>

#include "app/command_table.h"

namespace kelvo::ui {

// The keys of a command: the desktop's standard ones, and the usual others beside them so
// that every desktop offers them (Ctrl+W, Ctrl+Q, Ctrl+Y, Ctrl+Shift+Z). The menus show the
// first.
QList<QKeySequence> commandKeys(CommandId id);

}  // namespace kelvo::ui
