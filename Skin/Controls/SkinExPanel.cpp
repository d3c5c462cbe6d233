/*
 * Runs a container panel that can collapse to its caption strip, be closed, moved and resized.
 * SetRollState remembers the full size, sets the limits aside and hides the children, and undoes
 * all this when unrolling; in between, SetBounds holds the strip to its thickness. The mouse
 * handlers go through TrackButtons, which keeps activeButton_ for the button under the pointer,
 * while pressedButton_ holds a button from press to release. Moving and sizing are left to
 * Windows, which gets its answer to WM_NCHITTEST from HitTest.
 */
#include "Skin/Controls/SkinExPanel.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

TskSkinExPanel::TskSkinExPanel(TComponent* owner)
    : TskSkinCustomControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetSkinDataName("expanel");
    SetControlStyle(ControlStyle() | csAcceptsControls);
    SetDirectClientPaint(true);
    SetPaintClientPart(true);
    SetTabStop(false);
    SetBounds(0, 0, 150, 100);
    // When the limits report a change, the present bounds go through SetBounds again, which fits
    // them to the new limits.
    constraints_.OnChange = [this] { SetBounds(Left(), Top(), Width(), Height()); };
}

// --- properties ---------------------------------------------------------------

void TskSkinExPanel::SetRollKind(TskExPanelRollKind value) {
    rollKind_ = value;
    Repaint();
}

void TskSkinExPanel::SetShowRollButton(bool value) {
    showRollButton_ = value;
    Repaint();
}

void TskSkinExPanel::SetShowCloseButton(bool value) {
    showCloseButton_ = value;
    Repaint();
}

void TskSkinExPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    // With a skin there is nothing to lay out again, because AdjustClientRect then takes the
    // client area from the element's layout.
    if (!Skinned()) {
        Repaint();
        Realign();
    }
}

void TskSkinExPanel::SetGlyph(const TBitmap& value) {
    glyph_->Assign(value);
    Repaint();
}

void TskSkinExPanel::SetNumGlyphs(int value) {
    // The count is forced into 1 to 2: 0 becomes 1 and 5 becomes 2.
    numGlyphs_ = std::clamp(value, 1, 2);
    Repaint();
}

void TskSkinExPanel::SetSpacing(int value) {
    spacing_ = value;
    Repaint();
}

// The panel keeps a plain pointer and does not own the list. FreeNotification asks the list to
// announce its removal, on which Notification clears the pointer; without that it would dangle.
void TskSkinExPanel::SetCaptionImageList(TCustomImageList* value) {
    captionImageList_ = value;
    if (value)
        value->FreeNotification(this);
}

void TskSkinExPanel::SetCaptionImageIndex(int value) {
    if (value == captionImageIndex_)
        return;
    captionImageIndex_ = value;
    Repaint();
}

void TskSkinExPanel::Notification(TComponent* component, TOperation operation) {
    TskSkinCustomControl::Notification(component, operation);
    if (operation == opRemove && component == captionImageList_)
        captionImageList_ = nullptr;
}

void TskSkinExPanel::CMTextChanged(TMessage& m) {
    TskSkinCustomControl::CMTextChanged(m);
    Repaint();
}

// --- rolling ------------------------------------------------------------------

int TskSkinExPanel::RollWidth() const {
    // The strip's picture gives its thickness. Without a panel element the default caption height
    // serves for both directions.
    return Skinned() && hasElement_ ? skin::RectWidth(rollHSkinRect_) : defaultCaptionHeight_;
}

int TskSkinExPanel::RollHeight() const {
    return Skinned() && hasElement_ ? skin::RectHeight(rollVSkinRect_) : defaultCaptionHeight_;
}

void TskSkinExPanel::ShowChildren(bool show) {
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->SetVisible(show);
}

