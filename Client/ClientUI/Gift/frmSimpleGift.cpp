/*
 * Lets the user pick one of up to four quick gifts and a quantity, and stores both as defaults in
 * the gift catalogue; it sends nothing itself. The constructor builds four fixed places, and the
 * first showing fills them from the catalogue. Place numbers tie the parts together: images_,
 * radios_ and giftIds_ share the same index, which Confirm uses to get from the ticked button to a
 * gift id.
 */
#include "Client/ClientUI/Gift/frmSimpleGift.h"

#include "Client/ClientUI/Gift/GiftQuantityBox.h"
#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Base/Paths.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Controls/SkinStdLabel.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/SkinFrame.h"

using namespace corvane;

TfrmSimpleGift* frmSimpleGift = nullptr;

namespace {

// The places are 41 apart, a picture of 30 and a gap of 11; the last one ends at 173, inside the
// pop-up's width of 195.
constexpr int kPictureLefts[TfrmSimpleGift::Places] = {20, 61, 102, 143};
constexpr int kPictureTop = 19;
constexpr int kPictureSize = 30;
constexpr int kQuantityTop = 80;

}  // namespace

TfrmSimpleGift::TfrmSimpleGift(TComponent* owner, TGiftInfoManager& catalogue,
                               const std::string& pictureFolder, TskSkinData* skin)
    : TForm(owner), catalogue_(catalogue), pictureFolder_(pictureFolder) {
    // When gKestrine does not exist either, skin stays null and is handed to the controls like
    // that.
    if (!skin && gKestrine)
        skin = gKestrine->skinData1.get();
    SetBorderStyle(bsNone);
    SetShowInTaskBar(false);
    // Owned by the desktop window, so the pop-up is not tied to any one of the video windows that
    // share it.
    SetOwnerWindow(GetDesktopWindow());
    SetKeyPreview(true);
    SetColor(Background);
    SkinFrame = new TskSkinFrame(this);
    SkinFrame->SetName("SkinFrame");
    SkinFrame->SetSkinData(skin);
    // The skin's frame decides the border; the client area keeps its size.
    SetClientSize(PopupWidth, PopupHeight);

    skSkinPanel1 = new TskSkinPanel(this);
    skSkinPanel1->SetParent(this);
    skSkinPanel1->SetAlign(alClient);
    skSkinPanel1->SetSkinData(skin);
    for (int i = 0; i < Places; ++i) {
        auto* image = new TImage(this);
        image->SetParent(skSkinPanel1);
        image->SetBounds(kPictureLefts[i], kPictureTop, kPictureSize, kPictureSize);
        image->SetStretch(true);
        auto* radio = new TskSkinCheckRadioBox(this);
        radio->SetParent(skSkinPanel1);
        // The button starts at 19 + 30 + 4 = 53 and ends at 71, which keeps it clear of the
        // quantity row at 80.
        radio->SetBounds(kPictureLefts[i] + 7, kPictureTop + kPictureSize + 4, 18, 18);
        radio->SetRadio(true);
        // One group for the four buttons, so ticking one place releases the others.
        radio->SetGroupIndex(1);
        radio->SetSkinDataName("radiobox");
        radio->SetSkinData(skin);
        // A click on the picture counts as a click on its button. The check keeps a blank place
        // from being chosen this way.
        image->OnClick = [radio](TObject*) {
            if (radio->Enabled())
                radio->SetChecked(true);
        };
        images_[i] = image;
        radios_[i] = radio;
    }
    // The named members point to the same controls as the arrays; the form owns them, so neither
    // set is to be deleted.
    Image1 = images_[0], Image2 = images_[1], Image3 = images_[2], Image4 = images_[3];
    skSkinCheckRadioBox1 = radios_[0], skSkinCheckRadioBox2 = radios_[1];
    skSkinCheckRadioBox3 = radios_[2], skSkinCheckRadioBox4 = radios_[3];

    auto* label = new TskSkinStdLabel(this);
    label->SetParent(skSkinPanel1);
    label->SetBounds(20, kQuantityTop + 4, 40, 16);
    label->SetCaption("批量：");
    label->SetSkinData(skin);
    CbGiftNum = new TskSkinComboBox(this);
    CbGiftNum->SetParent(skSkinPanel1);
    CbGiftNum->SetBounds(60, kQuantityTop, 64, 22);
    CbGiftNum->SetSkinData(skin);
    SetUpGiftQuantityBox(CbGiftNum);
    btnOK = new TskSkinButton(this);
    btnOK->SetParent(skSkinPanel1);
    btnOK->SetBounds(130, kQuantityTop, 50, 22);
    btnOK->SetCaption("确定");
    btnOK->SetSkinData(skin);
    btnOK->OnClick = [this](TObject*) { Confirm(); };
    skSkinSpeedButton1 = new TskSkinSpeedButton(this);
    skSkinSpeedButton1->SetParent(skSkinPanel1);
    skSkinSpeedButton1->SetBounds(PopupWidth - 18, 2, 16, 16);
    skSkinSpeedButton1->SetSkinDataName("toolbutton_close");
    skSkinSpeedButton1->SetSkinData(skin);
    skSkinSpeedButton1->OnClick = [this](TObject*) { Close(); };

    // Ticked before any gift is known, so that Confirm has a choice even if the user touches
    // nothing.
    radios_[0]->SetChecked(true);
    OnShow = [this](TObject*) { ReadQuickGifts(); };
    OnDeactivate = [this](TObject*) { Close(); };
}

