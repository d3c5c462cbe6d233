/*
 * Hands item changes directly to TCustomListView, bypassing TskSkinListView's handling.
 */
#include "Client/ClientUI/UserList/UserListView.h"

using namespace corvane;

void TUserListView::Change(TListItem* item, TItemChange change) {
    TCustomListView::Change(item, change);
}
