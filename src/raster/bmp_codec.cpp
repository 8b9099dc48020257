#include "raster/bmp_codec.h"
