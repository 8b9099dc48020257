#pragma once

#include <gtest/gtest.h>

#include <filesystem>

// Files made by other programs lie beside the checkout, not in it; a checkout without them
// skips the tests that read them.
#define KELVO_REQUIRE_REAL_WORLD_FILES()                    \
    if (!std::filesystem::is_directory(KELVO_FIXTURES_DIR)) \
    GTEST_SKIP() << "no files made by other programs at " << KELVO_FIXTURES_DIR
