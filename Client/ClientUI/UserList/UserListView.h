#pragma once
// The user list's list view: the skinned list view, except that a change of
// a row's icon or text does not update the outside scroll bar at once (the
// bar repaints on every update, and rows change by the thousand while users
// come and go, search and animate). The bar follows after the next paint,
// which the skinned list view updates it after anyway.

#include "Skin/Controls/SkinListView.h"

class TUserListView : public corvane::TskSkinListView {
public:
    using corvane::TskSkinListView::TskSkinListView;

protected:
    void Change(corvane::TListItem* item, corvane::TItemChange change) override;
};
