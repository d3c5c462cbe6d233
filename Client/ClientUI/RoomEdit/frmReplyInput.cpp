/*
 * Asks for one reply text in a modal form that its owner can reuse. SetReplyText must be called
 * before Ask: it keeps the expanded HTML, which a timer started by each showing puts into the
 * editor. Ask then waits for a button, checks the length and reads the text back as chat text
 * rather than HTML. Enter and the OK button share one path, since Enter presses that button.
 */
#include "Client/ClientUI/RoomEdit/frmReplyInput.h"

#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/RoomEdit/RoomDialogParts.h"
#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Platform/Gui/Dialogs.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/Controls/SkinButton.h"

using namespace corvane;

namespace {

constexpr int kMargin = 10;

}  // namespace

TfrmReplyInput::TfrmReplyInput(TComponent* owner, TskSkinData* skin) : TForm(owner) {
    skin = roomdialog::SkinOr(skin);
    SetCaption("输入");
    SkinFrame = roomdialog::SetUpDialog(*this, owner, skin, DialogWidth, DialogHeight);
    lblHint = roomdialog::AddLabel(this, skin, "您最多可以输入 200 字符。", Bounds(kMargin, 8, 300, 16));

    const int buttonTop = DialogHeight - roomdialog::ButtonHeight - kMargin;
    hceInput = new THtmlChatEdit(this);
    hceInput->SetParent(this);
    // With buttonTop = 180 - 25 - 10 = 145, the editor is 109 high and ends at y = 137, 8 pixels
    // above the buttons.
    hceInput->SetBounds(kMargin, 28, DialogWidth - 2 * kMargin, buttonTop - 36);
    hceInput->MaxLength = roomtext::ReplyLimit;
    // btnOK is created further down; the handler reads the member only when Enter is pressed, so
    // the order does no harm.
    hceInput->OnEnterChat = [this](TObject*) { btnOK->ButtonClick(); };

    const int w = roomdialog::ButtonWidth;
    const int h = roomdialog::ButtonHeight;
    btnEmotion = roomdialog::AddButton(this, skin, "表情", Bounds(kMargin, buttonTop, w, h));
    // Taken on the press, so the picker opens there even if the mouse moves before the click.
    btnEmotion->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        emotionPoint_ = TWindowSystem::Instance().CursorPos();
    };
    btnEmotion->OnClick = [this](TObject*) {
        roomdialog::OpenEmotionPicker(emotionPoint_,
                                      [this](const TFaceInfo& face) { EmotionChosen(face.File); });
    };
    btnOK = roomdialog::AddButton(this, skin, "确定",
                                  Bounds(DialogWidth - 2 * w - kMargin - 8, buttonTop, w, h), mrOk);
    btnCancel = roomdialog::AddButton(this, skin, "取消", Bounds(DialogWidth - w - kMargin, buttonTop, w, h),
                                      mrCancel);
    btnCancel->SetCancel(true);

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(ShowDelayMs);
    Timer1->OnTimer = [this](TObject*) { Timer1Timer(); };
    OnShow = [this](TObject*) { FormShow(); };
    if (Application != nullptr)
        hook_ = Application->AddMessageHook([this](HWND wnd, TMessage& message) {
            bool handled = false;
            hceInput->HandleAppMessage(wnd, message, handled);
            return handled;
        });
}

TfrmReplyInput::~TfrmReplyInput() = default;

// Gives the editor the plain chat text at once and keeps the version with pictures in html_ for
// Timer1Timer, which replaces it after the form shows.
void TfrmReplyInput::SetReplyText(const std::string& chatText) {
    html_ = ExpandEmotionCodes(THtmlContext(AppPath), chatText);
    hceInput->SetHtml(chatText);
}

void TfrmReplyInput::FormShow() {
    Timer1->SetEnabled(true);
}

void TfrmReplyInput::Timer1Timer() {
    // Switched off first, making it one shot per showing; left running, it would overwrite the
    // user's typing every 100 ms.
    Timer1->SetEnabled(false);
    hceInput->SetEditorFocus();
    hceInput->SetHtml(html_);
}

std::string TfrmReplyInput::Ask() {
    if (ShowModal() != mrOk)
        return {};
    // The modal loop has already ended here, so an over-long text is reported and given up instead
    // of being offered for more editing. Callers cannot tell that from cancelling: both answer the
    // empty text.
    if (roomtext::WithinLimit(hceInput->GetTextLength(), roomtext::ReplyLimit))
        return hceInput->ReadChatText();
    MessageBox(Handle(), "回复限制长度为200字符，您输入的字符数超过了此长度", "提示", MB_OK | MB_ICONWARNING);
    return {};
}

void TfrmReplyInput::EmotionChosen(const std::string& fileName) {
    hceInput->InsertEmotion(roomdialog::EmotionFolder(), fileName);
}
