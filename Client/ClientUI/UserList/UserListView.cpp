#include "Client/ClientUI/UserList/UserListView.h"

using namespace corvane;

void TUserListView::Change(TListItem* item, TItemChange change) {
    if (batches_ == 0) {
        TskSkinListView::Change(item, change);
        return;
    }
    // The change is still reported; only the bar waits.
    TCustomListView::Change(item, change);
    barsStale_ = true;
}

void TUserListView::EndBatch() {
    if (--batches_ == 0 && barsStale_) {
        barsStale_ = false;
        UpdateScrollBars();
    }
}
