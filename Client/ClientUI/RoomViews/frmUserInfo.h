#pragma once
// The user-information window ("查看好友信息"): another user's id, nickname,
// points, gold, address, role and level names and avatar, as the server
// answered a query. Kept by its room window; "关闭" hides it. It has a task
// bar button of its own.

#include <cstdint>

#include "Platform/Gui/Form.h"

namespace corvane {
class TImage;
class TskSkinButton;
class TskSkinData;
class TskSkinEdit;
}  // namespace corvane

struct TUserListEntry;

class TfrmUserInfo : public corvane::TForm {
public:
    explicit TfrmUserInfo(corvane::TComponent* owner, corvane::TskSkinData* skin = nullptr);

    // Fills the boxes; an `entry` of null (the user is not in the list)
    // leaves nickname, names and avatar empty. `ip` in network byte order.
    void Fill(std::int32_t userId, std::int32_t score, const TUserListEntry* entry, std::uint32_t ip,
              std::int32_t gold);
    // Fills and shows it, without a modal loop: the answer that asks for it
    // arrives inside the engine's packet dispatch.
    void ShowUser(std::int32_t userId, std::int32_t score, const TUserListEntry* entry, std::uint32_t ip,
                  std::int32_t gold);

    corvane::TskSkinEdit* edtUserID;
    corvane::TskSkinEdit* edtNickName;
    corvane::TskSkinEdit* edtGiftScore;
    corvane::TskSkinEdit* edtGoldScore;
    corvane::TskSkinEdit* edtIP;
    corvane::TskSkinEdit* edtUserType;
    corvane::TskSkinEdit* edtUserOrder;
    corvane::TImage* Image1;
    corvane::TskSkinButton* btnClose;
};
