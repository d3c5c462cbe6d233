#include "Platform/Gui/NonClientArea.h"

#include <sys/mman.h>

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/RowTarget.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kPixelBytes = 4;

// Copies the pixels of `rect` (in the whole window's coordinates) between the
// whole window and a picture of that rectangle.
void CopyRows(const QImage& from, QPoint fromOrigin, QImage& to, QPoint toOrigin, const QRect& rect) {
    const std::size_t bytes = static_cast<std::size_t>(rect.width()) * kPixelBytes;
    // Once for all rows: each scanLine of a picture that can be written asks
    // whether it must be copied first.
    const std::ptrdiff_t fromStride = from.bytesPerLine(), toStride = to.bytesPerLine();
    const uchar* source = from.constBits() + (rect.left() - fromOrigin.x()) * kPixelBytes +
                          (rect.top() - fromOrigin.y()) * fromStride;
    uchar* target =
        to.bits() + (rect.left() - toOrigin.x()) * kPixelBytes + (rect.top() - toOrigin.y()) * toStride;
    for (int y = rect.top(); y <= rect.bottom(); ++y, source += fromStride, target += toStride)
        std::memcpy(target, source, bytes);
}

}  // namespace

// The whole window's pixels, mapped for as long as device contexts are open
// and unmapped after: a block of this size freed to the heap would stay
// resident.
class TNonClientArea::TSurface {
public:
    explicit TSurface(QSize size)
        : size_(size), bytes_(static_cast<std::size_t>(size.width()) * kPixelBytes * size.height()) {
        void* data = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED)
            throw std::bad_alloc();
        data_ = static_cast<uchar*>(data);
    }
    ~TSurface() { munmap(data_, bytes_); }
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    // A wrapper over the pixels (no copy).
    QImage Image() const {
        return QImage(data_, size_.width(), size_.height(), size_.width() * kPixelBytes, kFormat);
    }

private:
    QSize size_;
    std::size_t bytes_;
    uchar* data_ = nullptr;
};

TNonClientArea::TNonClientArea(TWinControl& control) : control_(control) {}

TNonClientArea::~TNonClientArea() = default;

void TNonClientArea::EnsureSize() {
    // Open contexts draw on the surface of the size they were made for.
    if (surface_)
        return;
    const QSize size(std::max(control_.Width(), 1), std::max(control_.Height(), 1));
    // The band follows from the size and the client rectangle alone: while
    // neither moves, the strips stand (every paint asks).
    const QRect client = ToQRect(control_.ClientRectInWindow());
    if (size == size_ && client == client_ && !strips_.empty())
        return;
    const QRegion band = Band().intersected(QRect(QPoint(0, 0), size));
    const bool same = size == size_ && static_cast<std::size_t>(band.rectCount()) == strips_.size() &&
                      std::equal(band.begin(), band.end(), strips_.begin(),
                                 [](const QRect& r, const TStrip& s) { return r == s.rect; });
    client_ = client;
    if (same)
        return;
    valid_ = false;
    shownIn_ = nullptr;
    size_ = size;
    strips_.clear();
    for (const QRect& r : band) {
        TStrip strip{r, QImage(r.size(), kFormat)};
        strip.image.fill(ToQColor(control_.Color()));
        strips_.push_back(std::move(strip));
    }
}

QRegion TNonClientArea::Band() const {
    return QRegion(0, 0, control_.Width(), control_.Height())
        .subtracted(ToQRect(control_.ClientRectInWindow()));
}

HDC TNonClientArea::CreateWindowDC() {
    EnsureSize();
    if (!surface_) {
        surface_ = std::make_unique<TSurface>(size_);
        QImage whole = surface_->Image();
        for (const TStrip& s : strips_)
            CopyRows(s.image, s.rect.topLeft(), whole, QPoint(0, 0), s.rect);
    }
    ++openContexts_;
    // The wrapper must be the only reference to its data, or the painter
    // would detach it and draw into a copy.
    return new TDeviceContext(surface_->Image());
}

void TNonClientArea::ReleaseWindowDC(HDC dc) {
    delete dc;
    if (surface_) {
        const QImage whole = surface_->Image();
        shownIn_ = nullptr;
        for (TStrip& s : strips_)
            if (whole.rect().contains(s.rect))
                CopyRows(whole, QPoint(0, 0), s.image, s.rect.topLeft(), s.rect);
        if (--openContexts_ <= 0) {
            openContexts_ = 0;
            surface_.reset();
        }
    }
    if (!painting_)
        control_.Widget()->update(Band());
}

