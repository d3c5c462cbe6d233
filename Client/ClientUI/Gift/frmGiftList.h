#pragma once
// The layout the gift-with-message and world-gift dialogs share: the list
// of gifts to choose from, the receiver, the quantity, a short message and
// the send button, which hands the choice to OnSend and closes the dialog.
// The list is filled once; each opening only sets the receiver.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/GiftFile.h"
#include "Platform/Base/Colors.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TImageList;
class TListItem;
class TskSkinButton;
class TskSkinComboBox;
class TskSkinData;
class TskSkinEdit;
class TskSkinFrame;
class TskSkinListView;
class TskSkinPanel;
class TskSkinScrollBar;
class TskSkinStdLabel;
}  // namespace corvane
class TZorv_HintWindow;

class TfrmGiftList : public corvane::TForm {
public:
    using TSendEvent = std::function<void(std::uint32_t receiverId, std::uint16_t giftId,
                                          std::int32_t quantity, const std::string& message)>;

    static constexpr int MessageBytes = 40;
    static constexpr int CaptionBytes = 6;
    static constexpr corvane::TColor FocusColor = corvane::RGB(177, 225, 248);

    // The gift's caption in the list: its name cut to 6 GBK bytes on a whole character.
    static std::string GiftCaption(const std::string& name);
    // The hover hint of a gift.
    static std::string GiftHint(const TGiftInfo& gift);

    // Selects the first gift. The quantity box keeps its text.
    void SelectFirstGift();
    // The chosen gift; null when none is selected.
    const TGiftInfo* SelectedGift() const;
    std::uint32_t Target() const { return target_; }
    int GiftCount() const { return static_cast<int>(gifts_.size()); }
    const TGiftInfo& Gift(int index) const { return gifts_.at(static_cast<std::size_t>(index)); }
    const TZorv_HintWindow& HoverHint() const { return *hint_; }

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPanel* pnlGift;
    corvane::TskSkinListView* lvGift;
    corvane::TskSkinScrollBar* sbGift;
    corvane::TImageList* imgLst;
    corvane::TskSkinStdLabel* lbUserTo;
    corvane::TskSkinStdLabel* lbNum;
    corvane::TskSkinComboBox* cmbNum;
    corvane::TskSkinEdit* edtMessage;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinButton* btnCancel;

    TSendEvent OnSend;

protected:
    // `owner` is the room window the dialog stays above and is centred on;
    // a null `skin` is the data module's first skin.
    TfrmGiftList(corvane::TComponent* owner, corvane::TskSkinData* skin, int clientWidth, int clientHeight,
                 const std::string& quantityLabel);

    // Lists the gifts in order, each with its own picture ("%3d.bmp" in
    // `pictureFolder`) or none.
    void FillGifts(const std::vector<TGiftInfo>& gifts, const std::string& pictureFolder);
    // Stores the receiver, shows `receiverText` and starts a fresh message.
    void SetTargetText(std::uint32_t userId, const std::string& receiverText);
    corvane::TskSkinStdLabel* AddLabel(int left, int top, const std::string& caption);
    // Where the dialogs' own controls go below the message.
    int BelowMessage() const;
    corvane::TskSkinData* Skin() const { return skin_; }

private:
    void Send();
    void DrawItem(corvane::TListItem* item, unsigned state, bool& defaultDraw);
    void ListMouseMove(int x, int y);
    void HideHint();

    corvane::TskSkinData* skin_;
    std::vector<TGiftInfo> gifts_;
    TZorv_HintWindow* hint_;
    std::uint32_t target_ = 0;
};
