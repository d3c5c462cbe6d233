/*
 * Makes a control for each form field that has a size, keeps it over the inline image that holds
 * the field's place in the text, and turns what the control reports into a stored entry or a form
 * submission. Construction makes the controls, sets their tab order and queues the first placing;
 * scrolling, a new document size and a resized viewport queue later ones. A field's index in the
 * document's list ties its control, its form and its image's name together, so that list must keep
 * its order while this object lives. A shared flag stops callbacks that outlast the object.
 */
#include "Platform/Web/PageForms.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <utility>

#include "Platform/Gui/WinControl.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebBrowser.h"
#include "Platform/Web/WebView.h"

namespace corvane {
namespace {

// Calls `then` each time the watched widget is resized.
class TResizeWatch : public QObject {
public:
    TResizeWatch(QWidget* watched, std::function<void()> then) : then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            then_();
        // The event is only watched: false passes it on to the widget.
        return false;
    }

private:
    std::function<void()> then_;
};

// Where an inline object's top sits below its line's top: the engine puts
// its bottom on the baseline, or centres it on the text when it is aligned
// to the middle.
qreal ObjectTop(const QTextLine& line, const QTextCharFormat& format, qreal height) {
    qreal ascent = height;
    if (format.verticalAlignment() == QTextCharFormat::AlignMiddle) {
        // This must match how the engine splits the object around the baseline. With a height of
        // 20 and an x-height of 8, the ascent is (20 + 4) / 2 = 12; on a line with an ascent of 15
        // the top sits 3 below the line's top.
        const qreal halfX = QFontMetricsF(format.font()).xHeight() / 2;
        ascent = (height + halfX) / 2;
    }
    return line.y() + line.ascent() - ascent;
}

}  // namespace

TPageForms::TPageForms(TWebBrowser& browser, TWebView& view, THtmlDocument& document,
                       IFormControlFactory& factory, TSubmit submit)
    : browser_(browser),
      view_(view),
      document_(document),
      submit_(std::move(submit)),
      alive_(std::make_shared<bool>(true)) {
    Make(factory);
    if (entries_.empty())
        return;
    OrderTabs();
    const auto later = [this] { PlaceLater(); };
    connections_.push_back(QObject::connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, later));
    connections_.push_back(QObject::connect(view_.horizontalScrollBar(), &QScrollBar::valueChanged, later));
    connections_.push_back(QObject::connect(document_.RichText().documentLayout(),
                                            &QAbstractTextDocumentLayout::documentSizeChanged, later));
    resizeWatch_ = std::make_unique<TResizeWatch>(view_.viewport(), later);
    PlaceLater();
}

// The flag goes false first, so a control that calls back while it is being destroyed does
// nothing.
TPageForms::~TPageForms() {
    *alive_ = false;
    // These connections have no receiver object whose end would break them, and their lambdas hold
    // a bare pointer to this one.
    for (const auto& connection : connections_)
        QObject::disconnect(connection);
}

void TPageForms::Make(IFormControlFactory& factory) {
    const auto& fields = document_.Forms().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const THtmlPageField& entry = fields[i];
        // A field without a size gets no control but is still sent with its form, since Submit
        // walks the fields and not the controls. Positions in entries_ can therefore differ from
        // field indices: if field 1 of 0 to 2 is skipped, field 2 is entry 1.
        if (entry.Width <= 0 || entry.Height <= 0)
            continue;
        const int field = static_cast<int>(i);
        std::weak_ptr<bool> alive = alive_;
        const auto living = [alive] {
            const auto flag = alive.lock();
            return flag && *flag;
        };
        auto control = factory.Make(
            entry.Current(),
            [this, living, field] {
                if (living())
                    Submit(document_.Forms().Fields()[static_cast<std::size_t>(field)].Form,
                           SubmitterFor(field));
            },
            [this, living, field] {
                if (living())
                    Record(field);
            });
        if (!control)
            continue;
        TWinControl& window = control->Control();
        // Hidden until Place has found its spot, or it would show at the browser's corner.
        window.SetVisible(false);
        window.SetParent(&browser_);
        window.SetBounds(0, 0, entry.Width, entry.Height);
        entries_.push_back({field, entry.Entry, std::move(control)});
    }
}

