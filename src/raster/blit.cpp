#include "raster/blit.h"
