#pragma once
// An icon in the desktop's notification area. The owner gets the icon's
// mouse notifications as the mouse messages they stand for (WM_LBUTTONDOWN,
// WM_LBUTTONDBLCLK, WM_RBUTTONDOWN ...) and hears when the notification area
// came back after a restart of the shell. Where the desktop has no
// notification area the icon is simply not shown.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class ISystemTrayIcon {
public:
    virtual ~ISystemTrayIcon() = default;
    virtual void Add(const TPixelImage& icon, const std::string& tip) = 0;
    virtual void Modify(const TPixelImage& icon, const std::string& tip) = 0;
    virtual void Delete() = 0;

    std::function<void(UINT mouseMessage)> OnNotify;
    std::function<void()> OnAreaRecreated;
};

// The icon of the desktop's own notification area.
std::unique_ptr<ISystemTrayIcon> CreateSystemTrayIcon();

}  // namespace corvane
