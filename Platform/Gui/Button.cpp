/*
 * Implements a push button that is clicked from the keyboard through dialog messages. The active_
 * flag decides both whether Enter clicks the button and whether it gets the extra dark frame. It
 * is worked out again when the default setting or the form's focus changes. Key messages the
 * button does not take go on to the base class.
 */
#include "Platform/Gui/Button.h"

#include <QChar>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Frame3D.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

// The first single "&" decides, ignoring case; later ones are not looked at. In "A && &B" the pair
// is skipped and B is the key. A trailing "&" marks nothing.
bool IsAccel(char16_t key, const std::string& caption) {
    QString text = QString::fromStdString(caption);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {  // "&&" is a plain ampersand
            ++i;
            continue;
        }
        return QChar(key).toUpper() == text[i + 1].toUpper();
    }
    return false;
}

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool value) {
    default_ = value;
    TCustomForm* form = GetParentForm(this);
    TWinControl* focused = form ? form->FocusedControl() : nullptr;
    // A focused button takes Enter from the default one, so `value` counts only while no button
    // has the focus.
    active_ = dynamic_cast<TButton*>(focused) ? focused == this : value;
    Invalidate();
}

void TButton::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case CM_FOCUSCHANGED:
            CMFocusChanged(m);
            break;
        case WM_GETDLGCODE:
            m.Result = DLGC_BUTTON | (active_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
            break;
        default:
            TCustomControl::Dispatch(m);
            break;
    }
}

void TButton::CMFocusChanged(TMessage& m) {
    auto* focused = reinterpret_cast<TWinControl*>(m.LParam);
    // With the focus on another kind of control, or on none, the cast gives null and the default
    // button becomes active again.
    bool active = dynamic_cast<TButton*>(focused) ? focused == this : default_;
    if (active != active_) {
        active_ = active;
        Invalidate();
    }
}

void TButton::CMDialogKey(TMessage& m) {
    bool plain = (TWindowSystem::Instance().KeyShift() & (ssShift | ssCtrl | ssAlt)) == 0;
    // Shift, Ctrl or Alt held down leaves the key to the base class, as does a button that cannot
    // take the focus.
    if (plain && ((m.WParam == VK_RETURN && active_) || (m.WParam == VK_ESCAPE && cancel_)) && CanFocus()) {
        Click();
        m.Result = 1;
        return;
    }
    TCustomControl::CMDialogKey(m);
}

void TButton::CMDialogChar(TMessage& m) {
    if (IsAccel(static_cast<char16_t>(m.WParam), Caption()) && CanFocus()) {
        Click();
        m.Result = 1;
        return;
    }
    TCustomControl::CMDialogChar(m);
}

void TButton::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    if (active_) {
        c.Brush().SetColor(clWindowFrame);
        c.FrameRect(r);
        r.Inflate(-1, -1);
    }
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    c.Brush().SetColor(Color());
    c.FillRect(r);
    // With a clear brush DrawText paints no background behind the caption.
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(Font());
    c.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

}  // namespace corvane
