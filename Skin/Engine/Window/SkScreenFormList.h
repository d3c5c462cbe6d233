#pragma once
// The application's forms as the skin data component addresses them: every
// form of the screen's list, in its order, each reached through its window.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Gui/Types.h"
#include "Skin/Engine/Data/SkinMessages.h"

namespace corvane {

class TskScreenFormList : public ISkinFormList {
public:
    TskScreenFormList();
    ~TskScreenFormList() override;

    std::vector<ISkinForm*> Forms() const override;

private:
    class TFormWindow;
    // One entry per window ever listed, kept for the list's lifetime: a send
    // in progress may hold an entry while a receiver asks for the list again.
    mutable std::map<HWND, std::unique_ptr<TFormWindow>> windows_;
};

}  // namespace corvane
