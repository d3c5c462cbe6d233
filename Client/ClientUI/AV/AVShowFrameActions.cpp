/*
 * Runs the video window once it is built: it opens and closes the stream, reacts to the engine's
 * events and turns clicks into events for the room. FUserID is the central state: 0 means nobody
 * is shown, and then the audio and video switches, the menu and refusals are ignored and the tool
 * strip stays hidden. Opening and closing go through EngineStep, so an engine failure ends in
 * ShowEmpty. The picture event and the freeing of the window travel as posted messages to
 * Dispatch, so their work runs after the event that caused them has returned.
 */
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Client/ClientUI/AV/AVEngine2.h"
#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/FrequencyBarsPanel.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Common/Utility/LogWriter.h"
#include "Platform/Gui/GifImage.h"
#include "Platform/Gui/Image.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/SkinPopupMenu.h"

using namespace corvane;

namespace {

constexpr std::int32_t kPresetValue = 2500;
constexpr int kDragBandHeight = 20;
constexpr int kSpectrumMargin = 2;
// Frees a window whose close was asked for inside one of its own events.
constexpr unsigned kFreeMessage = WM_USER + 124;

// The comparison is exact: a press with Ctrl, Shift or any other state beside the left button is
// not a plain one.
bool PlainLeftPress(TMouseButton button, TShiftState shift) {
    return button == mbLeft && shift == ssLeft;
}

}  // namespace

std::string TframeAVShow::RankPictureFile(const std::string& programFolder, std::uint16_t role,
                                          std::uint16_t level) {
    int picture = role;
    // A role picture wins over any level. Otherwise levels 1000 to 1099 and 2000 to 2099 have
    // their own files: level 1005 gives 1005 / 100 = 10 and "Dat/1005.gif", while level 900 falls
    // back to the role's number. The folder must end in a separator, as none is added.
    const bool rolePicture = role == 49 || role == 50 || role == 100 || role == 200;
    if (!rolePicture && (level / 100 == 10 || level / 100 == 20))
        picture = level;
    return programFolder + "Dat/" + std::to_string(picture) + ".gif";
}

// Handles only EAVEngineError; any other exception passes through to the caller. False means the
// window has already been emptied, so callers just return.
bool TframeAVShow::EngineStep(const char* what, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const media::EAVEngineError& e) {
        WriteLog(std::string("TframeAVShow.") + what + ": " + e.what());
    }
    ShowEmpty();
    try {
        // A step can fail halfway, for example after the stream was opened, so the control is
        // closed as well. The window is emptied first and does not depend on this close
        // succeeding.
        avngn->Close();
    } catch (const media::EAVEngineError&) {
        // Already logged the first failure; the window is empty either way.
    }
    return false;
}

void TframeAVShow::OpenAV(bool isMine, int userId, const std::string& nickName, std::uint16_t role,
                          std::uint16_t level, std::uint16_t micKind, const std::string& address,
                          std::uint16_t port, std::int32_t value, std::uint8_t ownFlag) {
    ShowTools(true);
    // The user is set before the engine is called, because UpdateToolStrip and AVRefused both take
    // 0 for an empty window.
    FUserID = userId;
    FNickName = nickName;
    FMicKind = micKind;
    ownStream_ = ownFlag != 0;
    lblName->SetCaption(nickName);
    UpdateToolStrip();
    ShowWaiting();
    imgVideoBack->SetVisible(false);
    const bool opened = EngineStep("OpenAV", [&] {
        // The presets already fetch the engine, so for a new room session the old one is replaced
        // here, before Open. Without an engine these calls do nothing and the step still counts as
        // a success.
        avngn->PresetA(kPresetValue);
        avngn->PresetB(kPresetValue);
        avngn->Open(address, port, value, ownFlag);
        FAudioOn = !isMine;
        FVideoOn = true;
        avngn->EnableAudio(isMine ? 0 : 1);
    });
    if (!opened)
        return;
    btnAudioSwitch->SetDown(isMine);
    EnableGifts(true);
    LoadRankPicture(role, level);
}

void TframeAVShow::CloseAV() {
    ShowTools(false);
    // Cleared before the engine closes, so a refusal raised during the close is ignored and the
    // strip goes at once.
    FUserID = 0;
    FMicKind = -1;
    UpdateToolStrip();
    if (!EngineStep("CloseAV", [this] { avngn->Close(); }))
        return;
    ShowEmpty();
}

