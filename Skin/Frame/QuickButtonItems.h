#pragma once
// The frame's quick buttons in caption order. Any change to the list or to
// an item redraws the frame, unless the form is still loading.

#include <memory>
#include <vector>

namespace corvane {

class TskQuickButtonItem;
class TskSkinFrame;

class TskQuickButtonItems {
public:
    explicit TskQuickButtonItems(TskSkinFrame& owner);
    ~TskQuickButtonItems();
    TskQuickButtonItems(const TskQuickButtonItems&) = delete;
    TskQuickButtonItems& operator=(const TskQuickButtonItems&) = delete;

    TskSkinFrame& GetOwner() const { return owner_; }
    int Count() const { return static_cast<int>(items_.size()); }
    int VisibleCount() const;
    bool Empty() const { return items_.empty(); }
    TskQuickButtonItem& operator[](int index) const { return *items_[static_cast<std::size_t>(index)]; }
    TskQuickButtonItem& Add();
    void Delete(int index);
    void Clear();
    // Takes a copy of every item of `source`.
    void Assign(const TskQuickButtonItems& source);
    void Update();

private:
    TskSkinFrame& owner_;
    std::vector<std::unique_ptr<TskQuickButtonItem>> items_;
};

}  // namespace corvane
