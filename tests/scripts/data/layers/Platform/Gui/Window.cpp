#include "Platform/Gui/Window.h"
#include "Platform/Base/Geometry.h"
