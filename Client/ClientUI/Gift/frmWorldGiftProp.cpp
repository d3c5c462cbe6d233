/*
 * Specialises the common gift list dialog for world gifts: it adds a row of platform boxes under
 * the message, fills the list with the whole catalogue, and formats the receiver's name.
 * Everything else comes from TfrmGiftList.
 */
#include "Client/ClientUI/Gift/frmWorldGiftProp.h"

#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Skin/Controls/SkinCheckRadioBox.h"

using namespace corvane;

namespace {

// Copies the gifts out in the catalogue's own order, without filtering.
std::vector<TGiftInfo> AllGifts(const TGiftInfoManager& catalogue) {
    std::vector<TGiftInfo> gifts;
    for (const auto& entry : catalogue.Gifts())
        gifts.push_back(entry.second);
    return gifts;
}

}  // namespace

TfrmWorldGiftProp::TfrmWorldGiftProp(TComponent* owner, const TGiftInfoManager& catalogue,
                                     const std::string& pictureFolder, TskSkinData* skin)
    : TfrmGiftList(owner, skin, DialogWidth, DialogHeight, "赠予数量：") {
    SetCaption("世界道具");
    const int top = BelowMessage();
    AddLabel(12, top + 4, "发送平台：");
    auto makePlatform = [this, top](int left, const char* caption) {
        auto* box = new TskSkinCheckRadioBox(this);
        box->SetParent(this);
        box->SetBounds(left, top, 80, 22);
        box->SetCaption(caption);
        // Ticked and disabled together: the boxes inform the user and cannot be changed.
        box->SetChecked(true);
        box->SetEnabled(false);
        box->SetSkinDataName("checkbox_loginform");
        box->SetSkinData(Skin());
        return box;
    };
    chkPlatform1 = makePlatform(80, "洛笙台");
    chkPlatform2 = makePlatform(170, "澄岚汇");
    FillGifts(AllGifts(catalogue), pictureFolder);
}

void TfrmWorldGiftProp::SetTarget(std::uint32_t userId, const std::string& nickName) {
    // Nickname "Ann" with id 1001 is shown as "Ann(1001)"; the id is also passed separately as a
    // number.
    SetTargetText(userId, nickName + "(" + std::to_string(userId) + ")");
}
