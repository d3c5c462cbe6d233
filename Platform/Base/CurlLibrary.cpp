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
    library->KeepLoaded();
    TCurlLibrary curl;
    curl.EasyInit = library->Function<decltype(curl.EasyInit)>("curl_easy_init");
    curl.EasySetopt = library->Function<decltype(curl.EasySetopt)>("curl_easy_setopt");
    curl.EasyPerform = library->Function<decltype(curl.EasyPerform)>("curl_easy_perform");
    curl.EasyGetinfo = library->Function<decltype(curl.EasyGetinfo)>("curl_easy_getinfo");
    curl.EasyStrerror = library->Function<decltype(curl.EasyStrerror)>("curl_easy_strerror");
    curl.EasyCleanup = library->Function<decltype(curl.EasyCleanup)>("curl_easy_cleanup");
    curl.GlobalInit = library->Function<decltype(curl.GlobalInit)>("curl_global_init");
    curl.GlobalCleanup = library->Function<decltype(curl.GlobalCleanup)>("curl_global_cleanup");
    if (!curl.EasyInit || !curl.EasySetopt || !curl.EasyPerform || !curl.EasyGetinfo || !curl.EasyStrerror ||
        !curl.EasyCleanup || !curl.GlobalInit || !curl.GlobalCleanup)
        return std::nullopt;
    return curl;
}

}  // namespace

const TCurlLibrary* TCurlLibrary::Get() {
    static const std::optional<TCurlLibrary> loaded = Load();
    return loaded ? &*loaded : nullptr;
}

void TCurlEasyCleanup::operator()(CURL* handle) const {
    if (const TCurlLibrary* curl = TCurlLibrary::Get())
        curl->EasyCleanup(handle);
}

}  // namespace corvane
