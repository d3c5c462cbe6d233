/*
 * Loads pages into the view and turns calls, link clicks and form submissions into navigations.
 * Navigate, FollowLink and Submit ask OnBeforeNavigate2 first; Load then takes the page from the
 * blank page, a file, the pack or the web, leaving web answers and large files to a TPageParse.
 * Pages reach the screen through ShowParsedPage, and the document's callbacks set the view's
 * surface and rebuild the form controls. navigation_ numbers the loads, so that late results of an
 * older one are dropped, and PostComplete reports the end from the event loop.
 */
#include "Platform/Web/WebBrowser.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include "Platform/Base/Text.h"
#include "Platform/Web/Forms/FormSubmission.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/PageFetch.h"
#include "Platform/Web/PageForms.h"
#include "Platform/Web/PageParse.h"
#include "Platform/Web/PlainFormControls.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebView.h"

namespace corvane {
namespace {

// A string shorter than the prefix compares unequal, so no length check is needed. The first
// argument must be in lower case already wherever case is not to matter.
bool StartsWith(const std::string& lower, std::string_view prefix) {
    return lower.compare(0, prefix.size(), prefix) == 0;
}

// Pages the control loads itself: blank, local, the pack and the web.
bool IsLoadable(const std::string& address) {
    std::string lower = AsciiLower(address);
    return StartsWith(lower, "about:") || StartsWith(lower, "http://") || StartsWith(lower, "https://") ||
           StartsWith(lower, "file:") || StartsWith(lower, "qrc:") || StartsWith(lower, ":/") ||
           StartsWith(lower, "/");
}

}  // namespace

// The page's mouse input arrives at the view's viewport: it goes through the
// control's message translation (so hooks see it), and a click on a link
// (press and release on the same link, nothing selected) becomes a
// navigation of the control.
class TWebBrowser::TViewportInput : public QObject {
public:
    TViewportInput(TWebBrowser* browser, QWidget* viewport) : QObject(viewport), browser_(browser) {
        viewport->installEventFilter(this);
    }

protected:
    // Returning true keeps the event from the viewport itself, so mouse and wheel input reaches
    // the view only through HandleViewportEvent. A drop is taken over only when OnDrop is set;
    // otherwise it goes its usual way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: {
                // The pointer acts on the page with every line appended to it.
                if (const THtmlDocument* shown = browser_->View().ShownDocument())
                    shown->ShowAppended();
                // Input that the translation takes ends here: neither the link tracking nor the
                // view sees it.
                if (browser_->TranslateMouse(static_cast<QWidget*>(watched), event))
                    return true;
                auto* me = static_cast<QMouseEvent*>(event);
                if (me->button() == Qt::LeftButton)
                    TrackLink(me);
                browser_->View().HandleViewportEvent(event);
                return true;
            }
            case QEvent::Wheel:
                if (!browser_->TranslateMouse(static_cast<QWidget*>(watched), event))
                    browser_->View().HandleViewportEvent(event);
                return true;
            case QEvent::Drop:
                return browser_->OnDrop && Drop(static_cast<QDropEvent*>(event));
            default:
                return false;
        }
    }

private:
    bool Drop(QDropEvent* event) {
        const QMimeData* mime = event->mimeData();
        TDropData data;
        if (mime->hasText())
            data.push_back({"text/plain", mime->text().toStdString()});
        // The plain text went in first as one entry, so its variants such as
        // "text/plain;charset=utf-8" are skipped here rather than listed again.
        for (const QString& format : mime->formats())
            if (!format.startsWith("text/plain"))
                data.push_back({format.toStdString(), mime->data(format).toStdString()});
        // The view drew a drop caret while the drag was over it: take it away.
        QDragLeaveEvent leave;
        browser_->View().HandleViewportEvent(&leave);
        event->acceptProposedAction();
        browser_->OnDrop(browser_, data);
        return true;
    }

    void TrackLink(QMouseEvent* me) {
        TWebView& view = browser_->View();
        if (!view.isReadOnly())
            return;
        QString anchor = view.anchorAt(me->position().toPoint());
        if (me->type() == QEvent::MouseButtonPress) {
            // Also stored when empty: a press beside any link then matches no link at the release.
            pressed_ = anchor;
            return;
        }
        if (me->type() != QEvent::MouseButtonRelease || anchor.isEmpty() || anchor != pressed_ ||
            view.textCursor().hasSelection())
            return;
        pressed_.clear();
        // Reported from the event loop: the owner may close the window.
        QMetaObject::invokeMethod(
            browser_->Widget(),
            [browser = browser_, href = anchor.toStdString()] { browser->FollowLink(href); },
            Qt::QueuedConnection);
    }

    TWebBrowser* browser_;
    QString pressed_;
};

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner, new TWebView) {
    // The viewport is the filter's QObject parent and deletes it, so no pointer is kept here.
    new TViewportInput(this, View().viewport());
    SetTabStop(true);
    SetBounds(0, 0, 300, 150);
}

