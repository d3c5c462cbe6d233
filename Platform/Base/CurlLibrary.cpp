/*
 * Fetches libcurl's functions from a library opened at run time and keeps them in one table, built
 * by the first Get. The table comes complete or not at all, and TCurlEasyCleanup ends handles
 * through that same table.
 */
#include "Platform/Base/CurlLibrary.h"

#include <memory>
#include <optional>

#include "Platform/Base/Library.h"

namespace corvane {
namespace {

std::optional<TCurlLibrary> Load() {
    std::unique_ptr<TLibrary> library = TLibrary::LoadSystem(CORVANE_CURL_LIBRARY);
    if (!library)
        return std::nullopt;
    // Comes before the lookups, so it applies even when a missing function makes Load return
    // nothing.
    library->KeepLoaded();
    TCurlLibrary curl;
    if (!library->Resolve(curl.EasyInit, "curl_easy_init") ||
        !library->Resolve(curl.EasySetopt, "curl_easy_setopt") ||
        !library->Resolve(curl.EasyPerform, "curl_easy_perform") ||
        !library->Resolve(curl.EasyGetinfo, "curl_easy_getinfo") ||
        !library->Resolve(curl.EasyStrerror, "curl_easy_strerror") ||
        !library->Resolve(curl.EasyCleanup, "curl_easy_cleanup") ||
        !library->Resolve(curl.GlobalInit, "curl_global_init") ||
        !library->Resolve(curl.GlobalCleanup, "curl_global_cleanup"))
        return std::nullopt;
    return curl;
}

}  // namespace

const TCurlLibrary* TCurlLibrary::Get() {
    // An empty result is kept as well, so a failed load is not retried.
    static const std::optional<TCurlLibrary> loaded = Load();
    return loaded ? &*loaded : nullptr;
}

void TCurlEasyCleanup::operator()(CURL* handle) const {
    if (const TCurlLibrary* curl = TCurlLibrary::Get())
        curl->EasyCleanup(handle);
}

}  // namespace corvane
