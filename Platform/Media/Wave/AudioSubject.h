#pragma once
// The subject an audio component publishes its blocks through. Observers are
// called in the order they attached; one that detaches itself during the call
// does not make the next one miss the block. An observer's exception goes to
// the error handler, which decides whether it is raised again (stopping the
// notification) or passed over.

#include <exception>
#include <functional>
#include <vector>

#include "Platform/Media/Wave/AudioInterfaces.h"

namespace corvane::media {

class TdeAudioSubject final : public IdeAudioSubject {
public:
    // (subject, observer, the exception, raise again)
    using ErrorHandler = std::function<void(TdeAudioSubject& subject, IdeAudioObserver* observer,
                                            std::exception_ptr error, bool& raise)>;

    explicit TdeAudioSubject(const TdeWaveFormat& format) : format_(format) {}
    ~TdeAudioSubject() override;
    TdeAudioSubject(const TdeAudioSubject&) = delete;
    TdeAudioSubject& operator=(const TdeAudioSubject&) = delete;

    void Attach(IdeAudioObserver* observer) override;
    void Detach(IdeAudioObserver* observer) override;
    const TdeWaveFormat& GetFormat() const override { return format_; }

    void Notify(const std::uint8_t* data, std::size_t size);

    bool RaiseOnError() const { return raiseOnError_; }
    void SetRaiseOnError(bool raise) { raiseOnError_ = raise; }
    void SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }
    std::size_t ObserverCount() const { return observers_.size(); }

private:
    const TdeWaveFormat& format_;
    std::vector<IdeAudioObserver*> observers_;
    bool raiseOnError_ = true;
    ErrorHandler onError_;
};

}  // namespace corvane::media
