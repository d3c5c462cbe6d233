/*
 * Performs one blocking GET through the loaded libcurl and sorts the outcome into done, stopped or
 * failed. Run puts a TTransfer on its stack and passes its address to libcurl, which hands it back
 * to OnWrite and OnTransferInfo during EasyPerform. Those two forward to the caller's callbacks
 * and record in TTransfer why they ended the transfer, since libcurl's own code does not tell a
 * stop from an overlong body.
 */
#include "Corvane/Download/HttpDownload.h"

#include <memory>
#include <string>

#include "Platform/Base/CurlLibrary.h"

namespace corvane {
namespace {

struct TTransfer {
    const THttpDownload::TCallbacks* Callbacks = nullptr;
    const TCurlLibrary* Library = nullptr;
    CURL* Handle = nullptr;
    std::int64_t MaxBytes = 0;
    std::int64_t Received = 0;
    bool Stopped = false;  // a callback asked to stop
    bool TooLong = false;  // the body went beyond the limit or its announced length
};

// Gives -1 both when the query fails and when the length is unknown.
std::int64_t AnnouncedLength(const TTransfer& transfer) {
    curl_off_t length = -1;
    if (transfer.Library->EasyGetinfo(transfer.Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) !=
        CURLE_OK)
        return -1;
    return length;
}

// Returning anything but `size * count` makes curl end the transfer.
std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<TTransfer*>(user);
    const std::size_t bytes = size * count;
    const std::int64_t announced = AnnouncedLength(*transfer);
    transfer->Received += static_cast<std::int64_t>(bytes);
    // With 1000 bytes announced and 600 received, a block of 500 makes 1100 and ends the transfer
    // before the caller sees that block. Without an announced length only MaxBytes counts.
    if (transfer->Received > transfer->MaxBytes || (announced >= 0 && transfer->Received > announced)) {
        transfer->TooLong = true;
        // The result must differ from the block's size to stop curl, so an empty block needs 1
        // instead of 0.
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
    // KeepGoing may be left empty; OnData may not, as OnWrite calls it untested.
    if (transfer->Callbacks->KeepGoing && !transfer->Callbacks->KeepGoing()) {
        transfer->Stopped = true;
        return 1;
    }
    return 0;
}

}  // namespace

THttpDownload::TResult THttpDownload::Run(const TCallbacks& callbacks) {
    error_.clear();
    // The library is loaded by the first download, on its worker thread.
    const TCurlLibrary* library = TCurlLibrary::Get();
    std::unique_ptr<CURL, TCurlEasyCleanup> handle(library ? library->EasyInit() : nullptr);
    // Empty when the library is unavailable or gives no handle.
    if (!handle) {
        error_ = "cannot create an HTTP client";
        return TResult::Failed;
    }
    TTransfer transfer{&callbacks, library, handle.get(), limits_.MaxBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    const auto set = library->EasySetopt;
    set(h, CURLOPT_ERRORBUFFER, errorBuffer);
    set(h, CURLOPT_URL, url_.c_str());
    set(h, CURLOPT_PROTOCOLS_STR, "http,https");
    set(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(h, CURLOPT_FOLLOWLOCATION, 1L);
    set(h, CURLOPT_MAXREDIRS, 10L);
    set(h, CURLOPT_FAILONERROR, 1L);
    // An empty proxy switches off proxies, also those of the environment.
    set(h, CURLOPT_PROXY, "");
    set(h, CURLOPT_NOSIGNAL, 1L);
    set(h, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    set(h, CURLOPT_LOW_SPEED_LIMIT, limits_.LowSpeedBytesPerSecond);
    set(h, CURLOPT_LOW_SPEED_TIME, limits_.LowSpeedSeconds);
    set(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.MaxBytes));
    // The option call is variadic and checks no types; the typed variable makes the compiler check
    // the callback's signature.
    curl_write_callback onWrite = OnWrite;
    set(h, CURLOPT_WRITEFUNCTION, onWrite);
    set(h, CURLOPT_WRITEDATA, &transfer);
    curl_xferinfo_callback onTransferInfo = OnTransferInfo;
    set(h, CURLOPT_XFERINFOFUNCTION, onTransferInfo);
    set(h, CURLOPT_XFERINFODATA, &transfer);
    set(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = library->EasyPerform(h);
    if (code == CURLE_OK)
        return TResult::Done;
    // Tested before the error texts, because a stop the caller asked for is no failure and leaves
    // the error empty.
    if (transfer.Stopped)
        return TResult::Stopped;
    if (transfer.TooLong) {
        error_ =
            "the body is longer than " + std::to_string(limits_.MaxBytes) + " bytes or than it announced";
        return TResult::Failed;
    }
    // The buffer holds the more detailed text but may stay empty; then the general text for the
    // code is used.
    error_ = errorBuffer[0] != '\0' ? errorBuffer : library->EasyStrerror(code);
    return TResult::Failed;
}

}  // namespace corvane
