#pragma once
// A page of the skinned page control. It paints its own background: its
// wallpaper when it has one, else the page control's background picture or
// the tab element's client part, else the plain face colour.

#include <memory>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TskSkinPageControl;

class TskSkinCustomTabSheet : public TCustomControl {
public:
    explicit TskSkinCustomTabSheet(TComponent* owner);
    ~TskSkinCustomTabSheet() override;

    TskSkinPageControl* PageControl() const { return pageControl_; }
    // Joins `control` as its last page (null: leaves its page control).
    void SetPageControl(TskSkinPageControl* control);
    int PageIndex() const;

    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value);
    const TBitmap& WallPaper() const { return *wallPaper_; }
    // A copy of `value`; shown at the next paint.
    void SetWallPaper(const TBitmap& value) { wallPaper_->Assign(value); }

    // The close button of its tab, relative to the tab's item rectangle.
    TRect CloseButtonRect;
    bool CloseButtonHot = false;
    bool CloseButtonPressed = false;

protected:
    void Paint() override;
    void WMSize(TMessage& m) override;
    void WMEraseBkgnd(TMessage& m) override;
    void CMTextChanged(TMessage& m) override;
    void WndProc(TMessage& m) override;

private:
    friend class TskSkinPageControl;
    TskSkinPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
    int imageIndex_ = -1;
    std::unique_ptr<TBitmap> wallPaper_;
};

class TskSkinTabSheet : public TskSkinCustomTabSheet {
public:
    using TskSkinCustomTabSheet::TskSkinCustomTabSheet;
};

}  // namespace corvane
