/*
 * Turns a type word into a new control or object description by searching one of two constant
 * tables that pair each word with a factory function. Each table is built on first use and only
 * read afterwards, and the lists of type words are derived from the same tables, so a new type
 * needs one table entry and nothing else. Controls and objects are kept apart because a word may
 * occur in both: "button" gives a TskDataSkinButtonControl from one table and a TskDataSkinButton
 * from the other.
 */
#include "Skin/Engine/Data/SkinElementTypes.h"

#include <utility>

#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {
namespace {

// A plain function pointer is enough since the factories carry no state; the string is taken by
// value so that it can be moved into the new object.
template <class Base>
using Factory = std::unique_ptr<Base> (*)(std::string);

// One instance exists per listed class, all with the same signature, which lets different classes
// share a table. T must derive from Base and have a constructor taking the name; the result is
// later deleted through Base, so Base needs a virtual destructor.
template <class Base, class T>
std::unique_ptr<Base> Make(std::string name) {
    return std::make_unique<T>(std::move(name));
}

using ControlEntry = std::pair<std::string_view, Factory<TskDataSkinControl>>;
using ObjectEntry = std::pair<std::string_view, Factory<TskDataSkinObject>>;

// The entry keeps a view of the word, not a copy, so pass string literals, which live as long as
// the program.
template <class T>
constexpr ControlEntry C(std::string_view word) {
    return {word, &Make<TskDataSkinControl, T>};
}
template <class T>
constexpr ObjectEntry O(std::string_view word) {
    return {word, &Make<TskDataSkinObject, T>};
}

const std::vector<ControlEntry>& ControlTable() {
    static const std::vector<ControlEntry> table = {
        C<TskDataSkinPanelControl>("panel"),
        C<TskDataSkinExPanelControl>("expanel"),
        C<TskDataSkinButtonControl>("button"),
        C<TskDataSkinMenuButtonControl>("menubutton"),
        C<TskDataSkinCheckRadioControl>("checkradio"),
        C<TskDataSkinGaugeControl>("gauge"),
        C<TskDataSkinSplitterControl>("splitter"),
        C<TskDataSkinTrackBarControl>("trackbar"),
        C<TskDataSkinLabelControl>("label"),
        C<TskDataSkinStdLabelControl>("stdlabel"),
        C<TskDataSkinScrollBarControl>("scrollbar"),
        C<TskDataSkinScrollBoxControl>("scrollbox"),
        C<TskDataSkinListView>("listview"),
        C<TskDataSkinBevel>("bevel"),
        C<TskDataSkinSlider>("slider"),
        C<TskDataSkinUpDownControl>("updown"),
        C<TskDataSkinEditControl>("edit"),
        C<TskDataSkinMemoControl>("memo"),
        C<TskDataSkinSpinEditControl>("spinedit"),
        C<TskDataSkinListBox>("listbox"),
        C<TskDataSkinCheckListBox>("checklistbox"),
        C<TskDataSkinComboBox>("combobox"),
        C<TskDataSkinTabControl>("tab"),
        C<TskDataSkinGridControl>("grid"),
        C<TskDataSkinMainMenuBar>("mainmenubar"),
        C<TskDataSkinControlBar>("controlbar"),
        C<TskDataSkinAppMenu>("appmenu"),
        C<TskDataSkinTreeView>("treeview"),
        C<TskDataSkinRichEdit>("richedit"),
    };
    return table;
}

const std::vector<ObjectEntry>& ObjectTable() {
    static const std::vector<ObjectEntry> table = {
        O<TskDataSkinMenuItem>("menuitem"),   O<TskDataSkinMainMenuBarItem>("mainmenubaritem"),
        O<TskDataSkinStdButton>("stdbutton"), O<TskDataSkinMainMenuBarButton>("mainmenubarbutton"),
        O<TskDataSkinButton>("button"),       O<TskDataSkinCaption>("caption"),
        O<TskDataSkinAnimate>("animate"),     O<TskDataUserObject>("userobject"),
    };
    return table;
}

// Copies the views but not their characters; the results stay valid because the words in the
// tables are literals.
template <class Entry>
std::vector<std::string_view> Words(const std::vector<Entry>& table) {
    std::vector<std::string_view> words;
    for (const auto& e : table)
        words.push_back(e.first);
    return words;
}

}  // namespace

std::unique_ptr<TskDataSkinControl> CreateSkinControl(std::string_view type, std::string name) {
    for (const auto& [word, make] : ControlTable()) {
        // The first match wins, so a second entry with the same word would never be reached. The
        // name is moved from only here, at most once, as the function returns with it.
        if (word == type)
            return make(std::move(name));
    }
    return nullptr;
}

std::unique_ptr<TskDataSkinObject> CreateSkinObject(std::string_view type, std::string name) {
    for (const auto& [word, make] : ObjectTable()) {
        if (word == type)
            return make(std::move(name));
    }
    return nullptr;
}

const std::vector<std::string_view>& SkinControlTypes() {
    // Built on the first call and kept, so callers may hold the returned reference.
    static const std::vector<std::string_view> words = Words(ControlTable());
    return words;
}

const std::vector<std::string_view>& SkinObjectTypes() {
    static const std::vector<std::string_view> words = Words(ObjectTable());
    return words;
}

}  // namespace corvane
