#pragma once
// The engine calls behind the user menu's items. Items that open dialogs or
// pick the user in another part of the window are the window's; for those
// nothing is sent and false comes back.

#include "Client/ClientUI/RoomCommands/UserMenuRules.h"

class IClientEngine;

// A chat ban from the menu lasts a day.
inline constexpr std::int32_t kMenuChatBanMs = 86400000;

bool RunUserMenuCommand(IClientEngine& engine, TUserMenuItem item, const TUserMenuViewer& viewer,
                        const TUserMenuTarget& target);
