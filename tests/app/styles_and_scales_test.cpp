/*
 * Checks that the tool bar, the glyphs and the editing view stay whole and sharp under different
 * widget styles, palettes and screen scales. The style tests change the style of the whole
 * application, which the fixture puts back afterwards. The glyph tests compare sets of colours,
 * because a blended pixel shows up as a colour the picture does not have. The cell arithmetic is
 * first checked alone, pixel by pixel, and then on the rendered view, whose black lines have to
 * fall on the edges the arithmetic gives.
 */
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <set>

#include "app/tool_bar.h"
#include "canvas/ui/view_widget.h"
#include "colours/ui/back_color_combo.h"
#include "frame_fixture.h"
#include "widgets/cell_grid.h"
#include "widgets/glyph_icon.h"
#include "widgets/pictures.h"

namespace kelvo::testing {
namespace {

// Restores the application's style after each test, so a test may call setStyle() freely.
class StylesTest : public FrameTest {
  protected:
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(defaultStyle_)); }
    // Read when the fixture is built, before a test body can change the style. The name is kept
    // and not the style object, because QApplication owns its style and deletes it when another is
    // set.
    const QString defaultStyle_ = QApplication::style()->name();
};

// The styles people run the editor under, as far as this machine has them.
std::vector<QString> availableStyles() {
    std::vector<QString> found;
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
        if (QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            found.emplace_back(style);
    return found;
}

TEST_F(StylesTest, EveryToolBarButtonShowsWholeInEveryStyle) {
    start();
    newDocument(1, 2, home("a.cur"));
    // With no style found the loop would check nothing and still pass.
    ASSERT_FALSE(availableStyles().empty());
    for (const QString& style : availableStyles()) {
        SCOPED_TRACE(style.toStdString());
        QApplication::setStyle(QStyleFactory::create(style));
        settle();
        ui::ToolBar& bar = frame->toolBar();
        for (QWidget* control : bar.findChildren<QWidget*>()) {
            // The bar's other child widgets are not controls and are left out of the size checks.
            if (!qobject_cast<QToolButton*>(control) && !qobject_cast<QComboBox*>(control) &&
                !qobject_cast<QLabel*>(control))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(bar.contentsRect().contains(control->geometry()));
            if (auto* button = qobject_cast<QToolButton*>(control)) {
                // The frame takes its width on both sides of the icon: an 18-pixel icon in a
                // 2-pixel frame needs a button at least 22 wide.
                const int edge =
                    button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
                EXPECT_GE(button->width(), button->iconSize().width() + 2 * edge);
                EXPECT_GE(button->height(), button->sizeHint().height());
            } else {
                EXPECT_GE(control->height(), control->minimumSizeHint().height());
            }
        }
    }
}

// The default style at 1x keeps the bar's own sizes.
TEST_F(StylesTest, TheToolBarKeepsItsSizesInTheFusionStyle) {
    // Set before start(), so the bar is built under Fusion and not switched to it later.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    start();
    EXPECT_EQ(frame->toolBar().height(), 33);
    for (const char* name : {"BNew", "BSave", "B0", "B4", "B6"})
        EXPECT_EQ(button(name)->size(), QSize(25, 25)) << name;
    // A button holding an action draws the arrow of a menu.
    for (const char* name : {"B0", "B1", "B2", "B3", "B5", "B6"})
        EXPECT_TRUE(button(name)->actions().isEmpty()) << name;
}

// Collects the colours that can be seen. Converting to ARGB32 first makes pixels of different
// image formats comparable, and fully transparent pixels are skipped because their colour never
// shows.
std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                colours.insert(argb.pixel(x, y));
    return colours;
}

// Scaled, a glyph repeats its pixels and blends none: it shows its own colours alone.
TEST(Glyphs, AreDrawnAtEachScaleWithTheirOwnColoursAlone) {
    for (const char* name : {"text", "line", "pencil", "save"}) {
        const std::set<QRgb> own = coloursOf(ui::picture(name).toImage());
        const QIcon icon = ui::glyphIcon(name, Qt::white);
        for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(::testing::Message() << name << " at " << ratio);
            const QPixmap drawn = icon.pixmap(QSize(18, 18), ratio);
            // The pixmap is measured in device pixels: 18 at 1.25 is 22.5, rounded to 23, and 18
            // at 1.5 is 27.
            EXPECT_EQ(drawn.width(), qRound(18 * ratio));
            const std::set<QRgb> shown = coloursOf(drawn.toImage());
            // std::includes needs sorted ranges, which std::set gives. Smooth scaling would add
            // in-between colours and fail here.
            EXPECT_TRUE(std::includes(own.begin(), own.end(), shown.begin(), shown.end()));
        }
    }
}

