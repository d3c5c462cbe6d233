#include "Platform/Base/Geometry.h"
