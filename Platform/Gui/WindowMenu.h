#pragma once
// The items a program appends to a window's own system menu: separators and
// commands that come back to the window as WM_SYSCOMMAND with their id. They
// follow the standard items (close included), whoever draws the menu.

#include <string>
#include <vector>

#include "Platform/Gui/Component.h"

namespace corvane {

class TCustomForm;

class TWindowMenu : public TComponent {
public:
    struct TEntry {
        std::string Caption;  // "-" for a separator
        int CommandId = 0;
    };

    // The form's menu, made on first use and owned by the form.
    static TWindowMenu& Of(TCustomForm& form);
    // The form's menu, or none when nothing was appended.
    static const TWindowMenu* Find(const TCustomForm& form);

    void Append(const std::string& caption, int commandId);
    const std::vector<TEntry>& Entries() const { return entries_; }

private:
    explicit TWindowMenu(TCustomForm& form);
    static TWindowMenu* OwnedBy(const TCustomForm& form);

    std::vector<TEntry> entries_;
};

}  // namespace corvane
