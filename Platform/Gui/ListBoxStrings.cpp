/*
 * Presents a list box's items as a TStrings while holding none itself: each method turns into LB_
 * messages sent to the control through Perform. Indexes are checked against the window's current
 * count before they are sent. Methods that alter the texts finish with Changed, once the window is
 * up to date; PutObject changes only the item's value and does not call it.
 */
#include "Platform/Gui/ListBoxStrings.h"

#include "Platform/Base/ListMessages.h"
#include "Platform/Gui/Component.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

LRESULT TListBoxStrings::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return listBox_->Perform(msg, wParam, lParam);
}

int TListBoxStrings::Count() const {
    return static_cast<int>(Send(LB_GETCOUNT, 0, 0));
}

std::string TListBoxStrings::Get(int index) const {
    CheckListIndex(index, Count());
    LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    // One byte more than the length, for the terminator that LB_GETTEXT writes; the resize drops
    // it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void TListBoxStrings::Put(int index, const std::string& text) {
    CheckListIndex(index, Count());
    // The text is replaced by a delete and an insert, so the selection and the item's value are
    // read first: deleting the item loses both. LB_INSERTSTRING does not sort, so the new text
    // stays at `index` even in a sorted list.
    auto selected = static_cast<int>(Send(LB_GETCURSEL, 0, 0));
    LRESULT data = Send(LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    Send(LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data);
    if (selected >= 0)
        Send(LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    Changed();
}

TObject* TListBoxStrings::GetObject(int index) const {
    CheckListIndex(index, Count());
    return reinterpret_cast<TObject*>(Send(LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

void TListBoxStrings::PutObject(int index, TObject* object) {
    CheckListIndex(index, Count());
    Send(LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
}

void TListBoxStrings::InsertObject(int index, const std::string& text, TObject* object) {
    // The bound is one past the count so that an index equal to Count appends.
    CheckListIndex(index, Count() + 1);
    auto at = Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        Send(LB_SETITEMDATA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(object));
    Changed();
}

int TListBoxStrings::AddObject(const std::string& text, TObject* object) {
    // The object goes to the index the window returns, since a sorted list may place the text
    // anywhere.
    auto at = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0)
        Send(LB_SETITEMDATA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(object));
    Changed();
    return static_cast<int>(at);
}

void TListBoxStrings::Delete(int index) {
    CheckListIndex(index, Count());
    Send(LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    Changed();
}

void TListBoxStrings::Clear() {
    Send(LB_RESETCONTENT, 0, 0);
    Changed();
}

int TListBoxStrings::IndexOf(const std::string& text) const {
    // A start of -1 makes the search begin at item 0.
    return static_cast<int>(
        Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())));
}

}  // namespace corvane
