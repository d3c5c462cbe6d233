/*
 * Builds the room's chat frame: the public and private views, the font bar, the tool bar and the
 * editor, with the menus the tools open. The chat target lives in target_ and in two parallel
 * lists, the ids in targetKeys_ and the names in cbbNickNameTo, which must change together.
 * Sending checks the target, echoes the line in the private view and hands the unfiltered text to
 * OnSendChat. When the targets are lost, AwaitTargets() remembers them and TargetBack() restores
 * each, choosing the earlier one again unless the user has acted meanwhile.
 */
#include "Client/ClientUI/Chat/ChatViewFrame.h"

#include "Client/ClientUI/Chat/ChatMenuItem.h"
#include "Client/ClientUI/Chat/FrameFont.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Chat/ToolBarFlow.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Utility/ChatText.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/Strings.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinSplitter.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

constexpr const char* kEveryone = "大家";
constexpr const char* kChooseTarget = "请选择聊天对象！";
constexpr const char* kNoWhisperHint = "注册用户和游客不能使用私聊功能";
constexpr const char* kTargetGone = "您的聊天对象已经离开了房间，消息没有发出！";
constexpr int kTopHeight = 64;
constexpr int kBottomHeight = 90;
constexpr int kToolBarHeight = 27;
constexpr int kPrivateHeight = 80;
constexpr int kFontBarHeight = 26;
constexpr int kSplitterMinimum = 60;
constexpr int kToolButtonSize = 22;
constexpr int kToolBarMargin = 4;
constexpr int kEditorMaxLength = 700;

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give 0, which is
// also the id of everyone.
int NumberOrZero(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' ? static_cast<int>(value) : 0;
}

}  // namespace

// The order matters: BuildBottom() makes the target box and the send button, which BuildMenus()
// and the lines after it use.
TframeChatView::TframeChatView(TComponent* owner)
    : TFrame(owner), targetKeys_(std::make_unique<TStringList>()), target_{0, kEveryone} {
    SetBounds(0, 0, 420, 520);
    // Without gKestrine the frame is built with a null skin.
    TskSkinData* skin = gKestrine ? gKestrine->skinData1.get() : nullptr;
    pnlTop = NewPanel(this, alTop, kTopHeight, "panel_scroll", skin);
    pnlBottom = NewPanel(this, alBottom, kBottomHeight, "panel_chat_bottom", skin);
    pnlCenter = NewPanel(this, alClient, 0, "", skin);
    BuildCenter(skin);
    BuildBottom(skin);
    BuildMenus();
    // Entry 0 of both lists is everyone and stays there: the methods that remove targets count on
    // it as the one to fall back to.
    targetKeys_->Add("0");
    cbbNickNameTo->Items().Add(kEveryone);
    cbbNickNameTo->SetItemIndex(0);
    hcvPrivate->InitView("", 0);
    // Until now Resize() must not lay out the tool bar, because the controls it measures may not
    // exist yet.
    built_ = true;
}

TframeChatView::~TframeChatView() = default;

// After the frame's own alignment, so that the bottom panel can grow by the
// tool bar's rows.
void TframeChatView::Resize() {
    TFrame::Resize();
    if (built_)
        LayoutToolBar();
}

// `size` is the height for a top or bottom panel and the width for a right one; for alClient it is
// not used.
TskSkinPanel* TframeChatView::NewPanel(TWinControl* parent, TAlign align, int size, const char* element,
                                       TskSkinData* skin) {
    auto* panel = new TskSkinPanel(this);
    panel->SetParent(parent);
    panel->SetSkinDataName(element);
    panel->SetSkinData(skin);
    if (align == alTop || align == alBottom)
        panel->SetBounds(0, 0, parent->ClientWidth(), size);
    else if (align == alRight)
        panel->SetBounds(0, 0, size, parent->ClientHeight());
    // Aligned last, once the panel has its parent and its size.
    panel->SetAlign(align);
    return panel;
}

