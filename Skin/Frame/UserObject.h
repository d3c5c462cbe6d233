#pragma once
// A caption object the program paints: it draws nothing itself, the frame's
// OnPaintEvent does.

#include "Skin/Frame/ActiveSkinObject.h"

namespace corvane {

class TskUserObject : public TskActiveSkinObject {
public:
    using TskActiveSkinObject::TskActiveSkinObject;
    void Draw(TCanvas& canvas, bool update) override;
};

}  // namespace corvane
