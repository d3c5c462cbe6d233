// The rank tables of the user list: sort keys, animated rank icons and the
// manager badge, by level, star title and role.

#include <array>
#include <utility>

#include "Client/ClientUI/Shell/ClientUtils.h"
#include "Client/ClientUI/UserList/UserListPanel.h"

namespace {

// Maps a user's role, star title and level to a sort key, a first icon cell and a badge flag,
// using constant tables and a few overriding rules. For the key and the icon, the level gives a
// starting value, a star title may raise or replace it, and a listed role then replaces the
// result; the icon has further overrides after that. No state is kept, so the order of the steps
// alone decides which rule wins.
struct TLevelValue {
    int first;
    int last;
    int value;
};

// ByLevel scans from the top, so rows need no sorting but must not overlap. Both bounds are
// included: levels 2016 to 2023 share cell 107.
constexpr std::array<TLevelValue, 20> kRankIconBases = {
    {{100, 100, 47},    {1010, 1010, 59},  {1020, 1020, 51},  {1022, 1022, 79},  {1060, 1060, 79},
     {1023, 1023, 155}, {1070, 1070, 155}, {1030, 1030, 55},  {1040, 1040, 71},  {1050, 1050, 75},
     {1080, 1080, 163}, {2010, 2010, 83},  {2011, 2011, 87},  {2012, 2012, 91},  {2013, 2013, 95},
     {2014, 2014, 99},  {2015, 2015, 103}, {2016, 2023, 107}, {2025, 2025, 115}, {2030, 2030, 119}}};

constexpr std::array<TLevelValue, 18> kLevelSortKeys = {{{1010, 1010, 60},
                                                         {1020, 1020, 65},
                                                         {1022, 1022, 51},
                                                         {1023, 1023, 46},
                                                         {1030, 1030, 210},
                                                         {1040, 1040, 220},
                                                         {1050, 1050, 230},
                                                         {1060, 1060, 50},
                                                         {1070, 1070, 45},
                                                         {1080, 1080, 43},
                                                         {2010, 2010, 70},
                                                         {2011, 2011, 80},
                                                         {2012, 2012, 90},
                                                         {2013, 2013, 100},
                                                         {2014, 2014, 110},
                                                         {2015, 2015, 120},
                                                         {2025, 2025, 150},
                                                         {2030, 2030, 155}}};

// Role 49 has no row and keeps the icon its level gave; 255 is handled in RankIconBase before this
// table is consulted.
constexpr std::array<std::pair<int, int>, 8> kRoleRankIcons = {
    {{25, 127}, {50, 127}, {60, 131}, {70, 135}, {80, 159}, {100, 143}, {200, 147}, {235, 67}}};

// A listed role replaces the level's key even when that lowers it: role 60 at level 1050 sorts by
// 20, not 230.
constexpr std::array<std::pair<int, int>, 10> kRoleSortKeys = {{{25, 68},
                                                                {49, 160},
                                                                {50, 170},
                                                                {60, 20},
                                                                {70, 30},
                                                                {80, 32},
                                                                {100, 280},
                                                                {200, 270},
                                                                {235, 35},
                                                                {255, 40}}};

constexpr int kLevelStarHost = 2500;
constexpr int kStarBase = 107;
// Lowest key a star host can get from his level; higher level keys are kept.
constexpr int kStarSortFloor = 130;

template <std::size_t N>
int ByLevel(const std::array<TLevelValue, N>& table, int level, int otherwise) {
    for (const TLevelValue& row : table) {
        if (level >= row.first && level <= row.last) {
            return row.value;
        }
    }
    // The caller's fallback lets lookups be chained: passing the value found so far keeps it when
    // the table has no match.
    return otherwise;
}

template <std::size_t N>
int ByRole(const std::array<std::pair<int, int>, N>& table, int role, int otherwise) {
    for (const auto& [code, value] : table) {
        if (code == role) {
            return value;
        }
    }
    return otherwise;
}

// Both ranges include their ends, and both must hold: star title 2018 has no effect at level 1050.
bool IsStarHost(int starTitle, int level) {
    return starTitle >= 2016 && starTitle <= 2023 && level >= 2000 && level <= 2099;
}

}  // namespace

int TUserListPanel::RankIconBase(int role, int starTitle, int level) {
    // Only the low byte of the role counts, so 316 (0x13C) is treated as role 60.
    const int roleCode = role & 0xFF;
    int base = level == kLevelStarHost ? 127 : ByLevel(kRankIconBases, level, -1);
    if (IsStarHost(starTitle, level)) {
        base = kStarBase;
    }
    base = roleCode == 255 ? 139 : ByRole(kRoleRankIcons, roleCode, base);
    // This comes after the role lookup so that the level wins: role 80 at level 2500 goes from 159
    // back to 127.
    if (level == kLevelStarHost) {
        base = 127;
    }
    // Roles 100 and 200 are set again because the level 2500 rule may just have overwritten them;
    // role 100 at that level ends at 143.
    if (roleCode == 100 || roleCode == 200) {
        base = roleCode == 100 ? 143 : 147;
    }
    return base;
}

int TUserListPanel::SortKey(int role, int starTitle, int level) {
    // An unlisted level gets 10, below every key in the tables, so such users come last in the
    // descending order.
    int key = level == kLevelStarHost ? 68 : ByLevel(kLevelSortKeys, level, 10);
    // With star title 2018, level 2013 rises from 100 to 130, while level 2025 keeps its 150.
    if (IsStarHost(starTitle, level) && key < kStarSortFloor) {
        key = kStarSortFloor;
    }
    return ByRole(kRoleSortKeys, role & 0xFF, key);
}

// Returns 1 or 0 for the badge. The role is masked before the comparisons, so 281 counts as 25 and
// earns the badge unless the user is privileged.
int TUserListPanel::ManagerBadge(int role, int level) {
    const int roleCode = role & 0xFF;
    // Roles above 24 show it, except 49 and 50 and the privileged users.
    if (roleCode <= 24 || roleCode == 49 || roleCode == 50 ||
        IsPrivilegedUser(static_cast<std::uint8_t>(roleCode), static_cast<std::uint16_t>(level)))
        return 0;
    return 1;
}