// Built from the bottom up: the private part, the splitter above it, then the public view in the
// space that is left. The private part holds the font bar over its own view.
void TframeChatView::BuildCenter(TskSkinData* skin) {
    pnlCBottom = NewPanel(pnlCenter, alBottom, kPrivateHeight, "panel_chat_pri", skin);
    splitter = new TskSkinSplitter(this);
    splitter->SetParent(pnlCenter);
    splitter->SetSkinDataName("hsplitter");
    // Above the private view; the skin gives its thickness once it lies along the bottom.
    splitter->SetBounds(0, pnlCBottom->Top() - 1, pnlCenter->ClientWidth(), 1);
    splitter->SetAlign(alBottom);
    splitter->SetSkinData(skin);
    splitter->SetMinSize(kSplitterMinimum);
    pnlCTop = NewPanel(pnlCenter, alClient, 0, "panel_chat_pub", skin);
    hcvPublic = new THtmlChatView(this);
    hcvPublic->SetParent(pnlCTop);
    hcvPublic->SetAlign(alClient);

    pnlFont = NewPanel(pnlCBottom, alTop, kFontBarHeight, "panel_font", skin);
    frmFont = new TframeFont(this);
    frmFont->SetParent(pnlFont);
    frmFont->SetAlign(alClient);
    frmFont->SetSkinData(skin);
    hcvPrivate = new THtmlChatView(this);
    hcvPrivate->SetParent(pnlCBottom);
    hcvPrivate->SetAlign(alClient);
}

// The tool bar takes the top and the send panel the right side before the editor fills the rest.
void TframeChatView::BuildBottom(TskSkinData* skin) {
    skknpnlToolBar = NewPanel(pnlBottom, alTop, kToolBarHeight, "panel_room_chat_toolbar", skin);
    BuildToolBar(skin);
    pnlSend = NewPanel(pnlBottom, alRight, 72, "panel_room_chat_send", skin);
    btnSendMsg = new TskSkinButton(this);
    btnSendMsg->SetParent(pnlSend);
    btnSendMsg->SetSkinDataName("button_send");
    btnSendMsg->SetSkinData(skin);
    btnSendMsg->SetBounds(4, 8, 64, 40);
    hceChat = new THtmlChatEdit(this);
    hceChat->SetParent(pnlBottom);
    hceChat->SetAlign(alClient);
    hceChat->MaxLength = kEditorMaxLength;
    // Typing counts as the user's own action: a lost target that returns later is listed again but
    // no longer chosen.
    hceChat->OnTyping = [this](TObject*) { EndAwaiting(); };
}

// Makes a button without a place; LayoutToolBar() sets that. The order of the calls is the order
// on the bar, and `index` selects the skin element by name.
TskSkinSpeedButton* TframeChatView::NewToolButton(int index, const char* hint, TskSkinData* skin) {
    auto* button = new TskSkinSpeedButton(this);
    button->SetParent(skknpnlToolBar);
    button->SetBounds(0, 0, kToolButtonSize, kToolButtonSize);
    button->SetSkinDataName("toolbutton_chat_tool" + std::to_string(index));
    button->SetSkinData(skin);
    button->SetHint(hint);
    button->SetShowHint(true);
    toolButtons_.push_back(button);
    return button;
}

