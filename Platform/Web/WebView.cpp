/*
 * Binds the text edit to one page document at a time and keeps editability and scroll bars in step
 * with it. ShowDocument makes the switch: it detaches the old page, attaches the new one and ends
 * in ApplyOverflow, which sets the bar policies. barHeld_ ties the bar methods together:
 * HoldVerticalBar sets it; a range with something to scroll, hidden overflow or a call of
 * ShowDocument clears it.
 */
#include "Platform/Web/WebView.h"

#include <QContextMenuEvent>
#include <QScrollBar>

#include "Platform/Web/BandedScrollBar.h"
#include "Platform/Web/BreakChances.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/RichTextDocument.h"

namespace corvane {

TWebView::TWebView() {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new TBandedScrollBar(Qt::Vertical, this));
    // Connected after the custom bar is in place, since the signal belongs to that bar object.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ReleaseHeldBarWhenNeeded(); });
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    ShowDocument(nullptr);
}

void TWebView::ShowDocument(THtmlDocument* document) {
    barHeld_ = false;
    if (shown_ && shown_ != document)
        shown_->AttachView(nullptr);
    shown_ = document;
    if (!document) {
        // The edit owns this empty one; the page's own may go away first.
        setDocument(new QTextDocument(this));
        setReadOnly(true);
        return;
    }
    document->AttachView(this);
    if (this->document() != &document->RichText())
        setDocument(&document->RichText());
    bool editable = document->DesignMode();
    // Must precede the flags below: setReadOnly picks interaction flags of its own, which that
    // call then replaces.
    setReadOnly(!editable);
    // A page one reads shows no caret: its text is selected with the mouse.
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                     : Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    ApplyOverflow(document->Overflow());
}

void TWebView::ApplyOverflow(const TPageOverflow& overflow) {
    setHorizontalScrollBarPolicy(overflow.HiddenX ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Hidden overflow ends a hold for good: once it is lifted the policy is as-needed, not
    // always-on.
    barHeld_ = barHeld_ && !overflow.HiddenY;
    setVerticalScrollBarPolicy(overflow.HiddenY ? Qt::ScrollBarAlwaysOff
                               : barHeld_       ? Qt::ScrollBarAlwaysOn
                                                : Qt::ScrollBarAsNeeded);
}

void TWebView::HoldVerticalBar() {
    if (barHeld_ || verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || !verticalScrollBar()->isVisible())
        return;
    barHeld_ = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TWebView::ReleaseHeldBarWhenNeeded() {
    QScrollBar* bar = verticalScrollBar();
    // A range of 0..0 has nothing to scroll and keeps the hold; 0..300 ends it.
    if (!barHeld_ || bar->maximum() <= bar->minimum())
        return;
    // Needed again: the bar stays where it is as Qt shows it anyway.
    barHeld_ = false;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TWebView::SetTextColor(const QColor& color) {
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Text, color);
    setPalette(pal);
}

void TWebView::HandleViewportEvent(QEvent* event) {
    // Accepted afterwards because a handler inside may have ignored the event, which would let it
    // travel on.
    viewportEvent(event);
    event->accept();
}

void TWebView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

QMimeData* TWebView::createMimeDataFromSelection() const {
    return PageMimeData(textCursor());
}

}  // namespace corvane
