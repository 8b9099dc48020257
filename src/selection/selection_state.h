#pragma once

#include "selection/floating_selection.h"

namespace kelvo::selection {

// A floating selection's state: the select tool fills it, the selection's grasp drags it.
// Whether one floats is its undo step's to say.
struct SelectionState {
    bool grasping = false;  // a button went down on the selection image and is still down
    int graspX = 0;         // where it went down, in the selection image's pixels
    int graspY = 0;
    FloatingSelection floating;
};

}  // namespace kelvo::selection
