#pragma once
// The non-client area of a windowed control that has one (window layer
// only): the frame widget around the client widget, and the whole-window
// surface that GetWindowDC draws on and the frame's paint shows.
//
//   +-- frame widget (the window) ------------+
//   |  band: WM_NCPAINT, WM_NCHITTEST codes    |
//   |   +-- client widget ----------------+    |
//   |   |  WM_ERASEBKGND, WM_PAINT        |    |
//   |   +---------------------------------+    |
//   +------------------------------------------+

#include <QImage>
#include <QRegion>

#include "Platform/Gui/Types.h"

class QWidget;

namespace corvane {

class TWinControl;

class TNonClientArea {
public:
    explicit TNonClientArea(TWinControl& control) : control_(control) {}

    // A device context over the whole window, valid until released.
    HDC CreateWindowDC();
    // Drawing done outside the band's own paint shows at once: the band (not
    // the client) is repainted.
    void ReleaseWindowDC(HDC dc);
    // The frame widget's paint of `region`: the band's part of it from the
    // window surface, asking WM_NCPAINT first only when the band is invalid.
    // A paint that does not reach the band (a child's repaint showing
    // through) draws nothing.
    void Paint(QWidget* frame, const QRegion& region);
    // The band is painted again (WM_NCPAINT) at the next paint.
    void Invalidate();
    bool Valid() const { return valid_; }

private:
    void EnsureSize();
    QRegion Band() const;

    TWinControl& control_;
    QImage image_;
    bool painting_ = false;
    bool valid_ = false;
};

}  // namespace corvane
