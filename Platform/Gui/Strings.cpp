/*
 * Implements text lists in two layers. TStrings builds its operations on virtual primitives such
 * as Get, Put, InsertObject and Delete, so they work over any storage; TStringList stores the
 * items in a vector and adds sorting, duplicate rules and object ownership. Changes to a
 * TStringList end in Changed, which calls OnChange at once or, between BeginUpdate and EndUpdate,
 * leaves a mark that the outermost EndUpdate turns into a single call. While a TStringList is
 * sorted, Put and InsertObject throw and AddObject picks the position itself.
 */
#include "Platform/Gui/Strings.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Component.h"

namespace corvane {

int TStrings::AddObject(const std::string& text, TObject* object) {
    int index = Count();
    InsertObject(index, text, object);
    return index;
}

void TStrings::AddStrings(const TStrings& other) {
    BeginUpdate();
    for (int i = 0; i < other.Count(); ++i)
        AddObject(other.Get(i), other.GetObject(i));
    EndUpdate();
}

void TStrings::Assign(const TStrings& other) {
    // Assigning a list to itself must stop here, since Clear would empty the source before it is
    // copied.
    if (&other == this)
        return;
    BeginUpdate();
    Clear();
    AddStrings(other);
    EndUpdate();
}

int TStrings::IndexOf(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (EqualsIgnoreAsciiCase(Get(i), text))
            return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

// A line without '=' has no name and gives an empty string, the same result as a line that starts
// with '='.
std::string TStrings::Names(int index) const {
    std::string line = Get(index);
    auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        std::string line = Get(i);
        auto eq = line.find('=');
        if (eq != std::string::npos && EqualsIgnoreAsciiCase(line.substr(0, eq), name))
            return i;
    }
    return -1;
}

// Splits at the first '=', so for the line "a=b=c" the name "a" gives "b=c". A missing name and a
// line "a=" both give an empty string; IndexOfName tells them apart.
std::string TStrings::Values(const std::string& name) const {
    int i = IndexOfName(name);
    if (i < 0)
        return {};
    std::string line = Get(i);
    return line.substr(line.find('=') + 1);
}

// An empty value removes the line instead of storing "name=". Otherwise the first line with that
// name is replaced, which also rewrites the name in the caller's letter case, or a new line is
// added.
void TStrings::SetValue(const std::string& name, const std::string& value) {
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            Delete(i);
    } else if (i >= 0) {
        Put(i, name + "=" + value);
    } else {
        Add(name + "=" + value);
    }
}

// The target index counts after the removal: moving 0 to 2 in a, b, c, d leaves b, c, d, then
// inserts at 2 to give b, c, a, d.
void TStrings::Move(int from, int to) {
    if (from == to)
        return;
    CheckListIndex(from, Count());
    CheckListIndex(to, Count());
    std::string text = Get(from);
    TObject* object = GetObject(from);
    BeginUpdate();
    // Detaches the object first, because Delete on a list that owns its objects would free it
    // before it is inserted again.
    PutObject(from, nullptr);
    Delete(from);
    InsertObject(to, text, object);
    EndUpdate();
}

void TStrings::Exchange(int a, int b) {
    CheckListIndex(a, Count());
    CheckListIndex(b, Count());
    // Both texts and objects are read before the first write, which would otherwise overwrite one
    // side. PutObject frees nothing, so an owning list keeps both objects.
    std::string ta = Get(a), tb = Get(b);
    TObject *oa = GetObject(a), *ob = GetObject(b);
    BeginUpdate();
    Put(a, tb);
    PutObject(a, ob);
    Put(b, ta);
    PutObject(b, oa);
    EndUpdate();
}

std::string TStrings::Text() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        out += Get(i);
        out += "\r\n";
    }
    return out;
}

// A break ends a line rather than starting one, so "a\r\n" gives one line and "a\n\nb" gives "a",
// an empty line and "b". This lets the result of Text be read back to the same lines, provided no
// line contains a break itself.
void TStrings::SetText(const std::string& text) {
    BeginUpdate();
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            Add(text.substr(start));
            break;
        }
        Add(text.substr(start, end - start));
        // CRLF counts as one break and is skipped whole; a lone CR or LF is skipped by one.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    EndUpdate();
}

std::string TStrings::CommaText() const {
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        if (i)
            out += ',';
        std::string s = Get(i);
        // An empty line is written as "" in quotes, so that a list with one empty line differs
        // from an empty list, whose result is an empty string.
        bool quote = s.empty() || s.find_first_of(" ,\"") != std::string::npos;
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            // A quote inside a quoted item is doubled, which SetCommaText turns back into one.
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Items are split at commas outside quotes; spaces are kept as they are. For example, a,"b
// ""c""",d gives the three items a, b "c" and d.
void TStrings::SetCommaText(const std::string& text) {
    BeginUpdate();
    Clear();
    std::size_t i = 0;
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            // Anything between the closing quote and the next comma is dropped.
            while (i < text.size() && text[i] != ',')
                ++i;
        } else {
            while (i < text.size() && text[i] != ',')
                item += text[i++];
        }
        Add(item);
        if (i < text.size() && text[i] == ',') {
            ++i;
            // A comma at the very end stands for one more, empty item, which the loop would not
            // reach: "a," gives "a" and an empty line.
            if (i == text.size())
                Add("");
        }
    }
    EndUpdate();
}

