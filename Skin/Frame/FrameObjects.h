#pragma once
// The caption objects of a frame and their states: made from the skin's
// object list (or the six plain buttons), enabled and shown by the form's
// border icons, the one under the mouse (hot) and the one holding the mouse
// (captured), and the timers that watch the pointer leave a hot object,
// step the morphs and step the animations. Each timer stops when it has
// nothing left to do.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Geometry.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TskActiveSkinObject;
class TskSkinData;
class TskSkinFrame;
class TTimer;

class TskFrameObjects {
public:
    using TList = std::vector<std::unique_ptr<TskActiveSkinObject>>;

    explicit TskFrameObjects(TskSkinFrame& frame);
    ~TskFrameObjects();
    TskFrameObjects(const TskFrameObjects&) = delete;
    TskFrameObjects& operator=(const TskFrameObjects&) = delete;

    const TList& List() const { return objects_; }
    TskActiveSkinObject* Find(const std::string& idName) const;
    int Hot() const { return hot_; }

    void CreateFromSkin(const TskSkinData& skin);
    // The plain frame's six buttons.
    void CreateDefaultButtons();
    void Clear();
    // Enabled and shown by the border icons, the custom ones by the program.
    void CheckVisibility();
    // No object is hot or captured any more.
    void Forget();

    // Hover tracking in frame coordinates.
    void UpdateHot(int x, int y, bool inFrame);
    // No object is hot any more, so none keeps its glow, and the next hover
    // tick enters the one under the cursor afresh.
    void ResetStates();
    // A hit test landed on an object: tracking starts unless it runs.
    void HoverHit(TPoint p);
    void StartHover();
    void StartFade();
    void StartAnimation();
    void StopTimers();
    void EnterSizeMove();
    void ExitSizeMove();
    // The caption took the press: it drags the form, and holds no object.
    void ForgetCapture() { captured_ = -1; }

    void MouseDown(TMouseButton button, int x, int y);
    void MouseUp(TMouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void DblClick();
    // A menu of the frame closed: the object that dropped it comes up.
    void MenuClosed();
    // The caption object follows the form's activity, animated or at once.
    void SetCaptionActive(bool active, bool animate);
    // On the caption's text, right of its quick buttons.
    bool OnCaptionText(TPoint p) const;

private:
    bool Usable(int i) const;
    void HoverTick();
    void FadeTick();
    void AnimationTick();

    TskSkinFrame& frame_;
    TList objects_;
    int hot_ = -1;
    int oldHot_ = -1;
    int captured_ = -1;
    // Owned here, not as components: they must outlive the frame's destructor body.
    std::unique_ptr<TTimer> hoverTimer_;
    std::unique_ptr<TTimer> fadeTimer_;
    std::unique_ptr<TTimer> animationTimer_;
};

// The first enabled, shown object whose shape holds the frame point `p`; -1 for none.
int ObjectIndexAt(const TskFrameObjects::TList& objects, TPoint p);

}  // namespace corvane
