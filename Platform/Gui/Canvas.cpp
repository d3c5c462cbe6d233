#include "Platform/Gui/Canvas.h"

#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/TextLayout.h"
#include "Platform/Gui/TextMemo.h"

namespace corvane {

namespace {

QPainter::CompositionMode PenComposition(TPenMode mode) {
    switch (mode) {
        case pmXor:
            return QPainter::RasterOp_SourceXorDestination;
        case pmNotXor:
            return QPainter::RasterOp_NotSourceXorDestination;
        case pmNot:
            return QPainter::RasterOp_NotDestination;
        case pmNotCopy:
            return QPainter::RasterOp_NotSource;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

QColor PenColor(const TPen& pen) {
    switch (pen.Mode()) {
        case pmBlack:
            return Qt::black;
        case pmWhite:
            return Qt::white;
        case pmNot:
            return Qt::white;
        default:
            return ToQColor(pen.Color());
    }
}

// Dash patterns of one-pixel pens, on/off run lengths.
bool PatternOn(TPenStyle style, int step) {
    switch (style) {
        case psDash:
            return step % 24 < 18;
        case psDot:
            return step % 6 < 3;
        case psDashDot:
            return step % 30 < 9 || (step % 30 >= 15 && step % 30 < 18);
        case psDashDotDot:
            return step % 30 < 9 || (step % 30 >= 15 && step % 30 < 18) ||
                   (step % 30 >= 21 && step % 30 < 24);
        default:
            return true;
    }
}

// Pixels of a line that follow on in one row or one column, from (X, Y) in
// the line's direction.
struct TPixelRun {
    int X = 0;
    int Y = 0;
    int Length = 0;
    bool Vertical = false;
    int StepX = 1;
    int StepY = 1;

    // Takes the pixel (x, y) when it is the run's next one, a run of one
    // going either way.
    bool Extend(int x, int y, int sx, int sy) {
        if (Length == 0)
            return false;
        if ((Length == 1 || !Vertical) && y == Y && x == X + Length * sx) {
            Vertical = false;
            StepX = sx;
        } else if ((Length == 1 || Vertical) && x == X && y == Y + Length * sy) {
            Vertical = true;
            StepY = sy;
        } else {
            return false;
        }
        ++Length;
        return true;
    }
    QRect Bounds() const {
        if (Vertical)
            return QRect(X, StepY > 0 ? Y : Y - Length + 1, 1, Length);
        return QRect(StepX > 0 ? X : X - Length + 1, Y, Length, 1);
    }
};

// Opaque 24-bit pixels onto a 32-bit surface: Qt has no straight copy or
// scaling for them, so it converts them span by span, and a part of a
// hundred rows or more goes to its worker threads, whose start and wake-ups
// cost far more than the few pixels of a frame border or a background.
// Converted here first, row by row, they are one copy or one scaling.
bool DrawsAsRgb32(QPainter& painter, const TPixelImage& image, const TRect& source) {
    if (image.BitsPerPixel() != 24 || source.Left < 0 || source.Top < 0 || source.Right > image.Width() ||
        source.Bottom > image.Height() || painter.transform().type() > QTransform::TxScale)
        return false;
    // A 24-bit surface copies 24-bit pixels as they are.
    const QPaintDevice* device = painter.device();
    return !device || device->devType() != QInternal::Image || device->depth() != 24;
}

// `width` pixels of a 24-bit row (at column `left` of `row` of `image`) as
// opaque 32-bit pixels.
void ConvertRowToRgb32(const TPixelImage& image, int row, int left, int width, QRgb* to) {
    const std::uint8_t* from = image.ScanLine(row) + std::size_t{3} * static_cast<std::size_t>(left);
    for (int x = 0; x < width; ++x, from += 3)
        to[x] = qRgb(from[2], from[1], from[0]);
}

QImage Rgb32Copy(const TPixelImage& image, const TRect& source) {
    QImage out(source.Width(), source.Height(), QImage::Format_RGB32);
    for (int y = 0; y < source.Height(); ++y)
        ConvertRowToRgb32(image, source.Top + y, source.Left, source.Width(),
                          reinterpret_cast<QRgb*>(out.scanLine(y)));
    return out;
}

// What clips the painter's drawing, in device coordinates: the paint's own
// region (a window's update region less its opaque controls) and any clip of
// the painter; nothing when neither is set (an empty region: the clip leaves
// nothing).
std::optional<QRegion> DeviceClip(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    std::optional<QRegion> clip;
    if (engine && !engine->systemClip().isEmpty())
        clip = engine->systemClip();
    if (painter.hasClipping()) {
        const QRegion own = painter.deviceTransform().map(painter.clipRegion());
        clip = clip ? clip->intersected(own) : own;
    }
    return clip;
}

// Narrows an unscaled copy of `source` onto `dest` to what the device and
// the clip let through, so that only pixels seen are converted. False when
// nothing is seen.
bool SeenPart(QPainter& painter, QRect& dest, TRect& source) {
    const QTransform& toDevice = painter.deviceTransform();
    if (dest.width() != source.Width() || dest.height() != source.Height() ||
        toDevice.type() > QTransform::TxTranslate)
        return true;
    QRect reach = toDevice.mapRect(dest);
    // A picture's canvas ends at the picture (a window's painter may be
    // redirected to another device: its clip says what it reaches).
    if (const QPaintDevice* device = painter.device(); device && device->devType() == QInternal::Image)
        reach &= QRect(0, 0, device->width(), device->height());
    if (const std::optional<QRegion> clip = DeviceClip(painter))
        reach &= clip->boundingRect();
    if (reach.isEmpty())
        return false;
    const QRect seen = toDevice.inverted().mapRect(reach);
    source = Bounds(source.Left + seen.x() - dest.x(), source.Top + seen.y() - dest.y(), seen.width(),
                    seen.height());
    dest = seen;
    return true;
}

// Opaque 24-bit pixels one to one onto a picture's own 32-bit pixels (a
// bitmap's canvas, a window band's strip): each pixel that shows is
// converted straight into its place, with no picture between. The painter
// copies such pixels as they are (composition Source, opacity 1), so the
// bytes are the same. False when the painter draws elsewhere, scaled or
// shifted by part of a pixel, for the caller to draw through Qt.
bool CopyIntoPicture(QPainter& painter, const QRect& dest, const TPixelImage& image, const TRect& source) {
    const QTransform& toDevice = painter.deviceTransform();
    QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    if (dest.width() != source.Width() || dest.height() != source.Height() ||
        toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::trunc(toDevice.dx()) ||
        toDevice.dy() != std::trunc(toDevice.dy()) || !device || device->devType() != QInternal::Image ||
        !engine || engine->type() != QPaintEngine::Raster)
        return false;
    auto* target = static_cast<QImage*>(device);
    const QImage::Format format = target->format();
    // Only a picture no other image shares: writing its bytes never copies them.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied) ||
        !target->isDetached())
        return false;
    const QRect placed = toDevice.mapRect(dest);
    QRegion seen(placed.intersected(target->rect()));
    if (const std::optional<QRegion> clip = DeviceClip(painter))
        seen &= *clip;
    const int stride = static_cast<int>(target->bytesPerLine());
    std::uint8_t* pixels = target->bits();
    for (const QRect& r : seen)
        for (int y = r.top(); y <= r.bottom(); ++y)
            ConvertRowToRgb32(
                image, source.Top + y - placed.top(), source.Left + r.left() - placed.left(), r.width(),
                reinterpret_cast<QRgb*>(pixels + static_cast<std::ptrdiff_t>(y) * stride) + r.left());
    return true;
}

// Draws `image` through a clip of several rectangles one rectangle at a time,
// each its own clip: under such a clip Qt blends a picture span by span and
// hands a hundred rows or more to its worker threads (whose start and
// wake-ups cost far more than the copy), while inside one clip rectangle the
// picture is one copy or one scaling. False when the clip is one rectangle
// or none, for the caller to draw as usual.
bool DrawByClipRects(QPainter& painter, const QRect& dest, const QImage& image, const QRect& source) {
    if (painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    const std::optional<QRegion> clip = DeviceClip(painter);
    if (!clip || clip->rectCount() < 2)
        return false;
    const QTransform toDevice = painter.deviceTransform();
    const QRegion covered = clip->intersected(toDevice.mapRect(dest));
    const QTransform fromDevice = toDevice.inverted();
    for (const QRect& r : covered) {
        painter.save();
        painter.setClipRect(fromDevice.mapRect(r), Qt::IntersectClip);
        painter.drawImage(dest, image, source);
        painter.restore();
    }
    return true;
}

}  // namespace

// Keeps the painter's own state untouched around one drawing operation.
class TCanvas::TPainterScope {
public:
    explicit TPainterScope(HDC dc) : painter_(dc ? dc->Painter() : nullptr) {
        if (painter_) {
            painter_->save();
            painter_->setRenderHint(QPainter::Antialiasing, false);
        }
    }
    ~TPainterScope() {
        if (painter_)
            painter_->restore();
    }
    QPainter* operator->() const { return painter_; }
    explicit operator bool() const { return painter_ != nullptr; }

private:
    QPainter* painter_;
};

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {}

TCanvas::~TCanvas() = default;

TTextMemo& TCanvas::Memo() const {
    // Made on the first text: many canvases (a bitmap's) never draw any.
    if (!textMemo_)
        textMemo_ = std::make_unique<TTextMemo>();
    return *textMemo_;
}

TRect TCanvas::ClipRect() const {
    if (!handle_ || !handle_->Painter())
        return {};
    QPainter* p = handle_->Painter();
    QRectF r =
        p->hasClipping()
            ? p->clipBoundingRect()
            : p->transform().inverted().mapRect(QRectF(0, 0, p->device()->width(), p->device()->height()));
    return FromQRect(r.toAlignedRect());
}

TRect TCanvas::PaintBounds() const {
    if (!handle_ || !handle_->Painter())
        return {};
    QPainter& p = *handle_->Painter();
    const std::optional<QRegion> clip = DeviceClip(p);
    const QRect device = clip ? clip->boundingRect() : QRect(0, 0, p.device()->width(), p.device()->height());
    return FromQRect(p.deviceTransform().inverted().mapRect(device));
}

void TCanvas::PlotLine(TPoint from, TPoint to) {
    TPainterScope p(handle_);
    if (!p || pen_->Style() == psClear || pen_->Mode() == pmNop)
        return;
    p->setCompositionMode(PenComposition(pen_->Mode()));
    QColor color = PenColor(*pen_);
    if (pen_->Width() > 1) {
        QPen qp(color, pen_->Width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->setPen(qp);
        p->drawLine(from.X, from.Y, to.X, to.Y);
        return;
    }
    // Bresenham without the end point, as the platform draws lines; the
    // pixels that follow on in one row or one column are filled at once.
    TPixelRun run;
    auto flush = [&] {
        if (run.Length > 0)
            p->fillRect(run.Bounds(), color);
        run.Length = 0;
    };
    int dx = std::abs(to.X - from.X), dy = -std::abs(to.Y - from.Y);
    int sx = from.X < to.X ? 1 : -1, sy = from.Y < to.Y ? 1 : -1;
    int err = dx + dy, x = from.X, y = from.Y, step = 0;
    while (x != to.X || y != to.Y) {
        if (!PatternOn(pen_->Style(), step++))
            flush();
        else if (!run.Extend(x, y, sx, sy)) {
            flush();
            run = TPixelRun{x, y, 1, false};
        }
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    flush();
}

void TCanvas::LineTo(int x, int y) {
    PlotLine(penPos_, {x, y});
    penPos_ = {x, y};
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty())
        return;
    TPoint saved = penPos_;
    MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
    penPos_ = saved;
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    if (points.size() < 2)
        return;
    {
        TPainterScope p(handle_);
        if (!p)
            return;
        QPolygon poly;
        for (auto pt : points)
            poly << QPoint(pt.X, pt.Y);
        p->setPen(Qt::NoPen);
        if (brush_->Style() != bsClear) {
            p->setBrush(ToQColor(brush_->Color()));
            p->drawPolygon(poly);
        }
    }
    std::vector<TPoint> closed = points;
    closed.push_back(points[0]);
    Polyline(closed);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top)
        return;
    bool outline = pen_->Style() != psClear;
    if (brush_->Style() != bsClear) {
        TPainterScope p(handle_);
        if (!p)
            return;
        // Without a pen the fill also leaves out the right and bottom edges.
        TRect fill = outline ? Rect(left, top, right, bottom) : Rect(left, top, right - 1, bottom - 1);
        if (!fill.IsEmpty())
            p->fillRect(ToQRect(fill), ToQColor(brush_->Color()));
    }
    if (outline) {
        TPoint saved = penPos_;
        int r = right - 1, b = bottom - 1;
        PlotLine({left, top}, {r, top});
        PlotLine({r, top}, {r, b});
        PlotLine({r, b}, {left, b});
        PlotLine({left, b}, {left, top});
        if (r == left || b == top)
            PlotLine({left, top}, {left + 1, top});
        penPos_ = saved;
    }
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int rx, int ry) {
    TPainterScope p(handle_);
    if (!p || right <= left || bottom <= top)
        return;
    p->setPen(pen_->Style() == psClear ? QPen(Qt::NoPen) : QPen(ToQColor(pen_->Color()), 0));
    p->setBrush(brush_->Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_->Color())));
    p->drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), rx / 2.0, ry / 2.0);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    TPainterScope p(handle_);
    if (!p || right <= left || bottom <= top)
        return;
    p->setPen(pen_->Style() == psClear ? QPen(Qt::NoPen) : QPen(ToQColor(pen_->Color()), 0));
    p->setBrush(brush_->Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_->Color())));
    p->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void TCanvas::FillRect(const TRect& r) {
    TPainterScope p(handle_);
    if (!p || r.IsEmpty() || brush_->Style() == bsClear)
        return;
    p->fillRect(ToQRect(r), ToQColor(brush_->Color()));
}

