#pragma once
// The observer an audio output watches its source through: each block the
// source publishes goes to the owner's data handler. It detaches when the
// source goes away and before it goes itself.

#include <functional>

#include "Platform/Media/Wave/AudioInterfaces.h"

namespace corvane::media {

class TdeAudioIO;

class TdeAudioObserver final : public IdeAudioObserver {
public:
    using DataHandler =
        std::function<void(IdeAudioSubject* subject, const std::uint8_t* data, std::size_t size)>;

    explicit TdeAudioObserver(TdeAudioIO& owner) : owner_(owner) {}
    ~TdeAudioObserver() override;
    TdeAudioObserver(const TdeAudioObserver&) = delete;
    TdeAudioObserver& operator=(const TdeAudioObserver&) = delete;

    // Null detaches. Observing the owner throws EACMError "Component cannot
    // observe itself."; a component without a subject "The selected component
    // is not an audio subject.".
    void SetSubject(TdeAudioIO* component);
    TdeAudioIO* Subject() const { return component_; }
    void SetDataHandler(DataHandler handler) { onData_ = std::move(handler); }

    void DataReady(IdeAudioSubject* subject, const std::uint8_t* data, std::size_t size) override;
    void SubjectFreed(IdeAudioSubject* subject) override;

private:
    TdeAudioIO& owner_;
    TdeAudioIO* component_ = nullptr;
    IdeAudioSubject* subject_ = nullptr;
    DataHandler onData_;
};

}  // namespace corvane::media
