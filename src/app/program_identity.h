#pragma once

namespace kelvo::ui {

// The program's name and window icon, shown by the task bar and by every window that has no
// icon of its own; set once the application object exists.
void nameTheProgram();

}  // namespace kelvo::ui
