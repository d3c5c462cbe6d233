#pragma once
// The user search over a search edit: it takes over the edit's change,
// enter, exit and key events (forwarding them to handlers of its own), and
// on each change made by the user refills itself through OnFill and reports
// the keys of the matching records through OnMatch. OnSearchState(true)
// says the query is empty (show everything), (false) that the shown
// records are to be cleared before the matches arrive.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Gui/Collection.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {
class TCustomEdit;
}
class TDataCollectionItem;

class TDataCollection : public corvane::TCollection {
public:
    // The edit outlives the collection, which gives its events back on destruction.
    explicit TDataCollection(corvane::TCustomEdit* edit);
    ~TDataCollection() override;
    TDataCollection(const TDataCollection&) = delete;
    TDataCollection& operator=(const TDataCollection&) = delete;

    TDataCollectionItem* AddItem(const std::string& key, const std::string& text, const std::string& extra);
    TDataCollectionItem* Item(int index) const;
    // Refills and searches again (after the records changed).
    void Refresh();
    // Reports the matches of the edit's text.
    void Search();
    // Keys of the records matching `query`, in collection order.
    std::vector<std::string> FindMatches(const std::string& query) const;
    // The edit's change: refills and searches when the user typed it.
    void EditChanged();
    bool Busy() const { return busy_; }

    std::function<void(TDataCollection* sender)> OnFill;
    std::function<void(TDataCollection* sender, const std::string& key)> OnMatch;
    std::function<void(TDataCollection* sender, bool empty)> OnSearchState;

    // The edit's own events, forwarded.
    corvane::TNotifyEvent OnChange;
    corvane::TNotifyEvent OnEnter;
    corvane::TNotifyEvent OnExit;
    corvane::TKeyEvent OnKeyDown;
    corvane::TKeyEvent OnKeyUp;

private:
    void Refill();

    corvane::TCustomEdit* edit_;
    bool busy_ = false;
};
