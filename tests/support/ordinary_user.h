#pragma once

#include <grp.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "in_child_process.h"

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
    const auto enter = [] {
        return ::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 &&
               ::setuid(kNobodyUser) == 0;
    };
    return inChildProcess(enter, action, "could not become an ordinary user");
}

// The bytes of an access list (the "system.posix_acl_access" attribute) that lets `user`
// read and write besides the owner, with the mode's group and others.
inline std::vector<std::uint8_t> accessListGranting(std::uint32_t user) {
    std::vector<std::uint8_t> bytes{2, 0, 0, 0};
    const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        for (int i = 0; i < 2; ++i) bytes.push_back(std::uint8_t(tag >> (8 * i)));
        for (int i = 0; i < 2; ++i) bytes.push_back(std::uint8_t(perm >> (8 * i)));
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(id >> (8 * i)));
    };
    constexpr std::uint32_t kNoId = 0xffffffff;
    entry(0x01, 6, kNoId);  // owner
    entry(0x02, 6, user);
    entry(0x04, 4, kNoId);  // owning group
    entry(0x10, 6, kNoId);  // mask
    entry(0x20, 4, kNoId);  // others
    return bytes;
}

}  // namespace kelvo::testing
