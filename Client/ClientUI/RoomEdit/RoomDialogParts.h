#pragma once
// What the room's writing dialogs share: a skinned dialog frame owned by the
// room window, labels and buttons on the program's skin, and the shared
// emotion picker opened for one editor.

#include <functional>
#include <string>

#include "Platform/Base/Geometry.h"

namespace corvane {
class TComponent;
class TForm;
class TWinControl;
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinStdLabel;
}  // namespace corvane
struct TFaceInfo;

namespace roomdialog {

constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

// `skin`, or the data module's first skin when null.
corvane::TskSkinData* SkinOr(corvane::TskSkinData* skin);
// Makes `form` a dialog above its owner (a room window) with a skinned
// frame, its client area `width` x `height`.
corvane::TskSkinFrame* SetUpDialog(corvane::TForm& form, corvane::TComponent* owner,
                                   corvane::TskSkinData* skin, int width, int height);
corvane::TskSkinStdLabel* AddLabel(corvane::TWinControl* parent, corvane::TskSkinData* skin,
                                   const std::string& caption, corvane::TRect bounds);
corvane::TskSkinButton* AddButton(corvane::TWinControl* parent, corvane::TskSkinData* skin,
                                  const std::string& caption, corvane::TRect bounds, int modalResult = 0);

// AppPath + "emotions/".
std::string EmotionFolder();
// Opens the program's one emotion picker at `at` (screen) for `onSelect`,
// making the picker first when there is none.
void OpenEmotionPicker(corvane::TPoint at, std::function<void(const TFaceInfo&)> onSelect);

}  // namespace roomdialog
