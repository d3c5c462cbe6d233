#include "Skin/Engine/Graphics/PixelRoutines.h"

#include <gtest/gtest.h>

namespace corvane::skin {
namespace {

TEST(PixelRoutines, Smoke) { EXPECT_EQ(BlendPixelPlain(0x80FFFFFF, 0xFFFFFFFF), 0xFFFEFEFEu); }

}  // namespace
}  // namespace corvane::skin
