#pragma once
// "盖章": the seals of the seal table on five pages by kind; a click on one
// stamps it on the target user through OnSeal (the dialog stays open).
// Each seal is drawn with its own picture, or none when its file is
// missing; the pages are filled once, when the dialog is made.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/SealInfo.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TCustomImageList;
class TImageList;
class TListItem;
class TskSkinData;
class TskSkinFrame;
class TskSkinListView;
class TskSkinPageControl;
class TskSkinTabSheet;
}  // namespace corvane
class TZorv_HintWindow;

class TfrmSeal : public corvane::TForm {
public:
    using TSealEvent =
        std::function<void(std::int32_t userId, std::int32_t sealKey, const std::string& nickName)>;

    static constexpr int DialogWidth = 441;
    static constexpr int DialogHeight = 253;
    static constexpr int PageCount = 5;
    static constexpr int PictureLeft = 2;
    static constexpr int PictureTop = 3;

    // `seals` in list order and `pictures` (the dialog's seal bitmaps, which
    // must outlive the dialog); a null `skin` is the data module's first skin.
    TfrmSeal(corvane::TComponent* owner, const std::vector<TSealInfo>& seals,
             corvane::TCustomImageList* pictures, corvane::TskSkinData* skin = nullptr);
    ~TfrmSeal() override;

    static std::string SealHint(const TSealInfo& seal);
    // The user the next stamp goes to (nickname cut to 31 GBK bytes).
    void SetTarget(std::int32_t userId, const std::string& nickName);
    // A left click without modifiers on a seal.
    void SealClicked(const TSealInfo& seal);

    corvane::TskSkinListView* PageList(int page) const { return lists_[static_cast<std::size_t>(page)]; }
    const TSealInfo* SealOf(const corvane::TListItem* item) const;
    std::int32_t TargetId() const { return targetId_; }
    const std::string& TargetNickName() const { return targetNick_; }
    const TZorv_HintWindow& HoverHint() const { return *hint_; }

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPageControl* pcSeal;

    TSealEvent OnSeal;

private:
    void DrawItem(corvane::TskSkinListView* list, corvane::TListItem* item, bool& defaultDraw);
    void HideHint();

    corvane::TskSkinData* skin_;
    corvane::TCustomImageList* pictures_;
    corvane::TImageList* imgSize_;
    std::vector<TSealInfo> seals_;
    std::vector<corvane::TskSkinListView*> lists_;
    TZorv_HintWindow* hint_;
    std::int32_t targetId_ = 0;
    std::string targetNick_;
};
