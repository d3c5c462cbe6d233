#pragma once
// The user search over a search edit: it takes over the edit's change,
// enter, exit and key events (forwarding them to handlers of its own), and
// on each change made by the user searches its records (refilled through
// OnFill first when they were marked stale) and reports the keys of the
// matching records through OnMatch. OnSearchState(true) says the query is
// empty (show everything), (false) that the shown records are to be cleared
// before the matches arrive. With OnUnmatch set, a query that contains the
// one before only narrows: the previous matches are searched again and the
// keys that no longer match are reported through OnUnmatch instead. Each
// search ends with OnSearchDone.

#include <functional>
#include <string>
#include <unordered_map>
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

    // The text's readings are worked out once: a refill reuses those of the
    // texts it had before.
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
    // The records no longer stand for what OnFill would give: the next
    // search the user makes refills them first.
    void MarkStale() { stale_ = true; }

    std::function<void(TDataCollection* sender)> OnFill;
    std::function<void(TDataCollection* sender, const std::string& key)> OnMatch;
    std::function<void(TDataCollection* sender, bool empty)> OnSearchState;
    std::function<void(TDataCollection* sender, const std::vector<std::string>& keys)> OnUnmatch;
    std::function<void(TDataCollection* sender)> OnSearchDone;

    // The edit's own events, forwarded.
    corvane::TNotifyEvent OnChange;
    corvane::TNotifyEvent OnEnter;
    corvane::TNotifyEvent OnExit;
    corvane::TKeyEvent OnKeyDown;
    corvane::TKeyEvent OnKeyUp;

private:
    struct TReadings {
        std::string Initials;
        std::string FullPinyin;
    };

    void Refill();
    // Indices of the records among `candidates` (all when null) that match.
    std::vector<int> MatchingIndices(const std::string& lowerQuery, const std::vector<int>* candidates) const;
    void ReportNarrowed(const std::vector<int>& matches);
    void ReportMatches(const std::vector<int>& matches);

    corvane::TCustomEdit* edit_;
    bool busy_ = false;
    bool stale_ = true;
    // The last query searched (lower-cased; empty: none since the last
    // fill) and the records it matched.
    std::string lastQuery_;
    std::vector<int> lastMatches_;
    std::unordered_map<std::string, TReadings> readings_;
    std::unordered_map<std::string, TReadings> previousReadings_;
};
