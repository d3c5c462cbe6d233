#pragma once

#include "Platform/Base/Geometry.h"
#include "Platform/Gui/Widget.h"
