#pragma once
// The chat surfaces build their menus item by item.

#include <string>
#include <utility>

#include "Platform/Gui/Menus.h"

// A new item at the end of `menu`, owned by it.
inline corvane::TMenuItem* AddChatMenuItem(corvane::TMenu& menu, const std::string& caption,
                                           corvane::TNotifyEvent onClick) {
    auto* item = new corvane::TMenuItem(&menu);
    item->SetCaption(caption);
    item->OnClick = std::move(onClick);
    menu.Items()->Add(item);
    return item;
}
