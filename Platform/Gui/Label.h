#pragma once
// A windowless text: alignment, auto size, transparency, word wrap, and the
// "&" accelerator prefix unless ShowAccelChar is off.

#include "Platform/Gui/CustomControl.h"

namespace corvane {

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout l);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);
    // Sizes the label to its text now (auto size does it on every change).
    void AdjustBounds();

protected:
    void Paint() override;
    void CMTextChanged(TMessage& m) override;
    void CMFontChanged(TMessage& m) override;

private:
    UINT TextFlags() const;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

}  // namespace corvane
