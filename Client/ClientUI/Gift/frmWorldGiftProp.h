#pragma once
// "世界道具": gives a world gift, announced on every platform, to the user
// chosen in the room. Lists every gift of the world-gift catalogue.

#include "Client/ClientUI/Gift/frmGiftList.h"

class TGiftInfoManager;
namespace corvane {
class TskSkinCheckRadioBox;
}

class TfrmWorldGiftProp : public TfrmGiftList {
public:
    static constexpr int DialogWidth = 281;
    static constexpr int DialogHeight = 415;

    TfrmWorldGiftProp(corvane::TComponent* owner, const TGiftInfoManager& catalogue,
                      const std::string& pictureFolder, corvane::TskSkinData* skin = nullptr);

    // The receiver, shown as nickname and id: "name(id)".
    void SetTarget(std::uint32_t userId, const std::string& nickName);

    // The platforms a world gift reaches; shown, not chosen.
    corvane::TskSkinCheckRadioBox* chkPlatform1;
    corvane::TskSkinCheckRadioBox* chkPlatform2;
};
