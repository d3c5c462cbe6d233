#include "Platform/Web/PageParse.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace corvane {

TPageParse::TPageParse(std::string bytes, std::string charset, TDone done)
    : receiver_(std::make_shared<TReceiver>(TReceiver{std::move(done)})) {
    worker_ = std::thread([receiver = receiver_, bytes = std::move(bytes), charset = std::move(charset)] {
        auto page = std::make_shared<THtmlDocument::TParsedPage>(THtmlDocument::ParsePage(bytes, charset));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, page] {
                if (!receiver->Done)
                    return;
                // The callback may destroy this reading: nothing of it is
                // used afterwards.
                TDone done = std::move(receiver->Done);
                receiver->Done = nullptr;
                done(std::move(*page));
            },
            Qt::QueuedConnection);
    });
}

TPageParse::~TPageParse() {
    receiver_->Done = nullptr;
    worker_.join();
}

}  // namespace corvane
