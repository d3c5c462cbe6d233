#pragma once
// The middle column of the room window: the tip line at the top, the public
// and the private chat views with a splitter between them, the font bar, the
// tool bar with the choice of chat target, and the editor with the send
// button. It keeps the chat target (a user chosen in the target box, or
// everyone) and applies the user's chat font to the editor.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/GraphicsObjects.h"

namespace corvane {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinComboBox;
class TskSkinData;
class TskSkinPanel;
class TskSkinPopupMenu;
class TskSkinSpeedButton;
class TskSkinSplitter;
class TskSkinStdLabel;
class TMenuItem;
class TStringList;
}  // namespace corvane

class THtmlChatEdit;
class THtmlChatView;
class TframeFont;

// The chat font's text after the user changed it.
using TOnChangeFont = std::function<void(const std::string& specText)>;

// A line for the engine: its target, whether it is a whisper or an
// automatic reply, and the chat HTML.
using TSendChatEvent = std::function<void(int toUserId, const std::string& toNickname, bool stealthily,
                                          bool autoReply, const std::string& html)>;
// Asked before the editor is read: whether the room lets a line of this
// kind go (false after showing why not).
using TCanSendChatEvent = std::function<bool(bool stealthily)>;
// The room's bad-word filter for the own echo.
using TChatTextFilter = std::function<std::string(const std::string& html)>;

struct TChatTarget {
    int Id = 0;  // 0 everyone, -1 no valid choice
    std::string NickName;
};

class TframeChatView : public corvane::TFrame {
public:
    explicit TframeChatView(corvane::TComponent* owner);
    ~TframeChatView() override;

    // Chooses a user as the target, adding them to the box when they are new
    // and have a nickname; id 0 (everyone) is ignored.
    void SelectTarget(int userId, const std::string& nickName);
    // A target's new nickname; id 0 is ignored.
    void RenameTarget(int userId, const std::string& nickName);
    // A user who left: out of the box, the target back to everyone when it
    // was them; id 0 ("大家") is never removed.
    void RemoveTarget(int userId);
    // The room entered again after a lost link: every member leaves the box
    // until they are listed again (TargetBack), the target is everyone and
    // the chosen one is remembered.
    void AwaitTargets();
    // The user's role became known or changed: "悄悄话" is usable, or says
    // why not, as it now allows.
    void UpdateWhisperBox();
    // A user listed in the room: an awaited member is back in the box, and
    // chosen again when they were chosen and the user has not acted since.
    void TargetBack(int userId, const std::string& nickName);
    // The user chose a target, typed or sent: members coming back later are
    // put back into the box but no longer change the target.
    void EndAwaiting();
    TChatTarget GetTarget() const { return target_; }

    // The stored chat font, for the editor and the font bar; hides the bar.
    void ApplyFont(const std::string& specText);
    void FontChanged(corvane::TFont& font, const std::string& specText);
    // A system line in the private view.
    void ShowSystemLine(const std::string& text);

    // The send button: with an empty editor the quick-reply menu opens;
    // otherwise the target and the room's switches are checked before the
    // editor is read, so a refused line stays in the editor and is never
    // echoed as said. True when a line went to OnSendChat.
    bool btnSendMsgClick(corvane::TObject* sender);
    // The line echoed in the private view and handed to OnSendChat.
    void SendText(const std::string& text);
    // A colour word to the current target: open, without echo.
    void SendColorWord(const std::string& text);
    // Whether a line to `target` goes as a whisper.
    bool Whispering(const TChatTarget& target) const;
    // False (with a line saying why) when the chosen member is not in the room.
    bool TargetPresent();
    // "悄悄话" usable for a chosen member when the user may whisper.
    void EnableWhisperBox(bool memberChosen);
    // The own echo's prefix for a line to `target`.
    static std::string EchoPrefix(const TChatTarget& target, bool whisper);

