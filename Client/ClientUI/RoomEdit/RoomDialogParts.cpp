/*
 * Holds the small builders the writing dialogs call while constructing themselves, and the one
 * emotion picker they share. The builders create a control, place it and give it the skin, leaving
 * event handlers to the caller. The picker is made on first use and afterwards only redirected to
 * the dialog that opens it.
 */
#include "Client/ClientUI/RoomEdit/RoomDialogParts.h"

#include "Client/ClientUI/Emotion/frmEmotion.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Client/ClientUI/ShellGui/SkinnedDialog.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace roomdialog {

TskSkinData* SkinOr(TskSkinData* skin) {
    return DialogSkinOr(skin);
}

TskSkinFrame* SetUpDialog(TForm& form, TComponent* owner, TskSkinData* skin, int width, int height) {
    return SetUpSkinnedDialog(form, owner, skin, width, height);
}

TskSkinStdLabel* AddLabel(TWinControl* parent, TskSkinData* skin, const std::string& caption, TRect bounds) {
    auto* label = new TskSkinStdLabel(parent);
    label->SetParent(parent);
    label->SetBoundsRect(bounds);
    label->SetCaption(caption);
    label->SetSkinData(skin);
    return label;
}

// The parent is also passed as the button's owner. A modalResult of 0 leaves closing to the
// caller's own OnClick; mrOk or mrCancel lets the button end a modal dialog by itself.
TskSkinButton* AddButton(TWinControl* parent, TskSkinData* skin, const std::string& caption, TRect bounds,
                         int modalResult) {
    auto* button = new TskSkinButton(parent);
    button->SetParent(parent);
    button->SetBoundsRect(bounds);
    button->SetCaption(caption);
    button->SetSkinData(skin);
    button->SetModalResult(modalResult);
    return button;
}

std::string EmotionFolder() {
    return AppPath + "emotions/";
}

void OpenEmotionPicker(TPoint at, std::function<void(const TFaceInfo&)> onSelect) {
    if (frmEmotion == nullptr) {
        // Without an emotion manager there is nothing to show, so the request is dropped and
        // onSelect is never called.
        if (gEmotionManager == nullptr)
            return;
        // Shared by every window: the application, not one dialog, keeps it.
        frmEmotion = new TfrmEmotion(Application, *gEmotionManager, EmotionFolder());
    }
    // Replaced at each opening, so a pick goes to the editor that opened the picker last.
    frmEmotion->OnSelect = std::move(onSelect);
    frmEmotion->PopupAt(at);
}

}  // namespace roomdialog
