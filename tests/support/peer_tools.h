#pragma once

// Runs the image tools the tests compare with (icoutils, ImageMagick, Pillow, GIMP) in a
// folder of the test's own.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvo::test_support {

inline std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Everything the command writes to its output and error output, run in `folder`.
inline std::string runIn(const std::string& folder, const std::string& command) {
    const std::string line = "cd " + shellQuoted(folder) + " && " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr)
        return "cannot run " + command;
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
    return output;
}

// Debian's Python, which has Pillow; another on the PATH may not.
inline constexpr const char* kPython = "/usr/bin/python3";

inline bool havePeerTools() {
    return std::system(
               "command -v icotool >/dev/null && command -v convert >/dev/null && "
               "/usr/bin/python3 -c 'import PIL' 2>/dev/null") == 0;
}

// The set-up installs the tools; only a machine set up by hand may lack them.
#define KELVO_REQUIRE_PEER_TOOLS()                                     \
    if (!::kelvo::test_support::havePeerTools() && std::getenv("CI"))  \
        FAIL() << "icoutils, imagemagick and python3-pil are missing"; \
    if (!::kelvo::test_support::havePeerTools())                       \
    GTEST_SKIP() << "needs icoutils, imagemagick and python3-pil"

}  // namespace kelvo::test_support
