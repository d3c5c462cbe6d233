#pragma once
// The skinned tooltip window: sizes itself to its text (and a title and an
// image), draws its frame from the skin's HINTWINDOW description or in the
// tooltip colours, and keeps inside the work area. A pop-up that never takes
// the activation.

#include <memory>
#include <string>

#include "Platform/Gui/HintWindow.h"
#include "Skin/Menus/OpacityFade.h"

namespace corvane {

class TCustomImageList;
class TskSkinData;
class TskSkinHint;

class TskSkinHintWindow : public THintWindow {
public:
    explicit TskSkinHintWindow(TComponent* owner);

    // Shows `hint` with its top-left at `r`'s top-left; nothing without an
    // active skinned hint component on the main form.
    void ActivateHint(const TRect& r, const std::string& hint) override;
    // The same with a bold title above and an image beside the text.
    void ActivateHintWithTitle(const TRect& r, const std::string& hint, const std::string& title,
                               TCustomImageList* images, int imageIndex);
    const std::string& Text() const { return text_; }
    bool WithTitle() const { return withTitle_; }
    TskSkinData* HintSkin() const { return hintSkin_; }
    const TRect& NewClRect() const { return newClRect_; }

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;

private:
    void Activate(const TRect& r, const std::string& hint, bool withTitle);
    TSize Measure(TCanvas& canvas);
    void AddSkinMargins(int& w, int& h, int extra);
    void Place(const TRect& r, int w, int h);
    void ApplyOpacity();
    void ApplyRegion();
    void PaintText(TCanvas& canvas);
    void PaintTitled(TCanvas& canvas);
    void ApplyFont(TFont& font) const;

    TskOpacityFade fade_;
    TRect newClRect_;
    TPoint newLT_, newRT_, newLB_, newRB_;
    TskSkinHint* hintComponent_ = nullptr;
    TskSkinData* hintSkin_ = nullptr;
    bool withTitle_ = false;
    std::string text_;
    std::string title_;
    TCustomImageList* images_ = nullptr;
    int imageIndex_ = -1;
};

}  // namespace corvane
