#pragma once
// The skinned hint component: the active one on the application's main form
// gives every skinned hint window its skin, font and opacity, picks up the
// title and image of skinned controls, and offers a delayed hint of its own
// that the frame, the images menu and other skinned parts show any text with.

#include <memory>
#include <string>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Timer.h"
#include "Skin/Menus/SkinHintInterface.h"

namespace corvane {

class TControl;
class TCustomImageList;
class TskSkinData;
class TskSkinHintWindow;

// Made, it becomes the application's way of showing hints: its hint
// window class (TskSkinHintWindow) and its OnShowHint, which picks up the
// title and image of skinned controls.
class TskSkinHint : public TComponent, public IskFrameHint {
public:
    explicit TskSkinHint(TComponent* owner);
    ~TskSkinHint() override;

    // Called from the application's hint handler with the same arguments.
    TShowHintEvent OnShowHint;

    bool Active() const { return active_; }
    // Activating one deactivates every other active one on the main form.
    void SetActive(bool value);
    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value) { skinData_ = value; }
    TFont& DefaultFont() { return *defaultFont_; }
    const TFont& DefaultFont() const { return *defaultFont_; }

    bool AlphaBlend = false;
    // 0 means opaque: a value never set must not make the hint invisible.
    std::uint8_t AlphaBlendValue = 0;
    bool AlphaBlendAnimation = false;
    bool UseSkinFont = true;
    std::string LineSeparator = "@";

    // The hint about to show for `control`: title and image of a skinned
    // control, cleared for any other.
    void PrepareHintFor(const TControl* control);
    // Shows `text` near the cursor after the application's hint pause and
    // hides it after the hide pause; a second call starts over.
    void ShowDelayedHint(const std::string& text) override;
    void HideHint() override;

    const std::string& HintTitleText() const { return hintTitleText_; }
    int HintPictureIndex() const { return hintPictureIndex_; }
    TCustomImageList* HintPictureList() const { return hintPictureList_; }
    TskSkinHintWindow* OwnHintWindow() const { return ownHintWindow_.get(); }

private:
    void ShowPendingHint();
    // The application's OnShowHint becomes this component's handler.
    void TakeApplicationHints();
    void ClearTitle();
    // The application's short hint pause is 100 ms while an active component
    // holds it; the last one to let go gives back the value found first.
    void HoldHintSettings();
    void ReleaseHintSettings();
    TskSkinHint* OtherHolder() const;

    bool active_ = true;
    TskSkinData* skinData_ = nullptr;
    std::unique_ptr<TFont> defaultFont_;
    TComponentPtr<TskSkinHintWindow> ownHintWindow_;
    TComponentPtr<TTimer> showTimer_;
    std::string pendingHint_;
    std::string hintTitleText_;
    int hintPictureIndex_ = 0;
    TCustomImageList* hintPictureList_ = nullptr;
    int savedHintShortPause_ = -1;
    // Cleared when the component goes: a handler left with the application
    // then does nothing.
    std::shared_ptr<TskSkinHint*> self_;
};

// The active skinned hint of the main form, else null.
TskSkinHint* FindActiveSkinHint();

}  // namespace corvane
