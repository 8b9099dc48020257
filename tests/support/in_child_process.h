#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace kelvo::testing {

// What `action` returns in a forked child once `enter` has changed what the child may do,
// so the test process keeps its own rights; `refused` when `enter` fails.
inline std::string inChildProcess(const std::function<bool()>& enter,
                                  const std::function<std::string()>& action,
                                  const std::string& refused) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child process";
    if (child == 0) {
        ::close(channel[0]);
        std::string result = refused;
        if (enter()) {
            try {
                result = action();
            } catch (const std::exception& e) {
                result = std::string("threw: ") + e.what();
            }
        }
        const bool sent = ::write(channel[1], result.data(), result.size()) ==
                          static_cast<ssize_t>(result.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

}  // namespace kelvo::testing
