/*
 * Keeps one Qt font and a small ring of layouts made in it. Font must be called before Lines or
 * Line, which use the font it set; a miss goes on to the shared cache.
 */
#include "Platform/Gui/TextMemo.h"

#include <algorithm>

#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/TextLayout.h"

namespace corvane {

const QFont& TTextMemo::Font(const TFont& font) {
    TFontKey key{font.Name(), font.Height(), font.Style()};
    if (fontKey_ && *fontKey_ == key)
        return font_;
    // Entries do not record their font, so they must go when it changes.
    Forget();
    font_ = ToQFont(font);
    fontKey_ = std::move(key);
    return font_;
}

std::shared_ptr<const TTextLines> TTextMemo::Lines(const std::string& text, std::uint32_t flags, int width) {
    return Find(text, flags, width, false);
}

std::shared_ptr<const TTextLines> TTextMemo::Line(const std::string& text) {
    return Find(text, 0, 0, true);
}

std::size_t TTextMemo::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const TEntry& e) { return e.Lines != nullptr; }));
}

std::shared_ptr<const TTextLines> TTextMemo::Find(const std::string& text, std::uint32_t flags, int width,
                                                  bool raw) {
    // Testing `Lines` skips unused slots, whose defaults would match an empty text without flags.
    for (const TEntry& e : entries_)
        if (e.Lines && e.Raw == raw && e.Flags == flags && e.Width == width && e.Text == text)
            return e.Lines;
    // The ninth layout overwrites slot 0; a hit does not renew an entry's place.
    TEntry& slot = entries_[next_];
    next_ = (next_ + 1) % Kept;
    slot.Lines = raw ? CachedLine(font_, text) : CachedLines(font_, text, flags, width);
    slot.Text = text;
    slot.Flags = flags;
    slot.Width = width;
    slot.Raw = raw;
    return slot.Lines;
}

void TTextMemo::Forget() {
    for (TEntry& e : entries_)
        e = TEntry{};
    next_ = 0;
}

}  // namespace corvane
