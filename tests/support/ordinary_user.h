#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace kelvo::testing {

// The account a root test run acts as to meet the permission bits an ordinary user meets.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// What `action` returns, done with an ordinary user's rights: directly when the tests do not
// run as root, else in a child process that has become kNobodyUser, with no other groups.
inline std::string asOrdinaryUser(const std::function<std::string()>& action) {
    if (!runningAsRoot())
        return action();
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child process";
    if (child == 0) {
        ::close(channel[0]);
        std::string result = "could not become an ordinary user";
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 &&
            ::setuid(kNobodyUser) == 0) {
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
