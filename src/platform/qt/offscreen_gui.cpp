/*
 * Starts a QGuiApplication that needs no display, unless the process already has an application.
 */
#include "platform/qt/offscreen_gui.h"

namespace kelvo::platform {

namespace {

// Writable and static, as Qt takes a char** and uses it while the application lives.
char kProgram[] = "KelvoEdit";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

}  // namespace

OffscreenGui::OffscreenGui() : argv_{kProgram, kPlatformOption, kOffscreen, nullptr} {
    if (QCoreApplication::instance() == nullptr)
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

OffscreenGui::~OffscreenGui() = default;

}  // namespace kelvo::platform
