/*
 * Offers preset gift counts in an editable combo box and turns the text it holds into a count, or
 * into nothing. The key filter guards typing only, so both readers parse the text afresh and must
 * cope with pasted signs, letters and huge numbers.
 */
#include "Client/ClientUI/Gift/GiftQuantityBox.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Strings.h"
#include "Skin/BoxControls/SkinComboBox.h"

using namespace corvane;

namespace {

constexpr const char* kQuantities[] = {"1",    "11",   "38",   "99",   "438",  "520",   "999",   "1314",
                                       "3344", "5151", "6666", "8888", "9999", "99999", "999999"};
// Both counts run from the front of kQuantities and may not exceed it: 13 ends the list at "9999",
// 15 adds "99999" and "999999".
constexpr int kShortListCount = 13;
constexpr int kLongListCount = 15;

void FillQuantityBox(TskSkinComboBox* box, int count, int dropDownRows) {
    // Any quantity may be typed; the list offers the usual ones.
    box->SetStyle(skcbEditStyle);
    // Items are appended without clearing, so set up a box once.
    for (int i = 0; i < count; ++i)
        box->Items().Add(kQuantities[i]);
    box->SetDropDownCount(dropDownRows);
    box->SetItemIndex(0);
    box->OnKeyPress = [](TObject*, char16_t& key) {
        if (!IsGiftQuantityKey(key))
            key = 0;
    };
}

}  // namespace

void SetUpGiftQuantityBox(TskSkinComboBox* box) {
    FillQuantityBox(box, kShortListCount, 8);
}

void SetUpLongGiftQuantityBox(TskSkinComboBox* box, int dropDownRows) {
    FillQuantityBox(box, kLongListCount, dropDownRows);
}

bool IsGiftQuantityKey(char16_t key) {
    return key == u'\b' || key == u' ' || (key >= u'0' && key <= u'9');
}

std::optional<int> GiftQuantityToSend(std::string_view text) {
    const std::string_view trimmed = TrimControls(text);
    std::int64_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    // "12a" stops before the end and gives 1. Empty text also stops at its end, hence the separate
    // test.
    if (stop != end || trimmed.empty()) {
        // Not a number at all counts as one gift; digits too many for any
        // count ask for more than can be sent.
        const bool digitsOnly = !trimmed.empty() && trimmed.find_first_not_of("0123456789") == trimmed.npos;
        return digitsOnly ? std::nullopt : std::optional<int>(1);
    }
    // "99999999999999999999" is read to its end but sets error; "2147483648" parses and fails the
    // range test.
    if (error != std::errc() || value <= 0 || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> GiftMessageQuantity(std::string_view text) {
    const std::string_view trimmed = TrimControls(text);
    // Any run of zeros counts, so "000" gives 0 here.
    const bool zeros = !trimmed.empty() && trimmed.find_first_not_of('0') == trimmed.npos;
    return zeros ? std::optional<int>(0) : GiftQuantityToSend(trimmed);
}