void TStrings::EndUpdate() {
    // Only the outermost call reports, and only if something changed; a call without a matching
    // BeginUpdate is ignored. The mark is cleared before Changed runs, so an update block inside
    // the OnChange handler starts afresh.
    if (updateCount_ > 0 && --updateCount_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        Changed();
    }
}

void TStrings::Changed() {
    if (updateCount_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------------------

TStringList::~TStringList() {
    if (ownsObjects_)
        for (auto& item : items_)
            delete item.object;
}

void TStringList::FreeObject(TObject* object) {
    if (ownsObjects_)
        delete object;
}

// Without case sensitivity only ASCII letters are folded; other UTF-8 bytes compare as they are.
// Sort, Find and IndexOf share this order, which the binary search depends on.
int TStringList::Compare(const std::string& a, const std::string& b) const {
    if (caseSensitive_)
        return a.compare(b);
    return AsciiLower(a).compare(AsciiLower(b));
}

std::string TStringList::Get(int index) const {
    return TextAt(index);
}

const std::string& TStringList::TextAt(int index) const {
    CheckListIndex(index, Count());
    return items_[static_cast<std::size_t>(index)].text;
}

void TStringList::Put(int index, const std::string& text) {
    if (sorted_)
        throw EComponentError("Operation not allowed on sorted list");
    CheckListIndex(index, Count());
    items_[static_cast<std::size_t>(index)].text = text;
    Changed();
}

TObject* TStringList::GetObject(int index) const {
    CheckListIndex(index, Count());
    return items_[static_cast<std::size_t>(index)].object;
}

void TStringList::PutObject(int index, TObject* object) {
    CheckListIndex(index, Count());
    items_[static_cast<std::size_t>(index)].object = object;
    Changed();
}

void TStringList::InsertObject(int index, const std::string& text, TObject* object) {
    if (sorted_)
        throw EComponentError("Operation not allowed on sorted list");
    // The limit is one above Count, so that an index equal to Count appends.
    CheckListIndex(index, Count() + 1);
    items_.insert(items_.begin() + index, TItem{text, object});
    Changed();
}

int TStringList::AddObject(const std::string& text, TObject* object) {
    if (!sorted_) {
        int index = Count();
        InsertObject(index, text, object);
        return index;
    }
    int index = 0;
    // Find also sets the insertion index when the text is absent, so the insert below keeps the
    // order. With dupIgnore an equal text leaves the list as it is, and the passed object is not
    // stored.
    if (Find(text, index)) {
        if (duplicates_ == dupIgnore)
            return index;
        if (duplicates_ == dupError)
            throw EComponentError("String list does not allow duplicates");
    }
    items_.insert(items_.begin() + index, TItem{text, object});
    Changed();
    return index;
}

void TStringList::Delete(int index) {
    CheckListIndex(index, Count());
    TObject* object = items_[static_cast<std::size_t>(index)].object;
    // The item leaves the list before its object is freed, so a destructor that looks at the list
    // no longer finds it.
    items_.erase(items_.begin() + index);
    FreeObject(object);
    Changed();
}

void TStringList::Clear() {
    if (items_.empty())
        return;
    std::vector<TItem> old;
    // Swapping empties the list before any object is freed, so destructors that look at it see no
    // half-cleared items.
    old.swap(items_);
    for (auto& item : old)
        FreeObject(item.object);
    Changed();
}

int TStringList::IndexOf(const std::string& text) const {
    if (sorted_) {
        int index = 0;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Compare(items_[static_cast<std::size_t>(i)].text, text) == 0)
            return i;
    return -1;
}

// Needs the items in Compare order. The range closes in on the first item that is not less than
// the text, which becomes the index whether or not it is equal.
bool TStringList::Find(const std::string& text, int& index) const {
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = Compare(items_[static_cast<std::size_t>(mid)].text, text);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // With duplicates accepted the search goes on to the left, so b in a, b, b, c
                // gives index 1. Otherwise setting lo to mid, just above hi, ends the loop at this
                // match.
                if (duplicates_ != dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort() {
    // A stable sort keeps items with equal texts in their previous order, objects included.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const TItem& a, const TItem& b) { return Compare(a.text, b.text) < 0; });
    Changed();
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == sorted_)
        return;
    // Sorting comes before the flag is set, because Find relies on the order as soon as the list
    // counts as sorted. Turning the flag off leaves the items where they are.
    if (sorted)
        Sort();
    sorted_ = sorted;
}

}  // namespace corvane
