#include "app/status_panels.h"

#include <QLabel>
#include <QStatusBar>

namespace kelvo::ui {

StatusPanels::StatusPanels(QStatusBar* bar) {
    QFont font("MS Sans Serif");
    font.setPixelSize(12);
    bar->setFont(font);
    bar->setSizeGripEnabled(false);
    constexpr int kWidths[] = {80, 80, 90};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString("StatusPanel%1").arg(i));
        const bool last = i == panels_.size() - 1;
        label->setAlignment(last ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // At least their set widths; a text wider than that in the desktop's font still shows.
        if (!last)
            label->setMinimumWidth(kWidths[i]);
        label->setFrameShape(i == 0 ? QFrame::NoFrame : QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        bar->addWidget(label, last ? 1 : 0);
        panels_[i] = label;
    }
}

void StatusPanels::setText(int panel, const QString& text) {
    panels_[std::size_t(panel)]->setText(text);
}

QString StatusPanels::text(int panel) const {
    return panels_[std::size_t(panel)]->text();
}

}  // namespace kelvo::ui
