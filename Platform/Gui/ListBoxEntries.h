#pragma once
// What a list box window holds: its items (a text and a pointer-sized value
// each) and its selection, single (one current item) or multiple (a mark per
// item, a caret and an anchor), kept consistent as items come and go.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class TListBoxEntries {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    const std::string& Text(int index) const { return entries_[index].text; }
    std::uintptr_t Data(int index) const { return entries_[index].data; }
    void SetData(int index, std::uintptr_t data) { entries_[index].data = data; }

    // Inserts at `index` (-1: at the end); with `sorted`, `index` is ignored
    // and the text goes after the last item not greater, ignoring case.
    // Returns the index, or -1 for an index past the end.
    int Insert(int index, std::string text, bool sorted);
    bool Delete(int index);
    void Clear();
    void Sort();
    // The first item after `start` (wrapping round) that begins with, or
    // with `exact` equals, `text` ignoring case; -1 when none.
    int Find(int start, const std::string& text, bool exact) const;

    // Multiple selection keeps a mark per item; single selection one index.
    bool Multi() const { return multi_; }
    void SetMulti(bool multi);
    bool IsSelected(int index) const;
    void SetMark(int index, bool selected) { entries_[index].selected = selected; }
    void Toggle(int index) { entries_[index].selected = !entries_[index].selected; }
    void MarkAll(bool selected);
    // Marks from..to; with clearOthers, unmarks the rest.
    void MarkRange(int from, int to, bool clearOthers);
    int MarkedCount() const;
    void ClearSelection();

    int curSel = -1;  // single selection
    int caret = -1;   // the item with the focus frame
    int anchor = -1;  // where a Shift selection starts

private:
    struct TEntry {
        std::string text;
        std::uintptr_t data = 0;
        bool selected = false;
    };

    std::vector<TEntry> entries_;
    bool multi_ = false;
};

}  // namespace corvane
