#pragma once
// What the frame asks of the skinned hint window: a text shown after the
// application's hint pause, and hiding it. The skinned hint of the menus
// library answers it.

#include "Skin/Menus/SkinHintInterface.h"