void TskSkinExPanel::SetRollState(bool value) {
    if (value == rollState_)
        return;
    rollState_ = value;
    // Keeps SetBounds from forcing the strip size during the change. Otherwise a limit change
    // reported from SetConstraintsAside could shrink the panel before its full size is stored
    // below, and the strip's size would be remembered instead.
    changingRollState_ = true;
    if (value) {
        SetDirectClientPaint(false);
        // The limits must go before the panel shrinks: a MinHeight of 60 would hold up a strip of
        // 21.
        SetConstraintsAside();
        // Alignment stays off until the matching EnableAlign on unrolling, so the children are not
        // fitted into the narrow strip.
        DisableAlign();
        ShowChildren(false);
        // A remembered size (a panel stored rolled) is kept as it is.
        if (rollKind_ == rkRollVertical && realHeight_ == 0) {
            // The height is stored before it shrinks. A panel 100 high with a strip of 21 gets
            // realHeight_ 100 and height 21; unrolling sets 100 again and puts realHeight_ back to
            // 0, which marks it free for the next roll.
            realHeight_ = Height();
            SetHeight(RollHeight());
        } else if (rollKind_ == rkRollHorizontal && realWidth_ == 0) {
            realWidth_ = Width();
            SetWidth(RollWidth());
        }
    } else {
        SetDirectClientPaint(true);
        // The limits return before the size does, so the remembered size is fitted to them again.
        RestoreConstraints();
        if (rollKind_ == rkRollHorizontal) {
            SetWidth(realWidth_);
            realWidth_ = 0;
        } else {
            SetHeight(realHeight_);
            realHeight_ = 0;
        }
        // The children reappear only at full size, and alignment comes on last, when there is room
        // to lay them out.
        ShowChildren(true);
        EnableAlign();
    }
    changingRollState_ = false;
    Repaint();
    // Raised last, so a handler finds the size, the children and the flags already settled.
    if (OnChangeRollState)
        OnChangeRollState(this);
}

void TskSkinExPanel::SetConstraintsAside() {
    TSizeConstraints& c = constraints_;
    savedConstraints_[0] = c.MaxWidth();
    savedConstraints_[1] = c.MinWidth();
    savedConstraints_[2] = c.MaxHeight();
    savedConstraints_[3] = c.MinHeight();
    // Zero stands for no limit.
    c.SetMaxWidth(0);
    c.SetMinWidth(0);
    c.SetMaxHeight(0);
    c.SetMinHeight(0);
}

void TskSkinExPanel::RestoreConstraints() {
    TSizeConstraints& c = constraints_;
    // The slots are read in the order SetConstraintsAside filled them; a different order would
    // swap minimum and maximum or width and height.
    c.SetMaxWidth(savedConstraints_[0]);
    c.SetMinWidth(savedConstraints_[1]);
    c.SetMaxHeight(savedConstraints_[2]);
    c.SetMinHeight(savedConstraints_[3]);
}

void TskSkinExPanel::SetBounds(int left, int top, int width, int height) {
    // While rolled, the strip's thickness wins over the request, and the other side stays free. An
    // unskinned panel rolled vertically with a caption of 21 turns a request for 300 by 200 into
    // 300 by 21.
    if (rollState_ && !changingRollState_) {
        if (rollKind_ == rkRollHorizontal)
            width = RollWidth();
        else
            height = RollHeight();
    }
    constraints_.Apply(width, height);
    TskSkinCustomControl::SetBounds(left, top, width, height);
}

void TskSkinExPanel::ChangeSkinData() {
    TskSkinCustomControl::ChangeSkinData();
    // An open panel only lays out its children again. A rolled one takes the strip thickness of
    // the current skin, and its remembered full size is not touched.
    if (!rollState_)
        Realign();
    else if (rollKind_ == rkRollVertical)
        SetHeight(RollHeight());
    else
        SetWidth(RollWidth());
}

void TskSkinExPanel::AdjustClientRect(TRect& rect) const {
    if (!Skinned()) {
        TskSkinCustomControl::AdjustClientRect(rect);
        // Children start below the caption and one pixel inside the other edges: 0, 0, 150, 100
        // with a caption of 21 becomes 1, 21, 149, 99.
        rect.Top += defaultCaptionHeight_;
        rect.Left += 1;
        rect.Right -= 1;
        rect.Bottom -= 1;
        return;
    }
    // The skin's client area replaces the incoming rectangle outright instead of narrowing it.
    rect = ElementLayout().NewClientRect;
}

void TskSkinExPanel::ClosePanel() {
    SetVisible(false);
    if (OnClose)
        OnClose(this);
}

// --- skin ---------------------------------------------------------------------

