#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#include <functional>
#include <string>

#include "in_child_process.h"

namespace kelvo::testing {

// What a child process gets from `action` while every fsync and fdatasync it makes fails
// with `errnoValue`, as a disk that went away or a full server makes them fail; "no
// filter" where the system takes no system-call filters.
inline std::string withFailingSync(int errnoValue, const std::function<std::string()>& action) {
    const auto enter = [errnoValue] {
        const auto fails = SECCOMP_RET_ERRNO | (unsigned(errnoValue) & SECCOMP_RET_DATA);
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 1, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, fails),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
    };
    return inChildProcess(enter, action, "no filter");
}

}  // namespace kelvo::testing
