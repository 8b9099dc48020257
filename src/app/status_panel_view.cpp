#include "app/status_panel_view.h"

#include "widgets/accessible_roles.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace kelvo::ui {

StatusPanelView::StatusPanelView(const QString& purpose, Qt::Alignment alignment,
                                 QFrame::Shape shape, QWidget* parent)
    : QFrame(parent), purpose_(purpose), alignment_(alignment) {
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(purpose);
    setFrameShape(shape);
    setFrameShadow(QFrame::Sunken);
    // It paints every pixel it owns, so the bar beneath is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusPanelView::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    update(contentsRect());
    setAccessibleName(text.isEmpty() ? purpose_ : purpose_ + ": " + text);
}

int StatusPanelView::panelHeight() const {
    // As a framed label of one line is, so that the panels line up whatever their frame.
    return fontMetrics().height() + 2 * std::max(frameWidth(), 1) + 2;
}

QSize StatusPanelView::sizeHint() const {
    return {2 * frameWidth(), panelHeight()};
}

void StatusPanelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    const QRect inside = contentsRect();
    if (!inside.contains(event->rect()))
        drawFrame(&painter);
    // A framed label indents text set against an edge by half an "x"; so does the panel.
    const int indent = frameWidth() > 0 && !(alignment_ & Qt::AlignHCenter)
                           ? fontMetrics().horizontalAdvance('x') / 2
                           : 0;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inside.adjusted(indent, 0, -indent, 0), int(alignment_) | Qt::TextSingleLine,
                     text_);
}

}  // namespace kelvo::ui
