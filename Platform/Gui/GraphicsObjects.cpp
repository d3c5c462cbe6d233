#include "Platform/Gui/GraphicsObjects.h"

#include "Platform/Base/Text.h"

namespace corvane {

std::string FontFamilyFor(const std::string& name) {
    static const char* const kChinese[] = {
        "宋体",         "新宋体",         "simsun",          "nsimsun", "黑体",
        "simhei",       "微软雅黑",       "microsoft yahei", "tahoma",  "ms sans serif",
        "ms shell dlg", "ms shell dlg 2", "system",          ""};
    static const char* const kLatin[] = {"arial",       "verdana",        "segoe ui",    "times new roman",
                                         "courier new", "lucida console", "trebuchet ms"};
    std::string lower = AsciiLower(name);
    for (const char* face : kChinese)
        if (lower == face)
            return "WenQuanYi Micro Hei";
    for (const char* face : kLatin)
        if (lower == face)
            return "DejaVu Sans";
    return name;
}

TFont::TFont() : name_("宋体"), height_(-12) {}

void TFont::Assign(const TFont& other) {
    if (SameAs(other))
        return;
    name_ = other.name_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    charset_ = other.charset_;
    Changed();
}

bool TFont::SameAs(const TFont& o) const {
    return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
           charset_ == o.charset_;
}

void TFont::SetName(const std::string& name) {
    if (name.empty() || name == name_)
        return;
    name_ = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

int TFont::Size() const {
    // Rounded as the system does: -Height * 72 / PixelsPerInch.
    int h = -height_;
    return (h * 72 + (h >= 0 ? kPixelsPerInch / 2 : -kPixelsPerInch / 2)) / kPixelsPerInch;
}

void TFont::SetSize(int points) {
    int h = points * kPixelsPerInch;
    SetHeight(-((h + (h >= 0 ? 36 : -36)) / 72));
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_)
        return;
    style_ = style;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (charset == charset_)
        return;
    charset_ = charset;
    Changed();
}

void TPen::Assign(const TPen& o) {
    color_ = o.color_;
    width_ = o.width_;
    style_ = o.style_;
    mode_ = o.mode_;
    Changed();
}
void TPen::SetColor(TColor color) {
    if (color != color_) {
        color_ = color;
        Changed();
    }
}
void TPen::SetWidth(int width) {
    if (width < 1)
        width = 1;
    if (width != width_) {
        width_ = width;
        Changed();
    }
}
void TPen::SetStyle(TPenStyle style) {
    if (style != style_) {
        style_ = style;
        Changed();
    }
}
void TPen::SetMode(TPenMode mode) {
    if (mode != mode_) {
        mode_ = mode;
        Changed();
    }
}

void TBrush::Assign(const TBrush& o) {
    color_ = o.color_;
    style_ = o.style_;
    Changed();
}
void TBrush::SetColor(TColor color) {
    // Choosing a colour makes a clear brush solid again, as the system does.
    if (color != color_ || style_ == bsClear) {
        color_ = color;
        if (style_ == bsClear)
            style_ = bsSolid;
        Changed();
    }
}
void TBrush::SetStyle(TBrushStyle style) {
    if (style != style_) {
        style_ = style;
        Changed();
    }
}

}  // namespace corvane