void TNonClientArea::DrawBand(const QRect& area, const std::function<void(HDC)>& draw) {
    if (surface_) {
        HDC dc = CreateWindowDC();
        try {
            draw(dc);
        } catch (...) {
            ReleaseWindowDC(dc);
            throw;
        }
        ReleaseWindowDC(dc);
        return;
    }
    EnsureSize();
    QRegion drawn;
    for (TStrip& s : strips_) {
        if (!s.rect.intersects(area))
            continue;
        // A wrapper over the strip's own pixels, shifted so that the
        // drawing's window coordinates land in it; the picture's edges clip.
        TDeviceContext dc(
            QImage(s.image.bits(), s.image.width(), s.image.height(), s.image.bytesPerLine(), kFormat));
        dc.Painter()->translate(-s.rect.topLeft());
        shownIn_ = nullptr;
        draw(&dc);
        drawn += s.rect;
    }
    if (!painting_ && !drawn.isEmpty())
        control_.Widget()->update(drawn);
}

bool TNonClientArea::DrawWindowBand(HWND wnd, const TRect& area, const std::function<void(HDC)>& draw) {
    TWinControl* c = FindControl(wnd);
    if (!c)
        return false;
    c->NonClient().DrawBand(ToQRect(area), draw);
    return true;
}

void TNonClientArea::Invalidate() {
    valid_ = false;
    shownIn_ = nullptr;
    control_.Widget()->update(Band());
}

void TNonClientArea::Paint(QWidget* frame, const QRegion& region) {
    EnsureSize();
    // The paint's rectangles cut by the strips (which are the band): no
    // region arithmetic.
    auto reaches = [&] {
        for (const TStrip& s : strips_)
            for (const QRect& r : region)
                if (r.intersects(s.rect))
                    return true;
        return false;
    };
    if (!reaches())
        return;
    if (!valid_) {
        // Set first: a handler that invalidates the band again is heard.
        valid_ = true;
        painting_ = true;
        shownIn_ = nullptr;
        TMessage nc{WM_NCPAINT, 1, 0, 0};
        TWindowSystem::Instance().Deliver(&control_, nc);
        painting_ = false;
    }
    // The band is opaque: on a backing store its pieces are the rows they
    // hold, copied in place within the paint's region (which the pieces are
    // cut from), with no clip or blend of the painter's. Only the frame's
    // own paint writes the band's part of the window's pixels (the client
    // widget is the frame widget's one child, Qt fills nothing under it, and
    // a picture without alpha is not cleared before a paint): once the whole
    // band is in a backing store and no strip has changed since, a paint of
    // the whole window (a form's repaint) finds it there and copies nothing.
    QPainter painter(frame);
    QPoint offset;
    if (QImage* target = RowTarget(painter, offset)) {
        const bool keeps = target->format() == QImage::Format_RGB32;
        if (keeps && shownIn_ == target->constBits() && shownSize_ == target->size() &&
            shownOffset_ == offset)
            return;
        const QRect reach = target->rect().translated(-offset);
        bool whole = keeps;
        for (const TStrip& s : strips_) {
            qint64 copied = 0;
            for (const QRect& r : region)
                if (const QRect piece = r.intersected(s.rect).intersected(reach); !piece.isEmpty()) {
                    CopyRows(s.image, s.rect.topLeft(), *target, -offset, piece);
                    copied += static_cast<qint64>(piece.width()) * piece.height();
                }
            whole = whole && copied == static_cast<qint64>(s.rect.width()) * s.rect.height();
        }
        if (whole) {
            shownIn_ = target->constBits();
            shownSize_ = target->size();
            shownOffset_ = offset;
        }
        return;
    }
    // Elsewhere piece by piece, each its own clip: the paint's clip is the
    // window less every opaque control on it, and under that region Qt
    // blends a picture span by span, handing long span lists to its worker
    // threads (whose wake-ups cost far more than a band's few pixels);
    // inside a plain clip rectangle the picture is one copy.
    for (const TStrip& s : strips_) {
        for (const QRect& r : region) {
            const QRect piece = r.intersected(s.rect);
            if (piece.isEmpty())
                continue;
            painter.setClipRect(piece);
            painter.drawImage(piece.topLeft(), s.image, piece.translated(-s.rect.topLeft()));
        }
    }
}

}  // namespace corvane
