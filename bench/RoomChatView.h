#pragma once
// What the chat-view benchmarks share: chat lines shaped as the room's (a
// linked nickname, a target, text), fed alike to the view and to Qt's
// browser, and a room chat view shown in a form of its own.

#include <string>
#include <vector>

#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane::bench {

inline std::vector<std::string> RoomChatLines(int count) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back("<SPAN class=\"nickrgb\"><A href=\"id:" + std::to_string(1000 + i % 50) + ":用户" +
                      std::to_string(i % 50) + "\">用户" + std::to_string(i % 50) +
                      "</A></SPAN> 对 <SPAN class=\"red\">大家</SPAN> 说: 第 " + std::to_string(i) +
                      " 句话, hello everyone in the room<BR>");
    return out;
}

// A chat view filling a shown form of `width` x `height`, initialised as
// the room's public view; freeing the form frees the view.
inline THtmlChatView* ShowRoomChatView(TGuiHarness& gui, int width, int height) {
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBounds(0, 0, width, height);
    auto* view = new THtmlChatView(form);
    view->SetParent(form);
    view->SetAlign(alClient);
    form->Show();
    view->InitView();
    return view;
}

}  // namespace corvane::bench
