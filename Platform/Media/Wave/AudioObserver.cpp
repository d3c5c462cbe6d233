/*
 * Links an audio output to the component it takes blocks from. component_ and subject_ are set and
 * cleared together.
 */
#include "Platform/Media/Wave/AudioObserver.h"

#include "Platform/Media/Wave/AcmErrors.h"
#include "Platform/Media/Wave/AudioIO.h"

namespace corvane::media {

TdeAudioObserver::~TdeAudioObserver() {
    if (subject_ != nullptr) {
        subject_->Detach(this);
    }
}

void TdeAudioObserver::SetSubject(TdeAudioIO* component) {
    // Both checks come before the detach, so a rejected component leaves the current link in
    // place.
    if (component != nullptr) {
        if (component == &owner_) {
            throw EACMError("Component cannot observe itself.");
        }
        if (component->AudioSubject() == nullptr) {
            throw EACMError("The selected component is not an audio subject.");
        }
    }
    if (subject_ != nullptr) {
        subject_->Detach(this);
    }
    component_ = component;
    subject_ = component != nullptr ? component->AudioSubject() : nullptr;
    if (subject_ != nullptr) {
        subject_->Attach(this);
    }
}

void TdeAudioObserver::DataReady(IdeAudioSubject* subject, const std::uint8_t* data, std::size_t size) {
    if (onData_) {
        onData_(subject, data, size);
    }
}

void TdeAudioObserver::SubjectFreed(IdeAudioSubject* subject) {
    // Forgetting the subject here keeps the destructor from calling Detach on a destroyed object.
    // Word from a subject no longer watched is ignored.
    if (subject == subject_) {
        subject_ = nullptr;
        component_ = nullptr;
    }
}

}  // namespace corvane::media
