/*
 * Builds a composer window from a TKind record and carries its text from the editor to the
 * subclass. The constructor lays out the font bar, editor and buttons as the record asks; when the
 * editor reports its page loaded, EditorReady puts the user's saved font into both the bar and the
 * editor. Later font changes go through FontChanged, which applies and stores them. Send checks,
 * reads and fits the text, then hands it to the subclass's Deliver, provided HasHandler says there
 * is a receiver.
 */
#include "Client/ClientUI/RoomEdit/NoticeComposer.h"

#include "Client/ClientUI/Chat/FrameFont.h"
#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Client/ClientUI/Chat/UserFontStore.h"
#include "Client/ClientUI/RoomEdit/RoomDialogParts.h"
#include "Client/ClientUI/RoomText/RoomTextRules.h"
#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinStdLabel.h"

using namespace corvane;

namespace {

constexpr int kMargin = 10;
constexpr int kFontBarHeight = 26;

}  // namespace

TNoticeComposer::TNoticeComposer(TComponent* owner, const TKind& kind, TskSkinData* skin)
    : TForm(owner), kind_(kind), skin_(roomdialog::SkinOr(skin)) {
    SetCaption(kind_.Caption);
    SkinFrame = roomdialog::SetUpDialog(*this, owner, skin_, DialogWidth, DialogHeight);
    lblPrompt = roomdialog::AddLabel(this, skin_, kind_.Prompt, Bounds(kMargin, PromptTop, 400, 16));

    const int w = roomdialog::ButtonWidth;
    const int h = roomdialog::ButtonHeight;
    const int buttonTop = DialogHeight - h - kMargin;
    pnlFont = new TskSkinPanel(this);
    pnlFont->SetParent(this);
    pnlFont->SetSkinDataName("panel_font");
    pnlFont->SetSkinData(skin_);
    pnlFont->SetBounds(kMargin, EditorTop, DialogWidth - 2 * kMargin, kFontBarHeight);
    frmFont = new TframeFont(this);
    frmFont->SetParent(pnlFont);
    frmFont->SetAlign(alClient);
    frmFont->SetSkinData(skin_);
    // ApplyFont ignores the bar's size when the kind fixes one, so the size box would have no
    // effect.
    if (kind_.FixedSize != 0)
        frmFont->cmbFontSize->SetVisible(false);
    // With a font button the bar starts hidden and the button toggles it; without one nothing else
    // here could show it, so it is visible from the start.
    pnlFont->SetVisible(!kind_.FontButton);

    htmlchtdt = new THtmlChatEdit(this);
    htmlchtdt->SetParent(this);
    // The font bar's strip stays reserved even while the bar is hidden, so toggling it never moves
    // the editor. With buttonTop = 220 - 25 - 10 = 185, the editor starts at y = 84, is 95 high
    // and ends 6 pixels above the buttons.
    htmlchtdt->SetBounds(kMargin, EditorTop + kFontBarHeight + 2, DialogWidth - 2 * kMargin,
                         buttonTop - EditorTop - kFontBarHeight - 8);
    htmlchtdt->MaxLength = kind_.Limit;
    htmlchtdt->OnNavigateComplete2 = [this](TObject*) { EditorReady(); };
    if (kind_.EnterSends)
        htmlchtdt->OnEnterChat = [this](TObject*) { Send(); };

    int left = kMargin;
    if (kind_.FontButton) {
        btnFont = roomdialog::AddButton(this, skin_, "字体", Bounds(left, buttonTop, w, h));
        btnFont->OnClick = [this](TObject*) { pnlFont->SetVisible(!pnlFont->Visible()); };
        left += w + 8;
    }
    if (kind_.EmotionButton) {
        btnEmotion = roomdialog::AddButton(this, skin_, "表情", Bounds(left, buttonTop, w, h));
        // Recorded on the press, so the picker opens where the button was pressed even if the
        // mouse moves before the click arrives.
        btnEmotion->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            emotionPoint_ = TWindowSystem::Instance().CursorPos();
        };
        btnEmotion->OnClick = [this](TObject*) {
            roomdialog::OpenEmotionPicker(emotionPoint_, [this](const TFaceInfo& face) {
                htmlchtdt->InsertEmotion(roomdialog::EmotionFolder(), face.File);
            });
        };
    }
    btnSend = roomdialog::AddButton(this, skin_, kind_.SendCaption,
                                    Bounds(DialogWidth - w - kMargin, buttonTop, w, h));
    btnSend->OnClick = [this](TObject*) { Send(); };

    if (Application != nullptr)
        hook_ = Application->AddMessageHook([this](HWND wnd, TMessage& message) {
            bool handled = false;
            try {
                htmlchtdt->HandleAppMessage(wnd, message, handled);
            } catch (...) {
                // A message the editor cannot take is the window system's again.
                handled = false;
            }
            return handled;
        });
}

TNoticeComposer::~TNoticeComposer() = default;

// Waits for the editor's page because the font and the clearing act on loaded content.
// OnFontChange is set only after SetFontText, so the first loading of the saved font is not stored
// again as a user's change; the editor therefore needs the explicit ApplyFont below.
void TNoticeComposer::EditorReady() {
    htmlchtdt->Clear();
    frmFont->SetFontText(UserFont.*kind_.FontEntry);
    frmFont->OnFontChange = [this](TFont& font, const std::string& text) { FontChanged(font, text); };
    if (TFont* font = frmFont->GetFont())
        ApplyFont(*font);
}

void TNoticeComposer::FontChanged(TFont& font, const std::string& specText) {
    ApplyFont(font);
    // The account's own Config.dat, the one the login reads the fonts from.
    StoreUserFont(UserFont.*kind_.FontEntry, kind_.FontKey, specText, gMaskOffSet.FileName());
}

// A nonzero FixedSize wins over the chosen font: with FixedSize 10, a 14-point choice still writes
// at 10, while style, name and colour follow the user.
void TNoticeComposer::ApplyFont(const TFont& font) {
    const int size = kind_.FixedSize != 0 ? kind_.FixedSize : font.Size();
    htmlchtdt->SetFont(font.Style(), font.Name(), font.Color(), size);
}

void TNoticeComposer::Send() {
    if (!roomtext::WithinLimit(htmlchtdt->GetTextLength(), kind_.Limit)) {
        MessageBox(Handle(), OverLimitText, kind_.OverLimitCaption, MB_OK | kind_.OverLimitIcon);
        return;
    }
    // An empty editor or an unset handler ends the send silently; subclasses may rely on this
    // check when Deliver calls their handler.
    if (!HasHandler() || htmlchtdt->GetTextLength() == 0)
        return;
    const std::string info = htmlchtdt->ReadChatInfo();
    if (info.empty())
        return;
    if (kind_.FieldBytes == 0) {
        Deliver(kind_.Prefix + info);
        return;
    }
    // The typed text fits its limit, but its FONT element and prefix come on
    // top: the text travels cut to its field rather than cut blindly there.
    const std::optional<std::string> text = roomtext::FitWrapped(kind_.Prefix, info, kind_.FieldBytes);
    // No value means the text could not be fitted into the field, which the user sees as the same
    // over-limit message; nothing is delivered.
    if (!text) {
        MessageBox(Handle(), OverLimitText, kind_.OverLimitCaption, MB_OK | kind_.OverLimitIcon);
        return;
    }
    Deliver(*text);
}
