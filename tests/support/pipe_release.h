#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace kelvo::testing {

// Until it is destroyed, tries from another thread to open the named pipe for writing and
// closes it once that succeeds, so that a reader blocked on opening the pipe wakes and the
// test fails instead of hanging.
class PipeRelease {
  public:
    explicit PipeRelease(std::string path)
        : thread_([this, path = std::move(path)] {
              while (!done_) {
                  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~PipeRelease() {
        done_ = true;
        thread_.join();
    }
    PipeRelease(const PipeRelease&) = delete;
    PipeRelease& operator=(const PipeRelease&) = delete;

  private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace kelvo::testing
