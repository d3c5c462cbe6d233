#pragma once
// Contact sheets of skinned controls: every control of a list in every state,
// skinned and plain, side by side in one PNG for a person to look at.
//
//   return RunContactSheet(argc, argv, "controls", Rows(), Apply);
//
// writes <out>/controls-testskin.png from the in-memory test skin and, when
// the program's skin file is given and exists, <out>/controls-skin1.png.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane::test {

struct TSheetRow {
    std::string name;
    std::function<TControl*(TForm*, TskSkinData*)> make;
    std::vector<std::string> states;
};

// Puts a made control into a named state ("hot", "down", "disabled" ...).
using TSheetApply = std::function<void(TGuiHarness&, TForm*, TControl*, const std::string&)>;

// Cell and form sizes; larger controls (page controls, lists) want larger cells.
struct TSheetLayout {
    int cellWidth = 130;
    int cellHeight = 70;
    int labelWidth = 110;
    int formWidth = 360;
    int formHeight = 260;
};

// The states every control understands: "hot", "down", "disabled", "focused".
void ApplyCommonState(TGuiHarness& gui, TForm* form, TControl* c, const std::string& state);

bool WriteContactSheet(TGuiHarness& gui, TskSkinData* skin, const std::string& title, const QString& path,
                       const std::vector<TSheetRow>& rows, const TSheetApply& apply,
                       const TSheetLayout& layout = {});

// The program's main: arguments <output folder> [program skin.skn]; `testSkin`
// loads the in-memory skin.
int RunContactSheet(int argc, char** argv, const std::string& prefix, const std::vector<TSheetRow>& rows,
                    const TSheetApply& apply, const std::function<void(TskSkinData&)>& testSkin,
                    const TSheetLayout& layout = {});

}  // namespace corvane::test
