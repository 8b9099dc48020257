// Start-up to the frame shown: the editor started with no file until the display server maps
// its frame, beside a bare Qt main window with a menu bar started the same way, alternately
// on one virtual display of our own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "side_by_side.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStarts = 11;
constexpr auto kPatience = std::chrono::seconds(20);

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const fs::path& folder, int keepFd = -1) {
    std::vector<char*> args, vars;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& v : env) vars.push_back(const_cast<char*>(v.c_str()));
    vars.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // Qt's chatter about the display would only garble the report.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (keepFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A display server of our own, and a connection that hears every window mapped on it.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("no pipe");
        server_ = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        {}, "/", ready[1]);
        close(ready[1]);
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start");
        name_ = ":" + number;
        connection_ = xcb_connect(name_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot reach " + name_);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~VirtualDisplay() {
        xcb_disconnect(connection_);
        stop(server_);
    }

    const std::string& name() const { return name_; }

    // Waits until a top-level window is mapped; false if none is within the patience.
    bool waitForMappedWindow() {
        const auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped =
                    (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, 100);
        }
        return false;
    }

    // Forgets the unmapping and destruction of the last program's windows.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    }

  private:
    pid_t server_ = 0;
    std::string name_;
    xcb_connection_t* connection_ = nullptr;
};

// A fresh folder with the data files for every start, as a killed editor leaves its
// temporary folder's guard behind.
class Scratch {
  public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        root_ = pattern;
        fs::create_directory(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
    }
    ~Scratch() { fs::remove_all(root_); }

    fs::path freshFolder() {
        const fs::path folder = root_ / ("start" + std::to_string(next_++));
        fs::create_directory(folder);
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, folder / name);
        return folder;
    }

    std::vector<std::string> environment(const std::string& display) const {
        return {"DISPLAY=" + display,
                "QT_QPA_PLATFORM=xcb",
                "HOME=" + root_.string(),
                "XDG_CONFIG_HOME=" + (root_ / "config").string(),
                "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(),
                "PATH=/usr/bin:/bin"};
    }

  private:
    fs::path root_;
    int next_ = 0;
};

// Seconds from starting `program` to its frame mapped.
double secondsToFrame(VirtualDisplay& display, Scratch& scratch, const std::string& program) {
    const fs::path folder = scratch.freshFolder();
    display.drain();
    const auto start = Clock::now();
    const pid_t pid = spawn({program}, scratch.environment(display.name()), folder);
    const bool shown = display.waitForMappedWindow();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop(pid);
    if (!shown)
        throw std::runtime_error(program + " showed no window");
    return seconds;
}

void StartUpToTheFrameShown(benchmark::State& state) {
    VirtualDisplay display;
    Scratch scratch;
    // The first start of each warms the disk cache for both.
    secondsToFrame(display, scratch, KELVO_EDIT_PROGRAM);
    secondsToFrame(display, scratch, KELVO_BARE_FRAME_PROGRAM);
    kelvo::bench::sideBySide(
        state, [&] { secondsToFrame(display, scratch, KELVO_EDIT_PROGRAM); },
        [&] { secondsToFrame(display, scratch, KELVO_BARE_FRAME_PROGRAM); });
}
BENCHMARK(StartUpToTheFrameShown)
    ->UseManualTime()
    ->Iterations(kStarts)
    ->Unit(benchmark::kMillisecond);

}  // namespace
