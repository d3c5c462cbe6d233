#pragma once
// The read-only chat display: a panel holding one browser control whose page
// gets the chat lines (HTML fragments) appended at the end of its body. The
// page is rebuilt from the last five lines after every 150, so appending costs
// the same however long the room runs. The browser never navigates: every
// address the user clicks goes to OnSelect. Its own keys and context menu are
// replaced by the view's (HandleAppMessage, called by the owning window for
// the browser's messages): a general menu and a menu for user links
// ("id:<id>:<nick>").

#include <functional>
#include <memory>
#include <string>

#include "Client/ClientUI/Chat/MsgArray.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/Panel.h"

namespace corvane {
class THtmlDocument;
class TMenuItem;
class TWebBrowser;
class TskSkinPopupMenu;
}  // namespace corvane

using TSelectEvent = std::function<void(corvane::TObject* sender, const std::string& address)>;
using TSelectLinkEvent =
    std::function<void(corvane::TObject* sender, int userId, const std::string& nickName)>;

class THtmlChatView : public corvane::TPanel {
public:
    // The page is rebuilt after this many lines ...
    static constexpr int ResetLineCount = 150;
    // ... from this many of the last ones.
    static constexpr int KeptLineCount = 5;

    explicit THtmlChatView(corvane::TComponent* owner);
    ~THtmlChatView() override;

    // A blank page, then the resource pack's "template" page; from here on
    // no navigation of the page happens.
    void InitView(const std::string& address = {}, int flag = 0);
    // One line; the caller supplies its end ("<BR>").
    void AppendHtml(const std::string& html);
    // Empties the page (the counter and the kept lines stay).
    void Clear();
    void SelectAll();
    void CopySelection();
    void ScrollToEnd();
    // For a message of the view's browser: takes its right button (the view's
    // menus instead of the browser's) and F5, Ctrl+A, Ctrl+C and Ctrl+F;
    // `handled` tells the caller to consume it. Other windows' messages and
    // other keys are left alone.
    void HandleAppMessage(corvane::HWND wnd, corvane::TMessage& msg, bool& handled);

    corvane::TWebBrowser* wb() const { return wb_; }
    corvane::TskSkinPopupMenu* GeneralMenu() const { return generalMenu_; }
    corvane::TskSkinPopupMenu* LinkMenu() const { return linkMenu_; }
    // Lines appended since the last reset.
    int LineCount() const { return lineCount_; }
    const TMsgArray& LastLines() const { return *lastLines_; }
    int LinkUserId() const { return linkUserId_; }
    const std::string& LinkNickName() const { return linkNickName_; }

    bool EnableScroll = true;
    corvane::TColor BackColor = 0xFFFFFF;
    TSelectEvent OnSelect;
    TSelectLinkEvent OnSelectToGift;
    TSelectLinkEvent OnSelectToChat;
    TSelectLinkEvent OnFindinUserList;

    // Menu handlers.
    void MISelectAllOnClick(corvane::TObject* sender);
    void MICopyOnClick(corvane::TObject* sender);
    void MIClearOnClick(corvane::TObject* sender);
    void MICopyID(corvane::TObject* sender);
    void MICopyName(corvane::TObject* sender);
    void MISelectToChat(corvane::TObject* sender);
    void MISelectToGift(corvane::TObject* sender);
    void MIFindInUserlist(corvane::TObject* sender);

private:
    void BuildMenus();
    void LoadTemplate();
    corvane::THtmlDocument* Document();
    void WBViewOnBeforeNavigate2(corvane::TObject* sender, const std::string& url, bool& cancel);
    void HandleKey(corvane::TMessage& msg, bool& handled);
    // `clientPoint` in the browser's client coordinates.
    void ShowContextMenu(corvane::TPoint clientPoint);
    void ShowGeneralMenu();
    void RaiseLinkEvent(const TSelectLinkEvent& event);

    corvane::TWebBrowser* wb_;
    corvane::TskSkinPopupMenu* generalMenu_ = nullptr;
    corvane::TMenuItem* miSelectAll_ = nullptr;
    corvane::TMenuItem* miCopy_ = nullptr;
    corvane::TMenuItem* miClear_ = nullptr;
    corvane::TskSkinPopupMenu* linkMenu_ = nullptr;
    int lineCount_ = 0;
    std::unique_ptr<TMsgArray> lastLines_;
    int linkUserId_ = 0;
    std::string linkNickName_;
    corvane::THtmlDocument* document_ = nullptr;
};