TWebBrowser::~TWebBrowser() {
    // The order matters. Pending work goes first, so that it cannot report to a browser being
    // taken down; the forms were built on the view and the document and go before either; the view
    // lets go of the document before that is destroyed.
    fetch_.reset();
    parse_.reset();
    forms_.reset();
    View().ShowDocument(nullptr);
    document_.reset();
}

TWebView& TWebBrowser::View() const {
    // Holds because the constructor gives the base class a TWebView as its widget.
    return static_cast<TWebView&>(*Widget());
}

bool TWebBrowser::AskBeforeNavigate(const std::string& url) {
    bool cancel = false;
    if (OnBeforeNavigate2)
        OnBeforeNavigate2(this, url, cancel);
    return !cancel;
}

void TWebBrowser::Navigate(const std::string& address) {
    // Even an address that cannot be loaded goes on to Load, which drops the load in progress.
    // FollowLink checks first, so a "mailto:" link leaves a running load alone.
    if (AskBeforeNavigate(address))
        Load(address);
}

void TWebBrowser::FollowLink(const std::string& href) {
    std::string address = href;
    QUrl url(QString::fromStdString(href));
    if (url.isRelative() && document_ && !StartsWith(href, ":/"))
        address = QUrl(QString::fromStdString(document_->Url())).resolved(url).toString().toStdString();
    if (!AskBeforeNavigate(address))
        return;
    if (IsLoadable(address))
        Load(address);
}

void TWebBrowser::SetFormControls(IFormControlFactory* factory) {
    // A bare pointer: the factory stays the caller's and must outlive its use here. Null brings
    // back the plain controls; controls already made stay until the next RebuildForms.
    formControls_ = factory;
}

void TWebBrowser::Submit(const TFormSubmission& submission) {
    // The click that sends may come from a control of the page the
    // navigation replaces.
    QMetaObject::invokeMethod(
        Widget(),
        [this, submission] {
            if (!AskBeforeNavigate(submission.Url) || !IsLoadable(submission.Url))
                return;
            // The body is passed by pointer from the lambda's own copy of the submission; Load
            // copies it for the fetch before it returns.
            Load(submission.Url, submission.Post ? &submission.Body : nullptr);
        },
        Qt::QueuedConnection);
}

void TWebBrowser::RebuildForms() {
    // The controls are made again from what the user entered in the fields;
    // the one being typed in keeps the focus where its field still is.
    TPageForms::TFocus focus = forms_ ? forms_->Focus() : TPageForms::TFocus();
    forms_.reset();
    if (!document_ || document_->Forms().Fields().empty())
        return;
    if (!formControls_ && !plainControls_)
        plainControls_ = std::make_unique<TPlainFormControls>();
    IFormControlFactory& factory = formControls_ ? *formControls_ : *plainControls_;
    forms_ = std::make_unique<TPageForms>(*this, View(), *document_, factory,
                                          [this](const TFormSubmission& submission) { Submit(submission); });
    forms_->Refocus(std::move(focus));
}

void TWebBrowser::Stop() {
    fetch_.reset();
    parse_.reset();
    // Callbacks already queued carry the old number and do nothing when they run, so a stopped
    // load is not reported as complete.
    ++navigation_;
    busy_ = false;
}

void TWebBrowser::Load(const std::string& address, const std::string* postBody) {
    fetch_.reset();
    parse_.reset();
    ++navigation_;
    std::string lower = AsciiLower(address);
    if (!IsLoadable(address)) {
        // The shown page and location_ stay as they were; only the load in progress is gone.
        busy_ = false;
        return;
    }
    // Stays set until the queued step of PostComplete clears it, or Stop or a refused address
    // does.
    busy_ = true;
    location_ = address;
    if (StartsWith(lower, "about:")) {
        ShowPage({}, "about:blank");
    } else if (StartsWith(lower, "http://") || StartsWith(lower, "https://")) {
        int generation = navigation_;
        fetch_ = std::make_unique<TPageFetch>(
            address,
            [this, generation, address, post = postBody != nullptr](bool ok, std::string body,
                                                                    std::string charset) {
                // A load started as number 5 finds 6 here once another has begun, and its answer
                // is ignored.
                if (generation != navigation_)
                    return;
                // The answer to a posted form is never compared with the kept copy nor written to
                // it. The body is copied for the comparison, as it is still needed below.
                if (copy_ && !post && KeepsShownCopy(ok, {address, charset, body})) {
                    fetch_.reset();
                    PostComplete(address);
                    return;
                }
                // A failed fetch is read as an empty page under the same address, so the
                // navigation still completes.
                ReadOffTheLoop(ok ? std::move(body) : std::string(), std::move(charset), address, address);
            },
            postBody ? std::optional<std::string>(*postBody) : std::nullopt);
        return;
    } else {
        QString path = StartsWith(lower, ":/")
                           ? QString::fromStdString(address)
                           : TRichTextDocument::LocalPath(QUrl(QString::fromStdString(address)));
        QFile file(path);
        // At most kMaxHtmlBytes are read; a file that cannot be opened gives an empty page.
        QByteArray bytes =
            file.open(QIODevice::ReadOnly) ? file.read(static_cast<qint64>(kMaxHtmlBytes)) : QByteArray();
        const std::string url = QUrl::fromLocalFile(path).toString().toStdString();
        if (static_cast<std::size_t>(bytes.size()) > LargePageBytes) {
            ReadOffTheLoop(bytes.toStdString(), {}, url, address);
            // No PostComplete yet: the callback of the reading posts it once the page is shown.
            return;
        }
        ShowPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), url);
    }
    PostComplete(address);
}

