#include "raster/rasterise.h"
