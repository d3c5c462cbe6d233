#pragma once
// Text laid out by the DrawText flags, kept by font, text, flags and width.
// Controls paint the same captions again and again, and shaping a text is
// the dearest part of drawing it; a kept layout only has to be drawn.
// (Window layer only.)

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane {

// A part of a line between tab stops, at its offset from the line's left,
// with its glyphs as Qt shapes the text, placed from the piece's left on the
// baseline: drawing them draws the text without shaping it again (none for
// an underlined, struck-out or overlined font: drawText draws those).
struct TTextPiece {
    int X = 0;
    QString Text;
    QList<QGlyphRun> Glyphs;
};

struct TTextLine {
    std::vector<TTextPiece> Pieces;
    int Width = 0;
};

struct TTextLines {
    std::vector<TTextLine> Lines;
    int LineHeight = 0;
    int Ascent = 0;
    int Width = 0;  // of the widest line
    int Height() const { return LineHeight * static_cast<int>(Lines.size()); }
};

class TTextLayoutCache {
public:
    // Layouts kept at most; the cache starts afresh beyond.
    static constexpr std::size_t Limit = 1024;

    using TLayoutFunction = std::function<TTextLines()>;

    // The layout of `text` in `font` by `flags` in a rectangle `width` wide;
    // `layout` makes it when none is kept. `flags` and `width` are the caller's
    // key: pass only what changes the layout.
    std::shared_ptr<const TTextLines> Find(const QFont& font, const std::string& text, std::uint32_t flags,
                                           int width, const TLayoutFunction& layout);
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    // The attributes of a font that change how its text measures. The
    // font's own handle is not kept: it must not outlive the application's
    // font caches.
    struct TKey {
        QString Family;
        int PixelSize = 0;
        double PointSize = 0;
        int Weight = 0;
        bool Italic = false;
        bool Underline = false;
        bool StrikeOut = false;
        bool Kerning = false;
        int Hinting = 0;
        std::string Text;
        std::uint32_t Flags = 0;
        int Width = 0;
        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash {
        std::size_t operator()(const TKey& k) const;
    };
    static TKey MakeKey(const QFont& font, const std::string& text, std::uint32_t flags, int width);

    std::unordered_map<TKey, std::shared_ptr<const TTextLines>, TKeyHash> entries_;
};

}  // namespace corvane
