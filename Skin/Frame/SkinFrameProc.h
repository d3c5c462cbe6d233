#pragma once
// The frame's window procedure: installed as the form's WindowProc, it
// answers the non-client messages itself and passes everything else on to
// the procedure the form had (TskSkinFrame::HookWndProc).
//
// Every message runs through three stages: menus of the frame close on
// mouse presses, moves and activation; the handler answers the message or
// passes it on; then the non-client mouse goes to the caption objects.

#include "Platform/Base/Messages.h"

namespace corvane {

class TskSkinFrame;

// The handlers of the second stage, one per message, on the frame's state.
class TskSkinFrameProc {
public:
    explicit TskSkinFrameProc(TskSkinFrame& f) : f_(f) {}

    // True when the message was answered (not passed on).
    bool Handle(TMessage& m);
    void AfterOld(TMessage& m);

private:
    bool NcCalcSize(TMessage& m);
    bool NcHitTest(TMessage& m);
    bool NcActivate(TMessage& m);
    bool Size(TMessage& m);
    void ShowWindow(TMessage& m);
    void Moving(TMessage& m);
    void Sizing(TMessage& m);
    bool PaintToDC(TMessage& m, LRESULT answer);
    bool SkinMessage(TMessage& m);
    bool NcDoubleClick(TMessage& m);

    TskSkinFrame& f_;
};

}  // namespace corvane
