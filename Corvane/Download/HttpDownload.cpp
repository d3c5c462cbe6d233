#include "Corvane/Download/HttpDownload.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace corvane {
namespace {

struct TTransfer {
    const THttpDownload::TCallbacks* Callbacks = nullptr;
    CURL* Handle = nullptr;
    std::int64_t MaxBytes = 0;
    std::int64_t Received = 0;
    bool Stopped = false;  // a callback asked to stop
    bool TooLong = false;  // the body went beyond the limit or its announced length
};

std::int64_t AnnouncedLength(CURL* handle) {
    curl_off_t length = -1;
    if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
        return -1;
    return length;
}

// Returning anything but `size * count` makes curl end the transfer.
std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<TTransfer*>(user);
    const std::size_t bytes = size * count;
    const std::int64_t announced = AnnouncedLength(transfer->Handle);
    transfer->Received += static_cast<std::int64_t>(bytes);
    if (transfer->Received > transfer->MaxBytes || (announced >= 0 && transfer->Received > announced)) {
        transfer->TooLong = true;
        return bytes == 0 ? 1 : 0;
    }
    if (!transfer->Callbacks->OnData(std::string_view(data, bytes), announced)) {
        transfer->Stopped = true;
        return bytes == 0 ? 1 : 0;
    }
    return bytes;
}

int OnTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<TTransfer*>(user);
    if (transfer->Callbacks->KeepGoing && !transfer->Callbacks->KeepGoing()) {
        transfer->Stopped = true;
        return 1;
    }
    return 0;
}

struct TEasyCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

THttpDownload::TResult THttpDownload::Run(const TCallbacks& callbacks) {
    error_.clear();
    std::unique_ptr<CURL, TEasyCleanup> handle(curl_easy_init());
    if (!handle) {
        error_ = "cannot create an HTTP client";
        return TResult::Failed;
    }
    TTransfer transfer{&callbacks, handle.get(), limits_.MaxBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // An empty proxy switches off proxies, also those of the environment.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, limits_.LowSpeedBytesPerSecond);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits_.LowSpeedSeconds);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.MaxBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK)
        return TResult::Done;
    if (transfer.Stopped)
        return TResult::Stopped;
    if (transfer.TooLong) {
        error_ =
            "the body is longer than " + std::to_string(limits_.MaxBytes) + " bytes or than it announced";
        return TResult::Failed;
    }
    error_ = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    return TResult::Failed;
}

}  // namespace corvane
