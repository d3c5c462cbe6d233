/*
 * Drives one media engine behind a GUI control and paints the newest picture it delivers. Open and
 * the two presets get the engine through EngineForOpen, which makes it on demand and replaces it
 * when the identity differs; the other engine calls use only one that already exists. Events come
 * back through events_, and PictureArrived takes the picture into picture_, repaints and hands the
 * same picture to the zoom view. Paint draws picture_, so clearing it turns the control black.
 */
#include "Client/ClientUI/AV/AVEngine2.h"

#include <utility>

#include "Client/ClientUI/AV/AVZoomView.h"
#include "Common/Utility/LogWriter.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Windows.h"

using namespace corvane;
using corvane::media::TAVPicture;

namespace {

bool SameIdentity(const media::TAVIdentity& a, const media::TAVIdentity& b) {
    return a.UserId == b.UserId && a.Session == b.Session && a.SessionShort == b.SessionShort;
}

}  // namespace

TAVEngine2::TAVEngine2(TComponent* owner) : TCustomControl(owner) {
    // The control fills its whole client area itself, with a picture or with black, so erasing the
    // background first would only add flicker between pictures.
    SetControlStyle(ControlStyle() | csOpaque);
    SetBounds(0, 0, 240, 180);
}

TAVEngine2::~TAVEngine2() {
    ReleaseEngine();
}

// An engine already made stays in use until the next EngineForOpen, and is replaced there only if
// the identity differs; a new factory alone does not replace it.
void TAVEngine2::SetEngineFactory(media::AVEngineFactory factory, media::TAVIdentity identity) {
    factory_ = std::move(factory);
    identity_ = identity;
}

void TAVEngine2::LogMissing() {
    if (missingLogged_)
        return;
    missingLogged_ = true;
    WriteLog("AVEngine2: no media engine, the video window shows its pictures only");
}

media::IAVEngine* TAVEngine2::EngineForOpen() {
    if (engine_ && !SameIdentity(engineIdentity_, identity_))
        ReleaseEngine();
    if (!engine_ && factory_) {
        engine_ = factory_(identity_);
        engineIdentity_ = identity_;
        if (engine_)
            engine_->SetEvents(&events_);
    }
    // Also reached when the factory returned null; the next call then asks the factory again, but
    // the log line is written only once.
    if (!engine_)
        LogMissing();
    return engine_.get();
}

// The engine goes quietly: a failing close of a window being freed is
// only logged.
void TAVEngine2::ReleaseEngine() {
    if (!engine_)
        return;
    try {
        // Events are detached before the close, so nothing raised while closing reaches a control
        // that may already be in its destructor.
        engine_->SetEvents(nullptr);
        engine_->Close();
    } catch (const media::EAVEngineError& e) {
        WriteLog(std::string("AVEngine2: close failed: ") + e.what());
    }
    // Reached after a failed close too, so the engine is dropped either way.
    engine_.reset();
}

void TAVEngine2::Open(const std::string& address, std::uint16_t port, std::int32_t value,
                      std::uint8_t ownMic) {
    picture_.reset();
    Invalidate();
    if (media::IAVEngine* engine = EngineForOpen())
        engine->Open(address, port, value, ownMic);
}

void TAVEngine2::Close() {
    picture_.reset();
    Invalidate();
    if (zoomView_ != nullptr)
        zoomView_->SetPicture(nullptr);
    if (engine_)
        engine_->Close();
}

void TAVEngine2::PresetA(std::int32_t value) {
    if (media::IAVEngine* engine = EngineForOpen())
        engine->PresetA(value);
}

void TAVEngine2::PresetB(std::int32_t value) {
    if (media::IAVEngine* engine = EngineForOpen())
        engine->PresetB(value);
}

void TAVEngine2::EnableVideo(std::int32_t flag) {
    if (engine_)
        engine_->EnableVideo(flag);
}

void TAVEngine2::EnableAudio(std::int32_t flag) {
    if (engine_)
        engine_->EnableAudio(flag);
}

void TAVEngine2::Zoom() {
    if (engine_)
        engine_->Zoom();
    if (zoomView_ == nullptr) {
        zoomView_ = new TAVZoomView(this);
        zoomView_->FreeNotification(this);
    }
    zoomView_->SetPicture(picture_);
    zoomView_->Show();
}

std::uint8_t TAVEngine2::Snapshot(const std::string& path) {
    return engine_ ? engine_->Snapshot(path) : 0;
}

void TAVEngine2::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // The view can be freed on its own. Forgetting it here keeps later SetPicture calls off a dead
    // pointer and lets the next Zoom make a new view.
    if (operation == opRemove && component == zoomView_)
        zoomView_ = nullptr;
}

void TAVEngine2::TEngineEvents::OnVideoOut() {
    if (control_.OnVideoOut)
        control_.OnVideoOut();
}

void TAVEngine2::TEngineEvents::OnVolumeOut(std::uint32_t volume) {
    if (control_.OnVolumeOut)
        control_.OnVolumeOut(volume);
}

void TAVEngine2::TEngineEvents::OnFFTOut(const std::int16_t* fftData, std::uint32_t fftLength) {
    if (control_.OnFFTOut)
        control_.OnFFTOut(fftData, fftLength);
}

void TAVEngine2::TEngineEvents::OnRefused() {
    if (control_.OnRefused)
        control_.OnRefused();
}

void TAVEngine2::TEngineEvents::OnPicture() {
    control_.PictureArrived();
}

void TAVEngine2::PictureArrived() {
    if (!engine_)
        return;
    picture_ = engine_->LatestPicture();
    Invalidate();
    if (zoomView_ != nullptr)
        zoomView_->SetPicture(picture_);
}

void TAVEngine2::PaintPicture(TCanvas& canvas, const TRect& r, const TAVPicture* picture) {
    // The engine's rows are drawn where they are: a picture is never copied
    // to be shown.
    if (picture != nullptr && picture->Width > 0 && picture->Height > 0) {
        const std::size_t rowBytes = static_cast<std::size_t>(picture->Width) * 4;
        // A 320 by 240 picture has rows of 1280 bytes and needs 307200 bytes in all. A shorter
        // buffer is not drawn, since that would read past its end; it falls through to the black
        // fill, as does a failed draw.
        if (picture->Bgra.size() >= rowBytes * static_cast<std::size_t>(picture->Height) &&
            StretchDIBits(canvas.Handle(), r, TRect{0, 0, picture->Width, picture->Height},
                          picture->Bgra.data(), picture->Width, picture->Height, rowBytes))
            return;
    }
    canvas.Brush().SetColor(clBlack);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(r);
}

void TAVEngine2::Paint() {
    PaintPicture(Canvas(), TRect{0, 0, ClientWidth(), ClientHeight()}, picture_.get());
}
