#pragma once
// A plain preview of one colour: a black-framed rectangle filled with it.

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TskColorViewer : public TGraphicControl {
public:
    explicit TskColorViewer(TComponent* owner);

    TColor ColorValue() const { return colorValue_; }
    void SetColorValue(TColor value);

protected:
    void Paint() override;

private:
    TColor colorValue_ = 0;
};

}  // namespace corvane
