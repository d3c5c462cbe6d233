#pragma once
// The system clipboard's text, for controls that keep their own text (the
// skinned password edit pastes, the edits' menus ask whether there is text).

#include <string>

namespace corvane {

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    bool HasText() const { return !AsText().empty(); }
};

}  // namespace corvane
