/*
 * Runs a live search from an edit box over a collection of records. The edit's change reaches
 * EditChanged, which refills stale records through OnFill or searches at once; Search matches the
 * lower-cased text and hands the results to the callbacks. busy_ shuts out nested changes and
 * refreshes while handlers run. The last query and its match indices are kept for narrowing and
 * hold only until the next refill.
 */
#include "Client/ClientUI/UserList/DataCollection.h"

#include "Client/ClientUI/UserList/DataCollectionItem.h"
#include "Platform/Base/FlagScope.h"
#include "Platform/Base/Text.h"
#include "Platform/Gui/CustomEdit.h"

using namespace corvane;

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
    // The handlers capture `this`, so none may stay behind in an edit that lives on.
    edit_->OnChange = nullptr;
    edit_->OnEnter = nullptr;
    edit_->OnExit = nullptr;
    edit_->OnKeyDown = nullptr;
    edit_->OnKeyUp = nullptr;
}

TDataCollectionItem* TDataCollection::AddItem(const std::string& key, const std::string& text,
                                              const std::string& extra) {
    auto* item = static_cast<TDataCollectionItem*>(Add());
    auto known = readings_.find(text);
    // Readings are looked for in this fill, then in the one before, and only then worked out by
    // the three-argument Assign.
    if (known == readings_.end()) {
        if (auto before = previousReadings_.find(text); before != previousReadings_.end()) {
            known = readings_.emplace(text, std::move(before->second)).first;
        } else {
            item->Assign(key, text, extra);
            readings_.emplace(text, TReadings{item->Initials(), item->FullPinyin()});
            return item;
        }
    }
    item->Assign(key, text, extra, known->second.Initials, known->second.FullPinyin);
    return item;
}

TDataCollectionItem* TDataCollection::Item(int index) const {
    return static_cast<TDataCollectionItem*>(Items(index));
}

void TDataCollection::Refill() {
    Clear();
    // Readings of texts that are gone are dropped with this fill.
    previousReadings_ = std::move(readings_);
    readings_.clear();
    OnFill(this);
    previousReadings_.clear();
    stale_ = false;
    // The remembered indices point into the records just cleared, so the next search has to test
    // all of them.
    lastQuery_.clear();
    lastMatches_.clear();
    Search();
}

void TDataCollection::Refresh() {
    // A refresh asked for by a handler during a search is dropped, since Clear would take away the
    // records being walked.
    if (busy_ || !OnFill) {
        return;
    }
    TFlagScope busy(busy_);
    Refill();
}

void TDataCollection::EditChanged() {
    if (busy_ || !OnFill) {
        return;
    }
    TFlagScope busy(busy_);
    // Called with busy_ already set, so text this handler puts into the edit starts no second
    // search.
    if (OnChange) {
        OnChange(edit_);
    }
    // Text set by the program (clearing the box) is not a search.
    if (!edit_->Focused()) {
        return;
    }
    if (stale_) {
        Refill();
    } else {
        Search();
    }
}

void TDataCollection::Search() {
    const std::string query = AsciiLower(edit_->Text());
    if (query.empty()) {
        lastQuery_.clear();
        lastMatches_.clear();
        if (OnSearchState)
            OnSearchState(this, true);
    } else {
        // A longer query matches a part of what the shorter one did.
        const bool narrowing =
            OnUnmatch && !lastQuery_.empty() && query.find(lastQuery_) != std::string::npos;
        // If "li" matched records 2, 5 and 9, "lin" tests only those three, while "lan" does not
        // contain "li" and tests the whole collection.
        std::vector<int> matches = MatchingIndices(query, narrowing ? &lastMatches_ : nullptr);
        if (narrowing)
            ReportNarrowed(matches);
        else
            ReportMatches(matches);
        // Saved only after reporting, because ReportNarrowed compares with the previous matches.
        lastQuery_ = query;
        lastMatches_ = std::move(matches);
    }
    if (OnSearchDone)
        OnSearchDone(this);
}

void TDataCollection::ReportMatches(const std::vector<int>& matches) {
    if (OnSearchState)
        OnSearchState(this, false);
    for (int index : matches) {
        if (OnMatch)
            OnMatch(this, Item(index)->Key());
    }
    if (matches.empty() && OnSearchState) {
        OnSearchState(this, false);
    }
}

void TDataCollection::ReportNarrowed(const std::vector<int>& matches) {
    std::vector<std::string> dropped;
    auto kept = matches.begin();
    // Both lists are ascending, so one pass is enough: {2, 5, 9} against {2, 9} keeps 2, drops 5
    // and keeps 9.
    for (int index : lastMatches_) {
        if (kept != matches.end() && *kept == index)
            ++kept;
        else
            dropped.push_back(Item(index)->Key());
    }
    // OnUnmatch needs no check here: Search narrows only when it is set.
    if (!dropped.empty())
        OnUnmatch(this, dropped);
}

std::vector<int> TDataCollection::MatchingIndices(const std::string& lowerQuery,
                                                  const std::vector<int>* candidates) const {
    std::vector<int> matches;
    const auto test = [&](int index) {
        if (Item(index)->Matches(lowerQuery))
            matches.push_back(index);
    };
    if (candidates) {
        for (int index : *candidates)
            test(index);
    } else {
        for (int i = 0; i < Count(); ++i)
            test(i);
    }
    return matches;
}

std::vector<std::string> TDataCollection::FindMatches(const std::string& query) const {
    std::vector<std::string> keys;
    // Leaves the remembered query and matches alone. An empty query matches every record.
    for (int index : MatchingIndices(AsciiLower(query), nullptr))
        keys.push_back(Item(index)->Key());
    return keys;
}
