#pragma once
// What the room's gift dialogs are built from: the dialog frame over the
// room window, labels, buttons and edits on the dialog's skin.

#include <string>

namespace corvane {
class TComponent;
class TForm;
class TWinControl;
class TskSkinButton;
class TskSkinData;
class TskSkinEdit;
class TskSkinFrame;
class TskSkinStdLabel;
}  // namespace corvane

namespace gift_dialog {

// The dialog's skin: `skin`, or the data module's first skin when null.
corvane::TskSkinData* SkinOr(corvane::TskSkinData* skin);
// A dialog border centred on and kept above its owner form, the skinned
// frame, the caption and the client size.
corvane::TskSkinFrame* SetUpDialog(corvane::TForm& form, corvane::TComponent* owner,
                                   corvane::TskSkinData* skin, const std::string& caption, int clientWidth,
                                   int clientHeight);
corvane::TskSkinStdLabel* AddLabel(corvane::TWinControl* parent, corvane::TskSkinData* skin, int left,
                                   int top, const std::string& caption);
corvane::TskSkinButton* AddButton(corvane::TWinControl* parent, corvane::TskSkinData* skin, int left, int top,
                                  const std::string& caption);
corvane::TskSkinEdit* AddEdit(corvane::TWinControl* parent, corvane::TskSkinData* skin, int left, int top,
                              int width);

inline constexpr int ButtonWidth = 75;
inline constexpr int ButtonHeight = 25;

}  // namespace gift_dialog
