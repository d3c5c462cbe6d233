#pragma once
// The text layouts one canvas drew last, with the font they were made in
// (window layer only). A control paints the same few texts on every paint;
// until its text, font or width changes it needs neither Qt's font made
// again nor a look-up in the shared layout cache (whose key copies the text
// and the font's family).

#include <QFont>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/TextLayoutCache.h"

namespace corvane {

class TTextMemo {
public:
    // Layouts kept; the oldest goes first.
    static constexpr std::size_t Kept = 8;

    // Qt's font for `font`, made again only after the font changed (which
    // also forgets the layouts).
    const QFont& Font(const TFont& font);
    // The layout of `text` by `flags` `width` wide in the font last asked
    // for; kept layouts come first, then the shared cache.
    std::shared_ptr<const TTextLines> Lines(const std::string& text, std::uint32_t flags, int width);
    // The layout of one line drawn as given.
    std::shared_ptr<const TTextLines> Line(const std::string& text);
    std::size_t Count() const;

private:
    struct TFontKey {
        std::string Name;
        int Height = 0;
        TFontStyles Style = 0;
        bool operator==(const TFontKey&) const = default;
    };
    struct TEntry {
        std::string Text;
        std::uint32_t Flags = 0;
        int Width = 0;
        bool Raw = false;
        std::shared_ptr<const TTextLines> Lines;
    };
    std::shared_ptr<const TTextLines> Find(const std::string& text, std::uint32_t flags, int width, bool raw);
    void Forget();

    std::optional<TFontKey> fontKey_;
    QFont font_;
    std::array<TEntry, Kept> entries_;
    std::size_t next_ = 0;
};

}  // namespace corvane
