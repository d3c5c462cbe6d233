#pragma once
// A header without a source file of its own in a folder that a lower and an
// upper target share: it may include only what the lower one links.

#include "Platform/Room/RoomLow.h"
