#pragma once
// A canvas over a device context the window system hands over (a paint or
// erase message's), for the length of one paint.

#include "Platform/Base/WindowTypes.h"
#include "Platform/Gui/Canvas.h"

namespace corvane {

class TskDCCanvas {
public:
    explicit TskDCCanvas(HDC dc) { canvas_.SetHandle(dc); }
    ~TskDCCanvas() { canvas_.SetHandle(nullptr); }
    TskDCCanvas(const TskDCCanvas&) = delete;
    TskDCCanvas& operator=(const TskDCCanvas&) = delete;
    TCanvas& operator*() { return canvas_; }

private:
    TCanvas canvas_;
};

}  // namespace corvane
