#pragma once
// The room's gift shop: a roll-up panel in the room's right column with the
// gift catalogue on six pages, the receiver, the quantity and the user's two
// balances. A click on a gift raises one of its events; the room turns them
// into engine calls or opens a gift dialog. The panel never talks to the
// engine and never checks balances or prices.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/GiftFile.h"
#include "Client/ClientUI/Shell/KeyedList.h"
#include "Skin/Controls/SkinExPanel.h"

namespace corvane {
class TCustomImageList;
class TListItem;
class TskSkinComboBox;
class TskSkinLinkLabel;
class TskSkinListView;
class TskSkinPageControl;
class TskSkinPanel;
class TskSkinScrollBar;
class TskSkinStdLabel;
class TskSkinTabSheet;
}  // namespace corvane
class TZorv_HintWindow;

class TGiftPanel : public corvane::TskSkinExPanel {
public:
    using TGiveEvent =
        std::function<void(std::int32_t userIdTo, std::int32_t giftId, std::int32_t giftCount)>;
    using TGiveGroupGiftEvent = std::function<void()>;
    using TGiveEventSpecial =
        std::function<void(std::int32_t userIdTo, const std::string& nickName, const TGiftInfo& gift)>;
    using TMyGiftEvent = std::function<void()>;
    using TExchangeEvent = std::function<void()>;

    static constexpr int PageCount = 6;
    static constexpr int CaptionBytes = 6;
    static constexpr int ValuePanelHeight = 60;
    // What the room window gives the panel: the caption, the tabs, one
    // whole row of gifts with their names and the value panel.
    static constexpr int RoomHeight = 170;
    static constexpr int QuantityDropDownRows = 12;

    explicit TGiftPanel(corvane::TComponent* owner);
    ~TGiftPanel() override;

    // The gift under its picture: the name cut to 6 GBK bytes on a whole character.
    static std::string GiftCaption(const std::string& name);
    // The hover hint: the name, the price when there is one, the lucky-gift
    // promise for category 6.
    static std::string GiftHint(const TGiftInfo& gift);

    // Lists the gifts on the pages of their categories (1 to 6), each with
    // its own picture of `images` (the gift's PictureIndex; none when it has
    // none). `gifts` and `images` must outlive the panel.
    void LoadGifts(int mode, const std::string& text, corvane::TCustomImageList* images,
                   const TKeyedList<TGiftInfo>& gifts, const std::string& folder);
    void SelectReceiver(std::int32_t userId, const std::string& nickName);
    void RenameReceiver(std::int32_t userId, const std::string& nickName);
    void RemoveReceiver(std::int32_t userId);
    void SetMoney(std::int32_t gold, std::int32_t score);
    void SetSkinData(corvane::TskSkinData* value) override;

    // A left click without modifiers on a gift of a page.
    void GiftClicked(const TGiftInfo& gift);
    // The receiver chosen now (0 and empty when none).
    std::int32_t SelectedReceiverId() const;
    const std::vector<std::int32_t>& ReceiverIds() const { return receiverIds_; }

    corvane::TskSkinPanel* ValuePanel() const { return pnlValue_; }
    corvane::TskSkinComboBox* ReceiverBox() const { return cmbReceiver_; }
    corvane::TskSkinComboBox* QuantityBox() const { return cmbQuantity_; }
    corvane::TskSkinStdLabel* GoldLabel() const { return lbGold_; }
    corvane::TskSkinStdLabel* ScoreLabel() const { return lbScore_; }
    corvane::TskSkinLinkLabel* ExchangeLink() const { return lnkExchange_; }
    corvane::TskSkinLinkLabel* MyGiftLink() const { return lnkMyGift_; }
    corvane::TskSkinPageControl* Pages() const { return pcGift_; }
    corvane::TskSkinListView* PageList(int page) const { return lists_[static_cast<std::size_t>(page)]; }
    const TZorv_HintWindow& HoverHint() const { return *hint_; }
    // The gift a list item stands for.
    static const TGiftInfo* GiftOf(const corvane::TListItem* item);

    TGiveEvent OnGiveGift;
    TGiveGroupGiftEvent OnGiveGroupGift;
    TGiveEventSpecial OnGiveEventSpecial;
    TMyGiftEvent OnMyGift;
    TExchangeEvent OnExchange;

private:
    void BuildValuePanel();
    void BuildPages();
    corvane::TskSkinStdLabel* AddLabel(int left, int top, const std::string& caption, bool red);
    corvane::TskSkinLinkLabel* AddLink(int left, int top, const std::string& caption);
    void ListMouseDown(corvane::TskSkinListView* list, corvane::TMouseButton button,
                       corvane::TShiftState shift, int x, int y);
    void ListMouseMove(corvane::TskSkinListView* list, int x, int y);
    void HideHint();

    corvane::TskSkinPanel* pnlValue_ = nullptr;
    corvane::TskSkinComboBox* cmbReceiver_ = nullptr;
    corvane::TskSkinComboBox* cmbQuantity_ = nullptr;
    corvane::TskSkinStdLabel* lbScore_ = nullptr;
    corvane::TskSkinStdLabel* lbGold_ = nullptr;
    corvane::TskSkinLinkLabel* lnkExchange_ = nullptr;
    corvane::TskSkinLinkLabel* lnkMyGift_ = nullptr;
    corvane::TskSkinPageControl* pcGift_ = nullptr;
    std::vector<corvane::TskSkinTabSheet*> sheets_;
    std::vector<corvane::TskSkinScrollBar*> scrollBars_;
    std::vector<corvane::TskSkinListView*> lists_;
    std::vector<corvane::TskSkinStdLabel*> labels_;
    TZorv_HintWindow* hint_ = nullptr;
    // Parallel to the receiver box's items.
    std::vector<std::int32_t> receiverIds_;
    int mode_ = 0;
    std::string text_;
    std::string folder_;
};
