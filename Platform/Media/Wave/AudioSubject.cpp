/*
 * Passes each block to a list of observers it does not own, while letting them detach during the
 * call.
 */
#include "Platform/Media/Wave/AudioSubject.h"

#include <algorithm>

namespace corvane::media {

TdeAudioSubject::~TdeAudioSubject() {
    // Observers forget us; each may detach itself while being told.
    while (!observers_.empty()) {
        // Removing the observer before telling it makes its own Detach harmless and ensures the
        // loop ends.
        IdeAudioObserver* observer = observers_.back();
        observers_.pop_back();
        observer->SubjectFreed(this);
    }
}

void TdeAudioSubject::Attach(IdeAudioObserver* observer) {
    if (observer != nullptr && std::ranges::find(observers_, observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void TdeAudioSubject::Detach(IdeAudioObserver* observer) {
    std::erase(observers_, observer);
}

void TdeAudioSubject::Notify(const std::uint8_t* data, std::size_t size) {
    std::size_t i = 0;
    while (i < observers_.size()) {
        IdeAudioObserver* observer = observers_[i];
        try {
            observer->DataReady(this, data, size);
        } catch (const std::exception&) {
            bool raise = raiseOnError_;
            if (onError_) {
                onError_(*this, observer, std::current_exception(), raise);
            }
            if (raise) {
                throw;
            }
        }
        // If A detaches itself from [A, B], B moves to index 0, so i must stay.
        if (i < observers_.size() && observers_[i] == observer) {
            ++i;
        }
    }
}

}  // namespace corvane::media
