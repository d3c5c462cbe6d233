#pragma once
// The soft border of a form whose skin has a layer picture: four strip
// windows around the form showing the picture's edges with their alpha, cut
// to the form's size, faded with the form's opacity and switched between the
// active and inactive pictures with the form's activity. Without layered
// windows (no compositing) nothing is shown and the form keeps its own frame.

#include <array>
#include <memory>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Component.h"
#include "Skin/Frame/LayerStrips.h"

namespace corvane {

class TCustomForm;
class TskDataSkinLayerFrame;
class TskFormLayerWindow;
class TskSkinData;

class TskFormLayerBorder : public TComponent {
public:
    TskFormLayerBorder(TComponent* owner, TCustomForm& form);
    ~TskFormLayerBorder() override;

    // Takes the skin's layer picture; false when the skin has none.
    bool SetSkinData(TskSkinData* skinData);
    bool HasLayerFrame() const { return layerFrame_ != nullptr; }
    void Show();
    void Hide();
    // Rebuilds the strips for the form's bounds and places the windows.
    void UpdateBorder();
    // Places the shown windows at the form's position without rebuilding.
    void PlaceAtForm();
    void SetAlpha(int alpha, bool redraw);
    void SetActive(bool active, bool redraw);

    bool Showing() const { return showing_; }
    bool Active() const { return active_; }
    int AlphaValue() const { return alphaValue_; }
    int InActiveAlphaValue() const { return inActiveAlphaValue_; }
    int CurrentAlpha() const { return active_ ? alphaValue_ : inActiveAlphaValue_; }
    const TskLayerStrips& Strips() const { return strips_; }
    TskFormLayerWindow* Window(int side) const { return windows_[static_cast<std::size_t>(side)].get(); }
    TRect BorderBounds() const;

private:
    const TPixelImage& Source() const;
    void ApplyAlpha();
    void Place();

    TCustomForm& form_;
    const TskDataSkinLayerFrame* layerFrame_ = nullptr;
    TPixelImage layerImage_, inActiveLayerImage_;
    TskLayerStrips strips_;
    std::array<std::unique_ptr<TskFormLayerWindow>, 4> windows_;
    bool showing_ = false;
    bool active_ = true;
    int alphaValue_ = 255, inActiveAlphaValue_ = 255;
};

}  // namespace corvane
