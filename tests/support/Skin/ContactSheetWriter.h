#pragma once
// One contact sheet: every row's control made afresh in each of its states,
// cut out of a shown form, once with the skin and once in the plain look,
// laid out side by side in one PNG for a person to look at.

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane::test {

struct TContactRow {
    std::string name;
    std::function<TControl*(TForm*, TskSkinData*)> make;
    std::vector<std::string> states;
};

// Puts a made control into a named state.
using TApplyContactState = std::function<void(TGuiHarness&, TForm*, TControl*, const std::string&)>;

struct TContactSheetLayout {
    int cellWidth = 130;
    int cellHeight = 70;
    int labelWidth = 110;
    int formWidth = 360;
    int formHeight = 260;
};

bool WriteContactSheet(TGuiHarness& gui, TskSkinData* skin, const std::string& title, const QString& path,
                       const std::vector<TContactRow>& rows, const TApplyContactState& apply,
                       TContactSheetLayout layout = {});

}  // namespace corvane::test
