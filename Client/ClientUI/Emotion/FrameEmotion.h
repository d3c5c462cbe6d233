#pragma once
// One group of the emotion picker: a grid of thumbnails, paged, with a hover
// frame, a large preview beside the grid and the emotion's name as a tool
// tip. A click on the previewed cell hands the emotion to OnSelect.
//
// Every emotion of the group takes one cell, in the order added, whether or
// not its picture loaded: a cell always stands for its own record (a
// picture that is missing leaves its cell empty and shows no preview).

#include <functional>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Platform/Base/Colors.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TImage;
class TImageList;
class TPaintBox;
class TskSkinButton;
class TskSkinData;
class TskSkinPanel;
class TskSkinStdLabel;
}  // namespace corvane
class TZorv_HintWindow;

class TframeEmotion : public corvane::TFrame {
public:
    using TSelectEvent = std::function<void(const TFaceInfo& face)>;

    static constexpr int ThumbnailSize = 24;
    static constexpr int PreviewSize = 72;
    static constexpr corvane::TColor GridColor = corvane::RGB(210, 210, 210);
    static constexpr corvane::TColor HoverColor = corvane::RGB(0, 128, 255);

    // `folder` holds the pictures; the buttons and the preview panel take `skin`.
    TframeEmotion(corvane::TComponent* owner, const std::string& folder, corvane::TskSkinData* skin);

    // Appends the emotion and, when its picture loads, its thumbnail.
    void AddEmotion(const TFaceInfo& face);
    // Back to the first page with nothing hovered; sizes the grid.
    void LayOut();
    void HidePreview();

    int EmotionCount() const { return static_cast<int>(faces_.size()); }
    const TFaceInfo& Emotion(int index) const { return faces_.at(static_cast<std::size_t>(index)); }
    // The emotion's cell in the thumbnail list; -1 when its picture is missing.
    int ThumbnailOf(int index) const { return thumbnails_.at(static_cast<std::size_t>(index)); }
    int PageCount() const { return pages_; }
    int Page() const { return page_; }
    int HoveredIndex() const { return hovered_; }
    int PreviewedIndex() const { return previewed_; }
    const std::string& ChosenFile() const { return chosenFile_; }
    const TZorv_HintWindow& ToolTip() const { return *hint_; }

    corvane::TPaintBox* pbImgs;
    corvane::TskSkinStdLabel* lblPages;
    corvane::TskSkinButton* btnPrior;
    corvane::TskSkinButton* btnNext;
    corvane::TskSkinButton* btnClose;
    corvane::TskSkinPanel* pnlPreview;
    corvane::TImage* imgPreview;
    corvane::TImageList* ilLstEmotion;

    TSelectEvent OnSelect;
    corvane::TNotifyEvent OnCloseClick;

private:
    void GridPaint();
    void GridMouseMove(int x, int y);
    void GridMouseLeave();
    void GridClick();
    void ShowPage(int page);
    void UpdatePreview();
    void UpdateToolTip();
    int LoadThumbnail(const std::string& path);

    std::string folder_;
    std::vector<TFaceInfo> faces_;
    std::vector<int> thumbnails_;
    TZorv_HintWindow* hint_;
    int pages_ = 0;
    int page_ = 0;
    int hovered_ = -1;
    int previewed_ = -1;
    std::string chosenFile_;
};
