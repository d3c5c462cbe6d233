#pragma once
// The navigation list as the hall shows it: each area an item of the hall's
// office list box, known to the navigation manager by the item's id, which
// stays the same while other items come and go.

#include <functional>
#include <string>

#include "Client/ClientUI/HallGui/NavigateView.h"

namespace corvane {
class TskSkinOfficeListBox;
class TskSkinStdLabel;
class TCustomImageList;
}  // namespace corvane

class TNavigateListView : public INavigateView {
public:
    TNavigateListView(corvane::TskSkinOfficeListBox& list, corvane::TskSkinStdLabel& count,
                      const corvane::TCustomImageList* pictures);

    void SetCount(const std::string& text) override;
    int AddEntry(const std::string& title, const std::string& caption, int pictureCell) override;
    void SetTitle(int entry, const std::string& title) override;
    void SetCaption(int entry, const std::string& caption) override;
    void SetPicture(int entry, int pictureCell) override;
    void RemoveEntry(int entry) override;
    int PictureCount() const override;

    // The entry shown by the list box's item at `index`; -1 for none.
    int EntryAt(int index) const;

    // A reply brought another online count than the one shown (the total
    // or an area's).
    std::function<void()> OnCountChanged;

private:
    corvane::TskSkinOfficeListBox& list_;
    corvane::TskSkinStdLabel& count_;
    const corvane::TCustomImageList* pictures_;
};
