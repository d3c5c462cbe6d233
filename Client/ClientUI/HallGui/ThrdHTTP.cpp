#include "Client/ClientUI/HallGui/ThrdHTTP.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace {

struct TCurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* reply) {
    auto& text = *static_cast<std::string*>(reply);
    // Taking less than given ends the transfer as failed.
    if (size * count > TThrdHTTP::MaxReplyBytes - text.size())
        return 0;
    text.append(data, size * count);
    return size * count;
}

}  // namespace

TThrdHTTP::TThrdHTTP(TResultHandler onResult, long transferTimeoutMs)
    : onResult_(std::move(onResult)), transferTimeoutMs_(transferTimeoutMs), thread_([this] { Run(); }) {}

TThrdHTTP::~TThrdHTTP() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TThrdHTTP::Fetch(std::string address) {
    {
        std::lock_guard lock(mutex_);
        address_ = std::move(address);
    }
    wake_.notify_all();
}

bool TThrdHTTP::Stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
}

void TThrdHTTP::Run() {
    for (;;) {
        std::string address;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !address_.empty(); });
            if (stop_)
                return;
            address = std::exchange(address_, {});
        }
        std::string reply;
        if (Get(address, reply) && !Stopping() && onResult_)
            onResult_(reply);
    }
}

bool TThrdHTTP::Get(const std::string& address, std::string& reply) {
    const std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
    if (!curl)
        return false;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, transferTimeoutMs_);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    // Shut-down aborts a fetch in progress.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(
        c, CURLOPT_XFERINFOFUNCTION, +[](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
            return static_cast<TThrdHTTP*>(self)->Stopping() ? 1 : 0;
        });
    return curl_easy_perform(c) == CURLE_OK;
}
