#pragma once
// The program's texts for the skin library's own menus, hints and message
// box buttons: the window menu, the caption buttons' hints, the edit menu
// and the buttons of message boxes, in Chinese like the rest of the program.
// Keys the table leaves out keep the library's built-in texts.

#include <memory>

namespace corvane {
class TskResourceStrData;
}  // namespace corvane

std::unique_ptr<corvane::TskResourceStrData> ChineseInterfaceTexts();
