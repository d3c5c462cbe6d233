#pragma once
// The user list's list view: the skinned list view, except that a row built
// or animated in several steps updates the outside scroll bar once at the
// end instead of after each step (the bar repaints at once on every update).

#include "Skin/Controls/SkinListView.h"

class TUserListView : public corvane::TskSkinListView {
public:
    using corvane::TskSkinListView::TskSkinListView;

    // Holds the scroll bar's updates for its lifetime.
    class TBatch {
    public:
        explicit TBatch(TUserListView& view) : view_(view) { ++view_.batches_; }
        ~TBatch() { view_.EndBatch(); }
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        TUserListView& view_;
    };

protected:
    void Change(corvane::TListItem* item, corvane::TItemChange change) override;

private:
    void EndBatch();

    int batches_ = 0;
    bool barsStale_ = false;
};
