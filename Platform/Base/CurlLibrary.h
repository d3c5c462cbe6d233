#pragma once
// libcurl, loaded the first time a transfer needs it instead of with the
// program: it brings some twenty libraries of its own (TLS, Kerberos, LDAP,
// SSH) that nothing before the first download or navigation list needs.
// Only the header's types and constants are used at build time.

#include <curl/curl.h>

namespace corvane {

struct TCurlLibrary {
    CURL* (*EasyInit)() = nullptr;
    CURLcode (*EasySetopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL* handle) = nullptr;
    CURLcode (*EasyGetinfo)(CURL* handle, CURLINFO info, ...) = nullptr;
    const char* (*EasyStrerror)(CURLcode code) = nullptr;
    void (*EasyCleanup)(CURL* handle) = nullptr;
    CURLcode (*GlobalInit)(long flags) = nullptr;
    void (*GlobalCleanup)() = nullptr;

    // The library, loaded by the first call from any thread and kept for the
    // rest of the run; null when it or one of its functions is missing.
    static const TCurlLibrary* Get();
};

// Ends an easy handle of the loaded library.
struct TCurlEasyCleanup {
    void operator()(CURL* handle) const;
};

}  // namespace corvane
