/*
 * Runs a private Xvfb server, feeds it input through XTEST and learns from its events when a
 * window is mapped or drawn into. Events are consumed in one place, the connection's read, which
 * records them in shared fields; the waiting methods loop over reading, checking those fields and
 * sleeping until more arrives. Drain before starting a program whose window is awaited, and watch
 * a window before asking for its last drawing.
 */
#include "virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "spawned_program.h"

namespace kelvo::bench {

namespace {

// A program killed by the benchmark leaves its windows gone under our requests.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

// State of one client connection. `mapped` and `metExpected` are reset by the methods that wait on
// them, and `lastDrawn` means something only once `metExpected` is true.
struct VirtualDisplay::Connection {
    Display* display = nullptr;
    Window root = 0;
    int damageEvents = 0;
    Damage damage = 0;
    Window mapped = 0;
    // Drawing read from the server that met what is waited for.
    bool metExpected = false;
    Clock::time_point lastDrawn;
    ScreenRect expected;

    // Reads what the server sent; true if anything.
    bool read() {
        bool any = false;
        // XPending also flushes our requests and does not block, so the loop ends when nothing
        // more has arrived.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            any = true;
            // Extension events have no fixed numbers; the server gives the base at the query in
            // the constructor.
            if (event.type == damageEvents + XDamageNotify) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                // Reports of a previously watched window may still be queued after the switch to a
                // new one.
                if (notify.damage != damage)
                    continue;
                // Taken for every drawing, also outside `expected`, so that any drawing prolongs
                // the wait for quiet. It is the time of reading on our clock, comparable with the
                // callers' start times.
                lastDrawn = Clock::now();
                const XRectangle& a = notify.area;
                // A zero width accepts any drawing. Otherwise the rectangles must share a pixel:
                // with `expected` at x 8 and width 8, an area starting at 16 only touches it and
                // does not count.
                if (expected.width == 0 ||
                    (a.x < expected.x + expected.width && expected.x < a.x + a.width &&
                     a.y < expected.y + expected.height && expected.y < a.y + a.height))
                    metExpected = true;
            } else if (event.type == MapNotify && !event.xmap.override_redirect && !mapped) {
                // The first window since the last reset wins. Override-redirect windows, such as
                // menus and tooltips, are passed over.
                mapped = event.xmap.window;
            }
        }
        return any;
    }

    // Waits for the server, until `until` at the most.
    void wait(Clock::time_point until) const {
        // Call read first: events already in Xlib's queue do not make the socket readable, so poll
        // would sleep on them. It may also wake early, hence the callers' loops.
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(until - Clock::now());
        if (left.count() <= 0)
            return;
        // With 4000 microseconds left the timeout is 5 ms, with 500 it is 1 ms, so it is never
        // zero and the callers do not spin.
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        // poll counts in milliseconds; a shorter wait is rounded up.
        poll(&fd, 1, int(left.count() / 1000) + 1);
    }
};

// Xvfb gets the pipe's write end as fd 3 and writes its display number there, ended by a newline,
// once it accepts clients. Reading that line is thus also the wait for the server to be ready.
VirtualDisplay::VirtualDisplay() : x_(new Connection) {
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe");
    std::vector<std::string> argv{"/usr/bin/Xvfb"};
    if (const char* number = std::getenv("KELVO_BENCH_DISPLAY"))
        argv.push_back(std::string(":") + number);
    for (const char* a : {"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"})
        argv.emplace_back(a);
    server_ = spawnProgram(argv, {}, "/", ready[1]);
    // Our copy of the write end must go, or the read below would never see the end of the pipe if
    // the server exits without answering.
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
    // The handler holds for the whole process; Xlib's default one would exit on the first error.
    XSetErrorHandler(ignoreErrors);
    x_->display = XOpenDisplay(name_.c_str());
    if (!x_->display)
        throw std::runtime_error("cannot reach " + name_);
    int damageErrors = 0, xtest[4];
    if (!XDamageQueryExtension(x_->display, &x_->damageEvents, &damageErrors) ||
        !XTestQueryExtension(x_->display, &xtest[0], &xtest[1], &xtest[2], &xtest[3]))
        throw std::runtime_error(name_ + " lacks Damage or XTEST");
    x_->root = DefaultRootWindow(x_->display);
    // Reports the mapping of the root's direct children, the top-level windows. The sync puts this
    // in force before any program can start.
    XSelectInput(x_->display, x_->root, SubstructureNotifyMask);
    XSync(x_->display, False);
}

VirtualDisplay::~VirtualDisplay() {
    // Closing talks to the server, and Xlib ends the process when the connection is lost, so the
    // server is stopped last.
    if (x_->display)
        XCloseDisplay(x_->display);
    delete x_;
    stopProgram(server_);
}

