/*
 * Builds a site address from deciphered pieces: indexes 0 to 2 stand alone, the others are
 * appended to one of those three. Nothing is cached, so a joined address costs two RSA operations
 * on each call.
 */
#include "Common/Utility/SiteUrl.h"

#include <optional>

#include "Common/Utility/HexText.h"

namespace {

// The base piece an index is joined to, or nothing for a base or unknown index.
std::optional<int> BaseOf(int index) {
    switch (index) {
        case 3:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            return 1;
        case 4:
        case 5:
        case 13:
        case 15:
            return 0;
        case 14:
            return 2;
        default:
            return std::nullopt;
    }
}

std::optional<std::string> Piece(int index, const TSiteUrlData& table) {
    return DecryptHexString(table.Pieces[static_cast<std::size_t>(index)], table.Modulus,
                            table.PrivateExponent);
}

}  // namespace

std::string GetSiteUrl(int index, const TSiteUrlData& table) {
    if (index < 0 || index >= static_cast<int>(TSiteUrlData::PieceCount))
        return {};
    // Must come before the join below, because BaseOf has no answer for a base index.
    if (index <= 2)
        return Piece(index, table).value_or(std::string());
    // BaseOf covers 3 to 15, so the dereference holds; a new piece needs its own case there first.
    // Index 14 joins pieces 2 and 14.
    auto base = Piece(*BaseOf(index), table);
    auto rest = Piece(index, table);
    if (!base || !rest)
        return {};
    return *base + *rest;
}

std::string GetSiteUrl(int index) {
    return GetSiteUrl(index, BuiltInSiteUrlData());
}
