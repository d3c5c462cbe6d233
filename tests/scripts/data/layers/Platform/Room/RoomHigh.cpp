#include "Platform/Room/RoomLow.h"
#include "Platform/Gui/Window.h"
