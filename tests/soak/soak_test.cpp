// A long run of random user actions through the real widgets. KELVO_SOAK_ACTIONS and
// KELVO_SOAK_SEED choose the length and the seed (scripts/soak.sh sets them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "soak_run.h"

namespace kelvo::soak {
namespace {

namespace fs = std::filesystem;

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

TEST(Soak, RandomActionsKeepEveryDocumentWhole) {
    const long actions = fromEnvironment("KELVO_SOAK_ACTIONS", 10000);
    const auto seed = std::uint32_t(fromEnvironment("KELVO_SOAK_SEED", 14));
    std::cout << "soak: " << actions << " actions, seed " << seed << std::endl;
    const fs::path previous = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "kelvo-soak-XXXXXX").string();
    const fs::path home = mkdtemp(pattern.data());
    for (const char* name : {"defpal.dat", "fileform.dat"})
        fs::copy_file(fs::path(KELVO_RUN_DIR) / name, home / name);
    fs::current_path(home);
    std::string broken;
    {
        SoakRun run(seed, home.string());
        broken = run.run(actions);
    }
    fs::current_path(previous);
    fs::remove_all(home);
    EXPECT_EQ(broken, "") << "seed " << seed;
}

}  // namespace
}  // namespace kelvo::soak
