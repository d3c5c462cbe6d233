#pragma once
// How the user list draws one row, instead of the list's own drawing:
// striped background, the rank, microphone and face icons, the manager
// badge, the nickname in its role's colour with the seal at its right, the
// id.
//
//   | rank | mic | face | nickname     [seal] | id     |
//   |  20  |  20 |  20  |       105           |   70   |
//            (badge: 12 x 12 at the face column's left, 8 down)

#include "Client/ClientUI/UserList/UserListEntry.h"
#include "Platform/Base/Colors.h"

namespace corvane {
class TCustomImageList;
class TCustomListView;
class TListItem;
class TskPngImageList;
class TskPngImageStorage;
}  // namespace corvane

inline constexpr corvane::TColor kUserRowEven = 0xFFFFFF;
inline constexpr corvane::TColor kUserRowOdd = 0xEAEAEA;
inline constexpr corvane::TColor kUserRowSelected = 0xF8E1B1;  // #B1E1F8
inline constexpr corvane::TColor kUserTextHidden = 0x379A02;   // #029A37
inline constexpr corvane::TColor kUserTextMember = 0x000000;
inline constexpr corvane::TColor kUserTextManager = 0x0000FF;

struct TUserRowPictures {
    const corvane::TCustomImageList* icons = nullptr;
    const corvane::TskPngImageList* seals = nullptr;
    const corvane::TskPngImageStorage* badges = nullptr;
};

// The text colour of a user's nickname and id.
corvane::TColor UserTextColor(const TUserListEntry& entry);

void DrawUserRow(corvane::TCustomListView& view, const corvane::TListItem& item, const TUserListEntry& entry,
                 bool selected, const TUserRowPictures& pictures);
