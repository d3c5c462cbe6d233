#pragma once
// The text layout behind TCanvas::DrawText and TextOut (window layer only).
// Layouts are kept (TTextLayoutCache): the same caption is shaped once.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Gui/TextLayoutCache.h"
#include "Platform/Gui/Types.h"

namespace corvane {

struct TTextStyle {
    QFont font;
    QColor color;
    std::optional<QColor> background;  // filled behind the text when set
};

// The layout of `text` by the DrawText flags in a rectangle `width` wide,
// from the shared cache (kept there by what changes it).
std::shared_ptr<const TTextLines> CachedLines(const QFont& font, const std::string& text, std::uint32_t flags,
                                              int width);
// The layout of one line drawn as given (no flags).
std::shared_ptr<const TTextLines> CachedLine(const QFont& font, const std::string& text);

// One line with its top-left at (x, y).
void DrawTextLine(QPainter& painter, const TTextStyle& style, int x, int y, const std::string& text);
void DrawTextLine(QPainter& painter, const TTextStyle& style, int x, int y, const TTextLines& line);

// Width and height of one line drawn as given (no flags).
TSize MeasureTextLine(const QFont& font, const std::string& text);

// Lays `text` out in `r` by the DrawText flags; draws when `painter` is set,
// only measures (adjusting `r`) with DT_CALCRECT. Returns the text height.
int LayoutText(QPainter* painter, const TTextStyle& style, const std::string& text, TRect& r,
               std::uint32_t flags);
// The same with the layout at hand (CachedLines of the text at r's width).
int LayoutText(QPainter* painter, const TTextStyle& style, const TTextLines& lines, TRect& r,
               std::uint32_t flags);

}  // namespace corvane