void TCanvas::FrameRect(const TRect& r) {
    TPainterScope p(handle_);
    if (!p || r.IsEmpty())
        return;
    QColor c = ToQColor(brush_->Color());
    p->fillRect(r.Left, r.Top, r.Width(), 1, c);
    p->fillRect(r.Left, r.Bottom - 1, r.Width(), 1, c);
    p->fillRect(r.Left, r.Top, 1, r.Height(), c);
    p->fillRect(r.Right - 1, r.Top, 1, r.Height(), c);
}

void TCanvas::DrawFocusRect(const TRect& r) {
    TPainterScope p(handle_);
    if (!p || r.IsEmpty())
        return;
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0)
            p->fillRect(x, y, 1, 1, Qt::white);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 != r.Top)
            dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 != r.Left)
            dot(r.Right - 1, y);
    }
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!handle_ || !handle_->Image() || !handle_->Painter())
        return clNone;
    QPoint pt = handle_->Painter()->transform().map(QPoint(x, y));
    const QImage* image = handle_->Image();
    if (!image->rect().contains(pt))
        return clNone;
    return FromQColor(image->pixelColor(pt));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    TPainterScope p(handle_);
    if (!p)
        return;
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->fillRect(x, y, 1, 1, ToQColor(color));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    TPainterScope p(handle_);
    const QFont& font = Memo().Font(*font_);
    const std::shared_ptr<const TTextLines> line = Memo().Line(text);
    if (p) {
        TTextStyle style{
            font, ToQColor(font_->Color()),
            brush_->Style() == bsClear ? std::nullopt : std::optional(ToQColor(brush_->Color()))};
        DrawTextLine(*handle_->Painter(), style, x, y, *line);
    }
    penPos_ = {x + line->Width, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    TPainterScope p(handle_);
    if (!p)
        return;
    if (brush_->Style() != bsClear)
        p->fillRect(ToQRect(r), ToQColor(brush_->Color()));
    p->setClipRect(ToQRect(r), Qt::IntersectClip);
    TTextStyle style{Memo().Font(*font_), ToQColor(font_->Color()), std::nullopt};
    DrawTextLine(*handle_->Painter(), style, x, y, *Memo().Line(text));
}

