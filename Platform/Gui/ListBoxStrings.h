#pragma once
// The Items of a list box: every change and every read goes to the list box
// window as its LB_ message, so a control that watches those messages (to
// update its scroll bars after LB_ADDSTRING, say) sees each one.

#include <string>

#include "Platform/Gui/Strings.h"

namespace corvane {

class TWinControl;

class TListBoxStrings : public TStrings {
public:
    explicit TListBoxStrings(TWinControl* listBox) : listBox_(listBox) {}

    int Count() const override;
    std::string Get(int index) const override;
    // Replaces the text, keeping the item's object and the list's selection.
    void Put(int index, const std::string& text) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void InsertObject(int index, const std::string& text, TObject* object) override;
    // LB_ADDSTRING: a sorted list puts the text in its place.
    int AddObject(const std::string& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(const std::string& text) const override;

private:
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const;

    TWinControl* listBox_;
};

}  // namespace corvane
