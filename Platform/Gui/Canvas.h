#pragma once
// A drawing surface with the platform's pixel rules: rectangles exclude their
// right and bottom edges, a line excludes its end point, text is drawn with
// the flags of the system's DrawText. A canvas draws through a device context
// (a window being painted or a bitmap's pixels); without one it draws nothing.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TGraphic;
class TTextMemo;

// The DrawText flag that places text as `alignment` says.
inline UINT AlignmentTextFlag(TAlignment alignment) {
    return alignment == taCenter         ? UINT(DT_CENTER)
           : alignment == taRightJustify ? UINT(DT_RIGHT)
                                         : UINT(DT_LEFT);
}

class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    HDC Handle() const { return handle_; }
    // Attaches a device context (or detaches with nullptr); the canvas does not
    // own it.
    void SetHandle(HDC dc) { handle_ = dc; }
    bool HandleAllocated() const { return handle_ != nullptr; }
    void Lock() {}
    void Unlock() {}
    void Refresh() {}

    TFont& Font() { return *font_; }
    TPen& Pen() { return *pen_; }
    TBrush& Brush() { return *brush_; }
    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint p) { penPos_ = p; }
    // The area drawing is clipped to, in canvas coordinates.
    TRect ClipRect() const;
    // What this paint may change, in canvas coordinates: the bounds of the
    // damaged area and of the painter's clip; the whole device when neither
    // is set. Empty when nothing is being painted.
    TRect PaintBounds() const;

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);
    void Polygon(const std::vector<TPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int left, int top, int right, int bottom, int rx, int ry);
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    // Dotted focus frame drawn by inverting every other pixel; drawing it twice
    // restores the picture.
    void DrawFocusRect(const TRect& r);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    TSize TextExtent(const std::string& text) const;
    // The system's DrawText: returns the height of the text; with DT_CALCRECT
    // it only measures, widening or narrowing `r` to the text.
    int DrawText(const std::string& text, TRect& r, UINT flags);

    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& r, const TGraphic& graphic);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // Hands pixels of the system's formats to the canvas. For 32-bit images
    // `alpha` says how the alpha byte is read; `opacity` scales the result.
    enum class TPixelBlend { Opaque, Alpha, PremultipliedAlpha };
    void DrawPixels(const TRect& dest, const TPixelImage& image, const TRect& source,
                    TPixelBlend blend = TPixelBlend::Opaque, std::uint8_t opacity = 255);
    // Pixels equal to `transparent` are left out.
    void DrawPixelsTransparent(int x, int y, const TPixelImage& image, const TRect& source,
                               TColor transparent);

private:
    class TPainterScope;
    void PlotLine(TPoint from, TPoint to);
    TTextMemo& Memo() const;

    HDC handle_ = nullptr;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    TPoint penPos_;
    // The texts this canvas drew last: its control draws them again on every
    // paint (measuring is const, hence mutable).
    mutable std::unique_ptr<TTextMemo> textMemo_;
};

// The same text layout for code that only has a canvas reference.
inline int DrawText(TCanvas& canvas, const std::string& text, TRect& r, UINT flags) {
    return canvas.DrawText(text, r, flags);
}

}  // namespace corvane
