#pragma once
// The soft border of a form whose skin has a layer picture: four strip
// windows around the form showing the picture's edges with their alpha, cut
// to the form's size, faded with the form's opacity and switched between the
// active and inactive pictures with the form's activity. Without layered
// windows (no compositing) nothing is shown and the form keeps its own frame.
//
// The strips are also the form's sizing grips (FormLayerHitTest.h). When the
// layer frame draws the whole frame (FullBorder) the top strip carries the
// caption objects too: they are laid out and drawn into its image, and the
// mouse over it goes to them; a press on the caption drags the form.
//
// The frame decides when the border is shown, updated, moved, faded,
// activated and hidden; the fade-in steps on a timer of the event loop.

#include <array>
#include <memory>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/Types.h"
#include "Skin/Frame/FormLayerHitTest.h"
#include "Skin/Frame/LayerStrips.h"

namespace corvane {

class TCustomForm;
class TskActiveSkinObject;
class TskDataSkinLayerFrame;
class TskFormLayerWindow;
class TskSkinData;
class TskSkinFrame;
class TTimer;

class TskFormLayerBorder : public TComponent {
public:
    // Owned by the frame, around the frame's form.
    explicit TskFormLayerBorder(TskSkinFrame& frame);
    ~TskFormLayerBorder() override;

    // Takes the skin's layer picture; false when the skin has none.
    bool SetSkinData(TskSkinData* skinData);
    bool HasLayerFrame() const { return layerFrame_ != nullptr; }
    const TskDataSkinLayerFrame* LayerFrame() const { return layerFrame_; }
    // The layer frame draws the whole frame, caption included.
    bool FullBorder() const;
    void Show();
    // Show with the opacity rising from 0 in 15 steps, one per timer tick.
    void FadeIn();
    bool Fading() const;
    void Hide();
    // Builds the strips for the form's bounds (or the given ones) and places
    // the windows. The strips are cut again only when the border's size, the
    // picture (active or inactive, the skin) or, with the full frame, the
    // objects may have changed; the windows take them again only when the
    // strips or the opacity changed.
    void UpdateBorder();
    void SetBorderBounds(int left, int top, int width, int height);
    // Moves the shown windows without rebuilding.
    void MoveBorder(int left, int top);
    void PlaceAtForm();
    void SetAlpha(int alpha, bool redraw);
    void SetActive(bool active, bool redraw);

    bool Showing() const { return showing_; }
    bool Active() const { return active_; }
    int AlphaValue() const { return alphaValue_; }
    int InActiveAlphaValue() const { return inActiveAlphaValue_; }
    int CurrentAlpha() const { return active_ ? alphaValue_ : inActiveAlphaValue_; }
    const TskLayerStrips& Strips() const { return *strips_; }
    // How many times the strips were cut, and handed to the windows.
    int Builds() const { return builds_; }
    int Applies() const { return applies_; }
    TskFormLayerWindow* Window(int side) const { return windows_[static_cast<std::size_t>(side)].get(); }
    // The border's rectangle around the form's current bounds.
    TRect BorderBounds() const;
    const TskLayerHitZones& Zones() const { return zones_; }
    int BorderLeft() const { return zones_.BorderLeft; }
    int BorderTop() const { return zones_.BorderTop; }
    int BorderRight() const { return zones_.BorderRight; }
    int BorderBottom() const { return zones_.BorderBottom; }

    // --- what the strip windows use ------------------------------------------------------
    TskSkinFrame& Frame() const { return frame_; }
    // The zone of the screen cursor in a strip window; with the full frame
    // the top window first tracks the objects under (x, y), its own point.
    int HitTest(const TskFormLayerWindow& window, TPoint cursor, int x, int y);
    // The strips size the form: the frame is sizeable, not rolled up, normal.
    bool CanResize() const;
    // A drag of the form through the strips is under way.
    bool Dragging() const { return dragging_; }
    void SetDragging(bool value) { dragging_ = value; }
    // Hover over the frame objects in the top window (full frame).
    void TestActive(int x, int y);
    void ResetButtons();
    int HotObject() const { return hotObject_; }
    int PressedObject() const { return pressedObject_; }
    void SetPressedObject(int index) { pressedObject_ = index; }
    TskActiveSkinObject* ObjectAt(int index) const;
    // The hot object is the caption and one of its quick buttons is hot.
    bool HotQuickButton() const;
    // The mouse entered or left the top window.
    void StartHoverTimer();
    void StopHoverTimer();

private:
    // The picture the strips are cut from (the active or the inactive one,
    // its mask as alpha), made only while the strips are built: a form
    // keeps its strips, not the picture.
    TPixelImage Source() const;
    // The border's rectangle around form bounds (the caption only while rolled up).
    TRect BorderRectFor(const TRect& form) const;
    // The inactive picture is the source now.
    bool InactiveSource() const { return !active_ && hasInActive_; }
    bool BuiltFor(int fw, int fh) const;
    void BuildImages(int fw, int fh);
    void LayoutObjects(int topWidth);
    void DrawObjects();
    void CreateWindows();
    void ApplyAlpha();
    void Place(int left, int top);
    void FadeTick();
    void HoverTick();

    TskSkinFrame& frame_;
    TCustomForm& form_;
    TskSkinData* skinData_ = nullptr;
    const TskDataSkinLayerFrame* layerFrame_ = nullptr;
    TSize layerSize_;           // of the border's picture
    bool hasInActive_ = false;  // the skin has an inactive picture for it
    // Shared with the strip windows, which show them without a copy: a
    // rebuild makes new strips rather than changing these.
    std::shared_ptr<TskLayerStrips> strips_ = std::make_shared<TskLayerStrips>();
    std::array<std::unique_ptr<TskFormLayerWindow>, 4> windows_;
    TskLayerHitZones zones_;
    bool showing_ = false;
    bool active_ = true;
    bool dragging_ = false;
    int alphaValue_ = 255, inActiveAlphaValue_ = 255;
    int fadeTarget_ = 0;
    // The border's size the strips were last built for, and from which picture.
    int builtWidth_ = 0, builtHeight_ = 0;
    bool built_ = false;
    bool builtInactive_ = false;
    // The opacity the windows show the current strips at; -1: not handed yet.
    int appliedAlpha_ = -1;
    int builds_ = 0, applies_ = 0;
    int hotObject_ = -1, oldHotObject_ = -1, pressedObject_ = -1;
    std::unique_ptr<TTimer> fadeTimer_;
    std::unique_ptr<TTimer> hoverTimer_;
};

}  // namespace corvane