// The empty window: background picture, no tools, gifts off, nobody shown.
void TframeAVShow::ShowEmpty() {
    ShowTools(false);
    pnlVideoTop->SetVisible(false);
    FUserID = 0;
    FMicKind = -1;
    lblName->SetCaption("");
    imgVideoBack->SetVisible(true);
    imgFlash->SetVisible(false);
    pnlSpectrum->SetVisible(false);
    EnableGifts(false);
    imgGif->Picture().SetGraphic(nullptr);
}

void TframeAVShow::ShowTools(bool visible) {
    for (TControl* button : {static_cast<TControl*>(btnZoomIn), static_cast<TControl*>(btnVideoSwitch),
                             static_cast<TControl*>(btnAudioSwitch), static_cast<TControl*>(btnCaptureVideo)})
        button->SetVisible(visible);
}

void TframeAVShow::EnableGifts(bool enabled) {
    btnGift1->SetEnabled(enabled);
    btnGift2->SetEnabled(enabled);
}

void TframeAVShow::LoadRankPicture(std::uint16_t role, std::uint16_t level) {
    const std::string file = RankPictureFile(AppPath, role, level);
    if (!std::filesystem::exists(file))
        return;
    auto gif = std::make_unique<TGifImage>();
    if (gif->LoadFromFile(file))
        imgGif->Picture().SetGraphic(std::move(gif));
}

void TframeAVShow::SetUserName(const std::string& nickName) {
    FNickName = nickName;
    lblName->SetCaption(nickName);
}

void TframeAVShow::FreeDeferred() {
    if (freePending_)
        return;
    // The flag makes repeated requests post a single message. It is taken back if posting fails,
    // so that a later call can try again.
    freePending_ = true;
    SetVisible(false);
    if (!PostMessage(Handle(), kFreeMessage, 0, 0))
        freePending_ = false;
}

void TframeAVShow::Dispatch(TMessage& message) {
    if (message.Msg == WM_AVSHOW_VIDEOOUT) {
        OnVideoOutMessage();
        return;
    }
    if (message.Msg == kFreeMessage) {
        // The object is gone after this call, so the method must return without touching a member
        // or the base class.
        Free();
        return;
    }
    if (message.Msg == CM_MOUSEENTER || message.Msg == CM_MOUSELEAVE) {
        // Enter and leave are only noted here and still go on to the base class, unlike the two
        // messages above, which end in this method.
        pointerInside_ = message.Msg == CM_MOUSEENTER;
        UpdateToolStrip();
    }
    TFrame::Dispatch(message);
}

void TframeAVShow::AVVideoOut() {
    // Posted instead of handled directly, so the parts are rearranged after the engine's callback
    // has returned.
    PostMessage(Handle(), WM_AVSHOW_VIDEOOUT, 0, 0);
}

void TframeAVShow::OnVideoOutMessage() {
    imgVideoBack->SetVisible(false);
    imgFlash->SetVisible(false);
    pnlSpectrum->SetParent(avngn);
    // Puts the spectrum in the lower left corner: on a video 186 high, a spectrum 20 high gets its
    // top at 186 - 20 - 2 = 164.
    pnlSpectrum->SetBounds(kSpectrumMargin, avngn->Height() - pnlSpectrum->Height() - kSpectrumMargin,
                           pnlSpectrum->Width(), pnlSpectrum->Height());
}

void TframeAVShow::AVRefused() {
    if (FUserID == 0)
        return;
    imgFlash->SetVisible(false);
    imgVideoBack->SetVisible(true);
    pnlSpectrum->SetVisible(false);
    // A refusal of the own stream changes only the pictures; the room hears just about those of
    // other users.
    if (!ownStream_ && OnVideoRefused)
        OnVideoRefused(FUserID, FNickName);
}

void TframeAVShow::AVFFTOut(const std::int16_t* data, std::uint32_t length) {
    if (data == nullptr)
        return;
    // A block of zeros, or an empty one, counts as silence and leaves the spectrum as it is:
    // hidden if no sound has come yet, otherwise with its last bars.
    bool sound = false;
    for (std::uint32_t i = 0; i < length && !sound; ++i)
        sound = data[i] != 0;
    if (!sound)
        return;
    pnlSpectrum->SetVisible(true);
    pnlSpectrum->SetFFTData(data, static_cast<std::uint16_t>(length));
}

void TframeAVShow::UpdateToolStrip() {
    const bool shown = FUserID != 0 && pointerInside_;
    if (shown) {
        // The strip and the video control share a parent, so the control's position can be used
        // unchanged.
        pnlVideoTop->SetBounds(avngn->Left(), avngn->Top(), avngn->Width(), pnlVideoTop->Height());
        pnlVideoTop->BringToFront();
    }
    pnlVideoTop->SetVisible(shown);
}

