#pragma once
// The room's bad-word filter (BadWordText.h) and the words it uses.

#include <string>
#include <vector>

#include "Client/ClientUI/Room/BadWordText.h"

// The program's list of filter words, in list order.
std::vector<std::string> RoomBadWords();
