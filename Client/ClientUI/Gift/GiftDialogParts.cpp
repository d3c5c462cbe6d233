/*
 * Small builders for the controls of the gift dialogs, so that they share sizes and set-up. SkinOr
 * and SetUpDialog pass the work on to the common skinned dialog code. AddLabel, AddButton and
 * AddEdit hand their skin on unchanged, so a null skin has to be resolved with SkinOr before they
 * are called.
 */
#include "Client/ClientUI/Gift/GiftDialogParts.h"

#include "Client/ClientUI/ShellGui/SkinnedDialog.h"
#include "Platform/Gui/Form.h"
#include "Skin/BoxControls/SkinEdit.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

namespace gift_dialog {

TskSkinData* SkinOr(TskSkinData* skin) {
    return DialogSkinOr(skin);
}

TskSkinFrame* SetUpDialog(TForm& form, TComponent* owner, TskSkinData* skin, const std::string& caption,
                          int clientWidth, int clientHeight) {
    form.SetCaption(caption);
    return SetUpSkinnedDialog(form, owner, skin, clientWidth, clientHeight);
}

TskSkinStdLabel* AddLabel(TWinControl* parent, TskSkinData* skin, int left, int top,
                          const std::string& caption) {
    // The parent is also passed as the owner, here and in the two builders below; callers get a
    // plain pointer to set handlers or read values with.
    auto* label = new TskSkinStdLabel(parent);
    label->SetParent(parent);
    label->SetLeft(left);
    label->SetTop(top);
    // No width or height is given, as the label sizes itself to its caption.
    label->SetAutoSize(true);
    label->SetTransparent(true);
    label->SetCaption(caption);
    label->SetSkinData(skin);
    return label;
}

TskSkinButton* AddButton(TWinControl* parent, TskSkinData* skin, int left, int top,
                         const std::string& caption) {
    auto* button = new TskSkinButton(parent);
    button->SetParent(parent);
    button->SetBounds(left, top, ButtonWidth, ButtonHeight);
    button->SetCaption(caption);
    button->SetSkinData(skin);
    return button;
}

TskSkinEdit* AddEdit(TWinControl* parent, TskSkinData* skin, int left, int top, int width) {
    auto* edit = new TskSkinEdit(parent);
    edit->SetParent(parent);
    edit->SetBounds(left, top, width, 22);
    edit->SetSkinData(skin);
    return edit;
}

}  // namespace gift_dialog
