/*
 * Finds a file that belongs to the program by its place relative to the running executable,
 * whatever the current directory is.
 */
#include "app/cli/own_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace kelvo::app {

bool findOwnFile(const char* inBuild, const char* installed, int mode, char* path,
                 std::size_t size) {
    char folder[4096];
    // readlink adds no terminating zero, so one byte is kept free for it.
    const ssize_t n = ::readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (n <= 0)
        return false;
    folder[n] = '\0';
    char* slash = std::strrchr(folder, '/');
    if (slash == nullptr)
        return false;
    *slash = '\0';
    for (const char* candidate : {inBuild, installed}) {
        const int written = std::snprintf(path, size, "%s/%s", folder, candidate);
        // snprintf returns the full length wanted, so a path that did not fit is passed over.
        if (written > 0 && std::size_t(written) < size && ::access(path, mode) == 0)
            return true;
    }
    return false;
}

}  // namespace kelvo::app