void TframeAVShow::btnAudioSwitchClick() {
    if (FUserID == 0)
        return;
    FAudioOn = !FAudioOn;
    avngn->EnableAudio(FAudioOn ? 1 : 0);
    // Hidden after either switch; the next block with sound in it shows the spectrum again.
    pnlSpectrum->SetVisible(false);
}

void TframeAVShow::btnVideoSwitchClick() {
    if (FUserID == 0)
        return;
    FVideoOn = !FVideoOn;
    avngn->EnableVideo(FVideoOn ? 1 : 0);
    imgVideoBack->SetVisible(!FVideoOn);
    pnlSpectrum->Repaint();
}

void TframeAVShow::btnZoomInClick() {
    avngn->Zoom();
}

void TframeAVShow::btnCaptureVideoClick() {
    const std::string folder = AppPath + "Users/" + ::UserId + "/capture";
    std::error_code ignored;
    std::filesystem::create_directory(folder, ignored);
    // User 57 and count 1 give "57001.bmp"; counts above 999 simply take more digits. The count
    // goes on from the last snapshot and skips names already on disk, so no earlier picture is
    // overwritten.
    std::string path;
    do {
        ++FSnapshotCount;
        char counter[16];
        std::snprintf(counter, sizeof counter, "%.3d", FSnapshotCount);
        path = folder + "/" + std::to_string(FUserID) + counter + ".bmp";
    } while (std::filesystem::exists(path, ignored));
    if (avngn->Snapshot(path) == 1 && OnCaptureVideo)
        OnCaptureVideo(path);
}

void TframeAVShow::btnGift1Click() {
    if (OnGiveGift)
        OnGiveGift(FUserID);
}

void TframeAVShow::btnGift2Click() {
    // The button's lower right corner in screen coordinates, so the room can place its gift
    // selection beside it.
    TPoint point = btnGift2->ClientToScreen(TPoint{btnGift2->Width(), btnGift2->Height()});
    if (OnSelectGift)
        OnSelectGift(point);
}

void TframeAVShow::btnVideoRecvMenuClick() {
    if (FUserID == 0)
        return;
    // A window never changes between public and private use: once hidden,
    // the cancel item stays hidden.
    if (FMicKind != 1 && !cancelItemHidden_) {
        cancelItemHidden_ = true;
        N4->SetVisible(false);
    }
    const TPoint cursor = GetCursorPos();
    popMenu->Popup(cursor.X, cursor.Y);
}

void TframeAVShow::RaiseSelectUser(const TSelectUser& event) const {
    if (event)
        event(FUserID, FNickName);
}

void TframeAVShow::NameClick() {
    RaiseSelectUser(OnSelectUserToChat);
    RaiseSelectUser(OnSelectUserToGift);
    RaiseSelectUser(OnFindUserInUserList);
}

// The room's handler may take the window out of its table, which frees it
// only after this event; a window left showing a user closes and frees
// itself the same way.
void TframeAVShow::btnCloseVideoClick() {
    if (OnCloseVideo)
        OnCloseVideo(FUserID);
    // The handler may already have asked for the window to be freed, or closed its stream, which
    // sets FUserID to 0; in both cases nothing is left to do. The members can still be read
    // because freeing waits for a posted message.
    if (!freePending_ && FUserID != 0) {
        CloseAV();
        FreeDeferred();
    }
}

void TframeAVShow::DragMouseDown(TMouseButton button, TShiftState shift, int x, int y, bool fromVideo) {
    if (button != mbLeft)
        return;
    // On the video, only kinds above 1 can start a drag; this also rules out an empty window,
    // whose kind is -1.
    if (fromVideo && FMicKind <= 1)
        return;
    // For other presses the band covers y from 1 to 19. The position is relative to the pressed
    // control, while the width is that of the whole window.
    const bool inBand = fromVideo || (x > 0 && x < Width() && y > 0 && y < kDragBandHeight);
    if (PlainLeftPress(button, shift) && inBand)
        StartDrag();
    else
        ReleaseCapture();
}

// The platform's own caption drag: a caption press that its default
// handling turns into a move of this window.
void TframeAVShow::StartDrag() {
    // The pressed control holds the mouse capture, which must be let go before the system can
    // track the move itself. The message expects the pointer in screen coordinates, as
    // GetCursorPos gives it.
    ReleaseCapture();
    const TPoint cursor = GetCursorPos();
    Perform(WM_NCLBUTTONDOWN, HTCAPTION, MakeLParam(cursor.X, cursor.Y));
}
