#pragma once
// "赠言": gives a gift with a short message to the user chosen in the room.
// Lists the luxury gifts of the room's catalogue (category 5, type 4).

#include "Client/ClientUI/Gift/frmGiftList.h"

class TGiftInfoManager;

class TfrmGiftAttachMessage : public TfrmGiftList {
public:
    static constexpr int DialogWidth = 278;
    static constexpr int DialogHeight = 344;

    // `pictureFolder` holds the gift pictures ("GiftItem" of the program folder).
    TfrmGiftAttachMessage(corvane::TComponent* owner, const TGiftInfoManager& catalogue,
                          const std::string& pictureFolder, corvane::TskSkinData* skin = nullptr);

    // The receiver, shown by nickname.
    void SetTarget(std::uint32_t userId, const std::string& nickName);
};
