#include "Platform/Web/Fetch/NetworkPageRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>

namespace corvane {
namespace {

std::string CharsetOf(const QString& contentType) {
    qsizetype at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    QString charset = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
    charset.remove(QLatin1Char('"'));
    return charset.toStdString();
}

}  // namespace

TNetworkPageRequest::TNetworkPageRequest(const std::string& url, TDone done,
                                         const std::optional<std::string>& postBody,
                                         const TPageRequestLimits& limits)
    : network_(std::make_unique<QNetworkAccessManager>()),
      deadline_(std::make_unique<QTimer>()),
      maxBytes_(static_cast<long long>(limits.MaxBytes)),
      done_(std::move(done)) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         limits.FollowRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                : QNetworkRequest::ManualRedirectPolicy);
    if (postBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        reply_ = network_->post(request, QByteArray::fromStdString(*postBody));
    } else {
        reply_ = network_->get(request);
    }
    // Qt's network thread reads ahead without bound, and while the loop is
    // busy it hands on nothing (readyRead waits for it to catch up): an
    // endless page would be taken whole into memory. Its buffer is held to
    // one byte past the cap, and what it hands on is taken out at once: it
    // pauses short of a full buffer, so the cap is told by what was taken.
    reply_->setReadBufferSize(maxBytes_ + 1);
    QObject::connect(reply_, &QNetworkReply::finished, [this] { Finished(); });
    QObject::connect(reply_, &QNetworkReply::readyRead, [this] {
        Take();
        if (body_.size() > maxBytes_)
            Finished();
    });
    deadline_->setSingleShot(true);
    QObject::connect(deadline_.get(), &QTimer::timeout, [this] { Finished(true); });
    deadline_->start(limits.Time);
    if (limits.ConnectTime < limits.Time) {
        connectDeadline_ = std::make_unique<QTimer>();
        connectDeadline_->setSingleShot(true);
        QObject::connect(connectDeadline_.get(), &QTimer::timeout, [this] { Finished(true); });
        QObject::connect(reply_, &QNetworkReply::requestSent, connectDeadline_.get(), &QTimer::stop);
        connectDeadline_->start(limits.ConnectTime);
    }
}

TNetworkPageRequest::~TNetworkPageRequest() {
    if (reply_) {
        QObject::disconnect(reply_, nullptr, nullptr, nullptr);
        reply_->abort();
        delete reply_;
    }
}

void TNetworkPageRequest::Take() {
    // What is there, not the cap's worth: a read of n bytes allocates n first.
    const qint64 wanted = std::min<qint64>(reply_->bytesAvailable(), maxBytes_ + 1 - body_.size());
    if (wanted > 0)
        body_ += reply_->read(wanted);
}

void TNetworkPageRequest::Finished(bool timedOut) {
    deadline_->stop();
    if (connectDeadline_)
        connectDeadline_->stop();
    if (!timedOut)
        Take();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    // A page past the cap (an endless one included) ends there: what is read
    // of it is shown, the rest is never taken from the network. A page not
    // done in time failed, however much of it came.
    const bool full = body_.size() > maxBytes_;
    bool ok = !timedOut && (full || reply->error() == QNetworkReply::NoError);
    QByteArray body = ok ? body_.left(maxBytes_) : QByteArray();
    body_.clear();
    if (full || timedOut)
        reply->abort();
    std::string charset = CharsetOf(reply->header(QNetworkRequest::ContentTypeHeader).toString());
    reply->deleteLater();
    // The callback may destroy this request: nothing of it is used afterwards.
    TDone done = std::move(done_);
    done(ok, body.toStdString(), charset);
}

}  // namespace corvane
