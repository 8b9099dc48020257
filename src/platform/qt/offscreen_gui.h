#pragma once

#include <QGuiApplication>
#include <memory>

namespace kelvo::platform {

// What drawing text into pictures needs where no window is shown: a QGuiApplication on the
// offscreen platform, whatever the environment asks for, so no display is needed. None is
// made while an application object exists already.
class OffscreenGui {
  public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

  private:
    int argc_ = 3;
    char* argv_[4];
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace kelvo::platform
