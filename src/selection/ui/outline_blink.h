#pragma once

#include <QObject>
#include <QTimer>

#include "raster/colour.h"

namespace kelvo::ui {

// The timer that blinks a floating selection's outline between light grey and grey. One
// serves every document window: each tick goes to the active one.
class OutlineBlink : public QObject {
    Q_OBJECT
  public:
    explicit OutlineBlink(QObject* parent = nullptr);

    // Starts the timer unless it runs; a running blink keeps its rhythm.
    void start();
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }
    // The colour of the last tick, 0 before the first.
    raster::Colour colour() const { return colour_; }
    // One tick, as the timer gives it.
    void tick();

  signals:
    void ticked(raster::Colour colour);

  private:
    QTimer timer_;
    raster::Colour colour_ = 0;
};

}  // namespace kelvo::ui
