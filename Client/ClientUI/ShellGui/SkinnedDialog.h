#pragma once
// What every small dialog of the room shares: its skin and its skinned
// dialog border above the room window that owns it.

namespace corvane {
class TComponent;
class TForm;
class TskSkinData;
class TskSkinFrame;
}  // namespace corvane

// `skin`, or the data module's first skin when null.
corvane::TskSkinData* DialogSkinOr(corvane::TskSkinData* skin);

// Makes `form` a dialog centred on and kept above its owner form, with a
// skinned frame and a client area of `clientWidth` x `clientHeight`.
corvane::TskSkinFrame* SetUpSkinnedDialog(corvane::TForm& form, corvane::TComponent* owner,
                                          corvane::TskSkinData* skin, int clientWidth, int clientHeight);
