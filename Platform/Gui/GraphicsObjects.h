#pragma once
// The drawing tools a canvas holds: font, pen and brush. Each reports changes
// through OnChange so the canvas (or the control owning a font) can follow.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Gui/Object.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TGraphicsObject : public TObject {
public:
    TNotifyEvent OnChange;

protected:
    void Changed() {
        if (OnChange)
            OnChange(this);
    }
};

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;
using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1, ANSI_CHARSET = 0, GB2312_CHARSET = 134;

// A font as the system describes it: a face name, a height in pixels
// (negative: the character height, as the system stores it) or a size in
// points at 96 pixels per inch, styles and a colour. The character set is kept
// as data only. Face names of the system's machines ("宋体", "Arial", ...) are
// drawn with installed faces (see FontFamilyFor).
class TFont : public TGraphicsObject {
public:
    TFont();
    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);
    // The pixel size the face is drawn at.
    int PixelSize() const { return height_ < 0 ? -height_ : (height_ == 0 ? 12 : height_); }

    static constexpr int kPixelsPerInch = 96;

private:
    std::string name_;
    int height_;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
};

// The installed face that draws a face name of the system: Chinese and the
// system's UI faces become "WenQuanYi Micro Hei", Latin faces "DejaVu Sans".
std::string FontFamilyFor(const std::string& name);
// The face names FontFamilyFor maps to another face (in lower case).
std::vector<std::string> MappedFaceNames();

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmXor, pmNotXor };

class TPen : public TGraphicsObject {
public:
    void Assign(const TPen& other);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode);

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

class TBrush : public TGraphicsObject {
public:
    void Assign(const TBrush& other);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

}  // namespace corvane
