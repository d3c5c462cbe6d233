/*
 * Keeps one shared table of optional system routines, and wraps them in functions that test the
 * pointer before calling. Start-up fills the table in a fixed order: the MMX flag must be set
 * before the pixel routines are chosen, and the blits bound before the draw routines are, because
 * each choice reads the table only at that moment. The software blits read the device area into a
 * scratch bitmap, combine it with the stretched source and write it back.
 */
#include "Skin/Engine/Graphics/SkinBindings.h"

#include "Skin/Engine/Graphics/DrawRoutines.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane::skin {

// Built on first use, so code running during static initialisation can call it. Callers change the
// bindings through the returned reference; nothing here locks those writes.
TSystemBindings& SystemBindings() {
    static TSystemBindings bindings;
    return bindings;
}

bool HasMMX() {
#if defined(__i386__) || defined(__x86_64__)
    return __builtin_cpu_supports("mmx");
#else
    return false;
#endif
}

void LoadMsImg32() {
    if (!IsWindows2000OrLater())
        return;
    TSystemBindings& b = SystemBindings();
    b.TransparentBlt = SoftTransparentBlt;
    b.AlphaBlend = SoftAlphaBlend;
    b.MsImg32Loaded = true;
}

bool IsMsImg32Loaded() {
    return SystemBindings().MsImg32Loaded;
}

bool InstallPixelRoutines() {
    // The flag comes from the table, not from the processor, so changing MMX and calling this
    // again selects anew.
    bool mmx = SystemBindings().MMX;
    PixelRoutines = MakePixelRoutines(mmx);
    return mmx;
}

void InstallDrawRoutines() {
    // Both conditions are sampled now; after a change of MsImg32Loaded or ScreenBitsPerPixel this
    // has to run again to take effect.
    DrawRoutines = MakeDrawRoutines(IsMsImg32Loaded() && IsTrueColorScreen());
}

int GetScreenBitsPerPixel() {
    return SystemBindings().ScreenBitsPerPixel;
}
bool IsTrueColorScreen() {
    return GetScreenBitsPerPixel() > 23;
}

// Doubles as the reset at shutdown. Clearing DwmLoaded alone already makes the three composition
// wrappers below inactive, whatever their pointers hold.
void LoadDwmApi() {
    TSystemBindings& b = SystemBindings();
    b.DwmLoaded = false;
    b.DwmIsCompositionEnabled = nullptr;
    b.DwmSetWindowAttribute = nullptr;
    b.DwmEnableBlurBehindWindow = nullptr;
}

void InitializeBitmapUnit() {
    SystemBindings().MMX = HasMMX();
    LoadMsImg32();
    InstallPixelRoutines();
    InstallDrawRoutines();
}

void FinalizeBitmapUnit() {
    TSystemBindings& b = SystemBindings();
    b.MsImg32Loaded = false;
    b.TransparentBlt = nullptr;
    b.AlphaBlend = nullptr;
    FreeLiveBitmapList();
}

void InitializeUtilitiesUnit() {
    SystemBindings().NTPlatform = true;
    LoadDwmApi();
}

void FinalizeUtilitiesUnit() {
    TSystemBindings& b = SystemBindings();
    LoadDwmApi();
    b.GetScrollBarInfo = nullptr;
    b.MonitorFromWindowRect = nullptr;
    b.MonitorCount = nullptr;
}

void SoftTransparentBlt(IskDevice& device, const TRect& dst, const TskBitmap& src, const TRect& srcRect,
                        TPixel key) {
    int w = RectWidth(dst);
    int h = RectHeight(dst);
    if (w <= 0 || h <= 0)
        return;
    TskBitmap area;
    if (!area.SetSize(w, h))
        return;
    device.GetPixels(dst, area);
    TskBitmap stretched;
    if (!stretched.SetSize(w, h))
        return;
    // Pixels that StretchCopy might leave unwritten keep kColorKey, and so are skipped below when
    // the caller's key is that same colour.
    stretched.FillRect(Rect(0, 0, w, h), 0xFF000000u | kColorKey);
    StretchCopy(stretched, Rect(0, 0, w, h), Rect(0, 0, w, h), srcRect, src);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            TPixel p = stretched.GetPixel(x, y);
            // Only the low 24 bits are compared, so alpha plays no part in the match; copied
            // pixels are made opaque.
            if ((p & 0xFFFFFF) != (key & 0xFFFFFF))
                area.SetPixel(x, y, 0xFF000000u | p);
        }
    }
    device.PutPixels(area, dst.Left, dst.Top);
}

