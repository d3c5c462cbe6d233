#include "Platform/Media/Devices/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace corvane::media {

TQtSoundPlayer::TQtSoundPlayer() : context_(std::make_unique<QObject>()) {}

TQtSoundPlayer::~TQtSoundPlayer() = default;

void TQtSoundPlayer::Play(const std::string& path) {
    // Without an output device Qt's sound effect neither plays nor reliably
    // ends, and may hang when destroyed: such a machine plays nothing.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    // Loading and playing run on the loop; the effect removes itself when it
    // has played or the file cannot be decoded.
    auto* effect = new QSoundEffect(context_.get());
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    effect->play();
}

std::size_t TQtSoundPlayer::Playing() const {
    return static_cast<std::size_t>(context_->findChildren<QSoundEffect*>().size());
}

}  // namespace corvane::media
