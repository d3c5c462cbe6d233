/*
 * Runs a multi-line edit on a Qt text editor and keeps its window's scroll information in step
 * with what the editor shows. Changes of text, wrapping, size or bars all end in SyncScrollInfo,
 * which copies the editor's ranges to the window. WM_VSCROLL and WM_HSCROLL go the other way,
 * through Scroll to the editor. Lines keeps no copy of the text: it splits it on each read and
 * joins and sets it again on each edit.
 */
#include "Platform/Gui/CustomMemo.h"

#include <QMouseEvent>
#include <QScrollBar>

#include "Platform/Gui/MemoEditor.h"
#include "Platform/Gui/ScrollBars.h"

namespace corvane {

// The memo's text seen as lines; every change goes back to the editor.
class TCustomMemo::TMemoLines : public TStrings {
public:
    explicit TMemoLines(TCustomMemo* memo) : memo_(memo) {}
    // Nothing is cached, so an index refers to the text as it is now. A loop over Count and Get
    // splits the whole text at each step.
    int Count() const override { return static_cast<int>(Split().size()); }
    std::string Get(int index) const override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()));
        return lines[static_cast<std::size_t>(index)];
    }
    void Put(int index, const std::string& text) override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()));
        lines[static_cast<std::size_t>(index)] = text;
        Join(lines);
    }
    // Lines carry no objects: a read gives null, and an object passed to PutObject or InsertObject
    // is dropped.
    TObject* GetObject(int) const override { return nullptr; }
    void PutObject(int, TObject*) override {}
    void InsertObject(int index, const std::string& text, TObject*) override {
        auto lines = Split();
        // The limit is one above the count, so that with three lines index 3 inserts after the
        // last one.
        CheckListIndex(index, static_cast<int>(lines.size()) + 1);
        lines.insert(lines.begin() + index, text);
        Join(lines);
    }
    void Delete(int index) override {
        auto lines = Split();
        CheckListIndex(index, static_cast<int>(lines.size()));
        lines.erase(lines.begin() + index);
        Join(lines);
    }
    void Clear() override { memo_->SetText(""); }

private:
    std::vector<std::string> Split() const {
        std::vector<std::string> out;
        const std::string& all = memo_->Text();
        // Empty text is no lines at all rather than one empty line.
        if (all.empty())
            return out;
        std::size_t start = 0;
        for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(all.substr(start, end - start));
        // What follows the last line break is a line too, even when empty: "a\nb\n" gives "a", "b"
        // and "", which Join turns back into the same text.
        out.push_back(all.substr(start));
        return out;
    }
    void Join(const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\n" : "") + lines[i];
        memo_->SetText(text);
        Changed();
    }
    TCustomMemo* memo_;
};

// The viewport (the formatting rectangle) gets the mouse; the memo's
// messages speak of its client area.
class TCustomMemo::TViewportMouse : public QObject {
public:
    // The viewport is the QObject parent and deletes this filter, so the memo keeps no pointer to
    // it.
    TViewportMouse(TCustomMemo* memo, QWidget* viewport) : QObject(viewport), memo_(memo) {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                // The result decides whether Qt goes on: true ends the event here, false lets the
                // viewport have it.
                return memo_->TranslateMouse(static_cast<QWidget*>(watched), event);
            default:
                return false;
        }
    }

private:
    TCustomMemo* memo_;
};

TCustomMemo::TCustomMemo(TComponent* owner)
    : TCustomEdit(owner, new TMemoEditor(this)), lines_(std::make_unique<TMemoLines>(this)) {
    TMemoEditor& editor = MemoEditor();
    new TViewportMouse(this, editor.viewport());
    for (QScrollBar* bar : {editor.verticalScrollBar(), editor.horizontalScrollBar()}) {
        // The bars also move without a message to the memo, as when the caret leaves the visible
        // part, so their signals are followed as well as the text's.
        QObject::connect(bar, &QScrollBar::valueChanged, [this] { SyncScrollInfo(); });
        QObject::connect(bar, &QScrollBar::rangeChanged, [this] { SyncScrollInfo(); });
    }
    QObject::connect(&editor, &QPlainTextEdit::textChanged, [this] { SyncScrollInfo(); });
    SetWordWrap(true);
    SetAlignment(taLeftJustify);
    SetBounds(0, 0, 185, 89);
}

