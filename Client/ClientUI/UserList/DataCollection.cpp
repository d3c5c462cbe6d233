#include "Client/ClientUI/UserList/DataCollection.h"

#include "Client/ClientUI/UserList/DataCollectionItem.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/CustomEdit.h"

using namespace corvane;

namespace {

// Keeps a flag set for a scope, so a handler that re-enters sees it.
class TBusyScope {
public:
    explicit TBusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~TBusyScope() { flag_ = false; }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

TDataCollection::TDataCollection(TCustomEdit* edit)
    : TCollection([](TCollection* owner) { return std::make_unique<TDataCollectionItem>(owner); }),
      edit_(edit) {
    edit_->OnChange = [this](TObject*) { EditChanged(); };
    edit_->OnEnter = [this](TObject* sender) {
        if (OnEnter)
            OnEnter(sender);
    };
    edit_->OnExit = [this](TObject* sender) {
        if (OnExit)
            OnExit(sender);
    };
    edit_->OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        if (OnKeyDown)
            OnKeyDown(sender, key, shift);
    };
    edit_->OnKeyUp = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        if (OnKeyUp)
            OnKeyUp(sender, key, shift);
    };
}

TDataCollection::~TDataCollection() {
    edit_->OnChange = nullptr;
    edit_->OnEnter = nullptr;
    edit_->OnExit = nullptr;
    edit_->OnKeyDown = nullptr;
    edit_->OnKeyUp = nullptr;
}

TDataCollectionItem* TDataCollection::AddItem(const std::string& key, const std::string& text,
                                              const std::string& extra) {
    auto* item = static_cast<TDataCollectionItem*>(Add());
    item->Assign(key, text, extra);
    return item;
}

TDataCollectionItem* TDataCollection::Item(int index) const {
    return static_cast<TDataCollectionItem*>(Items(index));
}

void TDataCollection::Refill() {
    Clear();
    OnFill(this);
    Search();
}

void TDataCollection::Refresh() {
    if (busy_ || !OnFill) {
        return;
    }
    TBusyScope busy(busy_);
    Refill();
}

void TDataCollection::EditChanged() {
    if (busy_ || !OnFill) {
        return;
    }
    TBusyScope busy(busy_);
    if (OnChange) {
        OnChange(edit_);
    }
    // Text set by the program (clearing the box) is not a search.
    if (edit_->Focused()) {
        Refill();
    }
}

void TDataCollection::Search() {
    const std::string query = edit_->Text();
    if (query.empty()) {
        if (OnSearchState)
            OnSearchState(this, true);
        return;
    }
    if (OnSearchState)
        OnSearchState(this, false);
    const std::vector<std::string> keys = FindMatches(query);
    for (const std::string& key : keys) {
        if (OnMatch)
            OnMatch(this, key);
    }
    if (keys.empty() && OnSearchState) {
        OnSearchState(this, false);
    }
}

std::vector<std::string> TDataCollection::FindMatches(const std::string& query) const {
    const std::string lowerQuery = AsciiLower(query);
    std::vector<std::string> keys;
    for (int i = 0; i < Count(); ++i) {
        const TDataCollectionItem* item = Item(i);
        if (item->Matches(lowerQuery)) {
            keys.push_back(item->Key());
        }
    }
    return keys;
}