    corvane::TskSkinPanel* pnlTop;
    corvane::TskSkinPanel* pnlCenter;
    corvane::TskSkinPanel* pnlCTop;
    THtmlChatView* hcvPublic;
    corvane::TskSkinSplitter* splitter;
    corvane::TskSkinPanel* pnlCBottom;
    corvane::TskSkinPanel* pnlFont;
    TframeFont* frmFont;
    THtmlChatView* hcvPrivate;
    corvane::TskSkinPanel* pnlBottom;
    corvane::TskSkinPanel* skknpnlToolBar;
    corvane::TskSkinStdLabel* lblTo;
    corvane::TskSkinComboBox* cbbNickNameTo;
    corvane::TskSkinCheckRadioBox* ckStealthily;
    corvane::TskSkinSpeedButton* btnSelectFont;
    corvane::TskSkinSpeedButton* btnSelectEmotion;
    corvane::TskSkinSpeedButton* btnVIPEmotion;
    corvane::TskSkinSpeedButton* btnLaba;
    corvane::TskSkinSpeedButton* btnRoomNotice;
    corvane::TskSkinSpeedButton* btnMaskOffSet;
    corvane::TskSkinSpeedButton* btnClearScreen;
    corvane::TskSkinSpeedButton* btnShakeSomeBody;
    corvane::TskSkinSpeedButton* btnBet;
    corvane::TskSkinSpeedButton* btnFavorites;
    // The video set-up button: the room window opens the device wizard from it.
    corvane::TskSkinSpeedButton* btnVideoSet;
    corvane::TskSkinCheckRadioBox* ckScroll;
    corvane::TskSkinButton* btnAutoReply;
    THtmlChatEdit* hceChat;
    corvane::TskSkinPanel* pnlSend;
    corvane::TskSkinButton* btnSendMsg;

    corvane::TskSkinPopupMenu* popClear;
    corvane::TskSkinPopupMenu* popMaskOffType;
    corvane::TskSkinPopupMenu* popAutoReply;
    corvane::TskSkinPopupMenu* popShortCutReply;
    corvane::TskSkinPopupMenu* popNotify;
    corvane::TMenuItem* miLaba;
    corvane::TMenuItem* miSendSystem;
    corvane::TskSkinPopupMenu* popColorWord;
    corvane::TskSkinPopupMenu* popIcoInfo;

    TOnChangeFont OnChangeFont;
    TSendChatEvent OnSendChat;
    TCanSendChatEvent OnCanSendChat;
    // Whether a member is in the room now; a line to one who is not (gone
    // while the room was away, or since) is refused and the target goes
    // back to everyone.
    std::function<bool(int userId)> OnTargetPresent;
    // Whether the user may whisper at all; when not, "悄悄话" stays disabled
    // with a hint saying why.
    std::function<bool()> OnMayWhisper;
    TChatTextFilter FilterText;
    std::uint8_t FAutoReplyOn = 0;
    std::string FAutoReplyText;

    // Handlers.
    void cbbNickNameToChange(corvane::TObject* sender);
    void btnSelectFontClick(corvane::TObject* sender);
    void btnClearScreenClick(corvane::TObject* sender);
    void btnMaskOffSetClick(corvane::TObject* sender);
    void btnLabaClick(corvane::TObject* sender);
    void btnVIPEmotionClick(corvane::TObject* sender);
    void btnAutoReplyClick(corvane::TObject* sender);
    void ckScrollClick(corvane::TObject* sender);
    void N1Click(corvane::TObject* sender);
    void N2Click(corvane::TObject* sender);
    void N3Click(corvane::TObject* sender);
    void N5Click(corvane::TObject* sender);
    // The tool bar's controls in rows for its width (ToolBarFlow.h); the
    // bottom panel grows by the rows beyond the first.
    void LayoutToolBar();

protected:
    void Resize() override;

private:
    void BuildCenter(corvane::TskSkinData* skin);
    void BuildBottom(corvane::TskSkinData* skin);
    void BuildToolBar(corvane::TskSkinData* skin);
    void BuildMenus();
    corvane::TskSkinPanel* NewPanel(corvane::TWinControl* parent, corvane::TAlign align, int size,
                                    const char* element, corvane::TskSkinData* skin);
    corvane::TskSkinSpeedButton* NewToolButton(int index, const char* hint, corvane::TskSkinData* skin);
    void PopupAtCursor(corvane::TskSkinPopupMenu* menu);
    void ApplyFontToEditor(const corvane::TFont& font);
    void ChooseTarget(int userId, const std::string& nickName);
    // The user in the box (when new and with a nickname); their index or -1.
    int AddTarget(int userId, const std::string& nickName);
    struct TToolControl {
        corvane::TControl* Control;
        int Gap;
    };
    std::vector<TToolControl> ToolBarControls() const;

    std::unique_ptr<corvane::TStringList> targetKeys_;
    TChatTarget target_;
    std::set<int> awaited_;
    int awaitedChoice_ = 0;  // chosen before the link was lost
    std::vector<corvane::TControl*> toolButtons_;
    bool layingOut_ = false;
    bool built_ = false;  // the frame is sized while it is being built
};
