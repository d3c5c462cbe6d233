/*
 * Edits a line of text held as whole characters, with a caret and an anchor that bound the
 * selection. Text comes in and goes out as UTF-8 through Decode and Encode, so positions count
 * characters and not bytes. Methods that change the text leave caret and anchor within
 * 0..Length(), which the indexing and erasing rely on.
 */
#include "Skin/BoxControls/PasswordText.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace corvane {

namespace {

std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. E4 BD A0 starts as 4, becomes 0x13D and ends as 0x4F60.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        std::size_t j = i + 1;
        // A sequence cut off by the end of the text yields a character from the bytes that are
        // there.
        for (int k = 0; k < extra && j < s.size(); ++k, ++j)
            c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        out.push_back(c);
        i = j;
    }
    return out;
}

std::string Encode(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace

std::string TskPasswordText::Text() const {
    return Encode(chars_);
}

void TskPasswordText::SetText(const std::string& utf8) {
    chars_ = Decode(utf8);
    Clamp();
}

// A new text may be shorter than the old one, so both ends are pulled back into it.
void TskPasswordText::Clamp() {
    caret_ = std::clamp(caret_, 0, Length());
    anchor_ = std::clamp(anchor_, 0, Length());
}

void TskPasswordText::MoveCaret(int pos, bool extend) {
    caret_ = std::clamp(pos, 0, Length());
    // When extending, the anchor stays behind and the selection spans from it to the caret.
    if (!extend)
        anchor_ = caret_;
}

void TskPasswordText::SelectAll() {
    // The caret goes to the start, so the selection runs backwards from the end.
    anchor_ = Length();
    caret_ = 0;
}

int TskPasswordText::PrevWordPos(int pos) const {
    int i = std::clamp(pos, 0, Length());
    // Blanks are skipped before the word, so from the end of "ab cd  " (7) the result is 3, the
    // start of "cd".
    while (i > 0 && chars_[std::size_t(i - 1)] == U' ')
        --i;
    while (i > 0 && chars_[std::size_t(i - 1)] != U' ')
        --i;
    return i;
}

int TskPasswordText::NextWordPos(int pos) const {
    int i = std::clamp(pos, 0, Length());
    // The reverse order of PrevWordPos: the rest of the word, then the blanks, so the result is
    // the start of the next word or the end of the text.
    while (i < Length() && chars_[std::size_t(i)] != U' ')
        ++i;
    while (i < Length() && chars_[std::size_t(i)] == U' ')
        ++i;
    return i;
}

void TskPasswordText::SelectWord() {
    // The word under the caret's character; from a blank, the word before.
    if (caret_ < Length() && chars_[std::size_t(caret_)] != U' ') {
        anchor_ = caret_;
        while (anchor_ > 0 && chars_[std::size_t(anchor_ - 1)] != U' ')
            --anchor_;
    } else {
        anchor_ = PrevWordPos(caret_);
    }
    // The blanks after the word are selected too: with the caret at 1 in "ab cd", the selection
    // runs from 0 to 3.
    caret_ = NextWordPos(anchor_);
}

bool TskPasswordText::Insert(const std::string& utf8, int maxBytes) {
    const std::u32string inserted = Decode(utf8);
    // The change is made on a copy, so a refusal leaves the text as it was.
    std::u32string result = chars_;
    const int start = SelStart();
    result.replace(std::size_t(start), std::size_t(SelLength()), inserted);
    // The limit counts GBK bytes of the whole resulting text, not characters; 0 or less means no
    // limit.
    if (maxBytes > 0 && GbkByteLength(Encode(result)) > static_cast<std::size_t>(maxBytes)) {
        // A refused insertion still drops the selection, at the caret.
        anchor_ = caret_;
        return false;
    }
    // Replacing a selection with the same characters returns false, though the caret still moves
    // behind them.
    const bool changed = result != chars_;
    chars_ = std::move(result);
    caret_ = anchor_ = start + static_cast<int>(inserted.size());
    return changed;
}

bool TskPasswordText::DeleteSelection() {
    if (SelLength() == 0)
        return false;
    const int start = SelStart();
    chars_.erase(std::size_t(start), std::size_t(SelLength()));
    caret_ = anchor_ = start;
    return true;
}

bool TskPasswordText::DeleteBackward() {
    // A selection is removed on its own; the character before the caret goes only when nothing was
    // selected.
    if (DeleteSelection())
        return true;
    if (caret_ == 0)
        return false;
    chars_.erase(std::size_t(caret_ - 1), 1);
    caret_ = anchor_ = caret_ - 1;
    return true;
}

bool TskPasswordText::DeleteForward() {
    if (DeleteSelection())
        return true;
    if (caret_ >= Length())
        return false;
    // The caret stays put, as the following text moves up to it.
    chars_.erase(std::size_t(caret_), 1);
    return true;
}

std::string TskPasswordText::StripControls(const std::string& utf8) {
    std::u32string chars = Decode(utf8);
    // Works on decoded characters and drops those below 0x20, tabs and line breaks among them, and
    // 0x7F.
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    return Encode(chars);
}

}  // namespace corvane
