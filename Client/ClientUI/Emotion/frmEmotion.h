#pragma once
// The emotion picker: a borderless pop-up with one tab per emotion group,
// shared by every window that inserts emotions. Its opener sets OnSelect and
// calls PopupAt; a click on an emotion hands the emotion's record (its File
// relative to the emotion folder and its group Type) to OnSelect and closes
// the picker, as does losing the activation.
//
// The pictures load a few at a time from the event loop, so creating the
// picker never holds the program up; until all are in, the picker shows
// its loading text. The hall's picker, made at start-up and often never
// opened, loads them when it is first shown, so that a program whose user
// sends no emotion does not keep their thumbnails.

#include <functional>
#include <string>
#include <vector>

#include "Client/ClientUI/Shell/EmotionManager.h"
#include "Platform/Gui/Form.h"

namespace corvane {
class TskSkinData;
class TskSkinFrame;
class TskSkinPageControl;
class TskSkinStdLabel;
class TskSkinTabSheet;
}  // namespace corvane
class TframeEmotion;

class TfrmEmotion : public corvane::TForm {
public:
    using TSelectEvent = std::function<void(const TFaceInfo& face)>;

    static constexpr int PickerWidth = 460;
    static constexpr int PickerHeight = 244;
    // Pictures loaded per turn of the event loop.
    static constexpr int LoadBatch = 3;

    // When the pictures start loading: at once, or when the picker is first shown.
    enum class TLoadPictures { Now, WhenFirstShown };

    // `folder` is the emotion folder (ends with a separator); a manager not
    // loaded yet is loaded from it (the catalogue and the tabs are made at
    // once whatever `load` says). The controls take `skin`, by default the
    // data module's first skin.
    TfrmEmotion(corvane::TComponent* owner, TEmotionManager& manager, const std::string& folder,
                corvane::TskSkinData* skin = nullptr, TLoadPictures load = TLoadPictures::Now);
    ~TfrmEmotion() override;

    // Shows the picker with its top-left corner at `at` (screen), or with
    // its right or bottom edge there when it would leave the screen.
    void PopupAt(corvane::TPoint at);
    // The top-left corner for a picker of `size` opened at `at`.
    static corvane::TPoint PopupOrigin(corvane::TPoint at, corvane::TSize size, corvane::TSize screen);

    bool Loaded() const { return loaded_; }
    // The tab the picker opens on: the first whose emotions every user may
    // send (it holds some, none of them the members'); the first tab when no
    // tab is so. An emotion's type is both its tab's place and the members'
    // flag, so the members' emotions always fill the first tab.
    int DefaultTab() const;
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    TframeEmotion* Frame(int index) const { return frames_.at(static_cast<std::size_t>(index)); }

    corvane::TskSkinFrame* SkinFrame;
    corvane::TskSkinPageControl* pgTab;
    corvane::TskSkinStdLabel* lblLoading;

    TSelectEvent OnSelect;

protected:
    void WndProc(corvane::TMessage& message) override;

private:
    void CreateTabs(corvane::TskSkinData* skin);
    void StartLoading();
    void LoadNextBatch();
    void FinishLoading();
    void LayOutFrames();
    void Choose(const TFaceInfo& face);
    void HidePreviews();

    TEmotionManager& manager_;
    std::string folder_;
    std::vector<corvane::TskSkinTabSheet*> sheets_;
    std::vector<TframeEmotion*> frames_;
    int nextFace_ = 0;
    bool loadStarted_ = false;
    bool loaded_ = false;
};

// The program's one picker (null until the hall or the first opener makes it).
extern TfrmEmotion* frmEmotion;
