#pragma once

namespace kelvo::ui {

// The program's name and window icon, shown by the task bar and by every window that has no
// icon of its own, and its launcher's name, by which docks match its windows to the
// launcher; set once the application object exists.
void nameTheProgram();

}  // namespace kelvo::ui
