#pragma once
// The body a GBK page's form posts (application/x-www-form-urlencoded: pairs
// of percent-escaped GBK bytes), read into UTF-8 for the site's pages. The
// address's own query adds what the body does not name.

#include <string>

#include "tools/WebSite/SitePages.h"

TSitePages::TQuery DecodePostedGbkForm(const std::string& body, const TSitePages::TQuery& addressQuery);
