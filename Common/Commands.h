/*
 * The list is a macro that applies another macro X to each name and id, so the same rows can be
 * expanded into different code. Here they become one constant per command; Commands.cpp expands
 * them again into an array of TCommandEntry, which CommandTable exposes and CommandName searches.
 * The order of the rows becomes the order of that array, and a static_assert beside it stops the
 * build when an id is smaller than the one before it. The message structs take their Cmd values
 * from the constants made here.
 */
#pragma once
// Every command id of the room and login-server protocols, in one list. The
// constants, the names in logs and the tests all come from this table; an id is
// appended, never renumbered.

#include <cstdint>
#include <span>
#include <string_view>

// X(name, id) for every command, in id order. The login server's ids
// (version check, login, bank) share the number space with the room protocol.
#define CORVANE_COMMAND_TABLE(X)        \
    X(CMD_VERSION_REQ, 0x2017)          \
    X(CMD_VERSION_ANS, 0x2018)          \
    X(CMD_KEEPALIVE, 0x201B)            \
    X(CMD_KEEPALIVE_ANS, 0x201C)        \
    X(CMD_MODIFY_INFO, 0x201D)          \
    X(CMD_MODIFY_INFO_ANS, 0x201E)      \
    X(CMD_LOGIN_REQ, 0x2023)            \
    X(CMD_LOGIN_ANS, 0x2024)            \
    X(CMD_SESSION_INFO, 0x202C)         \
    X(CMD_ROOM_BROADCAST, 0x202D)       \
    X(CMD_PUNISH, 0x2030)               \
    X(CMD_PUNISH_ANS, 0x2031)           \
    X(CMD_USER_PUNISHED, 0x2032)        \
    X(CMD_CHAT, 0x2036)                 \
    X(CMD_CHAT_MSG, 0x2037)             \
    X(CMD_ADD_TEMP_MANAGER, 0x203B)     \
    X(CMD_TEMP_MANAGER_ADDED, 0x203C)   \
    X(CMD_ROOM_LOGIN, 0x2043)           \
    X(CMD_ROOM_LOGIN_ANS, 0x2044)       \
    X(CMD_USER_ENTER, 0x2045)           \
    X(CMD_ENTER_ROOM, 0x2046)           \
    X(CMD_USER_LIST, 0x2047)            \
    X(CMD_MIC_LIST, 0x2049)             \
    X(CMD_LEAVE_ROOM, 0x204A)           \
    X(CMD_USER_LEAVE, 0x204B)           \
    X(CMD_GIFT, 0x204C)                 \
    X(CMD_GIFT_ANS, 0x204D)             \
    X(CMD_EXCHANGE_SCORE, 0x204F)       \
    X(CMD_EXCHANGE_SCORE_ANS, 0x2050)   \
    X(CMD_REQUEST_VIDEO, 0x2054)        \
    X(CMD_ANSWER_VIDEO, 0x2055)         \
    X(CMD_SAVE_ROOM_INFO, 0x2062)       \
    X(CMD_ROOM_INFO_CHANGED, 0x2063)    \
    X(CMD_ADD_ROOM_MANAGER, 0x2064)     \
    X(CMD_ROOM_MANAGER_ADDED, 0x2065)   \
    X(CMD_REMOVE_TEMP_MANAGER, 0x2066)  \
    X(CMD_TEMP_MANAGER_REMOVED, 0x2067) \
    X(CMD_GIFT_BROADCAST, 0x2069)       \
    X(CMD_HORN, 0x206A)                 \
    X(CMD_HORN_ANS, 0x206B)             \
    X(CMD_HORN_MSG, 0x206D)             \
    X(CMD_SYSTEM_NOTICE, 0x206E)        \
    X(CMD_SYSTEM_NOTICE_MSG, 0x206F)    \
    X(CMD_GIFT_GIVEN, 0x2072)           \
    X(CMD_RESERVED_2073, 0x2073)        \
    X(CMD_TAKE_MIC, 0x2074)             \
    X(CMD_TAKE_MIC_ANS, 0x2075)         \
    X(CMD_CANCEL_USER_MIC, 0x2077)      \
    X(CMD_MIC_RELEASED, 0x2079)         \
    X(CMD_RELEASE_MIC, 0x207A)          \
    X(CMD_RELEASE_MIC_ANS, 0x207B)      \
    X(CMD_INVITE_TO_MIC, 0x207D)        \
    X(CMD_INVITE_TO_MIC_ANS, 0x207E)    \
    X(CMD_MIC_TAKEN, 0x207F)            \
    X(CMD_TEMP_NOTICE, 0x2080)          \
    X(CMD_TEMP_NOTICE_MSG, 0x2081)      \
    X(CMD_BAN_CHAT, 0x2086)             \
    X(CMD_NO_RIGHT, 0x2087)             \
    X(CMD_CHAT_BAN_MSG, 0x2088)         \
    X(CMD_DICE, 0x2089)                 \
    X(CMD_DICE_ANS, 0x208A)             \
    X(CMD_DICE_MSG, 0x208B)             \
    X(CMD_ADD_FAVORITE, 0x208C)         \
    X(CMD_ADD_FAVORITE_ANS, 0x208D)     \
    X(CMD_GIFT_RECORD, 0x2091)          \
    X(CMD_QUERY_USER_INFO, 0x2092)      \
    X(CMD_QUERY_USER_INFO_ANS, 0x2093)  \
    X(CMD_CLOSE_VIDEO, 0x2094)          \
    X(CMD_CUT_PERSON_MIC, 0x2095)       \
    X(CMD_MIC_LIST_UPDATE, 0x2096)      \
    X(CMD_MIC_UPDATE, 0x2097)           \
    X(CMD_ROOM_NOTICE_MSG, 0x2098)      \
    X(CMD_SAVE_ROOM_NOTICE, 0x2099)     \
    X(CMD_SEAL_USER, 0x209A)            \
    X(CMD_SEAL_USER_ANS, 0x209B)        \
    X(CMD_SEAL_APPLIED, 0x209C)         \
    X(CMD_CLEAR_SEAL, 0x209D)           \
    X(CMD_CLEAR_SEAL_ANS, 0x209E)       \
    X(CMD_SEAL_CLEARED, 0x209F)         \
    X(CMD_QUERY_USER_IP, 0x20A2)        \
    X(CMD_QUERY_USER_IP_ANS, 0x20A3)    \
    X(CMD_USER_RENAMED, 0x20A4)         \
    X(CMD_CASTLE_CHANGED, 0x20A6)       \
    X(CMD_LUCKY_GIFT, 0x20A7)           \
    X(CMD_GIVE_CHEQUE, 0x20A8)          \
    X(CMD_GIVE_CHEQUE_ANS, 0x20A9)      \
    X(CMD_CHEQUE_MSG, 0x20AA)           \
    X(CMD_SYSTEM_NOTICE_EX, 0x20AE)     \
    X(CMD_LUCKY_GIFT_MSG, 0x20AF)       \
    X(CMD_WORLD_GIFT_MSG, 0x20B0)       \
    X(CMD_SHAKE_WINDOW, 0x20B1)         \
    X(CMD_BANK_REQ, 0x20B2)             \
    X(CMD_BANK_ANS, 0x20B3)

// X(CMD_CHAT, 0x2036) becomes "constexpr std::uint32_t CMD_CHAT = 0x2036;". The semicolon belongs
// to this macro because the table puts nothing between its rows. A constexpr variable at namespace
// scope has internal linkage, so many source files can include this header without clashing
// definitions, and the constants can serve as template arguments.
#define CORVANE_DECLARE_COMMAND(name, id) constexpr std::uint32_t name = id;
// A name used twice in the table fails here as a redefinition. An id used twice does not, and the
// order check accepts equal neighbours too, so ids must be kept distinct by hand: a lookup would
// give the name of the first row of such a pair.
CORVANE_COMMAND_TABLE(CORVANE_DECLARE_COMMAND)
#undef CORVANE_DECLARE_COMMAND

struct TCommandEntry {
    // The sort key of the table; CommandName compares nothing else.
    std::uint32_t Id;
    // In the table's entries this views the string literal made from the constant's name. A
    // literal lives as long as the program, so the view may be kept and copied freely.
    std::string_view Name;
};

// The whole table, in id order.
std::span<const TCommandEntry> CommandTable();

// The command's name ("CMD_KEEPALIVE"), or an empty text for an unknown id.
std::string_view CommandName(std::uint32_t id);
