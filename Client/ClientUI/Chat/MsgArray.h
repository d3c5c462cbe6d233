#pragma once
// The last lines a chat view showed, oldest first: adding past the capacity
// drops the oldest, so the view can rebuild its page from them after a reset.

#include "Platform/Gui/Strings.h"

class TMsgArray : public corvane::TStringList {
public:
    int Capacity() const { return capacity_; }
    void SetCapacity(int value) { capacity_ = value; }
    int Add(const std::string& text) override;

private:
    int capacity_ = 5;
};
