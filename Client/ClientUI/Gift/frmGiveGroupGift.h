#pragma once
// "群刷道具": one gift to many users of the room. The room loads it with the
// users present and the gold balance; the send button hands one gift per
// ticked user to OnGiveGroupGift, one at a time on a timer (the engine
// refuses a gift that follows the last within 200 ms), until all are sent,
// the balance no longer pays for one, or the dialog closes. The shown
// balance goes down by what each gift costs.
//
// Each row holds a copy of what it shows of its user: the user list may
// drop its record (a user leaving, the link lost) while the dialog is open.
// The rank icons animate only while the dialog is shown.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Platform/Base/Colors.h"
#include "Platform/Gui/Form.h"

class TGiftInfoManager;
struct TGiftInfo;
namespace corvane {
class TCustomImageList;
class TImage;
class TImageList;
class TListItem;
class TTimer;
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinComboBox;
class TskSkinData;
class TskSkinFrame;
class TskSkinListView;
class TskSkinPanel;
class TskSkinScrollBar;
class TskSkinStdLabel;
}  // namespace corvane

// What a row keeps of its user.
struct TGroupGiftRow {
    std::int32_t UserId = 0;
    std::string NickName;
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    bool Hidden = false;
    std::int16_t SortKey = 0;
    TIconCycle Rank;  // the first animation
    TIconCycle Face;  // the third, shown for privileged users
    bool Ticked = false;

    static TGroupGiftRow From(const TUserListEntry& entry);
};

// The four selection boxes.
struct TGroupSelection {
    bool All = false;
    bool Hosts = false;
    bool Managers = false;
    bool Vip = false;
};

class TfrmGiveGroupGift : public corvane::TForm {
public:
    using TOnGiveGroupGift =
        std::function<void(std::int32_t userIdTo, std::int32_t giftId, std::int32_t giftCount)>;

    static constexpr int DialogWidth = 453;
    static constexpr int DialogHeight = 444;
    static constexpr std::uint32_t AnimationMs = 250;
    // More than the engine's 200 ms between two gifts, with room for a timer
    // that fires a little early.
    static constexpr std::uint32_t SendIntervalMs = 300;
    static constexpr corvane::TColor EvenRowColor = corvane::clWhite;
    static constexpr corvane::TColor OddRowColor = corvane::RGB(234, 234, 234);
    static constexpr corvane::TColor FocusedRowColor = corvane::RGB(177, 225, 248);
    // The user's own tick box: he is never given his own gift, so his box
    // is drawn as one that cannot be ticked.
    static constexpr corvane::TColor OwnTickBoxColor = corvane::RGB(212, 208, 200);
    static constexpr corvane::TColor HiddenUserColor = corvane::RGB(2, 154, 55);

    // `pictureFolder` holds the gift pictures ("<id>.bmp"); a null `skin` is
    // the data module's first skin.
    TfrmGiveGroupGift(corvane::TComponent* owner, const TGiftInfoManager& catalogue,
                      const std::string& pictureFolder, corvane::TskSkinData* skin = nullptr);
    ~TfrmGiveGroupGift() override;

    // Whether the selection boxes tick a user of that role and level code.
    static bool Selects(const TGroupSelection& selection, std::uint16_t role, std::uint16_t level);
    // Quantity x price x users, in 64 bits.
    static std::int64_t Total(std::int64_t quantity, std::int32_t price, int users);
    // Where a row of `sortKey` goes: before the first of a lower rank.
    static std::size_t InsertPosition(const std::vector<TGroupGiftRow>& rows, std::int16_t sortKey);
    // The next frame of an icon animation, from its last back to its first.
    static void StepIcon(TIconCycle& cycle);

    // Fills the boxes, the rows (copies of `users`, by falling rank) and the
    // balance, and clears every selection; a send under way stops. The row
    // of `ownId`, the user himself, is listed but never ticked: the servers
    // refuse a gift to oneself.
    void LoadUsers(corvane::TCustomImageList* images, const std::vector<const TUserListEntry*>& users,
                   std::int32_t money, std::int32_t ownId);
    std::int32_t UserMoney() const { return userMoney_; }
    void SetUserMoney(std::int32_t value);

    const std::vector<TGroupGiftRow>& Rows() const { return rows_; }
    int SelectedCount() const { return selectedCount_; }
    const TGiftInfo* SelectedGift() const;
    // Ticks or clears the row as a click on its tick box does (the own row
    // stays clear).
    void ToggleRow(int index);
    // The users still to be sent a gift by the send under way.
    std::size_t PendingSends() const { return pending_.size(); }
    bool AnimationRunning() const;
    bool SendTimerRunning() const;
    // The send button.
    void Send();

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinCheckRadioBox* chkSelectAll;
    corvane::TskSkinCheckRadioBox* chkSelectBaby;
    corvane::TskSkinCheckRadioBox* chkSelectManager;
    corvane::TskSkinCheckRadioBox* chkSelectVIP;
    corvane::TskSkinPanel* pnlMain;
    corvane::TskSkinListView* lvUserList;
    corvane::TskSkinScrollBar* sbUserList;
    corvane::TImage* ImgGift;
    corvane::TskSkinStdLabel* lblGiftName;
    corvane::TskSkinStdLabel* lblGiftPrice;
    corvane::TskSkinComboBox* cbbGiftType;
    corvane::TskSkinComboBox* cbbGiftInfo;
    corvane::TskSkinComboBox* cbbGiftCount;
    corvane::TskSkinStdLabel* lblGiftValue;
    corvane::TskSkinStdLabel* lblUserMoney;
    corvane::TskSkinStdLabel* lblSelectCount;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;
    corvane::TTimer* Timer1;

    TOnGiveGroupGift OnGiveGroupGift;

private:
    void BuildSelectionBoxes();
    void BuildUserList();
    void BuildGiftChoice();
    void FillTypes();
    void CategoryChanged();
    void GiftChanged();
    void SelectionClicked();
    void UpdateCount();
    void UpdateTotal();
    std::int64_t Quantity() const;
    void ShowRow(std::size_t index);
    void ListMouseDown(int x, int y);
    void DrawRow(corvane::TListItem* item, unsigned state, bool& defaultDraw);
    void Animate();
    void SendNext();
    void StopSending();

    corvane::TskSkinData* skin_;
    const TGiftInfoManager& catalogue_;
    std::string pictureFolder_;
    corvane::TImageList* imgBlankState_;
    corvane::TCustomImageList* icons_ = nullptr;
    std::vector<TGroupGiftRow> rows_;
    std::vector<const TGiftInfo*> gifts_;  // of the chosen category, as listed
    int selectedCount_ = 0;
    std::int32_t userMoney_ = 0;
    std::int32_t ownId_ = 0;
    bool loading_ = false;
    // The send under way: receivers left, the gift, the quantity, its cost.
    std::deque<std::int32_t> pending_;
    std::int32_t sendGiftId_ = 0;
    std::int32_t sendQuantity_ = 0;
    std::int32_t sendPrice_ = 0;
    corvane::TTimer* sendTimer_;
};