void TskSkinExPanel::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    const auto* e = dynamic_cast<const TskDataSkinExPanelControl*>(Element());
    // With no panel element the values below keep their earlier contents, so code that uses them
    // has to check hasElement_ first.
    hasElement_ = e != nullptr;
    if (!e)
        return;
    rollHSkinRect_ = ToSkRect(e->RollHSkinRect);
    rollVSkinRect_ = ToSkRect(e->RollVSkinRect);
    rollLeftOffset_ = e->RollLeftOffset;
    rollRightOffset_ = e->RollRightOffset;
    rollTopOffset_ = e->RollTopOffset;
    rollBottomOffset_ = e->RollBottomOffset;
    rollVCaptionRect_ = ToSkRect(e->RollVCaptionRect);
    rollHCaptionRect_ = ToSkRect(e->RollHCaptionRect);
    captionRect_ = ToSkRect(e->CaptionRect);
    close_ = {ToSkRect(e->CloseButtonRect), ToSkRect(e->CloseButtonActiveRect),
              ToSkRect(e->CloseButtonDownRect)};
    // The roll and restore buttons fall back to their calmer state's picture.
    const auto withFallback = [](const TskRect& n, const TskRect& a, const TskRect& d) {
        TButtonPictures p{ToSkRect(n), ToSkRect(a), ToSkRect(d)};
        if (skin::IsNullRect(p.active))
            p.active = p.normal;
        // Active is settled before down, so when both are missing, down gets the normal picture by
        // way of active.
        if (skin::IsNullRect(p.down))
            p.down = p.active;
        return p;
    };
    hRoll_ = withFallback(e->HRollButtonRect, e->HRollButtonActiveRect, e->HRollButtonDownRect);
    hRestore_ = withFallback(e->HRestoreButtonRect, e->HRestoreButtonActiveRect, e->HRestoreButtonDownRect);
    vRoll_ = withFallback(e->VRollButtonRect, e->VRollButtonActiveRect, e->VRollButtonDownRect);
    vRestore_ = withFallback(e->VRestoreButtonRect, e->VRestoreButtonActiveRect, e->VRestoreButtonDownRect);
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
    buttonsTransparent_ = e->ButtonsTransparent;
    buttonsTransparentColor_ = SkinColorToColor(e->ButtonsTransparentColor);
}

// --- hit testing --------------------------------------------------------------

TRect TskSkinExPanel::CaptionArea() const {
    if (!Skinned() || !hasElement_)
        return Rect(2, 2, Width() - 2, defaultCaptionHeight_ - 1);
    if (!rollState_) {
        TRect r = captionRect_;
        // The caption's right end keeps its distance from the panel's edge: with a SkinRect 100
        // wide and a panel of 150, a right side at 80 moves to 130.
        r.Right += Width() - skin::RectWidth(geometry_.SkinRect);
        return r;
    }
    if (rollKind_ == rkRollVertical) {
        TRect r = rollVCaptionRect_;
        // A rolled panel is measured against the strip's picture, not against SkinRect.
        r.Right += Width() - skin::RectWidth(rollVSkinRect_);
        return r;
    }
    TRect r = rollHCaptionRect_;
    // This strip runs along the height, so here the bottom side follows the panel.
    r.Bottom += Height() - skin::RectHeight(rollHSkinRect_);
    return r;
}

int TskSkinExPanel::HitTest(TPoint p) {
    FetchSkinParams();
    const bool skinned = Skinned() && hasElement_;
    const TRect client = ElementLayout().NewClientRect;
    // With a skin, all that lies right of or below the client area serves as the sizing border;
    // without one it is two pixels wide. The corner, right and bottom areas do not overlap.
    const TRect corner = skinned ? Rect(client.Right, client.Bottom, Width(), Height())
                                 : Rect(Width() - 2, Height() - 2, Width(), Height());
    const TRect right =
        skinned ? Rect(client.Right, 0, Width(), client.Bottom) : Rect(Width() - 2, 0, Width(), Height() - 2);
    const TRect bottom = skinned ? Rect(0, client.Bottom, client.Right, Height())
                                 : Rect(0, Height() - 2, Width() - 2, Height());
    const auto onButton = [&](int i) {
        const bool shown = i == kCloseButton ? showCloseButton_ : showRollButton_;
        return shown && skin::IsPointInRect(buttons_[i].rect, p);
    };
    // The buttons lie on the caption and must be left out, or Windows would treat a press on them
    // as the start of a drag and the panel would get no client mouse messages for it.
    if (moveable_ && skin::IsPointInRect(CaptionArea(), p) && !onButton(kCloseButton) &&
        !onButton(kRollButton)) {
        // Over a caption area Windows sends non-client moves, which do not reach MouseMove, so a
        // button still lit has to be put out here.
        if (activeButton_ != -1) {
            buttons_[0].mouseIn = buttons_[1].mouseIn = false;
            activeButton_ = -1;
            Repaint();
        }
        return HTCAPTION;
    }
    if (sizeable_ && !rollState_) {
        if (PtInRect(corner, p))
            return HTBOTTOMRIGHT;
        if (PtInRect(bottom, p))
            return HTBOTTOM;
        if (PtInRect(right, p))
            return HTRIGHT;
    }
    // Tells Dispatch that the point is nothing special and the base class should answer.
    return -1;
}

