#pragma once
// A container that paints and erases nothing: its children cover it.

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TskEmptyControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override {}
    void WMEraseBkgnd(TMessage& m) override { m.Result = 1; }
};

}  // namespace corvane
