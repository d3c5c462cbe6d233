#pragma once
// The optional system routines the skin library uses, bound once at start-up
// before any window exists. Every caller tests its binding and falls back or
// does nothing when it is missing. Here the routines are ours: the bitmap
// routines are always bound by InitializeBitmapUnit, the window routines by
// InstallWindowBindings (Skin/Engine/Window) at the program's start-up. Tests
// clear a binding to exercise its fallback.

#include <cstdint>

#include "Platform/Base/WindowTypes.h"
#include "Skin/Engine/Graphics/PixelRoutines.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

class IskDevice;
class TskBitmap;

// The platform's own window and region handles.
using TWindowHandle = HWND;
using TRegionHandle = HRGN;

inline constexpr std::uint32_t STATE_SYSTEM_INVISIBLE = 0x8000;
inline constexpr std::uint32_t LWA_ALPHA = 2;

struct TScrollBarInfo {
    TRect rcScrollBar;
    int dxyLineButton = 0;
    int xyThumbTop = 0;
    int xyThumbBottom = 0;
    int reserved = 0;
    std::uint32_t rgstate[6] = {};
};

// Colour-keyed stretch onto a device; the key pixels are skipped.
using TTransparentBltProc = void (*)(IskDevice& device, const TRect& dst, const TskBitmap& src,
                                     const TRect& srcRect, TPixel key);
// Premultiplied source over the device with a constant alpha.
using TAlphaBlendProc = void (*)(IskDevice& device, const TRect& dst, const TskBitmap& src,
                                 const TRect& srcRect, std::uint8_t constantAlpha);
using TMonitorCountProc = int (*)();
// The work area or full rectangle of the monitor nearest to the window; false when the query fails.
using TMonitorRectProc = bool (*)(TWindowHandle wnd, bool workArea, TRect& rect);
using TPrimaryMonitorRectProc = TRect (*)(bool workArea);
using TGetScrollBarInfoProc = int (*)(TWindowHandle wnd, int barId, TScrollBarInfo& info);
using TSetLayeredWindowAttributesProc = bool (*)(TWindowHandle wnd, TColor key, std::uint8_t alpha,
                                                 std::uint32_t flags);
// Puts the bitmap's pixels (premultiplied) in the layered window at Position with a constant alpha.
using TUpdateLayeredWindowProc = bool (*)(TWindowHandle wnd, TPoint position, const TskBitmap& bitmap,
                                          std::uint8_t alpha);
using TDwmIsCompositionEnabledProc = bool (*)();
using TDwmSetWindowAttributeProc = void (*)(TWindowHandle wnd, int attribute, std::int32_t value);
using TDwmEnableBlurBehindWindowProc = void (*)(TWindowHandle wnd, std::uint32_t flags, bool enable,
                                                TRegionHandle rgn);

struct TSystemBindings {
    // Bitmap unit.
    bool MMX = false;
    bool MsImg32Loaded = false;
    TTransparentBltProc TransparentBlt = nullptr;
    TAlphaBlendProc AlphaBlend = nullptr;
    // Depth of the screen at start-up (the window layer sets it; a later change is not seen).
    int ScreenBitsPerPixel = 32;
    // Utilities unit.
    TMonitorCountProc MonitorCount = nullptr;
    TMonitorRectProc MonitorFromWindowRect = nullptr;
    TPrimaryMonitorRectProc PrimaryMonitorRect = nullptr;
    TGetScrollBarInfoProc GetScrollBarInfo = nullptr;
    TSetLayeredWindowAttributesProc SetLayeredWindowAttributes = nullptr;
    TUpdateLayeredWindowProc UpdateLayeredWindow = nullptr;
    bool NTPlatform = true;
    bool DwmLoaded = false;
    TDwmIsCompositionEnabledProc DwmIsCompositionEnabled = nullptr;
    TDwmSetWindowAttributeProc DwmSetWindowAttribute = nullptr;
    TDwmEnableBlurBehindWindowProc DwmEnableBlurBehindWindow = nullptr;
};

TSystemBindings& SystemBindings();

// Whether the processor reports MMX (x86 only; other processors use the plain blend).
bool HasMMX();
// Binds our TransparentBlt and AlphaBlend on systems that offer layered windows.
void LoadMsImg32();
bool IsMsImg32Loaded();
// Fills PixelRoutines; returns the MMX flag.
bool InstallPixelRoutines();
// Fills DrawRoutines; the TransparentBlt key path only with msimg32 on a true-colour screen.
void InstallDrawRoutines();
int GetScreenBitsPerPixel();
bool IsTrueColorScreen();
// Desktop composition does not exist here: nothing is bound.
void LoadDwmApi();

// The bitmap unit's start-up and end, in this order before the utilities unit's.
void InitializeBitmapUnit();
void FinalizeBitmapUnit();
void InitializeUtilitiesUnit();
void FinalizeUtilitiesUnit();

// Our TransparentBlt and AlphaBlend over a device.
void SoftTransparentBlt(IskDevice& device, const TRect& dst, const TskBitmap& src, const TRect& srcRect,
                        TPixel key);
void SoftAlphaBlend(IskDevice& device, const TRect& dst, const TskBitmap& src, const TRect& srcRect,
                    std::uint8_t constantAlpha);

// Users of the utilities bindings.
bool MultiMonitorAvailable();
void GetPrimaryMonitorRect(bool workArea, TRect& r);
void GetMonitorRect(TWindowHandle wnd, bool workArea, TRect& r);
int SafeGetScrollBarInfo(TWindowHandle wnd, int barId, TScrollBarInfo& info);
void SetLayeredWindowAlpha(TWindowHandle wnd, std::uint8_t alpha);
// Nothing when UpdateLayeredWindow is not bound (the layer stays empty).
void UpdateLayeredWindowBitmap(const TskBitmap& bitmap, std::uint8_t alpha, TWindowHandle wnd,
                               TPoint position);
bool IsDwmCompositionEnabled();
void SetWindowTransitions(TWindowHandle wnd, bool enabled);
void SetBlurBehind(TWindowHandle wnd, bool enable, TRegionHandle rgn);

// The platform version the skin library sees; the window layer runs on a
// system with layered windows and composition-era features, reported as 6.1.
void GetWindowsVersion(int& major, int& minor);
bool IsWindows7();
bool IsWindowsVistaOrLater();
bool IsWindowsXPOrLater();
bool IsWindows2000OrLater();
// The version tests on given numbers.
bool IsWindows7Version(int major, int minor);
bool IsWindowsVistaOrLaterVersion(int major, int minor);
bool IsWindowsXPOrLaterVersion(int major, int minor);
bool IsWindows2000OrLaterVersion(int major, int minor);

}  // namespace corvane::skin