void TPageForms::Record(int field) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.Field == field; });
    // A change reported while the factory is still making the control finds no entry yet and is
    // dropped.
    if (entry == entries_.end() || !entry->Entry)
        return;
    const TFormField& markup = document_.Forms().Fields()[static_cast<std::size_t>(field)].Field;
    TFormEntry& kept = *entry->Entry;
    switch (markup.Kind) {
        case TFormFieldKind::Text:
        case TFormFieldKind::Password:
            kept.Value = entry->Control->Text();
            break;
        case TFormFieldKind::CheckBox:
            kept.Checked = entry->Control->Checked();
            break;
        case TFormFieldKind::Select:
            ChooseFormOption(kept, markup, entry->Control->ItemIndex());
            break;
        case TFormFieldKind::Submit:
        case TFormFieldKind::Hidden:
            break;
    }
}

TPageForms::TFocus TPageForms::Focus() const {
    for (const TEntry& entry : entries_)
        if (entry.Control->Control().Focused())
            return {entry.Entry, entry.Control->Caret()};
    return {};
}

void TPageForms::Refocus(TFocus focus) {
    refocus_ = std::move(focus);
}

void TPageForms::FocusNow() {
    // Taken out before the checks, so the focus is tried in one placing only: if the field is
    // scrolled out of view then, a later scroll does not pull the focus to it.
    const TFocus focus = std::exchange(refocus_, {});
    // The focus went to the browser with the old control; put elsewhere
    // since, it stays where the user put it.
    if (!focus.Entry || !browser_.Focused())
        return;
    for (TEntry& entry : entries_) {
        if (entry.Entry != focus.Entry)
            continue;
        TWinControl& window = entry.Control->Control();
        if (!window.Visible())
            return;
        window.SetFocus();
        if (focus.Caret >= 0)
            entry.Control->SetCaret(focus.Caret);
        return;
    }
}

int TPageForms::SubmitterFor(int field) const {
    const auto& fields = document_.Forms().Fields();
    const THtmlPageField& entry = fields[static_cast<std::size_t>(field)];
    if (entry.Field.Kind == TFormFieldKind::Submit)
        return field;
    // Enter in a text field sends the form as its first submit button would.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].Form == entry.Form && fields[i].Field.Kind == TFormFieldKind::Submit &&
            !fields[i].Field.Disabled)
            return static_cast<int>(i);
    // The form is still sent, with no field marked as its submitter.
    return -1;
}

void TPageForms::OrderTabs() {
    std::vector<TEntry*> order;
    for (TEntry& entry : entries_)
        order.push_back(&entry);
    const auto& fields = document_.Forms().Fields();
    const auto rank = [&](const TEntry* e) {
        const int tabIndex = fields[static_cast<std::size_t>(e->Field)].Field.TabIndex;
        // Zero and negative indices rank last, and the stable sort keeps document order among
        // equals: tab indices 0, 2, 1, 2 put the controls in the order third, second, fourth,
        // first.
        return tabIndex > 0 ? tabIndex : INT_MAX;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const TEntry* a, const TEntry* b) { return rank(a) < rank(b); });
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->Control->Control().SetTabOrder(static_cast<int>(i));
}

IFormControl* TPageForms::ControlOf(int field) const {
    for (const TEntry& entry : entries_)
        if (entry.Field == field)
            return entry.Control.get();
    return nullptr;
}

