#pragma once
// A contact sheet of a loaded skin: the frame pictures and every numbered
// picture, twice their size, on a checkered ground so that key colours and
// edges stand out. Written as PNG for people to look at.

#include <string>

namespace corvane {

class TskSkinData;

// Writes the sheet of `skin` to `path`; false when it cannot be written.
bool WriteSkinContactSheet(const TskSkinData& skin, const std::string& path);

}  // namespace corvane
