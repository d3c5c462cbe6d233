#pragma once
// The colour words a user can send as a styled chat line, from "word.xml"
// (GBK). The menu of colour words is filled from this list by the room window.

#include <string>

#include "Client/ClientUI/Shell/KeyedList.h"

namespace corvane {
class TPopupMenu;
}

// One colour word, keyed by its Index.
struct TColorWordInfo {
    std::string Index;  // 2 bytes
    std::string Name;   // 10 bytes: the menu caption
    std::string Html;   // at most 2999 bytes
};

class TColorWordManager {
public:
    static constexpr std::size_t HtmlCapacity = 2999;

    // Unless loaded: fills the list from folder + "word.xml", the root's
    // "item" children. Every "images/" in a word's html (any letter case)
    // becomes `folder`, so its pictures are found as files. Loaded
    // afterwards, also on failure.
    void LoadFromFolder(const std::string& folder);

    bool Loaded() const { return loaded_; }
    const TKeyedList<TColorWordInfo>& Words() const { return words_; }
    // Empties the (skinned) pop-up menu and adds one radio item of group 0
    // per word, in list order, captioned with its Name; the room window
    // gives the items their click handling. (ColorWordMenu.cpp)
    void FillMenu(corvane::TPopupMenu& menu) const;

private:
    TKeyedList<TColorWordInfo> words_;
    bool loaded_ = false;
};
