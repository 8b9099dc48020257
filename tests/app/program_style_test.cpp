#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <memory>

#include "app/program_style.h"

namespace kelvo::ui {
namespace {

// The pictures a document window's frame shows and offers in its menu, asked for twice as
// every new window does, look as the plain style draws them; so does any other picture.
TEST(ProgramStyle, DrawsEveryPictureAsTheStyleItStandsFor) {
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    ProgramStyle program(QStyleFactory::create(name));
    QStyle& style = program;
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_TitleBarShadeButton, QStyle::SP_TitleBarUnshadeButton,
          QStyle::SP_TitleBarContextHelpButton, QStyle::SP_MessageBoxWarning,
          QStyle::SP_ArrowBack}) {
        const QImage expected = plain->standardIcon(picture).pixmap(16).toImage();
        for (int ask = 0; ask < 2; ++ask)
            EXPECT_EQ(style.standardIcon(picture).pixmap(16).toImage(), expected)
                << "picture " << int(picture) << ", asked " << ask + 1 << " times";
    }
}

}  // namespace
}  // namespace kelvo::ui
