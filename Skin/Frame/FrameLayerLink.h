#pragma once
// The frame's side of the layered border: whether the border is in use,
// showing it with the form, following the form's moves and sizes and its
// activity, hiding it on minimise and hide, switching it on and off with the
// skin, and keeping the form's outer edge in place across such switches.
// Magnetic edges snap by the border's outer edge when one shows.

#include <optional>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/Component.h"
#include "Skin/Frame/FramePlacement.h"

namespace corvane {

class TskFormLayerBorder;
class TskSkinFrame;

class TskFrameLayerLink {
public:
    explicit TskFrameLayerLink(TskSkinFrame& frame);
    ~TskFrameLayerLink();
    TskFrameLayerLink(const TskFrameLayerLink&) = delete;
    TskFrameLayerLink& operator=(const TskFrameLayerLink&) = delete;

    // Null after Release().
    TskFormLayerBorder* Border() const { return border_.get(); }
    // The border's windows go with the frame, before the form they surround.
    void Release();
    void ComponentRemoved(TComponent* component);

    bool Used() const;
    // The layered border draws the whole frame now (no non-client area).
    bool FullBorder() const;
    bool FullBorderShowing() const;
    bool CaptionOnlyState() const;
    TPoint MagneticPosition(int left, int top);
    void ClearSnap() { snap_.Clear(); }
    void SaveBounds();
    void RestoreBounds();

    void ShowBorder(bool fadeIn);
    void ShowWindow(bool show);
    void Activate();
    // The form changed size: the border follows, and comes back when the
    // form is restored from the minimised state.
    void Sized();
    // Minimise and restore by system command; true when answered.
    bool SysCommand(TMessage& m);
    void Message(TMessage& m);
    void TrayRestored();
    void RestoreLayeredForms();
    void BringStayOnTopForms();

private:
    void ChangeLayeredBorders();

    TskSkinFrame& frame_;
    TComponentPtr<TskFormLayerBorder> border_;
    bool suspended_ = false;
    TskMagneticSnap snap_;
    // Bounds kept by SaveBounds: widened by a full border's extents or plain.
    std::optional<TRect> keptBounds_;
    bool keptWidened_ = false;
};

}  // namespace corvane