void TskSkinExPanel::Dispatch(TMessage& m) {
    if (m.Msg == WM_NCHITTEST && (sizeable_ || moveable_)) {
        // WM_NCHITTEST carries screen coordinates, while the areas in HitTest are relative to the
        // panel.
        const int hit = HitTest(ScreenToClient(PointFromLParam(m.LParam)));
        if (hit != -1) {
            m.Result = hit;
            return;
        }
    }
    TskSkinCustomControl::Dispatch(m);
    if ((m.Msg == WM_SIZE || m.Msg == WM_SIZING) && sizeable_)
        Realign();
}

// --- caption buttons ----------------------------------------------------------

void TskSkinExPanel::RepaintButton(int /*index*/) {
    Repaint();
}

void TskSkinExPanel::TrackButtons(int x, int y) {
    if (!showCloseButton_ && !showRollButton_)
        return;
    int active = -1;
    if (showCloseButton_ && PtInRect(buttons_[kCloseButton].rect, Point(x, y)))
        active = kCloseButton;
    else if (showRollButton_ && PtInRect(buttons_[kRollButton].rect, Point(x, y)))
        active = kRollButton;
    // While one button is held the other never becomes active.
    if (pressedButton_ != -1 && active != pressedButton_)
        active = -1;
    // Most moves stay over the same place; returning here avoids a repaint for each of them.
    if (active == activeButton_)
        return;
    const int old = activeButton_;
    activeButton_ = active;
    if (old != -1) {
        buttons_[old].mouseIn = false;
        RepaintButton(old);
    }
    if (active != -1) {
        buttons_[active].mouseIn = true;
        RepaintButton(active);
    }
}

void TskSkinExPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The press may arrive without a move before it, so the button under the pointer is worked out
    // first.
    TrackButtons(x, y);
    if (activeButton_ != -1) {
        pressedButton_ = activeButton_;
        buttons_[pressedButton_].mouseIn = true;
        buttons_[pressedButton_].down = true;
        RepaintButton(pressedButton_);
    }
    TskSkinCustomControl::MouseDown(button, shift, x, y);
}

void TskSkinExPanel::MouseMove(TShiftState shift, int x, int y) {
    TrackButtons(x, y);
    TskSkinCustomControl::MouseMove(shift, x, y);
}

void TskSkinExPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    const int pressed = pressedButton_;
    // Cleared early so that TrackButtons, called after a roll, may light either button again.
    pressedButton_ = -1;
    if (pressed == -1)
        return;
    TCaptionButton& b = buttons_[pressed];
    b.down = false;
    if (pressed != activeButton_)
        b.mouseIn = false;
    RepaintButton(pressed);
    if (!PtInRect(b.rect, Point(x, y)))
        return;  // released elsewhere: nothing happens
    if (pressed == kCloseButton) {
        ClosePanel();
        // ClosePanel ends in a handler of the owner's, so nothing of the panel is used after it.
        return;
    }
    SetRollState(!rollState_);
    // Rolling changes the panel's size, so the button under the pointer is worked out anew.
    TrackButtons(x, y);
    Repaint();
}

void TskSkinExPanel::CMMouseEnter(TMessage& m) {
    TskSkinCustomControl::CMMouseEnter(m);
    // A point outside the panel puts out any lit button; the real position comes with the next
    // move.
    TrackButtons(-1, -1);
}

void TskSkinExPanel::CMMouseLeave(TMessage& m) {
    TskSkinCustomControl::CMMouseLeave(m);
    for (int i : {kCloseButton, kRollButton})
        if (buttons_[i].mouseIn) {
            buttons_[i].mouseIn = false;
            RepaintButton(i);
        }
    if (pressedButton_ == -1)
        activeButton_ = -1;
}

}  // namespace corvane