void TPageForms::Submit(int form, int submitter) {
    const auto& forms = document_.Forms().Forms();
    if (form < 0 || static_cast<std::size_t>(form) >= forms.size())
        return;
    const auto& fields = document_.Forms().Fields();
    std::vector<TFormField> sent;
    int sentSubmitter = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].Form != form)
            continue;
        // The submitter's index is turned from a place among all fields into one among those sent:
        // if the form owns fields 2, 4 and 5, submitter 5 becomes 2. A submitter from another form
        // leaves it at -1.
        if (static_cast<int>(i) == submitter)
            sentSubmitter = static_cast<int>(sent.size());
        sent.push_back(fields[i].Current());
    }
    const THtmlPageForm& target = forms[static_cast<std::size_t>(form)];
    const QUrl page(QString::fromStdString(document_.Url()));
    // An empty action sends to the page's own address; a relative one is resolved against it, so
    // "send" on a page at /a/list becomes /a/send.
    const std::string action =
        target.Action.empty()
            ? document_.Url()
            : page.resolved(QUrl(QString::fromStdString(target.Action))).toString().toStdString();
    submit_(BuildFormSubmission({action, target.Method, target.AcceptCharset}, sent, sentSubmitter,
                                document_.Charset()));
}

void TPageForms::PlaceLater() {
    // A burst of scroll and layout signals shares one queued placing.
    if (placePending_)
        return;
    placePending_ = true;
    std::weak_ptr<bool> alive = alive_;
    QMetaObject::invokeMethod(
        &view_,
        [this, alive] {
            if (const auto living = alive.lock(); living && *living) {
                // Cleared before placing, so a change that Place itself sets off can queue
                // another.
                placePending_ = false;
                Place();
            }
        },
        Qt::QueuedConnection);
}

void TPageForms::Place() {
    QTextDocument& text = document_.RichText();
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    // Turns document coordinates into the view's: with the viewport at (1, 1) and the page
    // scrolled down by 200, the origin's y is -199, and a field at 250 in the document lands at
    // 51.
    const QPoint origin = view_.viewport()->geometry().topLeft() -
                          QPoint(view_.horizontalScrollBar()->value(), view_.verticalScrollBar()->value());
    std::vector<bool> placed(entries_.size(), false);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            const int field = THtmlDocument::FieldOfPlaceName(format.name().toStdString());
            const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                            [&](const TEntry& e) { return e.Field == field; });
            // Other pictures, and fields that got no control, end here.
            if (entry == entries_.end())
                continue;
            // The fragment's position counts from the document's start, the line lookup from the
            // block's: 135 in a block that starts at 120 is 15.
            const int within = fragment.position() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(within);
            // A block not laid out yet has no line; its control stays unplaced and is hidden
            // below.
            if (!line.isValid())
                continue;
            const QPointF blockAt = layout->blockBoundingRect(block).topLeft();
            const qreal x = blockAt.x() + line.cursorToX(within);
            const qreal y = blockAt.y() + ObjectTop(line, format, format.height());
            Show(*entry->Control, field, origin.x() + qRound(x), origin.y() + qRound(y));
            placed[static_cast<std::size_t>(entry - entries_.begin())] = true;
        }
    }
    // A control left without a place would otherwise stay where the last placing put it.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!placed[i])
            entries_[i].Control->Control().SetVisible(false);
    // Comes last because it gives focus only to a control that is already visible.
    FocusNow();
}

void TPageForms::Show(IFormControl& control, int field, int x, int y) {
    const THtmlPageField& entry = document_.Forms().Fields()[static_cast<std::size_t>(field)];
    TWinControl& window = control.Control();
    window.SetBounds(x, y, entry.Width, entry.Height);
    // Only the part over the view's page shows: never over its scroll bars.
    const QRect shown = view_.viewport()->geometry();
    const QRect bounds(x, y, entry.Width, entry.Height);
    const QRect visible = shown.intersected(bounds);
    if (visible.isEmpty()) {
        window.SetVisible(false);
        return;
    }
    // The mask from an earlier partial view must go once the whole control shows. A mask counts
    // from the control's own corner: a control 50 wide at x 280, in a viewport that ends at 300,
    // keeps its first 20 columns.
    if (visible == bounds)
        window.Widget()->clearMask();
    else
        window.Widget()->setMask(QRegion(visible.translated(-bounds.topLeft())));
    window.SetVisible(true);
}

}  // namespace corvane
