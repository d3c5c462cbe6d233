#include "Platform/Room/RoomLow.h"
