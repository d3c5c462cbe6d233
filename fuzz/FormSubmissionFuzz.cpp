// A page's form from hostile markup attributes, and what sending it makes:
// the fields read from any attributes stay in their ranges, the encoded data
// holds only the characters of its encoding, has one pair per sent field, and
// reads back as the UTF-8 it was made from.
// Input: lines; the first four are the form's action, method, accept-charset
// and the page's charset; each further line is a field: its element name,
// then tab-separated attributes "name=value", and for a select its options
// as "option=value".

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "Platform/Web/Forms/FormSubmission.h"

namespace {

using namespace corvane;

// Bounds the lines of an input and the tab-separated tokens of a line, so four header lines leave
// at most 60 fields, each with at most 63 attributes and options.
constexpr std::size_t kMaxLines = 64;

// Gives at most `limit` parts, the last keeping the rest with its separators: "a&b&c" with a limit
// of 2 gives "a" and "b&c". The result is never empty, since an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator, std::size_t limit) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() + 1 < limit) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

// '&' and '=' are left out because they separate pairs and names; inside a component they must
// arrive as "%26" and "%3D".
bool IsEncodedByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_' || c == '+' || c == '%';
}

// Only upper-case digits count, so "%c3" fails in Decode where "%C3" passes.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes an encoded component stands for; false when it is not well made.
bool Decode(std::string_view encoded, std::string& out) {
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (!IsEncodedByte(c))
            return false;
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2 and fails, while "%41" passes
            // and gives 4 * 16 + 1 = 65, an 'A'.
            if (i + 2 >= encoded.size())
                return false;
            const int high = HexValue(encoded[i + 1]), low = HexValue(encoded[i + 2]);
            if (high < 0 || low < 0)
                return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        char32_t code = 0;
        // Leads 0x80 to 0xC1 fall through to the refusal: they are continuation bytes or would
        // start an overlong two-byte form. That is why the range check below needs no case for
        // length 2.
        if (lead < 0x80)
            length = 1, code = lead;
        else if (lead >= 0xC2 && lead < 0xE0)
            length = 2, code = lead & 0x1F;
        else if (lead >= 0xE0 && lead < 0xF0)
            length = 3, code = lead & 0x0F;
        else if (lead >= 0xF0 && lead < 0xF5)
            length = 4, code = lead & 0x07;
        else
            return false;
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // E0 80 80 would give 0 in three bytes, ED A0 80 gives the surrogate 0xD800, and F4 90 80
        // 80 gives 0x110000; all three pass the lead and continuation tests and are stopped only
        // here.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// The data set's pairs, each read back from the encoding.
void CheckEncoding(const TFormDataSet& data, const std::string& encoded, bool gbk) {
    // Split would turn an empty text into one empty part, which would not match a data set without
    // pairs.
    const std::vector<std::string> pairs =
        encoded.empty() ? std::vector<std::string>{} : Split(encoded, '&', SIZE_MAX);
    FUZZ_CHECK(pairs.size() == data.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // With no limit on the parts, an '=' left unescaped shows up as a third part and breaks
        // the count below.
        const std::vector<std::string> parts = Split(pairs[i], '=', SIZE_MAX);
        FUZZ_CHECK(parts.size() == 2);
        std::string name, value;
        FUZZ_CHECK(Decode(parts[0], name));
        FUZZ_CHECK(Decode(parts[1], value));
        // For GBK, or when either text is not valid UTF-8, only the form of the encoding is
        // checked, not the text it stands for.
        if (!gbk && IsValidUtf8(data[i].first) && IsValidUtf8(data[i].second)) {
            FUZZ_CHECK(name == data[i].first);
            FUZZ_CHECK(value == data[i].second);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = Split(input, '\n', kMaxLines);
    // Missing header lines become empty texts, so the indexes 0 to 3 exist even for an empty
    // input.
    lines.resize(std::max<std::size_t>(lines.size(), 4));
    const TFormTarget target{lines[0], lines[1], lines[2]};
    std::vector<TFormField> fields;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const std::vector<std::string> tokens = Split(lines[i], '\t', kMaxLines);
        TFormAttributes attributes;
        std::vector<std::string> options;
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            // Only the first '=' splits: "value=1=2" gives the value "1=2", and a bare "checked"
            // gives that name with an empty value.
            const std::size_t equals = tokens[k].find('=');
            const std::string name = tokens[k].substr(0, equals);
            const std::string value =
                equals == std::string::npos ? std::string() : tokens[k].substr(equals + 1);
            if (name == "option")
                options.push_back(value);
            else
                attributes.emplace_back(name, value);
        }
        const auto kind = FormFieldKindOf(tokens[0], attributes);
        if (!kind)
            continue;
        TFormField field = ReadFormField(*kind, attributes);
        for (const std::string& option : options)
            AddFormOption(field, {{"value", option}}, option);
        FUZZ_CHECK(field.MaxLength >= 0 && field.MaxLength <= (1 << 20));
        FUZZ_CHECK(field.Size >= 0 && field.TabIndex >= 0);
        // The cast keeps the comparison signed; against an unsigned size, -1 would turn into a
        // huge number. Together with the next check, -1 is left only to a field without options.
        FUZZ_CHECK(field.Selected >= -1 && field.Selected < static_cast<int>(field.Options.size()));
        FUZZ_CHECK(field.Selected >= 0 || field.Options.empty());
        fields.push_back(std::move(field));
    }
    // The input's size picks the submitter, whatever its kind: 100 bytes and 3 fields give index
    // 1.
    const int submitter = fields.empty() ? -1 : static_cast<int>(size % fields.size());
    for (const bool gbk : {false, true})
        CheckEncoding(FormDataSet(fields, submitter), EncodeFormData(FormDataSet(fields, submitter), gbk),
                      gbk);

    const TFormSubmission submission = BuildFormSubmission(target, fields, submitter, lines[3]);
    if (submission.Post) {
        FUZZ_CHECK(submission.Url.find('#') == std::string::npos);
        FUZZ_CHECK(submission.Body.find_first_not_of(
                       "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-._+%&=") ==
                   std::string::npos);
    } else {
        // The one '?' is required even when no field is sent or the action already has a query of
        // its own.
        const std::size_t query = submission.Url.find('?');
        FUZZ_CHECK(query != std::string::npos);
        FUZZ_CHECK(submission.Url.find('?', query + 1) == std::string::npos);
        FUZZ_CHECK(submission.Body.empty());
    }
    return 0;
}
