/*
 * Checks how facts about the system, held in one global bindings record, decide which blend and
 * key-drawing routines are installed and how the window helpers behave when an optional system
 * routine is absent. Tests change a field and then call the matching install function, because the
 * routine tables keep their earlier choice until it runs. Window and monitor bindings are instead
 * looked up at the time of each call, so replacing one takes effect at once. The fixture saves and
 * restores the record, since it outlives a single test.
 */
#include "Skin/Engine/Graphics/SkinBindings.h"

#include <gtest/gtest.h>

#include "Skin/Engine/Graphics/DrawRoutines.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane::skin {
namespace {

// Each test starts from a fresh start-up and restores it afterwards.
class SkinBindingsTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied before the start-up calls, so that anything they write to the record is undone as
        // well.
        saved_ = SystemBindings();
        InitializeBitmapUnit();
        InitializeUtilitiesUnit();
    }
    void TearDown() override {
        SystemBindings() = saved_;
        // Runs after the record is restored so that start-up works from the old values; assigning
        // the record alone would leave the routine tables as the test set them.
        InitializeBitmapUnit();
    }
    TSystemBindings saved_;
};

TEST_F(SkinBindingsTest, TheBlendVariantFollowsTheProcessor) {
    EXPECT_EQ(SystemBindings().MMX, HasMMX());
    EXPECT_EQ(PixelRoutines.BlendRow, HasMMX() ? &BlendRowMMX : &BlendRowPlain);
    // Without MMX the plain arithmetic is installed.
    SystemBindings().MMX = false;
    // The result tells which variant went in: false for plain, true for MMX.
    EXPECT_FALSE(InstallPixelRoutines());
    EXPECT_EQ(PixelRoutines.BlendRow, &BlendRowPlain);
    EXPECT_EQ(PixelRoutines.BlendPixel, &BlendPixelPlain);
    // The flag alone decides, even against the real processor. Only the table's pointers are
    // compared afterwards; no blend is run.
    SystemBindings().MMX = true;
    EXPECT_TRUE(InstallPixelRoutines());
    EXPECT_EQ(PixelRoutines.BlendRow, &BlendRowMMX);
}

TEST_F(SkinBindingsTest, KeyDrawingUsesTransparentBltOnlyOnTrueColourScreensWithMsImg32) {
    EXPECT_TRUE(IsMsImg32Loaded());
    EXPECT_TRUE(IsTrueColorScreen());
    EXPECT_EQ(DrawRoutines.StretchToDCKey, &StretchToDCKeyTransparentBlt);
    // At 16 bits the software routine is chosen although the library is still loaded, so both
    // conditions have to hold.
    SystemBindings().ScreenBitsPerPixel = 16;
    InstallDrawRoutines();
    EXPECT_EQ(DrawRoutines.StretchToDCKey, &StretchToDCKeySoftware);
    // The depth goes back up from 16, leaving the missing library as the reason for the software
    // routine.
    SystemBindings().ScreenBitsPerPixel = 24;
    SystemBindings().MsImg32Loaded = false;
    InstallDrawRoutines();
    EXPECT_EQ(DrawRoutines.StretchToDCKey, &StretchToDCKeySoftware);
}

TEST_F(SkinBindingsTest, AColourKeyedBitmapSkipsKeyPixelsExactlyOnBothPaths) {
    TskBitmap b;
    b.SetSize(3, 1);
    b.SetPixel(0, 0, 0xFF112233);
    b.SetPixel(1, 0, 0xFF7F007F);
    b.SetPixel(2, 0, 0x10445566);
    // Sets the transparent flag that selects key drawing and turns the middle pixel into the key
    // with alpha 0.
    b.SetTransparentColor(0x7F007F);
    // 32 bits takes the TransparentBlt path and 16 the software one; the expectations are shared
    // because both must give the same pixels.
    for (int depth : {32, 16}) {
        SystemBindings().ScreenBitsPerPixel = depth;
        InstallDrawRoutines();
        TskMemoryDevice screen(3, 1, depth);
        for (int x = 0; x < 3; ++x)
            screen.Image().SetPixel(x, 0, 0xFFABCDEF);
        b.Draw(screen, 0, 0);
        // Adds the depth to any failure message in the rest of this pass, which would otherwise
        // not tell the two paths apart.
        SCOPED_TRACE(depth);
        EXPECT_EQ(screen.Image().Pixel(0, 0), 0xFF332211u);  // 0xAABBGGRR
        EXPECT_EQ(screen.Image().Pixel(1, 0), 0xFFABCDEFu);  // the key leaves the screen's pixel
        // Key drawing ignores the source alpha: 0x10 is not blended but stored as 0xFF.
        EXPECT_EQ(screen.Image().Pixel(2, 0), 0xFF665544u);
    }
}

