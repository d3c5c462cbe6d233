#pragma once
// The Qt text view that shows a browser control's page (engine side only):
// read-only with selectable text and clickable links, or editable for a page
// in design mode. It has no context menu of its own and never follows a link
// itself: the control reports every click on a link as a navigation.

#include <QColor>
#include <QTextEdit>

namespace corvane {

class THtmlDocument;
struct TPageOverflow;

class TWebView : public QTextEdit {
public:
    TWebView();

    // Shows `document` (null: nothing), editable when it is in design mode.
    void ShowDocument(THtmlDocument* document);
    THtmlDocument* ShownDocument() const { return shown_; }
    // The colour of text that has none of its own (the editable body's).
    void SetTextColor(const QColor& color);
    // The page's scroll bars hidden or shown as its style asks.
    void ApplyOverflow(const TPageOverflow& overflow);
    // Keeps the vertical bar, when it shows, until the page is long enough
    // to need it again: a page emptied and filled again keeps the width of
    // its text instead of being laid out and painted whole once without the
    // bar and once more with it. Showing another page lets go of it.
    void HoldVerticalBar();
    // Qt's own handling of an input event of the viewport, taken as done:
    // the control has translated it already, so it must not travel on to
    // the view itself.
    void HandleViewportEvent(QEvent* event);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Copying and dragging hand over the page's text, without the break
    // chances the rendering adds to long words.
    QMimeData* createMimeDataFromSelection() const override;

private:
    void ReleaseHeldBarWhenNeeded();

    THtmlDocument* shown_ = nullptr;
    bool barHeld_ = false;
};

}  // namespace corvane
