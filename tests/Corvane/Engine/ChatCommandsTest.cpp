// Filled in by the tests of this group.

#include "tests/Corvane/Engine/EngineFixture.h"
