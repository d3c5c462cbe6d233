#pragma once
// The text layout behind TCanvas::DrawText and TextOut (window layer only).
// Layouts are kept (TTextLayoutCache): the same caption is shaped once.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <optional>
#include <string>

#include "Platform/Gui/Types.h"

namespace corvane {

struct TTextStyle {
    QFont font;
    QColor color;
    std::optional<QColor> background;  // filled behind the text when set
};

// One line with its top-left at (x, y).
void DrawTextLine(QPainter& painter, const TTextStyle& style, int x, int y, const std::string& text);

// Width and height of one line drawn as given (no flags).
TSize MeasureTextLine(const QFont& font, const std::string& text);

// Lays `text` out in `r` by the DrawText flags; draws when `painter` is set,
// only measures (adjusting `r`) with DT_CALCRECT. Returns the text height.
int LayoutText(QPainter* painter, const TTextStyle& style, const std::string& text, TRect& r,
               std::uint32_t flags);

}  // namespace corvane
