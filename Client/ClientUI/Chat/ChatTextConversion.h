#pragma once
// What the chat editor's page holds, read as the compact chat text the room
// protocol carries: the plain text escaped, each emotion picture as "\e" or
// "\E" (the VIP set) and its number + 100, each line break as one blank.
// Formatting is dropped (the line's font comes from the editor's style), so
// are pictures that are no emotion.

#include <string>

namespace corvane {
class THtmlElement;
}

// The chat text of the editor's body; empty when it holds only blanks.
std::string ChatTextFromBody(const corvane::THtmlElement& body);

// The code of an emotion picture by its address ("\e112" for
// ".../Emotions/12.gif", "\E107" for ".../VIPEmotions/7.gif"); empty for any
// other picture.
std::string EmotionCode(const std::string& address);
