#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <map>

namespace kelvo::ui {

// The application's own style with the title-bar pictures built once. Every document window
// frame asks for them when it is made, and the style would decode them from its files
// again each time; everything else is the style's own.
class ProgramStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;

  private:
    mutable std::map<StandardPixmap, QIcon> titleBarIcons_;
};

// Puts ProgramStyle over a fresh copy of the application's style; once the application
// object exists, before the first window.
void useProgramStyle();

}  // namespace kelvo::ui
