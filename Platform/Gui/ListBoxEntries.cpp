/*
 * Keeps items and selection consistent without knowing about any window. The single selection,
 * caret and anchor are indexes that Insert and Delete shift, while the marks of a multiple
 * selection sit inside the entries and move with them. Sort reorders the entries but leaves the
 * three indexes alone, so clear the selection before calling it. Text is compared through
 * AsciiLower, so case does not count.
 */
#include "Platform/Gui/ListBoxEntries.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace corvane {

namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return AsciiLower(a) < AsciiLower(b);
}

}  // namespace

int TListBoxEntries::Insert(int index, std::string text, bool sorted) {
    // The binary search needs entries that are already in order. An equal text goes after its
    // equals: adding "b" to "a", "B", "c" gives index 2.
    if (sorted)
        index = static_cast<int>(std::upper_bound(entries_.begin(), entries_.end(), text,
                                                  [](const std::string& v, const TEntry& e) {
                                                      return LessIgnoringCase(v, e.text);
                                                  }) -
                                 entries_.begin());
    else if (index == -1)
        index = Count();
    else if (index < 0 || index > Count())
        return -1;
    entries_.insert(entries_.begin() + index, TEntry{std::move(text)});
    // An index at or after the new item has moved up by one; -1 is below any insertion index and
    // stays.
    for (int* mark : {&curSel, &caret, &anchor})
        if (*mark >= index)
            ++*mark;
    return index;
}

bool TListBoxEntries::Delete(int index) {
    if (!Valid(index))
        return false;
    entries_.erase(entries_.begin() + index);
    if (curSel == index)
        curSel = -1;
    // Caret and anchor keep their index when their item goes, unless it was the last: with 5
    // items, deleting 4 moves a caret of 4 to 3, and deleting a sole item leaves -1.
    for (int* mark : {&curSel, &caret, &anchor})
        if (*mark > index || *mark >= Count())
            --*mark;
    return true;
}

void TListBoxEntries::Clear() {
    entries_.clear();
    curSel = caret = anchor = -1;
}

void TListBoxEntries::Sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const TEntry& a, const TEntry& b) { return LessIgnoringCase(a.text, b.text); });
}

int TListBoxEntries::Find(int start, const std::string& text, bool exact) const {
    std::string wanted = AsciiLower(text);
    int n = Count();
    if (start < -1 || start >= n)
        start = -1;
    // Step n comes back to `start`, so that item is tried last; a start of -1 begins at item 0.
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        std::string item = AsciiLower(entries_[i].text);
        if (exact ? item == wanted : item.compare(0, wanted.size(), wanted) == 0)
            return i;
    }
    return -1;
}

void TListBoxEntries::SetMulti(bool multi) {
    multi_ = multi;
    ClearSelection();
}

bool TListBoxEntries::IsSelected(int index) const {
    return multi_ ? entries_[index].selected : index == curSel;
}

void TListBoxEntries::MarkAll(bool selected) {
    for (auto& e : entries_)
        e.selected = selected;
}

void TListBoxEntries::MarkRange(int from, int to, bool clearOthers) {
    if (from > to)
        std::swap(from, to);
    for (int i = 0; i < Count(); ++i) {
        bool inside = i >= from && i <= to;
        if (inside || clearOthers)
            entries_[i].selected = inside;
    }
}

int TListBoxEntries::MarkedCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const TEntry& e) { return e.selected; }));
}

void TListBoxEntries::ClearSelection() {
    MarkAll(false);
    curSel = caret = anchor = -1;
}

}  // namespace corvane
