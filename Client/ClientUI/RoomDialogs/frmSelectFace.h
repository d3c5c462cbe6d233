#pragma once
// The avatar picker ("选择头像"): a borderless pop-up grid of the 40 x 40
// avatars, 10 columns by 5 rows of 41-pixel cells a page, with red grid
// lines and a blue frame on the hovered cell. A click on a cell closes it
// and hands the chosen index to OnSelect; a click beside the cells, "关闭"
// or deactivating closes it without a choice. Closing hides it for reuse.

#include <functional>

#include "Platform/Base/Colors.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TCustomImageList;
class TPaintBox;
class TskSkinButton;
class TskSkinData;
class TskSkinStdLabel;
}  // namespace corvane

class TfrmSelectFace : public corvane::TForm {
public:
    static constexpr int CellSize = 41;
    static constexpr int Columns = 10;
    static constexpr int Rows = 5;
    static constexpr int PerPage = Columns * Rows;
    static constexpr int GridWidth = Columns * CellSize;
    static constexpr int GridHeight = Rows * CellSize;
    static constexpr corvane::TColor GridColor = corvane::RGB(255, 0, 0);
    static constexpr corvane::TColor HoverColor = corvane::RGB(0, 128, 255);

    // The avatars come from `faces` (the data module's list when null).
    TfrmSelectFace(corvane::TComponent* owner, corvane::TskSkinData* skin,
                   corvane::TCustomImageList* faces = nullptr);

    void PopupAt(int x, int y);
    // The cell at a grid point of the current page, -1 outside the cells.
    int IndexAt(int x, int y) const;
    void GridMouseMove(int x, int y);
    void GridClick();

    int PageCount() const { return pages_; }
    int Page() const { return page_; }
    int Hovered() const { return hovered_; }
    int Chosen() const { return chosen_; }

    corvane::TPaintBox* pbImgs;
    corvane::TskSkinButton* btnPrior;
    corvane::TskSkinButton* btnNext;
    corvane::TskSkinButton* btnClose;
    corvane::TskSkinStdLabel* lblPages;

    std::function<void()> OnSelect;

private:
    void GridPaint();
    void ShowPage(int page);
    int FaceCount() const;

    corvane::TCustomImageList* faces_;
    int pages_ = 1;
    int page_ = 0;
    int hovered_ = -1;
    int chosen_ = -1;
};
