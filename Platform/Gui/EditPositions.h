#pragma once
// Edit messages count characters; Qt's editors count UTF-16 units (window
// layer only).

#include <QString>
#include <algorithm>

namespace corvane {

// Characters in the first `utf16` units of `text` (a surrogate pair is one).
inline int CharsIn(const QString& text, qsizetype utf16) {
    utf16 = std::clamp<qsizetype>(utf16, 0, text.size());
    int chars = 0;
    for (qsizetype i = 0; i < utf16; ++i)
        if (!text[i].isLowSurrogate())
            ++chars;
    return chars;
}

// The UTF-16 index of character `chars` of `text` (its end when beyond).
inline int Utf16Of(const QString& text, int chars) {
    qsizetype i = 0;
    for (; i < text.size() && chars > 0; --chars)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return static_cast<int>(i);
}

}  // namespace corvane
