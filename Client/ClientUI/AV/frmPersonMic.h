#pragma once
// "我的私麦": who watches the local user's private microphone, with the
// time each came; ticking rows and pressing "断开" cuts those viewers off
// through the room's handler. The list stays as the engine reports it: a
// cut viewer leaves it when the engine says the viewer is gone.

#include <functional>

#include "Platform/Gui/Form.h"

namespace corvane {
class TLabel;
class TskSkinButton;
class TskSkinData;
class TskSkinFrame;
class TskSkinListView;
}  // namespace corvane

class TPersonMicManage;

class TfrmPersonMic : public corvane::TForm {
public:
    using TDisconnectEvent = std::function<void(int userId)>;

    TfrmPersonMic(corvane::TComponent* owner, corvane::TskSkinData* skin);

    // Keeps the list (not owned) and shows its records, check boxes cleared.
    void SetManage(const TPersonMicManage* manage);
    // The disconnect button: the ticked rows, from the last up.
    void btnCutPersonMicClick();

    TDisconnectEvent OnDisconnect;

    corvane::TskSkinFrame* skinFrame = nullptr;
    corvane::TLabel* Label1 = nullptr;
    corvane::TskSkinListView* lvPersonMic = nullptr;
    corvane::TskSkinButton* btnCutPersonMic = nullptr;

private:
    const TPersonMicManage* manage_ = nullptr;
};
