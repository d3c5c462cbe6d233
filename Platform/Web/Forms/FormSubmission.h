#pragma once
// What sending a form does: the pairs of names and values it sends, in the
// page's order, encoded as "application/x-www-form-urlencoded" in the form's
// charset (its "accept-charset", else the page's: GBK pages send GBK), and
// the request: GET puts them in the address's query, POST in the body.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Web/Forms/FormField.h"

namespace corvane {

using TFormDataSet = std::vector<std::pair<std::string, std::string>>;

struct TFormTarget {
    // The absolute address the form goes to (the page's own when the form
    // names none).
    std::string Action;
    std::string Method;  // "post" (any case) posts; anything else gets
    std::string AcceptCharset;
};

struct TFormSubmission {
    std::string Url;
    bool Post = false;
    std::string Body;  // POST only
};

// Named, enabled fields in order: text fields their text, check boxes when
// checked, selects their chosen option, and of the submit buttons only
// `submitter` (an index into `fields`, -1 for none).
TFormDataSet FormDataSet(const std::vector<TFormField>& fields, int submitter);

// True for the names of GBK and its supersets and subsets.
bool IsGbkCharset(std::string_view charset);

// Spaces as "+", letters, digits and "*-._" as they are, every other byte as
// "%XX". With `gbk` the text is GBK first, a character GBK lacks sent as the
// reference "&#N;" (as browsers do); bytes that are not UTF-8 stand for U+FFFD.
std::string EncodeFormText(std::string_view utf8, bool gbk);
std::string EncodeFormData(const TFormDataSet& data, bool gbk);

TFormSubmission BuildFormSubmission(const TFormTarget& target, const std::vector<TFormField>& fields,
                                    int submitter, std::string_view pageCharset);

}  // namespace corvane
