/*
 * Checks that layered windows are reported available under the harness, that a pinned answer
 * replaces this, and that std::nullopt removes the pin.
 */
#include "Platform/Gui/LayeredWindows.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

TEST(LayeredWindowsTest, TheOffscreenPlatformComposesAndTheAnswerCanBePinned) {
    TGuiHarness gui;
    EXPECT_TRUE(IsLayeredWindowsAvailable());
    SetLayeredWindowsAvailable(false);
    EXPECT_FALSE(IsLayeredWindowsAvailable());
    SetLayeredWindowsAvailable(std::nullopt);
    EXPECT_TRUE(IsLayeredWindowsAvailable());
}

}  // namespace
}  // namespace corvane