TfrmSimpleGift::~TfrmSimpleGift() {
    // Only the instance the global points to clears it; destroying another one leaves the pointer
    // alone.
    if (frmSimpleGift == this)
        frmSimpleGift = nullptr;
}

void TfrmSimpleGift::ReadQuickGifts() {
    // Once ids are held they are kept, so later changes to the catalogue do not show here. If no
    // quick gift was found the list is still empty and the next showing looks again.
    if (!giftIds_.empty())
        return;
    for (const auto& [key, gift] : catalogue_.Gifts()) {
        if (gift.Simple)
            giftIds_.push_back(std::to_string(gift.Id));
    }
    // giftIds_ may hold more ids than there are places; only the first four are shown. With two
    // ids, places 0 and 1 are enabled and 2 and 3 are blank.
    for (int i = 0; i < Places; ++i) {
        const bool present = i < static_cast<int>(giftIds_.size());
        const std::string path = present ? pictureFolder_ + giftIds_[i] + ".bmp" : std::string();
        // The presence test comes first, so a blank place never tries to load an empty path. A
        // failed load only clears the picture; the gift can still be chosen.
        if (!present || !images_[i]->Picture().LoadFromFile(FindExistingPath(path)))
            images_[i]->Picture().SetGraphic(nullptr);
        radios_[i]->SetEnabled(present);
    }
}

int TfrmSimpleGift::TickedPlace() const {
    for (int i = 0; i < Places; ++i) {
        if (radios_[i]->Checked())
            return i;
    }
    return 0;
}

// Quantity and gift are stored independently: an unusable quantity does not stop the gift from
// being stored, and the pop-up closes either way.
void TfrmSimpleGift::Confirm() {
    // A number too large for any count keeps the count the video windows
    // give now rather than turning into one gift.
    if (const std::optional<int> count = GiftMessageQuantity(CbGiftNum->Text()))
        catalogue_.SetDefaultCount(*count);
    const int place = TickedPlace();
    // TickedPlace gives 0 when nothing is ticked, so with an empty gift list this test is what
    // prevents reading giftIds_[0]; the default gift then stays as it was.
    if (place < static_cast<int>(giftIds_.size()))
        catalogue_.SetDefaultGiftId(static_cast<std::uint16_t>(StrToIntDef(giftIds_[place], 0)));
    Close();
}
