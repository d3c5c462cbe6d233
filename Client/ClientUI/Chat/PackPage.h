#pragma once
// The chat surfaces' pages come straight from the resource pack in the
// program folder, not through the program-wide resource library.

#include <string>

namespace corvane {
class THtmlDocument;
}

// Loads the pack's page `name` (type "html") into `document`; false, and the
// document left as it is, when the pack or the page is missing.
bool LoadPackPage(corvane::THtmlDocument& document, const std::string& name);
