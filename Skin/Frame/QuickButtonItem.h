#pragma once
// One small button at the left end of the frame's caption: an image of the
// frame's quick image list, a hint, a click handler and an optional menu
// that opens when the button is pressed. The caption lays the visible ones
// out at each paint (ItemRect, window coordinates) and keeps their hot and
// pressed looks.

#include <string>

#include "Platform/Base/Geometry.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TMenuItem;
class TskQuickButtonItems;

class TskQuickButtonItem {
public:
    explicit TskQuickButtonItem(TskQuickButtonItems& collection) : collection_(collection) {}
    virtual ~TskQuickButtonItem() = default;
    TskQuickButtonItem(const TskQuickButtonItem&) = delete;
    TskQuickButtonItem& operator=(const TskQuickButtonItem&) = delete;

    int ImageIndex() const { return imageIndex_; }
    virtual void SetImageIndex(int value);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    // Copies image, hint, enabled and visible.
    void Assign(const TskQuickButtonItem& source);

    std::string Hint;
    TNotifyEvent OnClick;
    // The items of the menu opened from the button (not owned).
    TMenuItem* PopupMenu = nullptr;
    TRect ItemRect;
    bool Active = false;
    bool Down = false;

private:
    void Changed();

    TskQuickButtonItems& collection_;
    int imageIndex_ = -1;
    bool enabled_ = true;
    bool visible_ = true;
};

}  // namespace corvane
