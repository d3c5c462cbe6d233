#pragma once
// The page a browser control shows: its element tree (what the windows read
// and change) and the rich-text rendering of it. A change made through the
// elements shows at once; chat lines inserted at the end of the body are
// added to the rendering without laying the page out again, and those that
// come in a burst together: the element tree has them at once, the rendering
// within AppendShowMs (or as soon as anything reads it), so a busy room lays
// out and paints its view once for many lines instead of once per line;
// while lines keep streaming in, the rendering takes them at most every
// BusyShowMs.
//
// A page in design mode (a frame whose body is "contenteditable", or
// SetDesignMode) is edited by the user in the rich-text engine; before any
// element is read, the edits are read back into the tree.
//
// No script of a page ever runs: there is no script engine. Event attributes
// and "javascript:" addresses are kept in the tree (the page's markup reads
// back as given) but never reach the rendering; pictures load only from local
// files and the resource pack, never over the network.
//
// A call that cannot be done throws EWebError (HtmlElement.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlPageForms.h"
#include "Platform/Web/HtmlTextRange.h"
#include "Platform/Web/PageOverflow.h"

class QFont;
class QThread;
class QTimer;

namespace corvane {

class TRichTextDocument;
class TRichTextLines;
struct TRichTextLine;
class TWebView;
struct TPreparedRendering;
struct TRenderSettings;

class THtmlDocument {
public:
    // How long lines appended to the body wait for the lines after them
    // before they show: a frame of film, below what a reader notices.
    static constexpr int AppendShowMs = 40;
    // How often, at most, a stream of lines shows: ten times a second,
    // faster than anyone reads a flood of lines.
    static constexpr int BusyShowMs = 100;
    // How long lines appended now wait, `sinceShowMs` after lines last
    // showed: AppendShowMs after a quiet spell, until BusyShowMs after the
    // last showing while lines stream in.
    static int AppendDelayMs(long long sinceShowMs);

    // A blank page at `url`.
    explicit THtmlDocument(std::string url = "about:blank");
    ~THtmlDocument();
    THtmlDocument(const THtmlDocument&) = delete;
    THtmlDocument& operator=(const THtmlDocument&) = delete;

    const std::string& Url() const { return url_; }
    // How the page's bytes were read: "gbk" or "utf-8" (what its forms send).
    const std::string& Charset() const { return charset_; }
    // The forms of the page as last shown (none in design mode).
    const THtmlPageForms& Forms() const { return forms_; }
    THtmlPageForms& Forms() { return forms_; }
    THtmlElement* DocumentElement() const { return root_.get(); }
    THtmlElement* Head() const;
    THtmlElement* Body() const;

    // Lookup in all elements, in document order; null (empty) when none.
    THtmlElement* GetElementById(std::string_view id) const;
    std::vector<THtmlElement*> GetElementsByName(std::string_view name) const;
    // The first element whose id or name is `nameOrId`.
    THtmlElement* All(std::string_view nameOrId) const;

    // Replaces the page with one read from bytes (the system's pages are GBK
    // unless they say otherwise or are valid UTF-8). Relative addresses in it
    // are found in the program folder.
    void LoadFromStream(std::string_view bytes);
    // Replaces the page with `html` (UTF-8).
    void Write(std::string_view html);

    // Frames of the page (iframe elements): each has a document of its own,
    // made from its "srcdoc" (a frame's page is never fetched).
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    THtmlDocument* Frame(int index) const;

    bool DesignMode() const { return designMode_; }
    void SetDesignMode(bool value);

    THtmlTextRange Selection() { return THtmlTextRange::Selection(this); }
    // The link under a point of the view (client coordinates), else the body.
    THtmlElement* ElementFromPoint(int x, int y) const;
    // "SelectAll", "Copy", "Cut", "Paste", "Delete" (any case).
    bool QueryCommandEnabled(std::string_view command) const;
    void ExecCommand(std::string_view command);

    // Lines break at the view's width (as they do at first); without word
    // wrap every line is as long as its text, as a marquee shows it.
    void SetWordWrap(bool value);

    // Blank margins of `px` pixels left and right of the page's text: a
    // marquee's text then scrolls in from the right edge and out at the left.
    void SetSideMargin(int px);
    // Whether the page hides its scroll bars (its style, PageOverflow.h).
    const TPageOverflow& Overflow() const { return overflow_; }

    // The document's window.
    void Focus();
    void ScrollTo(int x, int y);
    // To the end of the page, once the lines appended so far show.
    void ScrollToEnd();
    // Before the page is emptied to be filled again: its vertical scroll
    // bar, when it shows, stays until the page needs it again (TWebView).
    void HoldScrollBar();
    int ScrollTop() const;
    int ScrollLeft() const;

