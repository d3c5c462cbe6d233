#pragma once
// The room window's own lines to the user, in its chat views.

#include <string>

class IRoomLines {
public:
    virtual ~IRoomLines() = default;
    // A system line (kind 0) in the public or private view.
    virtual void ShowSystemLine(const std::string& html, bool isPublic) = 0;
    // What users of level code 1009 or below are told of the VIP commands.
    virtual void ShowVipHint() = 0;
};
