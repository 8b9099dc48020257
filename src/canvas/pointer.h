#pragma once

namespace kelvo::canvas {

// The mouse pointers the editor shows: two standard shapes and its own pictures.
enum class Pointer { Arrow, Cross, Pencil, Eyedropper, Hand };

}  // namespace kelvo::canvas