void TframeChatView::BuildToolBar(TskSkinData* skin) {
    lblTo = new TskSkinStdLabel(this);
    lblTo->SetParent(skknpnlToolBar);
    lblTo->SetCaption("对");
    lblTo->SetBounds(0, 0, 14, 14);
    lblTo->SetSkinData(skin);
    cbbNickNameTo = new TskSkinComboBox(this);
    cbbNickNameTo->SetParent(skknpnlToolBar);
    cbbNickNameTo->SetBounds(0, 0, 100, 21);
    cbbNickNameTo->SetSkinData(skin);
    cbbNickNameTo->OnChange = [this](TObject* s) { cbbNickNameToChange(s); };
    ckStealthily = new TskSkinCheckRadioBox(this);
    ckStealthily->SetParent(skknpnlToolBar);
    ckStealthily->SetCaption("悄悄话");
    ckStealthily->SetBounds(0, 0, 62, 20);
    ckStealthily->SetSkinData(skin);
    // Everyone is the first target, and there is no whispering to everyone.
    ckStealthily->SetEnabled(false);

    btnSelectFont = NewToolButton(1, "字体", skin);
    btnSelectEmotion = NewToolButton(2, "表情", skin);
    btnVIPEmotion = NewToolButton(3, "彩字", skin);
    btnLaba = NewToolButton(4, "小喇叭", skin);
    btnRoomNotice = NewToolButton(5, "临时公告", skin);
    btnMaskOffSet = NewToolButton(6, "屏蔽设置", skin);
    btnClearScreen = NewToolButton(7, "清屏", skin);
    btnShakeSomeBody = NewToolButton(8, "抖动", skin);
    btnBet = NewToolButton(9, "骰子", skin);
    btnFavorites = NewToolButton(10, "收藏房间", skin);
    btnVideoSet = NewToolButton(11, "音频和视频调节向导", skin);
    btnSelectFont->OnClick = [this](TObject* s) { btnSelectFontClick(s); };
    btnVIPEmotion->OnClick = [this](TObject* s) { btnVIPEmotionClick(s); };
    btnLaba->OnClick = [this](TObject* s) { btnLabaClick(s); };
    btnMaskOffSet->OnClick = [this](TObject* s) { btnMaskOffSetClick(s); };
    btnClearScreen->OnClick = [this](TObject* s) { btnClearScreenClick(s); };

    ckScroll = new TskSkinCheckRadioBox(this);
    ckScroll->SetParent(skknpnlToolBar);
    ckScroll->SetCaption("滚屏");
    ckScroll->SetBounds(0, 0, 50, 20);
    ckScroll->SetSkinData(skin);
    ckScroll->SetChecked(true);
    ckScroll->OnClick = [this](TObject* s) { ckScrollClick(s); };
    btnAutoReply = new TskSkinButton(this);
    btnAutoReply->SetParent(skknpnlToolBar);
    btnAutoReply->SetCaption("自动回复");
    btnAutoReply->SetSkinDataName("button_room_chat_toolbar");
    btnAutoReply->SetSkinData(skin);
    btnAutoReply->SetBounds(0, 0, 64, 21);
    // btnAutoReplyClick() opens its menu only while the tag is 1.
    btnAutoReply->SetTag(1);
    btnAutoReply->OnClick = [this](TObject* s) { btnAutoReplyClick(s); };
    // Called directly, since built_ is still false and Resize() would skip it.
    LayoutToolBar();
}

// In their order on the bar, with the space after each.
std::vector<TframeChatView::TToolControl> TframeChatView::ToolBarControls() const {
    std::vector<TToolControl> controls{{lblTo, 2}, {cbbNickNameTo, 4}, {ckStealthily, 4}};
    for (TControl* button : toolButtons_)
        controls.push_back({button, 2});
    // Widens the gap after the last tool button, which sets the scroll box a little apart from the
    // group.
    controls.back().Gap = 4;
    controls.push_back({ckScroll, 4});
    controls.push_back({btnAutoReply, 0});
    return controls;
}

void TframeChatView::LayoutToolBar() {
    // Setting bounds and heights below may lead back here through Resize(); the flag ends such a
    // nested call at once.
    if (layingOut_)
        return;
    layingOut_ = true;
    const std::vector<TToolControl> controls = ToolBarControls();
    std::vector<TToolBarItem> items;
    for (const TToolControl& c : controls)
        items.push_back({c.Control->Width(), c.Control->Height(), c.Gap});
    // The flow sees sizes and gaps only, in the order of `controls`, so Bounds[i] belongs to
    // controls[i].
    const TToolBarFlow flow =
        FlowToolBar(skknpnlToolBar->ClientWidth(), items, kToolBarHeight, kToolBarMargin);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TRect& r = flow.Bounds[i];
        controls[i].Control->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    }
    // The editor keeps its height: the bottom grows by the bar's extra rows.
    const int extra = (flow.Rows - 1) * kToolBarHeight;
    // With three rows extra is 2 * 27 = 54: the bar becomes 81 and the bottom 144, and 144 - 81 =
    // 63 remains for the editor, the same as 90 - 27 with one row.
    if (skknpnlToolBar->Height() != kToolBarHeight + extra) {
        pnlBottom->SetHeight(kBottomHeight + extra);
        skknpnlToolBar->SetHeight(kToolBarHeight + extra);
    }
    layingOut_ = false;
}

