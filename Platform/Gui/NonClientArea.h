#pragma once
// The non-client area of a windowed control that has one (window layer
// only): the frame widget around the client widget, and the band's pixels
// that GetWindowDC draws on and the frame's paint shows.
//
//   +-- frame widget (the window) ------------+
//   |  band: WM_NCPAINT, WM_NCHITTEST codes    |
//   |   +-- client widget ----------------+    |
//   |   |  WM_ERASEBKGND, WM_PAINT        |    |
//   |   +---------------------------------+    |
//   +------------------------------------------+
//
// Only the band is kept, as one picture per rectangle of it (the caption
// band, the side columns, the bottom band): a picture of the whole window
// would keep every row of it resident for the few pixels at its edges. The
// frame draws on those pictures one at a time (DrawBand); a window device
// context, for callers that want one context over everything, draws on a
// surface of the whole window that lives only while a context is open.

#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Gui/Types.h"

class QWidget;

namespace corvane {

class TWinControl;

class TNonClientArea {
public:
    explicit TNonClientArea(TWinControl& control);
    ~TNonClientArea();
    TNonClientArea(const TNonClientArea&) = delete;
    TNonClientArea& operator=(const TNonClientArea&) = delete;

    // A device context over the whole window, valid until released.
    HDC CreateWindowDC();
    // Drawing done outside the band's own paint shows at once: the band (not
    // the client) is repainted.
    void ReleaseWindowDC(HDC dc);
    // Runs `draw` on each rectangle of the band that meets `area` (window
    // coordinates), with a context over that rectangle's picture that draws
    // in window coordinates: no surface of the whole window is made. Shows
    // as a window DC's drawing does. While a window DC is open, `draw` runs
    // once over its surface instead (whose release copies it to the band).
    void DrawBand(const QRect& area, const std::function<void(HDC)>& draw);
    // DrawBand of a window's band where it meets `area` (window coordinates):
    // `draw` runs once for each rectangle of the band (caption band, side
    // columns, bottom band) it meets. False for an unknown window.
    static bool DrawWindowBand(HWND wnd, const TRect& area, const std::function<void(HDC)>& draw);
    // The frame widget's paint of `region`: the band's part of it from the
    // band's pictures, asking WM_NCPAINT first only when the band is invalid.
    // A paint that does not reach the band (a child's repaint showing
    // through) draws nothing.
    void Paint(QWidget* frame, const QRegion& region);
    // The band is painted again (WM_NCPAINT) at the next paint.
    void Invalidate();
    // The band is copied again at the next paint (the window was shown or
    // hidden: its pixels may be new).
    void ForgetShown() { shownIn_ = nullptr; }
    bool Valid() const { return valid_; }

private:
    // One rectangle of the band and its pixels.
    struct TStrip {
        QRect rect;
        QImage image;
    };
    class TSurface;

    void EnsureSize();
    QRegion Band() const;

    TWinControl& control_;
    QSize size_;
    QRect client_;
    std::vector<TStrip> strips_;
    // The whole window while device contexts are open.
    std::unique_ptr<TSurface> surface_;
    int openContexts_ = 0;
    bool painting_ = false;
    bool valid_ = false;
    // The pixels of the backing store that hold the whole band as the strips
    // are now (nothing since a strip changed), its size and the band's offset
    // on it.
    const uchar* shownIn_ = nullptr;
    QSize shownSize_;
    QPoint shownOffset_;
};

}  // namespace corvane
