#include "raster/bitmap.h"
