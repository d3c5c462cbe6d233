/*
 * Shows a table of seals as picture cells spread over tabbed pages and reports a clicked one
 * together with the current target. The constructor copies the seals and gives each list item the
 * index of its seal; drawing, clicking and hovering go back through SealOf to find the seal again.
 * SetTarget only stores the receiver, so it has to be called before a click for the stamp to reach
 * the right user.
 */
#include "Client/ClientUI/Gift/frmSeal.h"

#include "Client/ClientUI/Gift/GiftDialogParts.h"
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Skin/Controls/SkinListView.h"
#include "Skin/Tabs/SkinPageControl.h"
#include "Skin/Tabs/SkinTabSheet.h"

using namespace corvane;

namespace {

// The order follows TSealInfo::Type, which counts from 1: type 1 belongs to the first caption,
// type 5 to the last.
constexpr const char* kPageCaptions[TfrmSeal::PageCount] = {"鉴定", "称赞", "整蛊", "贵族", "专家鉴定"};
constexpr int kItemWidth = 71;
constexpr int kItemHeight = 21;
constexpr int kSpacingY = 42;
constexpr std::size_t kNickNameBytes = 31;

}  // namespace

TfrmSeal::TfrmSeal(TComponent* owner, const std::vector<TSealInfo>& seals, TCustomImageList* pictures,
                   TskSkinData* skin)
    : TForm(owner), skin_(gift_dialog::SkinOr(skin)), pictures_(pictures), seals_(seals) {
    SkinFrame = gift_dialog::SetUpDialog(*this, owner, skin_, "盖章", DialogWidth, DialogHeight);
    // This image list is given a size but no pictures. It sets the icon size of the cells, while
    // DrawItem paints from pictures_.
    imgSize_ = new TImageList(this);
    imgSize_->SetSize(kItemWidth, kItemHeight);
    pcSeal = new TskSkinPageControl(this);
    pcSeal->SetParent(this);
    pcSeal->SetSkinDataName("tab");
    pcSeal->SetAlign(alClient);
    std::vector<TskSkinTabSheet*> sheets;
    for (const char* caption : kPageCaptions) {
        auto* sheet = new TskSkinTabSheet(this);
        sheet->SetPageControl(pcSeal);
        sheet->SetCaption(caption);
        auto* list = new TskSkinListView(this);
        list->SetParent(sheet);
        list->SetAlign(alClient);
        list->SetViewStyle(vsIcon);
        list->SetReadOnly(true);
        list->SetLargeImages(imgSize_);
        list->SetIconSpacing(kItemWidth, kSpacingY);
        list->SetSkinData(skin_);
        list->OnCustomDrawItem = [this, list](TCustomListView*, TListItem* item, TCustomDrawState,
                                              bool& defaultDraw) { DrawItem(list, item, defaultDraw); };
        list->OnMouseDown = [this, list](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
            const TSealInfo* seal = SealOf(list->GetItemAt(x, y));
            if (button == mbLeft && (shift & (ssShift | ssAlt | ssCtrl)) == 0 && seal != nullptr)
                SealClicked(*seal);
        };
        list->OnMouseMove = [this, list](TObject*, TShiftState, int x, int y) {
            if (const TSealInfo* seal = SealOf(list->GetItemAt(x, y)))
                hint_->ShowBelowCursor(SealHint(*seal));
            else
                HideHint();
        };
        list->OnMouseLeave = [this](TObject*) { HideHint(); };
        lists_.push_back(list);
        sheets.push_back(sheet);
    }
    for (std::size_t i = 0; i < seals_.size(); ++i) {
        const TSealInfo& seal = seals_[i];
        // Another type would index outside lists_. Such a seal gets no item but stays in seals_,
        // so the indexes of the others still hold.
        if (seal.Type < 1 || seal.Type > PageCount)
            continue;
        TListItem* item = lists_[static_cast<std::size_t>(seal.Type - 1)]->Items().Add();
        item->SetImageIndex(seal.BmpIndex);
        // The item carries the index itself in its pointer field, not an address. The first seal
        // is therefore stored as a null pointer, and null data must not be read as "no seal".
        item->SetData(reinterpret_cast<void*>(i));
    }
    pcSeal->SetSkinData(skin_);
    pcSeal->SetActivePage(sheets.front());
    // The mouse handlers use hint_ without a check, so it has to exist before the dialog can
    // receive mouse events.
    hint_ = new TZorv_HintWindow(this);
    hint_->UseProgramFont();
    // Closing need not involve the mouse leaving a list, so the hint is taken down here too.
    OnClose = [this](TObject*, TCloseAction&) { HideHint(); };
}

TfrmSeal::~TfrmSeal() = default;

std::string TfrmSeal::SealHint(const TSealInfo& seal) {
    return Format("%s(全区),价格:%d金币,时效: %d分钟", {seal.Name, seal.Value, seal.Time});
}

void TfrmSeal::SetTarget(std::int32_t userId, const std::string& nickName) {
    targetId_ = userId;
    // A Chinese character takes two bytes in GBK, so 31 bytes hold fifteen of them and one
    // single-byte character.
    targetNick_ = TruncateToGbkBudget(nickName, kNickNameBytes);
}

// Gives null for a null item or an index past the table, which lets the handlers pass on whatever
// GetItemAt returned.
const TSealInfo* TfrmSeal::SealOf(const TListItem* item) const {
    if (item == nullptr)
        return nullptr;
    const auto index = reinterpret_cast<std::size_t>(item->Data());
    return index < seals_.size() ? &seals_[index] : nullptr;
}

void TfrmSeal::SealClicked(const TSealInfo& seal) {
    // Type and ID travel as one number: type 2 with ID 15 becomes 2015. The keys stay distinct as
    // long as IDs lie between 0 and 999.
    if (OnSeal)
        OnSeal(targetId_, seal.Type * 1000 + seal.ID, targetNick_);
}

void TfrmSeal::DrawItem(TskSkinListView* list, TListItem* item, bool& defaultDraw) {
    // Set before the early return, so that the list does not paint its own version of a cell left
    // blank.
    defaultDraw = false;
    const TSealInfo* seal = SealOf(item);
    // A seal whose picture is missing leaves its cell blank.
    if (seal == nullptr || pictures_ == nullptr || seal->BmpIndex < 0 || seal->BmpIndex >= pictures_->Count())
        return;
    const TRect bounds = item->DisplayRect(drBounds);
    pictures_->Draw(list->Canvas(), bounds.Left + PictureLeft, bounds.Top + PictureTop, seal->BmpIndex);
}

void TfrmSeal::HideHint() {
    hint_->ShowWindow(false, false);
}
