#pragma once
// "我的礼物": the gifts of one visit to a room on two pages, received and
// given, each with a totals row. The window keeps its own copy of the
// tallies it shows, so it outlives the room that gathered them.
//
// A room's window is hidden when closed and loaded again for the next
// showing; the hall's window (shown once for a finished visit) frees itself
// when closed.

#include "Client/ClientUI/Shell/GiftStatistic.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinData;
class TskSkinFrame;
class TskSkinListView;
class TskSkinPageControl;
class TskSkinPanel;
class TskSkinScrollBar;
class TskSkinTabSheet;
}  // namespace corvane

class TfrmMyGift : public corvane::TForm {
public:
    enum class TOnClose { Hide, Free };

    static constexpr int DialogWidth = 415;
    static constexpr int DialogHeight = 356;

    // `owner` is the room or the hall window; a null `skin` is the data
    // module's first skin.
    TfrmMyGift(corvane::TComponent* owner, TOnClose onClose, corvane::TskSkinData* skin = nullptr);

    // Takes a copy of the tallies and fills both pages.
    void LoadStatistic(const TGiftStatistic& statistic);
    const TGiftStatistic& Statistic() const { return statistic_; }

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPanel* pnlMain;
    corvane::TskSkinPageControl* pcMyGift;
    corvane::TskSkinTabSheet* tsReceiveGift;
    corvane::TskSkinTabSheet* tsGiveGift;
    corvane::TskSkinListView* lvReceiveGift;
    corvane::TskSkinListView* lvGiveGift;

private:
    corvane::TskSkinListView* AddList(corvane::TskSkinTabSheet* sheet, std::initializer_list<int> widths,
                                      std::initializer_list<const char*> captions, int firstCentred);
    void FillReceived();
    void FillGiven();
    void ChooseFirstPage();

    corvane::TskSkinData* skin_;
    TOnClose onClose_;
    TGiftStatistic statistic_;
};
