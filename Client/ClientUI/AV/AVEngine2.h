#pragma once
// The window side of the audio/video control: it hosts one media engine,
// passes the video window's calls on to it, raises the engine's events, and
// shows the newest picture the engine announces. Its own mouse input gives
// OnClick and OnMouseDown; Zoom also opens a larger view of the pictures.
//
// The engine is made by the factory the room window gives, when the first
// stream opens. Without a factory (or when it makes none) every call does
// nothing: the window keeps its pictures, and the missing engine is logged.
// A failed engine call throws EAVEngineError to the caller.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/CustomControl.h"
#include "Platform/Media/Engine/IAVEngine.h"

class TAVZoomView;

class TAVEngine2 : public corvane::TCustomControl {
public:
    using TFFTOutEvent = std::function<void(const std::int16_t* data, std::uint32_t length)>;
    using TVolumeOutEvent = std::function<void(std::uint32_t volume)>;

    explicit TAVEngine2(corvane::TComponent* owner);
    ~TAVEngine2() override;

    // Where engines come from, and who opens streams; a new engine is made
    // at the next Open when the identity changed (a new room session).
    void SetEngineFactory(corvane::media::AVEngineFactory factory, corvane::media::TAVIdentity identity);
    bool HasEngine() const { return engine_ != nullptr; }

    // The control's methods, in its order.
    void Open(const std::string& address, std::uint16_t port, std::int32_t value, std::uint8_t ownMic);
    void Close();
    void PresetA(std::int32_t value);
    void PresetB(std::int32_t value);
    void EnableVideo(std::int32_t flag);
    void EnableAudio(std::int32_t flag);
    void Zoom();
    // 1 when the picture was saved.
    std::uint8_t Snapshot(const std::string& path);

    // The picture shown now (null before the first one of a stream).
    std::shared_ptr<const corvane::media::TAVPicture> Picture() const { return picture_; }
    // The larger view Zoom opened, or null.
    TAVZoomView* ZoomView() const { return zoomView_; }

    // 201 to 203 of the control.
    std::function<void()> OnVideoOut;
    TVolumeOutEvent OnVolumeOut;
    TFFTOutEvent OnFFTOut;
    // The stream was refused (the engine keeps asking for it).
    std::function<void()> OnRefused;

    // Draws `picture` scaled into `r`; black where there is none.
    static void PaintPicture(corvane::TCanvas& canvas, const corvane::TRect& r,
                             const corvane::media::TAVPicture* picture);

protected:
    void Paint() override;
    void Notification(corvane::TComponent* component, corvane::TOperation operation) override;

private:
    // The engine's events, raised on the main thread.
    class TEngineEvents final : public corvane::media::IAVEngineEvents {
    public:
        explicit TEngineEvents(TAVEngine2& control) : control_(control) {}
        void OnVideoOut() override;
        void OnVolumeOut(std::uint32_t volume) override;
        void OnFFTOut(const std::int16_t* fftData, std::uint32_t fftLength) override;
        void OnPicture() override;
        void OnRefused() override;

    private:
        TAVEngine2& control_;
    };
    void PictureArrived();

    // The engine for the next stream; null (logged) without one.
    corvane::media::IAVEngine* EngineForOpen();
    void ReleaseEngine();
    void LogMissing();

    TEngineEvents events_{*this};
    corvane::media::AVEngineFactory factory_;
    corvane::media::TAVIdentity identity_;
    corvane::media::TAVIdentity engineIdentity_;
    std::unique_ptr<corvane::media::IAVEngine> engine_;
    std::shared_ptr<const corvane::media::TAVPicture> picture_;
    TAVZoomView* zoomView_ = nullptr;
    bool missingLogged_ = false;
};