// N3Click() and N5Click() find their items in popClear by position, 2 and 3, so a new entry must
// not be put before them without changing both.
void TframeChatView::BuildMenus() {
    popClear = new TskSkinPopupMenu(this);
    AddChatMenuItem(*popClear, "清除公聊信息", [this](TObject* s) { N1Click(s); });
    AddChatMenuItem(*popClear, "清除私聊信息", [this](TObject* s) { N2Click(s); });
    AddChatMenuItem(*popClear, "禁止公屏滚动", [this](TObject* s) { N3Click(s); });
    AddChatMenuItem(*popClear, "禁止私屏滚动", [this](TObject* s) { N5Click(s); });
    // Left empty here; btnMaskOffSetClick() has it filled when it is opened.
    popMaskOffType = new TskSkinPopupMenu(this);
    popAutoReply = new TskSkinPopupMenu(this);
    popShortCutReply = new TskSkinPopupMenu(this);
    btnSendMsg->SetPopupMenu(popShortCutReply);
    popNotify = new TskSkinPopupMenu(this);
    miLaba = AddChatMenuItem(*popNotify, "小喇叭", {});
    miSendSystem = AddChatMenuItem(*popNotify, "系统公告", {});
    popColorWord = new TskSkinPopupMenu(this);
    popIcoInfo = new TskSkinPopupMenu(this);
}

// --- the chat target ----------------------------------------------------------------

void TframeChatView::SelectTarget(int userId, const std::string& nickName) {
    if (userId == 0)
        return;
    EndAwaiting();
    ChooseTarget(userId, nickName);
}

void TframeChatView::ChooseTarget(int userId, const std::string& nickName) {
    const int index = AddTarget(userId, nickName);
    // Chosen from code: the change handler does not run, the whisper box
    // keeps its tick. A user can be whispered to, so the box is usable.
    cbbNickNameTo->SetItemIndex(index);
    target_ = {userId, nickName};
    EnableWhisperBox(true);
}

// Gives the user's position in both lists, adding them at the end if they are new. A user already
// listed keeps the name shown; a new one with a blank name is not added and gives -1.
int TframeChatView::AddTarget(int userId, const std::string& nickName) {
    const std::string key = std::to_string(userId);
    int index = targetKeys_->IndexOf(key);
    if (index < 0 && !TrimControls(nickName).empty()) {
        targetKeys_->Add(key);
        index = cbbNickNameTo->Items().Add(nickName);
    }
    return index;
}

void TframeChatView::EnableWhisperBox(bool memberChosen) {
    // Without a handler whispering is allowed.
    const bool may = !OnMayWhisper || OnMayWhisper();
    // The tick goes whenever the box becomes unusable, so a disabled box does not hold an old one.
    if (!memberChosen || !may)
        ckStealthily->SetChecked(false);
    ckStealthily->SetEnabled(memberChosen && may);
    ckStealthily->SetHint(may ? "" : kNoWhisperHint);
    ckStealthily->SetShowHint(!may);
}

void TframeChatView::UpdateWhisperBox() {
    EnableWhisperBox(target_.Id > 0);
}

// Runs for a choice by the user. The position in the box gives the id from targetKeys_; an empty
// choice becomes the id -1, which the sending methods refuse.
void TframeChatView::cbbNickNameToChange(TObject*) {
    EndAwaiting();
    const int index = cbbNickNameTo->ItemIndex();
    if (index < 0)
        target_ = {-1, {}};
    else
        target_ = {NumberOrZero(targetKeys_->Get(index)), cbbNickNameTo->Items().Get(index)};
    EnableWhisperBox(target_.Id != 0);
}

void TframeChatView::RenameTarget(int userId, const std::string& nickName) {
    if (userId == 0)
        return;
    const int index = targetKeys_->IndexOf(std::to_string(userId));
    if (index < 0)
        return;
    // Replaced in place, so the positions in both lists still match.
    cbbNickNameTo->Items().Put(index, nickName);
    if (index == cbbNickNameTo->ItemIndex()) {
        // Messages and their echo take the name from target_, not from the list, so the chosen
        // user's name is updated there as well.
        target_.NickName = nickName;
        cbbNickNameTo->SetItemIndex(index);
    }
    cbbNickNameTo->Invalidate();
}

void TframeChatView::RemoveTarget(int userId) {
    if (userId == 0)
        return;
    const int index = targetKeys_->IndexOf(std::to_string(userId));
    // If the removed user is the chosen one, everyone takes their place. The two are also equal
    // when both are -1, an unlisted user with nothing selected, and that ends with everyone too.
    if (index == cbbNickNameTo->ItemIndex()) {
        cbbNickNameTo->SetItemIndex(0);
        target_ = {0, kEveryone};
    }
    if (index < 0)
        return;
    // Read after the fallback above, so it is 0 if the chosen user is the one removed. Otherwise,
    // with 3 chosen and 1 removed, the same user is then at 2.
    const int chosen = cbbNickNameTo->ItemIndex();
    targetKeys_->Delete(index);
    cbbNickNameTo->Items().Delete(index);
    // The chosen user stays chosen when an item above them goes.
    if (index < chosen)
        cbbNickNameTo->SetItemIndex(chosen - 1);
}

