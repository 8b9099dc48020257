#pragma once

// A bare Qt widget the size of the editor's view that repaints, for each move of the mouse
// with a button held, what the editor must repaint at least: the cell entered ("pencil"), the
// box of a line from the press ("line"), or the whole view ("drag"). Its picture shows the
// colour given with a black grid, as the editor's view of an icon of that colour does.

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QWidget>

namespace kelvo::bench {

class BareView : public QWidget {
  public:
    BareView(QString mode, int size, int zoom, QRgb colour, QWidget* parent)
        : QWidget(parent),
          mode_(std::move(mode)),
          zoom_(zoom),
          picture_(size, size, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(size, size);
        picture_.fill(colour);
        QPainter grid(&picture_);
        for (int i = 0; i < size; i += zoom) {
            grid.fillRect(i, 0, 1, size - 1, Qt::black);
            grid.fillRect(0, i, size - 1, 1, Qt::black);
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), picture_, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        press_ = event->position().toPoint();
        band_ = {};
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() == Qt::NoButton)
            return;
        const QPoint at = event->position().toPoint();
        if (mode_ == "pencil") {
            const QRect cell(at.x() / zoom_ * zoom_, at.y() / zoom_ * zoom_, zoom_, zoom_);
            picture_.setPixel(cell.center(), event->buttons() & Qt::LeftButton ? 0 : 0xFFFFFF);
            update(cell);
        } else if (mode_ == "line") {
            const QRect band =
                QRect(press_, at).normalized().adjusted(-zoom_, -zoom_, zoom_, zoom_);
            update(band | band_);
            band_ = band;
        } else {
            update();
        }
    }

  private:
    QString mode_;
    int zoom_;
    QImage picture_;
    QPoint press_;
    QRect band_;
};

}  // namespace kelvo::bench