void TWebBrowser::ReadOffTheLoop(std::string bytes, std::string charset, const std::string& url,
                                 const std::string& address) {
    const int generation = navigation_;
    std::optional<TRenderSettings> settings;
    // Copied now, on the main thread, so the worker prepares the rendering with the shown
    // document's settings without touching that document.
    if (document_)
        settings = document_->RenderSettings();
    parse_ = std::make_unique<TPageParse>(std::move(bytes), std::move(charset), url, std::move(settings),
                                          [this, generation, url, address](THtmlDocument::TParsedPage page) {
                                              if (generation != navigation_)
                                                  return;
                                              // The page is read: its request (with a network
                                              // thread of Qt's) goes now, not at the next one.
                                              fetch_.reset();
                                              ShowParsedPage(std::move(page), url);
                                              PostComplete(address);
                                          });
}

void TWebBrowser::ShowPage(std::string_view bytes, const std::string& url) {
    ShowParsedPage(THtmlDocument::ParsePage(bytes), url);
}

void TWebBrowser::KeepCopy(std::unique_ptr<TPageCopy> copy) {
    copy_ = std::move(copy);
}

// Shows the kept page without starting a navigation or reporting one; false when there is no copy
// or it cannot be read.
bool TWebBrowser::ShowCopy() {
    std::optional<TPageCopy::TPage> page = copy_ ? copy_->Read() : std::nullopt;
    if (!page)
        return false;
    location_ = page->Address;
    ShowParsedPage(THtmlDocument::ParsePage(page->Body, page->Charset), page->Address);
    // Set only after ShowParsedPage, which clears it; set earlier, it would be lost and the next
    // fetch would have nothing to compare with.
    shownCopy_ = std::move(page);
    return true;
}

// True when the page on screen may stay: the fetch brought nothing but a copy is showing, or it
// brought exactly that copy. Anything else with a body is written as the new copy and shown by the
// caller, which must have checked copy_.
bool TWebBrowser::KeepsShownCopy(bool ok, TPageCopy::TPage fetched) {
    if (!ok || fetched.Body.empty())
        return shownCopy_.has_value();
    if (shownCopy_ && *shownCopy_ == fetched)
        return true;
    copy_->Write(fetched);
    return false;
}

void TWebBrowser::ShowParsedPage(THtmlDocument::TParsedPage page, const std::string& url) {
    shownCopy_.reset();
    // The document is made once and reused for later pages. Its callbacks are set before the first
    // page goes in, so that page gets its surface and form controls too.
    if (!document_) {
        document_ = std::make_unique<THtmlDocument>(url);
        document_->OnPageReplaced = [this] { ShowSurface(); };
        document_->OnRendered = [this] { RebuildForms(); };
    }
    document_->ShowParsedPage(std::move(page), url);
}

void TWebBrowser::ShowSurface() {
    // A page of frames shows its first frame filling the control.
    THtmlDocument* surface = document_->FrameCount() > 0 ? document_->Frame(0) : document_.get();
    View().ShowDocument(surface);
}

void TWebBrowser::PostComplete(const std::string& url) {
    int generation = navigation_;
    QMetaObject::invokeMethod(
        Widget(),
        [this, generation, url] {
            if (generation != navigation_)
                return;
            // Cleared before the handler runs, so a handler that starts another load does not have
            // its busy_ wiped afterwards.
            busy_ = false;
            if (OnNavigateComplete2)
                OnNavigateComplete2(this, url);
        },
        Qt::QueuedConnection);
}

}  // namespace corvane
