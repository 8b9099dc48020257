#pragma once

// A display server of our own for the benchmarks that time what reaches the screen: Xvfb,
// real input through XTEST, and the Damage reports of what a program draws into a window.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvo::bench {

using Clock = std::chrono::steady_clock;

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct ScreenPoint {
    int x = 0, y = 0;
};

class VirtualDisplay {
  public:
    // Xvfb on display $KELVO_BENCH_DISPLAY (a number) when set, else on the first free one.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

    // The next top-level window that a program maps, 0 if none within `patience`.
    unsigned long waitForMappedWindow(std::chrono::milliseconds patience);
    // Forgets what happened so far: windows mapped, drawing reported.
    void drain();

    // From now on, drawing into `window` is reported (and no longer into another).
    void watchDrawing(unsigned long window);
    // Waits until something is drawn into the watched window that meets `expected` (window
    // pixels; any drawing when it is empty), then until `quiet` passes without drawing:
    // the time of the last drawing, none if nothing met `expected` within `patience`.
    std::optional<Clock::time_point> lastDrawing(ScreenRect expected,
                                                 std::chrono::microseconds quiet,
                                                 std::chrono::milliseconds patience);

    // Real input, as a mouse and a keyboard make it.
    void movePointer(ScreenPoint at);
    void button(int number, bool down);
    // A key by its X name ("a", "l"), with Control held when `control`.
    void typeKey(const char* name, bool control = false);

    void raise(unsigned long window);
    void focus(unsigned long window);
    // The window's place on the screen.
    ScreenRect geometry(unsigned long window);
    // The top left pixel of the first square of 2x2 pixels of `rgb` (0xRRGGBB) in the window,
    // row by row from the top, in screen pixels.
    std::optional<ScreenPoint> findColour(unsigned long window, std::uint32_t rgb);

  private:
    struct Connection;
    int server_ = 0;
    std::string name_;
    Connection* x_ = nullptr;
};

}  // namespace kelvo::bench