// A handle the unbound routines never look behind.
TWindowHandle FakeWindow(std::uintptr_t value) {
    // There is no window at this address, so the value may be passed on and compared but never
    // dereferenced.
    return reinterpret_cast<TWindowHandle>(value);
}

TEST_F(SkinBindingsTest, WindowRoutinesFallBackWhenUnbound) {
    TScrollBarInfo info;
    EXPECT_EQ(SafeGetScrollBarInfo(FakeWindow(1), 0, info), 0);
    // The fallback fills in the state as well as returning 0, so a caller that reads only the
    // record sees a hidden scroll bar.
    EXPECT_EQ(info.rgstate[0], STATE_SYSTEM_INVISIBLE);

    // Layered windows: nothing without the routine, a call with it.
    static int calls;
    static int lastAlpha;
    // The lambda below captures nothing and can reach these only because they are static. Statics
    // also survive a repeated run in the same process, hence the reset.
    calls = 0;
    SetLayeredWindowAlpha(FakeWindow(7), 100);
    TskBitmap b;
    b.SetSize(1, 1);
    // With the routines unbound, both calls have to return without using the fake handle.
    UpdateLayeredWindowBitmap(b, 50, FakeWindow(7), Point(0, 0));
    EXPECT_EQ(calls, 0);
    SystemBindings().SetLayeredWindowAttributes = [](TWindowHandle, TColor, std::uint8_t alpha,
                                                     std::uint32_t flags) {
        ++calls;
        lastAlpha = alpha;
        return flags == LWA_ALPHA;
    };
    SetLayeredWindowAlpha(FakeWindow(7), 100);
    EXPECT_EQ(calls, 1);
    // The alpha arrives unscaled, 100 in and 100 out.
    EXPECT_EQ(lastAlpha, 100);

    // One monitor: the primary work area even though the monitor routines are bound.
    SystemBindings().MonitorCount = [] { return 1; };
    // The rectangle shares no area with the primary one, so the result shows which routine
    // answered.
    SystemBindings().MonitorFromWindowRect = [](TWindowHandle, bool, TRect& r) {
        r = Rect(1000, 0, 2000, 800);
        return true;
    };
    // Work area and full screen differ in height, 740 against 768, so the check below also proves
    // that the flag is passed on.
    SystemBindings().PrimaryMonitorRect = [](bool workArea) {
        return workArea ? Rect(0, 0, 1024, 740) : Rect(0, 0, 1024, 768);
    };
    TRect r;
    GetMonitorRect(FakeWindow(1), true, r);
    EXPECT_EQ(r, Rect(0, 0, 1024, 740));
    // The count is asked for on each call, so a second monitor is noticed without reinstalling
    // anything.
    SystemBindings().MonitorCount = [] { return 2; };
    GetMonitorRect(FakeWindow(1), true, r);
    EXPECT_EQ(r, Rect(1000, 0, 2000, 800));
    // A failed query does not fall back to the primary monitor. The caller's rectangle keeps its
    // old contents, so it needs a sensible value beforehand.
    SystemBindings().MonitorFromWindowRect = [](TWindowHandle, bool, TRect&) { return false; };
    GetMonitorRect(FakeWindow(1), false, r);
    EXPECT_EQ(r, Rect(1000, 0, 2000, 800));  // unchanged when the query fails
}

TEST_F(SkinBindingsTest, NoDesktopCompositionHere) {
    EXPECT_FALSE(IsDwmCompositionEnabled());
    SetWindowTransitions(FakeWindow(1), false);  // returns at once
    SetBlurBehind(FakeWindow(1), true, nullptr);
    // Still false after the calls above: none of them loads the library on demand.
    EXPECT_FALSE(SystemBindings().DwmLoaded);
}

TEST(SkinVersions, VersionTests) {
    EXPECT_FALSE(IsWindowsXPOrLaterVersion(5, 2));
    EXPECT_TRUE(IsWindows2000OrLaterVersion(5, 2));
    EXPECT_TRUE(IsWindowsXPOrLaterVersion(5, 1));
    // The major number decides first, so a high minor such as 9 does not lift version 4 over the
    // limit.
    EXPECT_FALSE(IsWindows2000OrLaterVersion(4, 9));
    EXPECT_TRUE(IsWindows7Version(6, 1));
    // This one is an exact match and not a lower bound, so 6.2 fails where 6.1 passes.
    EXPECT_FALSE(IsWindows7Version(6, 2));
    EXPECT_TRUE(IsWindowsVistaOrLaterVersion(6, 0));
    EXPECT_TRUE(IsWindows2000OrLater());  // layered windows are available here
}

}  // namespace
}  // namespace corvane::skin