void TframeChatView::AwaitTargets() {
    // A second loss before the chosen one came back keeps the first choice.
    if (target_.Id > 0)
        awaitedChoice_ = target_.Id;
    // Runs from the end so that a deletion does not shift the entries still to come, and stops
    // before entry 0, which is everyone.
    for (int i = targetKeys_->Count() - 1; i > 0; --i) {
        awaited_.insert(NumberOrZero(targetKeys_->Get(i)));
        targetKeys_->Delete(i);
        cbbNickNameTo->Items().Delete(i);
    }
    target_ = {0, kEveryone};
    cbbNickNameTo->SetItemIndex(0);
    EnableWhisperBox(false);
}

void TframeChatView::TargetBack(int userId, const std::string& nickName) {
    // Only users noted by AwaitTargets() are taken back, and the erase makes each of them count
    // once.
    if (userId == 0 || awaited_.erase(userId) == 0)
        return;
    // userId is not 0 here, so after EndAwaiting() this matches nobody and the user is only
    // listed.
    if (userId == awaitedChoice_)
        ChooseTarget(userId, nickName);
    else
        AddTarget(userId, nickName);
}

// Gives up the earlier choice but leaves awaited_ alone, so the lost users still return to the
// list.
void TframeChatView::EndAwaiting() {
    awaitedChoice_ = 0;
}

// --- the font -----------------------------------------------------------------------

void TframeChatView::ApplyFontToEditor(const TFont& font) {
    hceChat->SetFont(font.Style(), font.Name(), font.Color(), font.Size());
}

void TframeChatView::ApplyFont(const std::string& specText) {
    frmFont->SetFontText(specText);
    // Attached after the text is set, so the first call cannot come back through FontChanged() as
    // a change by the user.
    frmFont->OnFontChange = [this](TFont& font, const std::string& text) { FontChanged(font, text); };
    if (TFont* font = frmFont->GetFont())
        ApplyFontToEditor(*font);
    // The font bar starts hidden; btnSelectFontClick() toggles it.
    pnlFont->SetVisible(false);
}

// The editor follows the new font at once, and the text form of it goes on to OnChangeFont.
void TframeChatView::FontChanged(TFont& font, const std::string& specText) {
    ApplyFontToEditor(font);
    if (OnChangeFont)
        OnChangeFont(specText);
}

void TframeChatView::ShowSystemLine(const std::string& text) {
    hcvPrivate->AppendHtml(FormatSystemMessage(text) + "<BR>");
}

// --- sending ------------------------------------------------------------------------

bool TframeChatView::TargetPresent() {
    // Everyone, no target and a missing handler all count as present; only a real user can be
    // found gone.
    if (target_.Id <= 0 || !OnTargetPresent || OnTargetPresent(target_.Id))
        return true;
    // This makes everyone the target, so the caller must drop the message on false; otherwise
    // words meant for one user would go to the whole room.
    RemoveTarget(target_.Id);
    ShowSystemLine(kTargetGone);
    return false;
}

// A tick alone is not enough: the target must be a user, so a message to everyone goes out as a
// normal one.
bool TframeChatView::Whispering(const TChatTarget& target) const {
    return ckStealthily->Checked() && target.Id > 0;
}

std::string TframeChatView::EchoPrefix(const TChatTarget& target, bool whisper) {
    if (!whisper && target.Id == 0)
        return "<FONT class=\"nickrgb\">您 对 大家 说:</FONT> ";
    // The nickname is another user's text, inside a quoted href and as link text.
    const std::string nick = EscapeChatText(target.NickName);
    // User 5 named Ann shows as "Ann(5)" and links to "id:5:Ann".
    const std::string label = target.Id == 0 ? nick : nick + "(" + std::to_string(target.Id) + ")";
    if (whisper)
        return Format(
            "<FONT class=\"red\">您 对 </FONT><a href=\"id:%d:%s\" class=\"red\">%s</a><FONT "
            "class=\"red\"> 悄悄说: </FONT>",
            {target.Id, nick, label});
    return Format(
        "<FONT class=\"nickrgb\">您 对 </FONT><a href=\"id:%d:%s\" class=\"nickrgb\">%s</a><FONT "
        "class=\"nickrgb\"> 说:</FONT> ",
        {target.Id, nick, label});
}

