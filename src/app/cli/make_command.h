#pragma once

#include "app/cli/program_mode.h"

namespace kelvo::app {

// --make-icon PICTURE OUT.ico [--sizes 16,32,...] [--depths 32,8,4] [--dither] and
// --make-cursor PICTURE OUT.cur --hot-spot X,Y [--sizes 32,48,...]: the images of the
// Windows application icon or the cursor preset, or of the sizes and depths given, made
// from any picture Qt reads or an SVG drawn at each size, written by a save's rules. What was
// written and the file's check go to the output. The exit status is 0 when the check finds
// nothing, 1 when it finds something, 2 when nothing is made (a picture that cannot be read,
// a bad option, a file that cannot be written), the reason on the error output.
ProgramMode makeIconMode();
ProgramMode makeCursorMode();

}  // namespace kelvo::app
