#include "Client/ClientUI/HallGui/ThrdHTTP.h"

#include <memory>
#include <utility>

#include "Platform/Base/CurlLibrary.h"

namespace {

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
    // The library is loaded by the first fetch, on this worker thread.
    const corvane::TCurlLibrary* library = corvane::TCurlLibrary::Get();
    if (!library)
        return false;
    const std::unique_ptr<CURL, corvane::TCurlEasyCleanup> curl(library->EasyInit());
    if (!curl)
        return false;
    CURL* c = curl.get();
    const auto set = library->EasySetopt;
    set(c, CURLOPT_URL, address.c_str());
    set(c, CURLOPT_NOSIGNAL, 1L);
    set(c, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    set(c, CURLOPT_TIMEOUT_MS, transferTimeoutMs_);
    set(c, CURLOPT_FAILONERROR, 1L);
    curl_write_callback append = Append;
    set(c, CURLOPT_WRITEFUNCTION, append);
    set(c, CURLOPT_WRITEDATA, &reply);
    // Shut-down aborts a fetch in progress.
    set(c, CURLOPT_NOPROGRESS, 0L);
    set(c, CURLOPT_XFERINFODATA, this);
    curl_xferinfo_callback stopping = [](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<TThrdHTTP*>(self)->Stopping() ? 1 : 0;
    };
    set(c, CURLOPT_XFERINFOFUNCTION, stopping);
    return library->EasyPerform(c) == CURLE_OK;
}
