#pragma once
// The hall's room-creation splash as a room window sees it: the window writes
// its progress into it and hides it once the room is entered or entering failed.

#include <string>

class IRoomSplash {
public:
    virtual ~IRoomSplash() = default;
    virtual void SetHintText(const std::string& text) = 0;
    virtual void HideSplash() = 0;
};
