/*
 * Gives small dialogs one shared setup: border, position and owner window come first, then a skin
 * frame is attached, and the client area is sized last.
 */
#include "Client/ClientUI/ShellGui/SkinnedDialog.h"

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Form.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

TskSkinData* DialogSkinOr(TskSkinData* skin) {
    // With neither a skin nor gKestrine the result stays null.
    return skin != nullptr || gKestrine == nullptr ? skin : gKestrine->skinData1.get();
}

TskSkinFrame* SetUpSkinnedDialog(TForm& form, TComponent* owner, TskSkinData* skin, int clientWidth,
                                 int clientHeight) {
    form.SetBorderStyle(bsDialog);
    form.SetBorderIcons(biSystemMenu);
    form.SetPosition(poOwnerFormCenter);
    // An owner that is null or not a form leaves the owner window unset.
    if (auto* room = dynamic_cast<TCustomForm*>(owner))
        form.SetOwnerWindow(room->Handle());
    auto* frame = new TskSkinFrame(&form);
    frame->SetName("SkinFrame");
    frame->SetBorderIcons(biSystemMenu);
    frame->SetSkinData(skin);
    // The skin's frame decides the border; the client area keeps its size.
    form.SetClientSize(clientWidth, clientHeight);
    return frame;
}
