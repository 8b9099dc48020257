#include "selection/floating_selection.h"
