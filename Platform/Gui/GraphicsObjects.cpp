/*
 * Keeps the state of a canvas's font, pen and brush and announces changes through the shared
 * Changed(). The setters compare first and stay silent when nothing would change, as TFont::Assign
 * does; the Assign of a pen or brush notifies even for equal values. A font keeps the face name it
 * was given, and FontFamilyFor translates that name separately without touching the font.
 */
#include "Platform/Gui/GraphicsObjects.h"

#include "Platform/Base/Text.h"

namespace corvane {

namespace {

constexpr const char* kChineseFace = "WenQuanYi Micro Hei";
constexpr const char* kLatinFace = "DejaVu Sans";

struct TFaceMapping {
    const char* Name;  // lower case
    const char* Face;
};

constexpr TFaceMapping kFaceMappings[] = {{"宋体", kChineseFace},         {"新宋体", kChineseFace},
                                          {"simsun", kChineseFace},       {"nsimsun", kChineseFace},
                                          {"黑体", kChineseFace},         {"simhei", kChineseFace},
                                          {"微软雅黑", kChineseFace},     {"microsoft yahei", kChineseFace},
                                          {"tahoma", kChineseFace},       {"ms sans serif", kChineseFace},
                                          {"ms shell dlg", kChineseFace}, {"ms shell dlg 2", kChineseFace},
                                          {"system", kChineseFace},       {"", kChineseFace},
                                          {"arial", kLatinFace},          {"verdana", kLatinFace},
                                          {"segoe ui", kLatinFace},       {"times new roman", kLatinFace},
                                          {"courier new", kLatinFace},    {"lucida console", kLatinFace},
                                          {"trebuchet ms", kLatinFace}};

}  // namespace

std::string FontFamilyFor(const std::string& name) {
    // The table is in lower case, so the name is lowered before an exact comparison: "Tahoma"
    // finds "tahoma". An entry added with capitals would never match.
    const std::string lower = AsciiLower(name);
    for (const TFaceMapping& m : kFaceMappings)
        if (lower == m.Name)
            return m.Face;
    // An unmapped name comes back as given, with its original case.
    return name;
}

std::vector<std::string> MappedFaceNames() {
    std::vector<std::string> names;
    // Tests the first character, so an entry with an empty name is not listed.
    for (const TFaceMapping& m : kFaceMappings)
        if (*m.Name)
            names.emplace_back(m.Name);
    return names;
}

// A height of -12 is 9 points at 96 pixels per inch (12 * 72 / 96).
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
    // An empty name is ignored and the old one stays.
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
    // Half the divisor is added with the sign of h, because integer division drops the fraction. A
    // height of -13 gives (936 + 48) / 96 = 10 points, where plain division would give 9.
    return (h * 72 + (h >= 0 ? kPixelsPerInch / 2 : -kPixelsPerInch / 2)) / kPixelsPerInch;
}

void TFont::SetSize(int points) {
    int h = points * kPixelsPerInch;
    // The reverse of Size(), rounded the same way and stored negative as a character height. 10
    // points give (960 + 36) / 72 = 13, so the height becomes -13, which Size() reads back as 10.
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
    // Widths below 1 are raised to 1 before the comparison, so setting 0 on a pen of width 1
    // raises no change.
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
// The colour is left alone. For a clear brush set bsClear after SetColor, which would make it
// solid again.
void TBrush::SetStyle(TBrushStyle style) {
    if (style != style_) {
        style_ = style;
        Changed();
    }
}

}  // namespace corvane
