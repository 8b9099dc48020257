#include "app/status_panels.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/status_panel_view.h"
#include "document/detail.h"

namespace kelvo::ui {

namespace {

// The widest digit in the panel's font stands for every digit of a coordinate.
QChar widestDigit(const QFontMetrics& metrics) {
    QChar widest = '0';
    for (char c = '1'; c <= '9'; ++c) {
        if (metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(widest))
            widest = QChar(c);
    }
    return widest;
}

// The longest texts each panel can hold: the formats, a cell or a selection's place, a hot spot.
QStringList longestTexts(std::size_t panel, QChar digit) {
    const QString n = QString(2, digit);
    switch (panel) {
        case 0: {
            QStringList labels;
            for (int detail = 0; detail < 3; ++detail)
                labels << QString::fromStdString(document::formatLabel(detail));
            return labels;
        }
        case 1:
            return {QString("X = %1 Y = %1").arg(n), QString("[X = -%1 Y = -%1]").arg(n)};
        default:
            return {QCoreApplication::translate("DocumentDisplay", "Hot spot (%1, %2)").arg(n, n)};
    }
}

int fixedWidth(const StatusPanelView& view, std::size_t panel, int setWidth) {
    const QFontMetrics metrics = view.fontMetrics();
    int widest = 0;
    for (const QString& text : longestTexts(panel, widestDigit(metrics)))
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return std::max(setWidth, widest + 2 * view.frameWidth() + 4);
}

}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar) {
    QFont font("MS Sans Serif");
    font.setPixelSize(12);
    // The cell panel's text changes at every move over the view; its letters and digits
    // need no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    bar->setFont(font);
    bar->setSizeGripEnabled(false);
    constexpr int kWidths[] = {80, 80, 90};
    const std::array<std::pair<QString, QString>, 4> kPurposes{{
        {QCoreApplication::translate("StatusPanels", "Format"),
         QCoreApplication::translate("StatusPanels", "The image's size and colors")},
        {QCoreApplication::translate("StatusPanels", "Pointer"),
         QCoreApplication::translate(
             "StatusPanels", "The cell under the pointer, or where the floating selection lies")},
        {QCoreApplication::translate("StatusPanels", "Cursor"),
         QCoreApplication::translate("StatusPanels", "The cursor's hot spot")},
        {QCoreApplication::translate("StatusPanels", "Hint"),
         QCoreApplication::translate("StatusPanels", "What the control under the pointer does")},
    }};
    bar->setAccessibleName(QCoreApplication::translate("StatusPanels", "Status bar"));
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const bool last = i == panels_.size() - 1;
        auto* panel = new StatusPanelView(kPurposes[i].first,
                                          last ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter,
                                          i == 0 ? QFrame::NoFrame : QFrame::Panel, bar);
        panel->setAccessibleDescription(kPurposes[i].second);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        // Fixed, so that the panels never move as their texts change; wider than set only
        // where the desktop's font needs it. The hint panel takes the rest of the bar.
        if (i < std::size(kWidths)) {
            panel->setFixedSize(fixedWidth(*panel, i, kWidths[i]), panel->panelHeight());
        } else {
            panel->setFixedHeight(panel->panelHeight());
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        }
        bar->addWidget(panel, last ? 1 : 0);
        panels_[i] = panel;
    }
}

void StatusPanels::setText(StatusPanel panel, const QString& text) {
    panels_[std::size_t(panel)]->setText(text);
}

QString StatusPanels::text(StatusPanel panel) const {
    return panels_[std::size_t(panel)]->text();
}

void StatusPanels::clearDocumentPanels() {
    for (const StatusPanel panel : {StatusPanel::Format, StatusPanel::Cell, StatusPanel::HotSpot})
        setText(panel, {});
}

}  // namespace kelvo::ui