// The lambdas hold a bare pointer to this memo. They are cut while the editor still exists, so
// that no late signal calls SyncScrollInfo on a memo whose members are gone.
TCustomMemo::~TCustomMemo() {
    TMemoEditor& editor = MemoEditor();
    QObject::disconnect(editor.verticalScrollBar(), nullptr, nullptr, nullptr);
    QObject::disconnect(editor.horizontalScrollBar(), nullptr, nullptr, nullptr);
    QObject::disconnect(&editor, nullptr, nullptr, nullptr);
}

TMemoEditor& TCustomMemo::MemoEditor() const {
    // The cast holds because the constructor hands TCustomEdit a TMemoEditor.
    return static_cast<TMemoEditor&>(Editor());
}

TStrings& TCustomMemo::Lines() {
    return *lines_;
}

void TCustomMemo::SetWordWrap(bool value) {
    wordWrap_ = value;
    MemoEditor().setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapping changes both the number of lines shown and the width to scroll, so both bars are
    // read again.
    SyncScrollInfo();
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    scrollBars_ = value;
    SyncScrollInfo();
}

// With the defaults, returns wanted and tabs not, the answer is arrows, characters and all keys,
// but not Tab.
LRESULT TCustomMemo::DialogCode() const {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (wantReturns_)
        code |= DLGC_WANTALLKEYS;
    if (wantTabs_)
        code |= DLGC_WANTTAB;
    return code;
}

void TCustomMemo::WMSize(TMessage& m) {
    TCustomEdit::WMSize(m);
    SyncScrollInfo();
}

void TCustomMemo::DefaultHandler(TMessage& m) {
    if (m.Msg == WM_VSCROLL || m.Msg == WM_HSCROLL) {
        // The low word of WParam is the scroll code and the high word the thumb position. The base
        // handler does not see these messages.
        Scroll(m.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LoWord(m.WParam), HiWord(m.WParam));
        return;
    }
    TCustomEdit::DefaultHandler(m);
}

void TCustomMemo::Scroll(int bar, int code, int thumb) {
    TMemoEditor& editor = MemoEditor();
    TScrollInfo info = bar == SB_VERT ? editor.VerticalInfo() : editor.HorizontalInfo();
    // Vertical positions count lines, so one step is 1; horizontal ones count pixels, so a step is
    // an average character. The page is at least 1, or paging with an empty page would stay in
    // place.
    const TScrollSteps steps{.Pos = info.nPos,
                             .Line = bar == SB_VERT ? 1 : editor.fontMetrics().averageCharWidth(),
                             .Page = std::max(static_cast<int>(info.nPage), 1),
                             .First = info.nMin,
                             .Last = info.nMax};
    // No position means the code asks for no movement.
    const std::optional<int> pos = ScrollCodePosition(code, thumb, steps);
    if (!pos)
        return;
    editor.ScrollTo(bar, *pos);
    SyncScrollInfo();
}

void TCustomMemo::SyncScrollInfo() {
    if (syncing_)
        return;
    // Counting lines lays the text out, which may move the bars again.
    syncing_ = true;
    TMemoEditor& editor = MemoEditor();
    bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    // A bar that ScrollBars leaves out gets a blank record, so no earlier range stays behind on
    // the window.
    TScrollInfo none{SIF_ALL};
    SetScrollInfo(Handle(), SB_VERT, vertical ? editor.VerticalInfo() : none, false);
    SetScrollInfo(Handle(), SB_HORZ, horizontal ? editor.HorizontalInfo() : none, false);
    ShowScrollBar(Handle(), SB_VERT, vertical);
    ShowScrollBar(Handle(), SB_HORZ, horizontal);
    syncing_ = false;
}

}  // namespace corvane