// True only if there was text and a handler to take it. With an empty editor the button offers the
// quick replies instead.
bool TframeChatView::btnSendMsgClick(TObject*) {
    EndAwaiting();
    if (hceChat->GetTextLength() == 0) {
        hceChat->ReadChatInfo();
        PopupAtCursor(popShortCutReply);
        return false;
    }
    if (target_.Id < 0) {
        ShowSystemLine(kChooseTarget);
        return false;
    }
    if (!TargetPresent())
        return false;
    // Asked with the whisper state, so the handler can judge whispers and open messages
    // differently.
    if (OnCanSendChat && !OnCanSendChat(Whispering(target_)))
        return false;
    // Read last, after the checks that can refuse the message.
    const std::string text = hceChat->ReadChatInfo();
    SendText(text);
    return !text.empty() && OnSendChat != nullptr;
}

void TframeChatView::SendText(const std::string& text) {
    EndAwaiting();
    if (text.empty())
        return;
    // A copy, so the echo and OnSendChat name the same target even if a call in between changes
    // target_.
    const TChatTarget target = target_;
    if (target.Id < 0) {
        ShowSystemLine(kChooseTarget);
        return;
    }
    const bool whisper = Whispering(target);
    // Only the echo in this window uses the filtered text.
    const std::string shown = FilterText ? FilterText(text) : text;
    const THtmlContext context(AppPath);
    hcvPrivate->AppendHtml(EchoPrefix(target, whisper) + ExpandEmotionCodes(context, shown) + "<BR>");
    hceChat->SetEditorFocus();
    // Unfiltered: each receiving window filters what it shows.
    if (OnSendChat)
        OnSendChat(target.Id, target.NickName, whisper, false, text);
}

// Goes out to the current target as an open message, without the whisper state and without an echo
// in the private view.
void TframeChatView::SendColorWord(const std::string& text) {
    EndAwaiting();
    if (OnSendChat)
        OnSendChat(target_.Id, target_.NickName, false, false, text);
}

// --- tools --------------------------------------------------------------------------

void TframeChatView::PopupAtCursor(TskSkinPopupMenu* menu) {
    const TPoint cursor = TWindowSystem::Instance().CursorPos();
    // Looked up at each popup, from whatever form holds the frame at that moment.
    menu->MenuForm = GetParentForm(this);
    menu->Popup(cursor.X, cursor.Y);
}

void TframeChatView::btnSelectFontClick(TObject*) {
    pnlFont->SetVisible(!pnlFont->Visible());
}

void TframeChatView::btnClearScreenClick(TObject*) {
    PopupAtCursor(popClear);
}

void TframeChatView::btnMaskOffSetClick(TObject*) {
    // Filled on each click, just before the menu opens.
    gMaskOffSet.FillMenu(*popMaskOffType);
    PopupAtCursor(popMaskOffType);
}

void TframeChatView::btnLabaClick(TObject*) {
    PopupAtCursor(popNotify);
}

void TframeChatView::btnVIPEmotionClick(TObject*) {
    PopupAtCursor(popColorWord);
}

void TframeChatView::btnAutoReplyClick(TObject*) {
    if (btnAutoReply->Tag() == 1)
        PopupAtCursor(popAutoReply);
}

// Sets both views at once, while N3Click() and N5Click() set one each; whichever runs last
// decides. The ticks in popClear are not touched here.
void TframeChatView::ckScrollClick(TObject*) {
    hcvPublic->EnableScroll = ckScroll->Checked();
    hcvPrivate->EnableScroll = ckScroll->Checked();
}

void TframeChatView::N1Click(TObject*) {
    hcvPublic->Clear();
}

void TframeChatView::N2Click(TObject*) {
    hcvPrivate->Clear();
}

void TframeChatView::N3Click(TObject*) {
    // The third entry made in BuildMenus(). Its tick means that scrolling is stopped, so
    // EnableScroll gets the opposite.
    TMenuItem* item = popClear->Items()->Items(2);
    item->SetChecked(!item->Checked());
    hcvPublic->EnableScroll = !item->Checked();
}

void TframeChatView::N5Click(TObject*) {
    // The fourth entry, which does the same for the private view.
    TMenuItem* item = popClear->Items()->Items(3);
    item->SetChecked(!item->Checked());
    hcvPrivate->EnableScroll = !item->Checked();
}
