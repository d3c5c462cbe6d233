/*
 * Expands the command table into a constexpr array and finds a command's name in it by binary
 * search, which is right only while the rows stand in ascending id order.
 */
#include "Common/Commands.h"

#include <algorithm>
#include <array>

namespace {

#define CORVANE_COMMAND_ENTRY(name, id) TCommandEntry{id, #name},
constexpr std::array kCommands = {CORVANE_COMMAND_TABLE(CORVANE_COMMAND_ENTRY)};
#undef CORVANE_COMMAND_ENTRY

static_assert(std::is_sorted(kCommands.begin(), kCommands.end(),
                             [](const TCommandEntry& a, const TCommandEntry& b) { return a.Id < b.Id; }),
              "the command table is kept in id order");

}  // namespace

std::string_view CommandName(std::uint32_t id) {
    auto it = std::lower_bound(kCommands.begin(), kCommands.end(), id,
                               [](const TCommandEntry& e, std::uint32_t wanted) { return e.Id < wanted; });
    // The search stops at the first id not below the wanted one, so an id in a gap, such as
    // 0x2019, lands on 0x201B and has to be refused here.
    if (it == kCommands.end() || it->Id != id)
        return {};
    return it->Name;
}

std::span<const TCommandEntry> CommandTable() {
    return kCommands;
}