void SoftAlphaBlend(IskDevice& device, const TRect& dst, const TskBitmap& src, const TRect& srcRect,
                    std::uint8_t constantAlpha) {
    int w = RectWidth(dst);
    int h = RectHeight(dst);
    if (w <= 0 || h <= 0)
        return;
    TskBitmap area;
    TskBitmap stretched;
    // Both scratch bitmaps must exist before the device is touched; on failure it is left as it
    // was.
    if (!area.SetSize(w, h) || !stretched.SetSize(w, h))
        return;
    device.GetPixels(dst, area);
    StretchCopy(stretched, Rect(0, 0, w, h), Rect(0, 0, w, h), srcRect, src);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = stretched.PixelPtr(x, y);
            std::uint8_t* d = area.PixelPtr(x, y);
            // Premultiplied source over: d := s*sca/255 + d*(255 - a*sca/255)/255.
            unsigned sa = (s[3] * constantAlpha + 127) / 255;
            // Alpha goes through the same formula as the colours. With s[c] = 100, s[3] = 128,
            // constantAlpha = 128 and d[c] = 200: sa = 64, sc = 50, and v = 50 + 150 = 200.
            for (int c = 0; c < 4; ++c) {
                unsigned sc = (s[c] * constantAlpha + 127) / 255;
                unsigned v = sc + (d[c] * (255 - sa) + 127) / 255;
                // A colour larger than its alpha can pass 255: 255 with alpha 0 over 200 at full
                // constantAlpha adds up to 455.
                d[c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
            }
        }
    }
    device.PutPixels(area, dst.Left, dst.Top);
}

bool MultiMonitorAvailable() {
    const TSystemBindings& b = SystemBindings();
    return b.MonitorCount != nullptr && b.MonitorCount() > 1 && b.MonitorFromWindowRect != nullptr;
}

void GetPrimaryMonitorRect(bool workArea, TRect& r) {
    const TSystemBindings& b = SystemBindings();
    if (b.PrimaryMonitorRect != nullptr)
        r = b.PrimaryMonitorRect(workArea);
}

// Without several monitors the primary one answers. If the bound query fails, r keeps the caller's
// value, so it should be set to something usable beforehand.
void GetMonitorRect(TWindowHandle wnd, bool workArea, TRect& r) {
    if (!MultiMonitorAvailable()) {
        GetPrimaryMonitorRect(workArea, r);
        return;
    }
    TRect found;
    if (SystemBindings().MonitorFromWindowRect(wnd, workArea, found))
        r = found;
}

int SafeGetScrollBarInfo(TWindowHandle wnd, int barId, TScrollBarInfo& info) {
    const TSystemBindings& b = SystemBindings();
    if (b.GetScrollBarInfo != nullptr)
        return b.GetScrollBarInfo(wnd, barId, info);
    // Only the first state entry is written; a caller that reads just the state sees a hidden bar,
    // and the other fields keep their contents.
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return 0;
}

void SetLayeredWindowAlpha(TWindowHandle wnd, std::uint8_t alpha) {
    const TSystemBindings& b = SystemBindings();
    if (b.SetLayeredWindowAttributes != nullptr)
        b.SetLayeredWindowAttributes(wnd, 0, alpha, LWA_ALPHA);
}

void UpdateLayeredWindowBitmap(const TskBitmap& bitmap, std::uint8_t alpha, TWindowHandle wnd,
                               TPoint position) {
    const TSystemBindings& b = SystemBindings();
    if (b.UpdateLayeredWindow != nullptr)
        b.UpdateLayeredWindow(wnd, position, bitmap, alpha);
}

bool IsDwmCompositionEnabled() {
    const TSystemBindings& b = SystemBindings();
    return b.DwmLoaded && b.DwmIsCompositionEnabled != nullptr && b.DwmIsCompositionEnabled();
}

void SetWindowTransitions(TWindowHandle wnd, bool enabled) {
    const TSystemBindings& b = SystemBindings();
    // The value is inverted: enabling passes 0, disabling passes -1.
    if (b.DwmLoaded && b.DwmSetWindowAttribute != nullptr)
        b.DwmSetWindowAttribute(wnd, 3, enabled ? 0 : -1);
}

void SetBlurBehind(TWindowHandle wnd, bool enable, TRegionHandle rgn) {
    const TSystemBindings& b = SystemBindings();
    // Flag bit 2 is added only when a region is passed; without one the flags are 1.
    if (b.DwmLoaded && b.DwmEnableBlurBehindWindow != nullptr)
        b.DwmEnableBlurBehindWindow(wnd, rgn != nullptr ? 3u : 1u, enable, rgn);
}

void GetWindowsVersion(int& major, int& minor) {
    major = 6;
    minor = 1;
}

bool IsWindows7Version(int major, int minor) {
    return major == 6 && minor == 1;
}
bool IsWindowsVistaOrLaterVersion(int major, int /*minor*/) {
    return major > 5;
}
bool IsWindowsXPOrLaterVersion(int major, int minor) {
    return major > 5 || (major == 5 && minor == 1);
}
bool IsWindows2000OrLaterVersion(int major, int minor) {
    return major > 5 || (major == 5 && minor >= 0 && minor <= 2);
}

namespace {
// Feeds the reported version to a test chosen at compile time, so the tests themselves stay pure
// functions of two numbers.
template <bool (*Test)(int, int)>
bool OnThisSystem() {
    int major = 0;
    int minor = 0;
    GetWindowsVersion(major, minor);
    return Test(major, minor);
}
}  // namespace

bool IsWindows7() {
    return OnThisSystem<IsWindows7Version>();
}
bool IsWindowsVistaOrLater() {
    return OnThisSystem<IsWindowsVistaOrLaterVersion>();
}
bool IsWindowsXPOrLater() {
    return OnThisSystem<IsWindowsXPOrLaterVersion>();
}
bool IsWindows2000OrLater() {
    return OnThisSystem<IsWindows2000OrLaterVersion>();
}

}  // namespace corvane::skin
