#pragma once
// Chat lines shaped as the room's: a linked nickname, a target, text. The
// chat-view benchmarks feed the same lines to the view and to Qt's browser.

#include <string>
#include <vector>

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

}  // namespace corvane::bench
