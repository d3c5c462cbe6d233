#include "Platform/Gui/Window.h"
#include "Platform/Room/RoomLow.h"
