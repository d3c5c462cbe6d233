#pragma once
// The quick-gift pop-up of the video windows: four quick gifts side by side,
// a quantity and "确定", which stores the choice in the gift catalogue for
// the video windows' gift button. One for the whole program, made at
// start-up; it reads its quick gifts at its first showing. It closes when it
// loses the activation.
//
// A catalogue with fewer than four quick gifts leaves the remaining places
// blank (and not choosable); a gift whose picture is missing shows none.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Base/Colors.h"
#include "Platform/Gui/Form.h"

class TGiftInfoManager;
namespace corvane {
class TImage;
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinComboBox;
class TskSkinData;
class TskSkinFrame;
class TskSkinPanel;
class TskSkinSpeedButton;
}  // namespace corvane

class TfrmSimpleGift : public corvane::TForm {
public:
    static constexpr int Places = 4;
    static constexpr int PopupWidth = 195;
    static constexpr int PopupHeight = 117;
    static constexpr corvane::TColor Background = corvane::RGB(238, 248, 252);

    // `pictureFolder` holds the gift pictures ("<id>.bmp"); a null `skin` is
    // the data module's first skin.
    TfrmSimpleGift(corvane::TComponent* owner, TGiftInfoManager& catalogue, const std::string& pictureFolder,
                   corvane::TskSkinData* skin = nullptr);
    ~TfrmSimpleGift() override;

    // The quick gifts' ids, in catalogue order (empty before the first showing).
    const std::vector<std::string>& GiftIds() const { return giftIds_; }
    // The ticked place, 0 when none is.
    int TickedPlace() const;

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPanel* skSkinPanel1;
    corvane::TImage *Image1, *Image2, *Image3, *Image4;
    corvane::TskSkinCheckRadioBox *skSkinCheckRadioBox1, *skSkinCheckRadioBox2, *skSkinCheckRadioBox3,
        *skSkinCheckRadioBox4;
    corvane::TskSkinComboBox* CbGiftNum;
    corvane::TskSkinButton* btnOK;
    corvane::TskSkinSpeedButton* skSkinSpeedButton1;

private:
    void ReadQuickGifts();
    void Confirm();

    corvane::TImage* images_[Places];
    corvane::TskSkinCheckRadioBox* radios_[Places];
    TGiftInfoManager& catalogue_;
    std::string pictureFolder_;
    std::vector<std::string> giftIds_;
};

// The program's one quick-gift pop-up (null when there is none).
extern TfrmSimpleGift* frmSimpleGift;
