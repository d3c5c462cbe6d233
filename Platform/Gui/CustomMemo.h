#pragma once
// A multi-line edit (see CustomEdit.h for the edit's messages). Qt's scroll
// bars never show: the window keeps its scroll information (SB_VERT in
// lines, SB_HORZ in pixels; see ScrollBars.h) in step with the text, for
// skinned bars drawn beside it, and WM_VSCROLL / WM_HSCROLL scroll it.
// ScrollBars names the bars whose information the window keeps.
// Lines reads and writes the text line by line.

#include <memory>

#include "Platform/Gui/CustomEdit.h"
#include "Platform/Gui/Strings.h"

namespace corvane {

class TMemoEditor;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    TStrings& Lines();
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    // Enter types a line break (else it is left to the form); Tab types a tab
    // (else it moves the focus).
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool value) { wantReturns_ = value; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }

protected:
    bool MultiLine() const override { return true; }
    LRESULT DialogCode() const override;
    void DefaultHandler(TMessage& m) override;
    void WMSize(TMessage& m) override;
    TMemoEditor& MemoEditor() const;

private:
    class TMemoLines;
    class TViewportMouse;
    void Scroll(int bar, int code, int thumb);
    void SyncScrollInfo();

    std::unique_ptr<TMemoLines> lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    bool syncing_ = false;
};

}  // namespace corvane
