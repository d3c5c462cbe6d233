/*
 * Keeps finished text layouts in a hash map and makes one only when no key matches. Find builds
 * the key from font attributes, text, flags and width, and calls the given function on a miss.
 * Layouts are shared and constant, so a caller may hold one after the cache drops it.
 */
#include "Platform/Gui/TextLayoutCache.h"

#include <QHash>

namespace corvane {

std::size_t TTextLayoutCache::TKeyHash::operator()(const TKey& k) const {
    std::size_t h = qHash(k.Family);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.Text));
    mix(static_cast<std::size_t>(k.PixelSize));
    mix(std::hash<double>()(k.PointSize));
    mix(static_cast<std::size_t>(k.Weight));
    // Each attribute has its own bit: italic with kerning gives 9, as no other combination does.
    mix((k.Italic ? 1u : 0u) | (k.Underline ? 2u : 0u) | (k.StrikeOut ? 4u : 0u) | (k.Kerning ? 8u : 0u));
    mix(static_cast<std::size_t>(k.Hinting));
    mix(k.Flags);
    mix(static_cast<std::size_t>(k.Width));
    return h;
}

TTextLayoutCache::TKey TTextLayoutCache::MakeKey(const QFont& font, const std::string& text,
                                                 std::uint32_t flags, int width) {
    return TKey{font.family(),
                font.pixelSize(),
                font.pointSizeF(),
                font.weight(),
                font.italic(),
                font.underline(),
                font.strikeOut(),
                font.kerning(),
                static_cast<int>(font.hintingPreference()),
                text,
                flags,
                width};
}

std::shared_ptr<const TTextLines> TTextLayoutCache::Find(const QFont& font, const std::string& text,
                                                         std::uint32_t flags, int width,
                                                         const TLayoutFunction& layout) {
    TKey key = MakeKey(font, text, flags, width);
    if (const auto found = entries_.find(key); found != entries_.end())
        return found->second;
    // Reached only on a miss: with 1024 entries kept, the next new layout empties the map and
    // becomes its only entry.
    if (entries_.size() >= Limit)
        entries_.clear();
    auto lines = std::make_shared<const TTextLines>(layout());
    entries_.emplace(std::move(key), lines);
    return lines;
}

}  // namespace corvane
