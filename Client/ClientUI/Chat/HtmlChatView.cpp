/*
 * Shows chat lines by appending HTML to one page, and turns clicks on links into events for the
 * owner. InitView comes first, since it loads the template and sets the handler that stops
 * navigation. AppendHtml then adds each line to the page and to lastLines_, from which it refills
 * the page when the counter reaches its limit. A left click on a link goes to OnSelect. A right
 * click on a user link stores the id and nickname, which the link menu's handlers read later.
 */
#include "Client/ClientUI/Chat/HtmlChatView.h"

#include <cstdlib>
#include <vector>

#include "Client/ClientUI/Chat/ChatMenuItem.h"
#include "Client/ClientUI/Chat/DocumentCommand.h"
#include "Client/ClientUI/Chat/PackPage.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Clipboard.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

// Function keys have consecutive codes, so F5 is four after F1.
constexpr WPARAM kKeyA = 'A', kKeyC = 'C', kKeyF = 'F', kKeyF5 = VK_F1 + 4;
constexpr std::size_t kNickNameClipboardBytes = 255;

// The fields of a link's address, read as delimited text: ":" and blanks end
// a field.
std::vector<std::string> LinkFields(const std::string& address) {
    // Starts with one empty field, so the result is never empty. "id:42:Tom" gives "id", "42" and
    // "Tom"; two delimiters in a row give an empty field between them.
    std::vector<std::string> fields(1);
    for (char c : address) {
        // Compared as unsigned, or the bytes of Chinese characters would be negative and count as
        // blanks.
        if (c == ':' || static_cast<unsigned char>(c) <= ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

int NumberOrZero(const std::string& text) {
    if (text.empty())
        return 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The number must reach to the end of the text: "42" gives 42, "42a" gives 0.
    return *end == '\0' ? static_cast<int>(value) : 0;
}

}  // namespace

// The array of kept lines uses its own default capacity of 5 and does not read KeptLineCount, so
// the two must be changed together.
THtmlChatView::THtmlChatView(TComponent* owner)
    : TPanel(owner), wb_(new TWebBrowser(this)), lastLines_(std::make_unique<TMsgArray>()) {
    SetBevelOuter(bvNone);
    wb_->SetParent(this);
    wb_->SetAlign(alClient);
    BuildMenus();
}

THtmlChatView::~THtmlChatView() = default;

void THtmlChatView::BuildMenus() {
    generalMenu_ = new TskSkinPopupMenu(this);
    miSelectAll_ =
        AddChatMenuItem(*generalMenu_, "全选(Ctrl+A)", [this](TObject* s) { MISelectAllOnClick(s); });
    miCopy_ = AddChatMenuItem(*generalMenu_, "复制(Ctrl+C)", [this](TObject* s) { MICopyOnClick(s); });
    miClear_ = AddChatMenuItem(*generalMenu_, "清除(Ctrl+Q)", [this](TObject* s) { MIClearOnClick(s); });
    linkMenu_ = new TskSkinPopupMenu(this);
    AddChatMenuItem(*linkMenu_, "复制昵称", [this](TObject* s) { MICopyName(s); });
    AddChatMenuItem(*linkMenu_, "复制ID", [this](TObject* s) { MICopyID(s); });
    AddChatMenuItem(*linkMenu_, "-", {});
    AddChatMenuItem(*linkMenu_, "选中赠送用户", [this](TObject* s) { MISelectToGift(s); });
    AddChatMenuItem(*linkMenu_, "选中聊天对象", [this](TObject* s) { MISelectToChat(s); });
    AddChatMenuItem(*linkMenu_, "用户定位", [this](TObject* s) { MIFindInUserlist(s); });
}

void THtmlChatView::InitView(const std::string&, int) {
    wb_->Navigate("about:blank");
    // Set after the blank page is requested, because this handler cancels every navigation it
    // sees. The template is not affected: it is loaded into the document from a stream.
    wb_->OnBeforeNavigate2 = [this](TObject* sender, const std::string& url, bool& cancel) {
        WBViewOnBeforeNavigate2(sender, url, cancel);
    };
    LoadTemplate();
}

void THtmlChatView::LoadTemplate() {
    THtmlDocument* document = wb_->Document();
    if (!document)
        return;
    LoadPackPage(*document, "template");
}

// The first document found is kept for good, another reason to call InitView before anything that
// needs the page.
THtmlDocument* THtmlChatView::Document() {
    if (!document_)
        document_ = wb_->Document();
    return document_;
}

void THtmlChatView::AppendHtml(const std::string& html) {
    THtmlDocument* document = Document();
    if (!document)
        return;
    const bool rebuild = lineCount_ >= ResetLineCount;
    if (rebuild) {
        document->HoldScrollBar();
        Clear();
        for (int i = 0; i < lastLines_->Count(); ++i)
            document->Body()->InsertAdjacentHTML("beforeEnd", lastLines_->Get(i));
        lineCount_ = 0;
    }
    ++lineCount_;
    // Must come after the refill above. Added earlier, the new line would push out the oldest kept
    // one and then appear twice.
    lastLines_->Add(html);
    document->Body()->InsertAdjacentHTML("beforeEnd", html);
    // The rebuilt page shows its lines at once: the view never paints it
    // empty while they wait to show.
    if (rebuild)
        document->ShowAppended();
    // With EnableScroll off the view does not jump, so the user can read older lines while new
    // ones arrive.
    if (EnableScroll)
        ScrollToEnd();
}

void THtmlChatView::Clear() {
    if (THtmlDocument* document = Document())
        document->Body()->CreateTextRange().SetText("");
}

void THtmlChatView::SelectAll() {
    RunEnabledCommand(Document(), "SelectAll");
}

void THtmlChatView::CopySelection() {
    RunEnabledCommand(Document(), "Copy");
}

void THtmlChatView::ScrollToEnd() {
    if (THtmlDocument* document = Document())
        document->ScrollToEnd();
}

void THtmlChatView::WBViewOnBeforeNavigate2(TObject*, const std::string& url, bool& cancel) {
    if (OnSelect)
        OnSelect(this, url);
    // Cancelled even when nobody listens to OnSelect, or a click would replace the page that holds
    // the chat.
    cancel = true;
}

void THtmlChatView::HandleAppMessage(HWND wnd, TMessage& msg, bool& handled) {
    if (wnd != wb_->Handle())
        return;
    switch (msg.Msg) {
        case WM_RBUTTONUP:
            handled = true;
            break;
        case WM_RBUTTONDOWN:
            // The message carries the position in the browser's client coordinates, x in the low
            // word and y in the high one, as ElementFromPoint is given it.
            ShowContextMenu({LoWord(static_cast<std::uintptr_t>(msg.LParam)),
                             HiWord(static_cast<std::uintptr_t>(msg.LParam))});
            handled = true;
            break;
        case WM_KEYDOWN:
            HandleKey(msg, handled);
            break;
        default:
            break;
    }
}

void THtmlChatView::HandleKey(TMessage& msg, bool& handled) {
    const bool ctrl = (TWindowSystem::Instance().KeyShift() & ssCtrl) != 0;
    if (msg.WParam == kKeyF5) {
        // F5 is swallowed because a browser reload would lose the appended lines.
        handled = true;
    } else if (ctrl && msg.WParam == kKeyA) {
        SelectAll();
        handled = true;
    } else if (ctrl && msg.WParam == kKeyC) {
        CopySelection();
        handled = true;
    } else if (ctrl && msg.WParam == kKeyF) {
        handled = true;
    }
}

void THtmlChatView::ShowContextMenu(TPoint clientPoint) {
    THtmlDocument* document = Document();
    if (!document)
        return;
    THtmlElement* element = document->ElementFromPoint(clientPoint.X, clientPoint.Y);
    const std::string href = element ? element->GetAttribute("href") : std::string();
    // True only when the address begins with "id:"; other links and plain text get the general
    // menu.
    if (href.rfind("id:", 0) == 0) {
        std::vector<std::string> fields = LinkFields(href);
        // A missing or unreadable id becomes 0 and a missing nickname becomes empty. Both are
        // stored before the menu opens, since its handlers read them, and they stay until the next
        // right click on a user link.
        linkUserId_ = NumberOrZero(fields.size() > 1 ? fields[1] : std::string());
        linkNickName_ = fields.size() > 2 ? fields[2] : std::string();
        const TPoint screen = wb_->ClientToScreen(clientPoint);
        linkMenu_->MenuForm = GetParentForm(this);
        linkMenu_->Popup(screen.X, screen.Y);
        return;
    }
    ShowGeneralMenu();
}

// Uses the document without a null check; ShowContextMenu has made sure of it before calling.
void THtmlChatView::ShowGeneralMenu() {
    THtmlDocument* document = Document();
    const bool hasText = !document->Body()->InnerText().empty();
    miSelectAll_->SetEnabled(hasText);
    miClear_->SetEnabled(hasText);
    miCopy_->SetEnabled(!document->Selection().Text().empty());
    const TPoint cursor = TWindowSystem::Instance().CursorPos();
    generalMenu_->MenuForm = GetParentForm(this);
    generalMenu_->Popup(cursor.X, cursor.Y);
}

void THtmlChatView::MISelectAllOnClick(TObject*) {
    SelectAll();
}

void THtmlChatView::MICopyOnClick(TObject*) {
    CopySelection();
}

void THtmlChatView::MIClearOnClick(TObject*) {
    Clear();
}

void THtmlChatView::MICopyID(TObject*) {
    TClipboard().SetAsText(std::to_string(linkUserId_));
}

void THtmlChatView::MICopyName(TObject*) {
    // The cut falls between characters: of a nickname in two-byte characters, 127 fit into the 255
    // bytes.
    TClipboard().SetAsText(TruncateToGbkBudget(linkNickName_, kNickNameClipboardBytes));
}

// The link menu's three selection items all end here; an event the owner has not set is skipped.
void THtmlChatView::RaiseLinkEvent(const TSelectLinkEvent& event) {
    if (event)
        event(this, linkUserId_, linkNickName_);
}

void THtmlChatView::MISelectToChat(TObject*) {
    RaiseLinkEvent(OnSelectToChat);
}

void THtmlChatView::MISelectToGift(TObject*) {
    RaiseLinkEvent(OnSelectToGift);
}

void THtmlChatView::MIFindInUserlist(TObject*) {
    RaiseLinkEvent(OnFindinUserList);
}
