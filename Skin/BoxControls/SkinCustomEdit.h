#pragma once
// The skinned single-line edit. Its frame, cut from an "edit" element
// ("buttonedit" with the edit button), lies in the window's non-client area;
// the element's client part is the background of the client area, under
// the text the platform's edit draws. Rest, hot or focused (ActiveSkinRect
// and ActiveFontColor) and disabled (DisabledFontColor, the button's
// UnEnabledButtonRect) look different. An optional edit button at the
// right and optional images at the left and right of the text have hit
// codes of their own in the frame:
//
//   +--------------------------------------+--------+
//   | frame                                | button |  6: the button
//   |  [L] text ...                    [R] |        |  7: the rest of the frame
//   +--------------------------------------+--------+  104 / 105: the images
//
// Without a skin (none, an empty one, no element of the name, or an
// element without picture) it draws a two-pixel sunken frame and fills
// with DefaultColor.

#include <memory>
#include <string>

#include "Platform/Gui/ImageList.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/EditLayout.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/Controls/SkinChangeable.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

class TskSkinCustomEdit : public TskCustomEdit, public IskSkinChangeable {
public:
    explicit TskSkinCustomEdit(TComponent* owner);
    ~TskSkinCustomEdit() override;

    TskSkinData* SkinData() const override { return skinData_; }
    virtual void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    int ElementIndex() const { return elementIndex_; }
    // The skin was (re)loaded: read the element again and apply it.
    void ChangeSkinData() override;
    void BeforeChangeSkinData() override { elementIndex_ = -1; }
    void SkinDataFreed() override;

    TColor DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(TColor value);
    TFont& DefaultFont() { return *defaultFont_; }
    void SetDefaultFont(const TFont& value);
    bool UseSkinFont() const { return useSkinFont_; }
    void SetUseSkinFont(bool value) { useSkinFont_ = value; }
    int DefaultWidth() const { return defaultWidth_; }
    void SetDefaultWidth(int value);
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int value);
    bool ButtonMode() const { return buttonMode_; }
    void SetButtonMode(bool value);
    TCustomImageList* Images() const { return images_; }
    // Not owned; forgotten when the list goes away.
    void SetImages(TCustomImageList* value);
    void SetLeftImageIndex(int value);
    void SetRightImageIndex(int value);
    void SetLeftImageHotIndex(int value) { leftImage_.hotIndex = value; }
    void SetLeftImageDownIndex(int value) { leftImage_.downIndex = value; }
    void SetRightImageHotIndex(int value) { rightImage_.hotIndex = value; }
    void SetRightImageDownIndex(int value) { rightImage_.downIndex = value; }

    void SetBounds(int left, int top, int width, int height) override;

    // Layout, for the window (text and button) and the client (images).
    TRect TextRectInWindow() const { return textRect_; }
    TRect ButtonRectInWindow() const { return buttonRect_; }
    TRect LeftImageRect() const { return leftImage_.rect; }
    TRect RightImageRect() const { return rightImage_.rect; }
    bool MouseIn() const { return mouseIn_; }
    int CalcEditHeight() const;

    TNotifyEvent OnButtonClick;
    TNotifyEvent OnLeftButtonClick;
    TNotifyEvent OnRightButtonClick;

protected:
    void WndProc(TMessage& m) override;
    void Notification(TComponent* component, TOperation operation) override;
    bool Skinned() const { return elementIndex_ != -1 && skin_.picture; }
    bool Hot() const { return mouseIn_ || Focused(); }
    void FetchSkinParams();
    void CalcLayout();
    void CalcImageRects(bool setRect);
    void AdjustEditHeight();
    void RepaintFrame();

private:
    // What the edit copies of its element; the skin itself stays as loaded.
    struct TEditSkin {
        const TPixelImage* picture = nullptr;
        skin::TRect skinRect, activeSkinRect, clientRect;
        int leftOffset = 0, rightOffset = 0;
        TskEditTextLook text;
        skin::TRect buttonRect, activeButtonRect, downButtonRect, unEnabledButtonRect;
        bool stretchEffect = false;
    };
    struct TSideImage {
        int index = -1, hotIndex = -1, downIndex = -1;
        TRect rect{};
        bool hot = false, down = false;
    };

    // The timer that follows the pointer out of the edit.
    static constexpr std::uintptr_t kHoverTimer = 1;
    static constexpr std::uint32_t kHoverInterval = 100;

    TskEditMetrics Metrics() const;
    bool NonClientMessage(TMessage& m);
    bool PaintMessage(TMessage& m);
    void StateMessage(TMessage& m);
    LRESULT HitTest(TPoint screen);
    void NcButtonDown(WPARAM code);
    void NcButtonUp(WPARAM code);
    void NcMouseMove(WPARAM code);
    void CalcInsets(TRect& r);
    void PaintFrame(TCanvas& canvas);
    void PaintStretchedFrame(TCanvas& canvas);
    void DrawStretchedButton(TCanvas& canvas, const TRect& r);
    void PaintClientBackground(TCanvas& canvas);
    void DrawImages(TCanvas& canvas);
    void DrawDisabledText(TCanvas& canvas);
    void PaintFrameInto(HDC dc);
    void DoMouseEnter();
    void DoMouseLeave();
    void HoverTimer();
    void ApplyStateFontColor();
    int ButtonWidth() const { return Height(); }

    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "edit";
    int elementIndex_ = -1;
    TEditSkin skin_;
    TColor defaultColor_ = clWindow;
    std::unique_ptr<TFont> defaultFont_;
    bool useSkinFont_ = true;
    int defaultWidth_ = 0, defaultHeight_ = 0;
    bool buttonMode_ = false;
    TCustomImageList* images_ = nullptr;
    TSideImage leftImage_, rightImage_;
    TRect textRect_{}, buttonRect_{};
    bool mouseIn_ = false;
    bool hoverTimer_ = false;
    bool buttonDown_ = false;
    bool buttonActive_ = false;
};

}  // namespace corvane
