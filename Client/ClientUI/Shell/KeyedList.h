#pragma once
// The system's list of records under key texts, in the order added. Equal
// keys may repeat; a look-up finds the first, comparing without regard to
// ASCII case as the platform's string lists do. The list owns its records.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Base/Text.h"

template <class T>
class TKeyedList {
public:
    void Add(std::string key, T record) { items_.push_back({std::move(key), std::move(record)}); }
    void Clear() { items_.clear(); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    const std::string& Key(int index) const { return items_.at(static_cast<std::size_t>(index)).first; }
    const T& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)).second; }
    T& operator[](int index) { return items_.at(static_cast<std::size_t>(index)).second; }

    // -1 when no key matches.
    int IndexOf(std::string_view key) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (corvane::EqualsIgnoreAsciiCase(items_[i].first, key))
                return static_cast<int>(i);
        }
        return -1;
    }
    const T* Find(std::string_view key) const {
        int index = IndexOf(key);
        return index < 0 ? nullptr : &(*this)[index];
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::pair<std::string, T>> items_;
};
