/*
 * Copies the global FilterWords list into a vector; without a list the result is empty, so nothing
 * is filtered.
 */
#include "Client/ClientUI/Room/BadWordFilter.h"

#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Strings.h"

std::vector<std::string> RoomBadWords() {
    std::vector<std::string> words;
    if (FilterWords != nullptr)
        for (int i = 0; i < FilterWords->Count(); ++i)
            words.push_back(FilterWords->Strings(i));
    return words;
}
