/*
 * Narrows the room's catalogue to one kind of gift and leaves the list, the hints and the sending
 * to the base dialog.
 */
#include "Client/ClientUI/Gift/frmGiftAttachMessage.h"

#include "Client/ClientUI/ShellGui/GiftInfoManager.h"

namespace {

constexpr int kLuxuryCategory = 5;
constexpr int kLuxuryType = 4;

// Keeps the catalogue's own order; with no match the list is empty and nothing can be sent.
std::vector<TGiftInfo> LuxuryGifts(const TGiftInfoManager& catalogue) {
    std::vector<TGiftInfo> gifts;
    for (const auto& [key, gift] : catalogue.Gifts()) {
        if (gift.CategoryId == kLuxuryCategory && gift.Type == kLuxuryType)
            gifts.push_back(gift);
    }
    return gifts;
}

}  // namespace

TfrmGiftAttachMessage::TfrmGiftAttachMessage(corvane::TComponent* owner, const TGiftInfoManager& catalogue,
                                             const std::string& pictureFolder, corvane::TskSkinData* skin)
    : TfrmGiftList(owner, skin, DialogWidth, DialogHeight, "数量：") {
    SetCaption("赠言");
    // Runs only at construction, so later catalogue changes do not reach this dialog. The base
    // copies the gifts, so the temporary vector may go.
    FillGifts(LuxuryGifts(catalogue), pictureFolder);
}

void TfrmGiftAttachMessage::SetTarget(std::uint32_t userId, const std::string& nickName) {
    SetTargetText(userId, nickName);
}
