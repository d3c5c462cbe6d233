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
    THtmlDocument* shown_ = nullptr;
};

}  // namespace corvane
