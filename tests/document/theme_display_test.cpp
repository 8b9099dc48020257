// An exported theme as a real X client shows it: xsetroot sets the root window's pointer by
// name from the theme, and the X server's own copy of the pointer is read back with XFixes.
#include <gtest/gtest.h>
// Xlib's macros (None, Bool) would break GoogleTest's headers if they came first.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "document/cursor_theme.h"
#include "temp_home.h"
#include "xcursor_test_support.h"

namespace kelvo::document {
namespace {

using test_support::patternedImage;
using test_support::premultipliedArgb;

// Runs a program and waits for it; `fd` (if not -1) stays open in it as file descriptor 3.
pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& env, int fd) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (fd >= 0 && ::dup2(fd, 3) < 0)
        ::_exit(126);
    for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An X server of the test's own on a display no one else uses.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        // Without -noreset the server would start afresh, root pointer and all, each time its
        // last client leaves.
        server_ = start({"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten",
                         "tcp", "-noreset"},
                        {}, ready[1]);
        ::close(ready[1]);
        char c = 0;
        std::string number;
        while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        if (!number.empty())
            name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            waitFor(server_);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }

  private:
    pid_t server_ = -1;
    std::string name_;
};

struct DisplayClose {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

TEST(ThemeOnDisplay, XsetrootShowsTheThemesPointerAtTheSizeAsked) {
    test_support::TempHome home;
    platform::PosixFileSystem files;
    CursorTheme theme{"Shown", {}};
    for (const CursorRole role : {CursorRole::Arrow, CursorRole::Busy, CursorRole::Text})
        theme.cursors.push_back(
            {role,
             {patternedImage(32, 3 + int(role), 2), patternedImage(48, 5 + int(role), 3),
              patternedImage(64, 6 + int(role), 4)},
             {1},
             roleInfo(role).fileName});
    exportCursorTheme(files, home.path(), theme);

    VirtualDisplay server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    for (const auto& [name, role] :
         {std::pair{"left_ptr", CursorRole::Arrow}, std::pair{"watch", CursorRole::Busy},
          std::pair{"xterm", CursorRole::Text}}) {
        for (const auto& [asked, index] : {std::pair{32, 0}, std::pair{48, 1}, std::pair{64, 2}}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(asked));
            const pid_t client =
                start({"xsetroot", "-cursor_name", name},
                      {"DISPLAY=" + server.name(), "XCURSOR_PATH=" + home.path(),
                       "XCURSOR_THEME=Shown", "XCURSOR_SIZE=" + std::to_string(asked)},
                      -1);
            ASSERT_EQ(waitFor(client), 0);
            // A connection of its own each time: one open across the fork loses its replies.
            const std::unique_ptr<Display, DisplayClose> display(
                XOpenDisplay(server.name().c_str()));
            ASSERT_TRUE(display);
            int major = 6;
            int minor = 0;
            ASSERT_TRUE(XFixesQueryVersion(display.get(), &major, &minor));
            XFixesCursorImage* shown = XFixesGetCursorImage(display.get());
            ASSERT_NE(shown, nullptr);
            const auto cursor =
                std::find_if(theme.cursors.begin(), theme.cursors.end(),
                             [wanted = role](const ThemeCursor& c) { return c.role == wanted; });
            const CursorImage& expected = cursor->images[std::size_t(index)];
            EXPECT_EQ(shown->width, expected.width());
            EXPECT_EQ(shown->height, expected.height());
            EXPECT_EQ(shown->xhot, expected.hotSpotX);
            EXPECT_EQ(shown->yhot, expected.hotSpotY);
            int wrong = 0;
            for (int p = 0; p < expected.width() * expected.height(); ++p)
                wrong += std::uint32_t(shown->pixels[p]) !=
                         premultipliedArgb(expected.picture.pixels[std::size_t(p)]);
            EXPECT_EQ(wrong, 0);
            XFree(shown);
        }
    }
}

}  // namespace
}  // namespace kelvo::document
