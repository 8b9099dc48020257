#pragma once

#include <cstdint>
#include <span>

#include "memory_file_system.h"

namespace kelvo::fuzz {

inline constexpr const char* kHome = "/home";

// A fresh file system in memory whose home folder holds the data files the build made.
MemoryFileSystem homeWithDataFiles();

// Stops the run when a temporary bitmap is left in the home folder: a refused file or a
// closed document must take its own with it.
void requireNoTempBitmaps(const MemoryFileSystem& files);

}  // namespace kelvo::fuzz
