#pragma once
// The quantity box of the gift dialogs: the usual quantities to pick from,
// and only digits, space and backspace typed into it.

#include <optional>
#include <string_view>

namespace corvane {
class TskSkinComboBox;
}

// Fills `box` with the quantities ("1" first and chosen), eight rows to a
// drop-down, and filters its keys.
void SetUpGiftQuantityBox(corvane::TskSkinComboBox* box);
// The same with the long list of the gift panel and the group gift dialog
// (up to "999999"), `dropDownRows` rows to a drop-down.
void SetUpLongGiftQuantityBox(corvane::TskSkinComboBox* box, int dropDownRows);

// Backspace, space and the digits 0-9.
bool IsGiftQuantityKey(char16_t key);

// The quantity to send for a box's text, or nothing to send: 0 sends
// nothing, and neither does a number below 0 or beyond 32 bits (pasted, not
// typed); empty or other text counts as 1.
std::optional<int> GiftQuantityToSend(std::string_view text);

// The quantity the gift-with-message and world-gift dialogs send for a box's
// text, and the one the quick-gift pop-up stores: as GiftQuantityToSend,
// except that "0" is 0 (the servers answer it); nothing for a number below 0
// or beyond 32 bits.
std::optional<int> GiftMessageQuantity(std::string_view text);