int TCanvas::TextWidth(const std::string& text) const {
    return TextExtent(text).cx;
}
int TCanvas::TextHeight(const std::string& text) const {
    return TextExtent(text).cy;
}

TSize TCanvas::TextExtent(const std::string& text) const {
    Memo().Font(*font_);
    const std::shared_ptr<const TTextLines> line = Memo().Line(text);
    return {line->Width, line->LineHeight};
}

int TCanvas::DrawText(const std::string& text, TRect& r, UINT flags) {
    TTextStyle style{Memo().Font(*font_), ToQColor(font_->Color()),
                     brush_->Style() == bsClear ? std::nullopt : std::optional(ToQColor(brush_->Color()))};
    const std::shared_ptr<const TTextLines> lines = Memo().Lines(text, flags, r.Width());
    if (flags & DT_CALCRECT)
        return LayoutText(nullptr, style, *lines, r, flags);
    TPainterScope p(handle_);
    if (!p)
        return 0;
    return LayoutText(handle_->Painter(), style, *lines, r, flags);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (!graphic.Empty())
        graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    if (!graphic.Empty())
        graphic.Draw(*this, r);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    StretchBlt(handle_, dest.Left, dest.Top, dest.Width(), dest.Height(), source.handle_, sourceRect.Left,
               sourceRect.Top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
}

void TCanvas::DrawPixels(const TRect& dest, const TPixelImage& image, const TRect& source, TPixelBlend blend,
                         std::uint8_t opacity) {
    TPainterScope p(handle_);
    if (!p || image.Empty() || dest.IsEmpty() || source.IsEmpty())
        return;
    TPixelAlpha alpha = blend == TPixelBlend::Opaque  ? TPixelAlpha::Ignore
                        : blend == TPixelBlend::Alpha ? TPixelAlpha::Straight
                                                      : TPixelAlpha::Premultiplied;
    const bool opaque = blend == TPixelBlend::Opaque && opacity == 255;
    p->setCompositionMode(opaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    p->setOpacity(opacity / 255.0);
    QPainter& painter = *handle_->Painter();
    if (opaque && DrawsAsRgb32(painter, image, source)) {
        if (CopyIntoPicture(painter, ToQRect(dest), image, source))
            return;
        QRect to = ToQRect(dest);
        TRect from = source;
        if (!SeenPart(painter, to, from))
            return;
        const QImage copy = Rgb32Copy(image, from);
        if (!DrawByClipRects(painter, to, copy, copy.rect()))
            painter.drawImage(to, copy);
        return;
    }
    const QImage wrapped = WrapPixels(image, alpha);
    if (!DrawByClipRects(painter, ToQRect(dest), wrapped, ToQRect(source)))
        painter.drawImage(ToQRect(dest), wrapped, ToQRect(source));
}

void TCanvas::DrawPixelsTransparent(int x, int y, const TPixelImage& image, const TRect& source,
                                    TColor transparent) {
    TPainterScope p(handle_);
    if (!p || image.Empty())
        return;
    QImage part = WrapPixels(image).copy(ToQRect(source)).convertToFormat(QImage::Format_ARGB32);
    QRgb key = ToQColor(transparent).rgb() & 0xFFFFFF;
    for (int yy = 0; yy < part.height(); ++yy) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(yy));
        for (int xx = 0; xx < part.width(); ++xx)
            if ((line[xx] & 0xFFFFFF) == key)
                line[xx] = 0;
    }
    p->drawImage(QPoint(x, y), part);
}

}  // namespace corvane
