#pragma once
// The quantity box of the gift dialogs: the usual quantities to pick from,
// and only digits, space and backspace typed into it.

#include <string_view>

namespace corvane {
class TskSkinComboBox;
}

// Fills `box` with the quantities ("1" first and chosen), eight rows to a
// drop-down, and filters its keys.
void SetUpGiftQuantityBox(corvane::TskSkinComboBox* box);

// Backspace, space and the digits 0-9.
bool IsGiftQuantityKey(char16_t key);

// The quantity a box's text asks for: its number ("0" is 0), 1 when the
// text is not a number.
int GiftQuantity(std::string_view text);
