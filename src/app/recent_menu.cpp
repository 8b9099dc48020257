/*
 * Rebuilds its entries from the given names at each show call, and turns a click into a signal.
 */
#include "app/recent_menu.h"

#include "widgets/hints.h"

namespace kelvo::ui {

RecentMenu::RecentMenu(QWidget* parent) : QMenu(tr("Open &Recent"), parent) {
    setHint(menuAction(), tr("Open a file opened or saved lately"));
}

void RecentMenu::show(const std::vector<std::string>& names) {
    // Deletes the previous entries, which the menu owns, and their connections with them.
    clear();
    int number = 1;
    for (const std::string& name : names) {
        // Ampersands in a path are shown, not taken as mnemonics.
        QString caption = QString::fromStdString(name).replace("&", "&&");
        // The first nine get their digit as mnemonic ("&1 " to "&9 "); the tenth reads 10 with 0
        // as its key.
        QAction* item = addAction(number < 10 ? QString("&%1 %2").arg(number).arg(caption)
                                              : QString("1&0 %1").arg(caption));
        ++number;
        // Captures its own copy of the unescaped name, as `names` may be gone by the click.
        connect(item, &QAction::triggered, this, [this, name] { emit chosen(name); });
    }
    addSeparator();
    QAction* clearItem = addAction(tr("&Clear"));
    setHint(clearItem, tr("Clear the list of recent files"));
    clearItem->setEnabled(!names.empty());
    connect(clearItem, &QAction::triggered, this, &RecentMenu::cleared);
}

}  // namespace kelvo::ui
