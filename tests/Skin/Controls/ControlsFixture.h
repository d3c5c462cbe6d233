#pragma once
// The skinned controls' fixture lives in the shared test support.
#include "tests/support/Skin/ControlsFixture.h"