    // --- the engine's side (browser control and elements)
    // The rendering, with every appended line in it. A page rendered ahead
    // (PrepareRendering) brings a rendering of its own: hold it only through
    // this call, never across a page's replacement.
    TRichTextDocument& RichText() const {
        ShowAppended();
        return *richText_;
    }
    // Adds the appended lines that wait to the rendering now.
    void ShowAppended() const;
    // The view showing this document, null when none.
    void AttachView(TWebView* view) { view_ = view; }
    TWebView* View() const { return view_; }
    // Replaces the page; `bytes` decoded with `charset` (empty: detected).
    void LoadPage(std::string_view bytes, const std::string& url, const std::string& charset = {});
    // A page read from its bytes but not shown yet. Reading touches nothing
    // of a document, so it may run on a worker thread; showing may not.
    struct TParsedPage {
        std::unique_ptr<THtmlElement> Root;
        bool Gbk = false;
        // Made ahead by PrepareRendering; null: rendered when shown.
        std::shared_ptr<TPreparedRendering> Rendering;
    };
    static TParsedPage ParsePage(std::string_view bytes, const std::string& charset = {});
    // Renders a read page ahead, as showing it at `url` would, with the
    // settings of the document that will show it (none: a new document's).
    // It may run on a worker thread: the rendering is handed to `owner`, the
    // thread that will show it. A page in design mode is left to be rendered
    // when shown.
    static void PrepareRendering(TParsedPage& page, const std::string& url, const TRenderSettings* settings,
                                 QThread* owner);
    TRenderSettings RenderSettings() const;
    void ShowParsedPage(TParsedPage page, const std::string& url);
    // Raised after the page was replaced (the frames may have changed).
    std::function<void()> OnPageReplaced;
    // Raised after the page was rendered again as a whole (its forms were
    // read again).
    std::function<void()> OnRendered;
    // The image name a form's field takes its place in the flow under
    // ("formfield:<index>"), and the index it names (-1 for another name).
    static std::string FieldPlaceName(int index);
    static int FieldOfPlaceName(const std::string& name);

    void ReadBackEdits();
    void ContentChanged();
    // The one text of `element` replaced `oldText`.
    void TextReplaced(const THtmlElement& element, const std::string& oldText);
    void ContentAppended(THtmlElement* parent, const std::vector<THtmlElement*>& added);
    int ScrollHeightOf(const THtmlElement* element) const;
    int ScrollWidthOf(const THtmlElement* element) const;
    std::string SelectedText() const;
    void ReplaceSelection(std::string_view text, bool html);
    // Selects an element's text (null: the whole page).
    void SelectElement(THtmlElement* element);

private:
    void ReplacePage(std::unique_ptr<THtmlElement> page, std::string url,
                     std::shared_ptr<TPreparedRendering> prepared = nullptr);
    void BuildFrames();
    void Render();
    // Puts a page's rendering made ahead in place of the current one.
    void AdoptRendering(TPreparedRendering& rendering);
    void WatchEdits();
    // The rendering of a page one reads, with its forms collected and
    // measured; gives the page's overflow.
    static TPageOverflow RenderPage(THtmlElement& root, TRichTextDocument& text, THtmlPageForms& forms);
    static void MeasureFields(THtmlPageForms& forms, const QFont& font);
    static std::string FieldMarkup(const THtmlPageForms& forms, const THtmlElement& element);
    bool ShownInView() const;
    // Shows a replaced text without rendering the page again, when the
    // result is the same.
    bool ShowTextInPlace(const THtmlElement& element, const std::string& oldText);
    void ApplySideMargin();
    void ScrollToEndNow();

    std::string url_;
    std::string charset_ = "utf-8";
    THtmlPageForms forms_;
    std::unique_ptr<THtmlElement> root_;
    std::unique_ptr<TRichTextDocument> richText_;
    std::vector<std::unique_ptr<THtmlDocument>> frames_;
    TWebView* view_ = nullptr;
    bool designMode_ = false;
    int sideMargin_ = 0;
    TPageOverflow overflow_;
    mutable bool rendering_ = false;
    bool editsPending_ = false;
    // Lines appended to the body that the rendering does not show yet.
    struct TAppendedLine;
    mutable std::vector<TAppendedLine> appended_;
    std::unique_ptr<TRichTextLines> lines_;
    mutable bool followEnd_ = false;
    // When appended lines last showed (steady clock, milliseconds).
    mutable long long lastShowMs_ = -BusyShowMs;
    std::unique_ptr<QTimer> appendTimer_;
};

}  // namespace corvane
