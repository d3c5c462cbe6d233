#pragma once
// The password edit's text, caret and selection, without any drawing. The
// selection lies between a fixed anchor and the caret: moves with Shift (or
// the mouse held) move the caret only, so a selection grows or shrinks from
// where it began whichever way it runs. Positions count characters.

#include <cstddef>
#include <string>

namespace corvane {

class TskPasswordText {
public:
    std::string Text() const;
    // Replaces the text; caret and anchor are kept within it.
    void SetText(const std::string& utf8);
    int Length() const { return static_cast<int>(chars_.size()); }

    int Caret() const { return caret_; }
    int Anchor() const { return anchor_; }
    int SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int SelLength() const { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
    // The caret to `pos` (clamped); without `extend` the selection collapses there.
    void MoveCaret(int pos, bool extend);
    // Everything selected, the caret at the start.
    void SelectAll();
    // The word around the caret: anchor at its start, caret at the next word.
    void SelectWord();
    int PrevWordPos(int pos) const;
    int NextWordPos(int pos) const;

    // `utf8` replaces the selection. With `maxBytes` above 0 a result longer
    // than that many GBK bytes is refused whole. The selection is cleared
    // either way; false when the text did not change.
    bool Insert(const std::string& utf8, int maxBytes);
    bool DeleteSelection();
    // The character before (Backspace) or after (Delete) the caret; nothing
    // at the start or the end.
    bool DeleteBackward();
    bool DeleteForward();

    // A pasted text without line breaks, tabs or other control characters.
    static std::string StripControls(const std::string& utf8);

private:
    void Clamp();

    std::u32string chars_;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace corvane
