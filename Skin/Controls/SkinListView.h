#pragma once
// The skinned list view as forms place it; all its behaviour is TskSkinCustomListView's.

#include "Skin/Controls/SkinCustomListView.h"

namespace corvane {

class TskSkinListView : public TskSkinCustomListView {
public:
    using TskSkinCustomListView::TskSkinCustomListView;
};

}  // namespace corvane
