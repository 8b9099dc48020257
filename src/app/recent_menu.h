#pragma once

#include <QMenu>
#include <string>
#include <vector>

namespace kelvo::ui {

// File > Open Recent: the files last opened or saved, newest first, and Clear.
class RecentMenu : public QMenu {
    Q_OBJECT
  public:
    explicit RecentMenu(QWidget* parent);

    // Lists `names` (called as the menu is about to show).
    void show(const std::vector<std::string>& names);

  signals:
    void chosen(const std::string& name);
    void cleared();
};

}  // namespace kelvo::ui
