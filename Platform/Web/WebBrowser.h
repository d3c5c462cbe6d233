#pragma once
// The browser control of the HTML surfaces (chat views, chat editor, tip,
// note, hall page, login banner, sign-up window): a windowed control whose
// window shows a page on the rich-text engine.
//
// Navigate loads "about:blank", a page of the program folder (a path or a
// "file:" address), of the registered resource pack ("qrc:/..." or ":/...")
// or over HTTP. Every navigation, asked by the program or by a click on a
// link, is reported first through OnBeforeNavigate2 with the address exactly
// as written in the link; a cancelled one does nothing. Addresses of other
// schemes ("room:", "id:", "javascript:" ...) are never followed: there is no
// script engine. Until the first page exists Document() is null; after that
// it is the same document for the control's life, whose page each navigation
// replaces. A page that failed to load is blank. OnNavigateComplete2 comes
// from the event loop once the page is there; Busy() holds until then. A page
// over HTTP (and a large one of the program folder) is read into its tree and
// rendered on a worker thread, so the window answers meanwhile; a site that
// does not send it in time gives a blank page (TPageFetch).
//
// HTML from other users must be sanitised by whoever hands it over (the
// engine library does so for every chat line); the control only keeps it
// inert. Qt's context menu never shows; mouse and keys reach the control as
// window messages first, so the owner's hooks may consume them. Dragging over
// the control is the view's own affair; a drop goes to OnDrop when it is
// assigned, and nothing of it reaches the page otherwise than through it.
//
// A page's forms show as controls in the page's flow (FormControlFactory.h),
// and sending one is a navigation like a link's: reported first with its
// address (a GET's with the form's data in the query), cancellable, then
// loaded (a POST with the data as its body).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Gui/WinControl.h"
#include "Platform/Web/DropData.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/PageCopy.h"

namespace corvane {

class IFormControlFactory;
class TPageFetch;
class TPageParse;
class TPageForms;
class TWebView;
struct TFormSubmission;

using TBeforeNavigate2Event = std::function<void(TObject* sender, const std::string& url, bool& cancel)>;
using TNavigateComplete2Event = std::function<void(TObject* sender, const std::string& url)>;
using TDropEvent = std::function<void(TObject* sender, const TDropData& data)>;

class TWebBrowser : public TWinControl {
public:
    // A page of the program folder or the pack larger than this is read and
    // rendered on a worker as a page over HTTP is; a smaller one is there
    // when Navigate returns.
    static constexpr std::size_t LargePageBytes = 256 * 1024;

    explicit TWebBrowser(TComponent* owner);
    ~TWebBrowser() override;

    void Navigate(const std::string& address);
    bool Busy() const { return busy_; }
    // Ends a navigation under way (the page shown stays).
    void Stop();
    THtmlDocument* Document() const { return document_.get(); }
    const std::string& LocationURL() const { return location_; }
    // Who makes the controls of the forms of pages shown from now on (null:
    // the platform's plain ones); the factory must outlive the control.
    void SetFormControls(IFormControlFactory* factory);
    // The controls of the shown page's forms, null while it has none.
    TPageForms* Forms() const { return forms_.get(); }
    // Sends a form's data as the page's form would: from the event loop,
    // through OnBeforeNavigate2.
    void Submit(const TFormSubmission& submission);
    // Keeps the last page that a navigation fetched over HTTP in `copy`, for
    // ShowCopy in a later run; a navigation whose page is the copy shown
    // changes nothing on the screen, and one that fails leaves it shown.
    void KeepCopy(std::unique_ptr<TPageCopy> copy);
    // Shows the kept copy at once, as the page of its address; false (and
    // nothing shown) when there is none.
    bool ShowCopy();

    TBeforeNavigate2Event OnBeforeNavigate2;
    TNavigateComplete2Event OnNavigateComplete2;
    TDropEvent OnDrop;

private:
    class TViewportInput;

    TWebView& View() const;
    bool AskBeforeNavigate(const std::string& url);
    // A link of the page was clicked.
    void FollowLink(const std::string& href);
    void Load(const std::string& address, const std::string* postBody = nullptr);
    // Reads and renders a page on a worker; it shows at `url` once done,
    // unless another navigation came first.
    void ReadOffTheLoop(std::string bytes, std::string charset, const std::string& url,
                        const std::string& address);
    void RebuildForms();
    void ShowPage(std::string_view bytes, const std::string& url);
    void ShowParsedPage(THtmlDocument::TParsedPage page, const std::string& url);
    void PostComplete(const std::string& url);
    // Whether the copy shown stays for a page fetched (`ok` false: it
    // failed): when it is the same page, or none came. Any other page is
    // kept as the copy.
    bool KeepsShownCopy(bool ok, TPageCopy::TPage fetched);
    void ShowSurface();

    std::unique_ptr<THtmlDocument> document_;
    std::unique_ptr<TPageFetch> fetch_;
    std::unique_ptr<TPageParse> parse_;
    std::unique_ptr<IFormControlFactory> plainControls_;
    IFormControlFactory* formControls_ = nullptr;
    std::unique_ptr<TPageForms> forms_;
    std::unique_ptr<TPageCopy> copy_;
    // The copy's page while it is the one shown.
    std::optional<TPageCopy::TPage> shownCopy_;
    std::string location_;
    bool busy_ = false;
    int navigation_ = 0;
};

}  // namespace corvane