unsigned long VirtualDisplay::waitForMappedWindow(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // Forgets a window already read, but not events still unread; drain clears those. Returns 0 if
    // nothing is mapped in time.
    x_->mapped = 0;
    for (;;) {
        x_->read();
        if (x_->mapped || Clock::now() >= deadline)
            return x_->mapped;
        x_->wait(deadline);
    }
}

void VirtualDisplay::drain() {
    // The round trip brings in all events the server produced so far, so that reading them leaves
    // nothing stale behind.
    XSync(x_->display, False);
    x_->read();
    x_->mapped = 0;
    x_->metExpected = false;
}

void VirtualDisplay::watchDrawing(unsigned long window) {
    // One window is watched at a time. If it is already gone, the error from this request is
    // ignored by the handler.
    if (x_->damage)
        XDamageDestroy(x_->display, x_->damage);
    // Raw rectangles report each drawing by itself, with no need to subtract the damage between
    // reports.
    x_->damage = XDamageCreate(x_->display, window, XDamageReportRawRectangles);
    XSync(x_->display, False);
    x_->metExpected = false;
}

std::optional<Clock::time_point> VirtualDisplay::lastDrawing(ScreenRect expected,
                                                             std::chrono::microseconds quiet,
                                                             std::chrono::milliseconds patience) {
    // Returns when the last drawing happened, not when quiet was established: with `quiet` at 4 ms
    // and drawings at 2 and 5 ms, it returns at about 9 ms with the time of 5 ms. If drawing goes
    // on to the deadline, the latest so far is returned; if none met `expected`, nothing is.
    const auto deadline = Clock::now() + patience;
    x_->expected = expected;
    x_->metExpected = false;
    for (;;) {
        x_->read();
        const auto now = Clock::now();
        if (x_->metExpected && (now - x_->lastDrawn >= quiet || now >= deadline))
            return x_->lastDrawn;
        if (!x_->metExpected && now >= deadline)
            return std::nullopt;
        // Once met, sleeps only to the end of the quiet span, which each new drawing moves on.
        x_->wait(x_->metExpected ? std::min(x_->lastDrawn + quiet, deadline) : deadline);
    }
}

void VirtualDisplay::movePointer(ScreenPoint at) {
    // Screen -1 is the one the pointer is on. The flush sends the event at once, without a round
    // trip that would add to a timed move.
    XTestFakeMotionEvent(x_->display, -1, at.x, at.y, CurrentTime);
    XFlush(x_->display);
}

void VirtualDisplay::button(int number, bool down) {
    XTestFakeButtonEvent(x_->display, unsigned(number), down, CurrentTime);
    XFlush(x_->display);
}

// Keys go to the window with the focus, so set that first. Control is pressed before the key and
// released after it.
void VirtualDisplay::typeKey(const char* name, bool control) {
    Display* d = x_->display;
    const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(name));
    const KeyCode ctrl = XKeysymToKeycode(d, XStringToKeysym("Control_L"));
    if (control)
        XTestFakeKeyEvent(d, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(d, key, True, CurrentTime);
    XTestFakeKeyEvent(d, key, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(d, ctrl, False, CurrentTime);
    XFlush(d);
}

void VirtualDisplay::raise(unsigned long window) {
    XRaiseWindow(x_->display, window);
    XSync(x_->display, False);
}

void VirtualDisplay::focus(unsigned long window) {
    XSetInputFocus(x_->display, window, RevertToPointerRoot, CurrentTime);
    XSync(x_->display, False);
}

ScreenRect VirtualDisplay::geometry(unsigned long window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_->display, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, so the window's origin is translated
    // to the root's coordinates.
    XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::optional<ScreenPoint> VirtualDisplay::findColour(unsigned long window, std::uint32_t rgb) {
    const ScreenRect place = geometry(window);
    XImage* image = XGetImage(x_->display, window, 0, 0, unsigned(place.width),
                              unsigned(place.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    // The mask drops bits above the 24 of colour, leaving 0xRRGGBB to compare.
    const auto is = [&](int x, int y) { return (XGetPixel(image, x, y) & 0xFFFFFF) == rgb; };
    std::optional<ScreenPoint> found;
    // Scans row by row for a 2x2 block of the colour, so a lone pixel or a thin line does not
    // match. The bounds keep the block inside the image; `break` leaves only the inner loop,
    // `!found` the outer.
    for (int y = 0; y + 1 < place.height && !found; ++y)
        for (int x = 0; x + 1 < place.width; ++x)
            if (is(x, y) && is(x + 1, y) && is(x, y + 1) && is(x + 1, y + 1)) {
                found = ScreenPoint{place.x + x, place.y + y};
                break;
            }
    XDestroyImage(image);
    return found;
}

}  // namespace kelvo::bench
