#include "app/program_style.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace kelvo::ui {

namespace {

// None of these depends on the window asking or on its options.
bool isTitleBarPicture(QStyle::StandardPixmap icon) {
    switch (icon) {
        case QStyle::SP_TitleBarMenuButton:
        case QStyle::SP_TitleBarMinButton:
        case QStyle::SP_TitleBarMaxButton:
        case QStyle::SP_TitleBarCloseButton:
        case QStyle::SP_TitleBarNormalButton:
        case QStyle::SP_TitleBarShadeButton:
        case QStyle::SP_TitleBarUnshadeButton:
        case QStyle::SP_TitleBarContextHelpButton:
            return true;
        default:
            return false;
    }
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (!isTitleBarPicture(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    // The picture alone is the key, so whichever window asks first builds the entry that later
    // ones share.
    auto found = titleBarIcons_.find(icon);
    if (found == titleBarIcons_.end())
        found = titleBarIcons_.emplace(icon, QProxyStyle::standardIcon(icon, option, widget)).first;
    return found->second;
}

void useProgramStyle() {
    if (dynamic_cast<ProgramStyle*>(QApplication::style()))
        return;
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new ProgramStyle(base));
    // Each activation of a document window measures every window's caption for its title
    // bar; a caption that needs no shaping (Latin letters, digits) is measured without it.
    // Set after the style, which sets the title bar's font anew.
    QFont titles = QApplication::font("QMdiSubWindowTitleBar");
    titles.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(titles, "QMdiSubWindowTitleBar");
}

}  // namespace kelvo::ui