TEST(Glyphs, TakeTheirLightVariantOnADarkBackground) {
    const QColor dark(0x30, 0x30, 0x30);
    EXPECT_TRUE(ui::isDarkBackground(dark));
    EXPECT_FALSE(ui::isDarkBackground(QColor(0xEF, 0xEF, 0xEF)));
    // The colour passed to glyphIcon() is the background the glyph will stand on, so white asks
    // for the dark glyph and the dark grey for the light one.
    const std::set<QRgb> onLight = coloursOf(ui::glyphIcon("text", Qt::white).pixmap(18).toImage());
    const std::set<QRgb> onDark = coloursOf(ui::glyphIcon("text", dark).pixmap(18).toImage());
    EXPECT_EQ(onLight, std::set<QRgb>{qRgb(0, 0, 0)});
    EXPECT_EQ(onDark, std::set<QRgb>{qRgb(255, 255, 255)});
}

TEST_F(StylesTest, TheToolBarShowsLightGlyphsOnADarkPalette) {
    start();
    QPalette dark = frame->toolBar().palette();
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    frame->toolBar().setPalette(dark);
    // Read straight after setPalette(), so the bar has to change its icons while handling the
    // palette change.
    const QImage shown = button("B1")->icon().pixmap(18).toImage();
    EXPECT_EQ(coloursOf(shown), std::set<QRgb>{qRgb(255, 255, 255)});
}

// A device pixel either side, the view's pixel a click at the device pixel hits.
TEST(CellGrid, GivesEveryCellTheSameWholeDevicePixelsAtEachScale) {
    for (const int zoom : {10, 8}) {
        for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " at " << ratio);
            const ui::CellGrid grid(zoom, ratio);
            const int cell = grid.cellPixels();
            // All 48 cells must fit in the scaled view. At zoom 10 and ratio 1.25 that is 600
            // device pixels, so a cell may have at most 12. The tiny addend keeps a product just
            // short of a whole number from being cut to the one below.
            EXPECT_LE(cell * 48, int(48 * zoom * ratio + 1e-9));
            // Goes two cells past either end of a 48-cell row, so negative positions are covered
            // too.
            for (int c = -2; c < 50; ++c) {
                EXPECT_EQ(grid.deviceOf(c * zoom), c * cell);
                for (int d = c * cell; d < (c + 1) * cell; ++d) {
                    const int v = grid.viewPixelAt(d);
                    // Integer division cuts toward zero, so negative pixels need their own
                    // rounding down: at zoom 10, v = -1 gives -(10 / 10) = -1 and v = -11 gives
                    // -(20 / 10) = -2.
                    ASSERT_EQ(v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom), c) << d;
                    // Together these two say that v is the last view pixel starting at or before
                    // d.
                    ASSERT_LE(grid.deviceOf(v), d);
                    ASSERT_GT(grid.deviceOf(v + 1), d);
                }
            }
        }
    }
}

// The parameter is the second argument of newDocument(), which decides the zoom and image size
// read back below.
class ViewScaleTest : public FrameTest, public ::testing::WithParamInterface<int> {};

// Rendered for a scaled screen, the grid's lines stand a whole cell of device pixels apart
// and are as wide as each other; the strip past the last cell shows the window.
TEST_P(ViewScaleTest, TheViewsCellEdgesFallOnWholeDevicePixels) {
    start();
    ui::TChildForm* doc = newDocument(0, GetParam(), home("v.ico"));
    ui::ViewWidget* view = doc->viewWidget();
    const int zoom = doc->document().format.zoom, cells = doc->document().format.imageSize;
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(::testing::Message() << ratio);
        const ui::CellGrid grid(zoom, ratio);
        const int cell = ratio == 1.0 ? zoom : grid.cellPixels();
        // Lines grow only with the whole part of the ratio: 1 pixel at 1.75, 2 pixels at 2.0.
        const int line = std::max(1, int(ratio));
        // Rounded up, so a fractional last device pixel is still part of the picture.
        QImage shown(
            QSize(int(std::ceil(view->width() * ratio)), int(std::ceil(view->height() * ratio))),
            QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        // Magenta is not black, so a grid line the view failed to paint is noticed.
        shown.fill(Qt::magenta);
        view->render(&shown);
        const int y = cell / 2 + line;  // inside the first row of cells, below its line
        // The comparison works both ways: a line pixel must be black and a cell pixel must not be.
        // With 12-pixel cells and 1-pixel lines, black is expected at x = 0, 12, 24 and so on.
        for (int x = 0; x < cells * cell; ++x)
            ASSERT_EQ(shown.pixel(x, y) == qRgb(0, 0, 0), x % cell < line) << "x " << x;
        for (int x = cells * cell; x < shown.width(); ++x)
            ASSERT_NE(shown.pixel(x, y), qRgb(0, 0, 0)) << "past the cells, x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFormat, ViewScaleTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace kelvo::testing
