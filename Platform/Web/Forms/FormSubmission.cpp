/*
 * Builds the request that submitting a form sends. BuildFormSubmission settles the charset, lets
 * FormDataSet pick the name and value pairs that count, has EncodeFormData join them into one
 * urlencoded string, and puts that in the body for POST or in the address for GET. Field text is
 * taken as UTF-8; EncodeFormText walks it character by character, because a character GBK lacks
 * has to be replaced on its own, and percent-encoding comes last, on the resulting bytes.
 */
#include "Platform/Web/Forms/FormSubmission.h"

#include <cstdint>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendEncodedByte(std::string& out, unsigned char byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        byte == '*' || byte == '-' || byte == '.' || byte == '_') {
        out += static_cast<char>(byte);
    } else if (byte == ' ') {
        out += '+';
    } else {
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

// The length of the UTF-8 sequence at `at` (0 when it is not one) and its code point.
std::size_t NextCodePoint(std::string_view text, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they are refused here and the
    // overlong test below needs only lengths 3 and 4. A stray continuation byte, 0x80 to 0xBF, is
    // refused too.
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E6 8F 90 goes from 0x6 to 0x18F to 0x63D0.
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

void AppendEncoded(std::string& out, std::string_view bytes) {
    for (char c : bytes)
        AppendEncodedByte(out, static_cast<unsigned char>(c));
}

void AppendReference(std::string& out, char32_t code) {
    // The reference is itself encoded, since a bare "&" would read as the start of another pair:
    // U+20AC becomes "%26%238364%3B".
    AppendEncoded(out, "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";");
}

}  // namespace

bool IsGbkCharset(std::string_view charset) {
    const std::string name = AsciiLower(TrimControls(charset));
    return name == "gbk" || name == "gb2312" || name == "gb18030" || name == "cp936" || name == "x-gbk";
}

std::string EncodeFormText(std::string_view utf8, bool gbk) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = NextCodePoint(utf8, at, code);
        // Only one byte is skipped, so each byte that starts no valid sequence gets a replacement
        // of its own and reading resumes at the next: "a", 0xFF, "b" gives "a%EF%BF%BDb" in UTF-8.
        if (length == 0) {
            if (gbk)
                AppendReference(out, 0xFFFD);
            else
                AppendEncoded(out, "\xEF\xBF\xBD");
            ++at;
            continue;
        }
        const std::string_view character = utf8.substr(at, length);
        at += length;
        // ASCII bytes are the same in GBK. Sending them out here also keeps a typed "?" away from
        // the test below, where "?" stands for a character that GBK lacks.
        if (!gbk || length == 1) {
            AppendEncoded(out, character);
            continue;
        }
        const std::string bytes = Utf8ToGbk(character);
        if (bytes == "?")
            AppendReference(out, code);
        else
            AppendEncoded(out, bytes);
    }
    return out;
}

std::string EncodeFormData(const TFormDataSet& data, bool gbk) {
    std::string out;
    for (const auto& [name, value] : data) {
        // The first pair leaves at least "=" in `out`, so even a pair with empty name and value is
        // followed by a separator.
        if (!out.empty())
            out += '&';
        out += EncodeFormText(name, gbk);
        out += '=';
        out += EncodeFormText(value, gbk);
    }
    return out;
}

TFormDataSet FormDataSet(const std::vector<TFormField>& fields, int submitter) {
    TFormDataSet data;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TFormField& field = fields[i];
        if (field.Name.empty() || field.Disabled)
            continue;
        switch (field.Kind) {
            case TFormFieldKind::Text:
            case TFormFieldKind::Password:
            case TFormFieldKind::Hidden:
                data.emplace_back(field.Name, field.Value);
                break;
            case TFormFieldKind::CheckBox:
                if (field.Checked)
                    data.emplace_back(field.Name, field.Value);
                break;
            case TFormFieldKind::Select:
                if (field.Selected >= 0 && static_cast<std::size_t>(field.Selected) < field.Options.size())
                    data.emplace_back(field.Name,
                                      field.Options[static_cast<std::size_t>(field.Selected)].Value);
                break;
            case TFormFieldKind::Submit:
                // `submitter` is an index into `fields`, with skipped fields counted. Only the
                // button used is sent; an index that matches none, such as -1, sends no button.
                if (static_cast<int>(i) == submitter)
                    data.emplace_back(field.Name, field.Value);
                break;
        }
    }
    return data;
}

TFormSubmission BuildFormSubmission(const TFormTarget& target, const std::vector<TFormField>& fields,
                                    int submitter, std::string_view pageCharset) {
    const std::string_view charset = target.AcceptCharset.empty() ? pageCharset : target.AcceptCharset;
    // "accept-charset" may list several: the first is the one used.
    const std::string_view first = charset.substr(0, charset.find_first_of(" ,;"));
    const std::string encoded = EncodeFormData(FormDataSet(fields, submitter), IsGbkCharset(first));
    TFormSubmission submission;
    std::string action = target.Action.substr(0, target.Action.find('#'));
    // Every other method, an empty one included, is sent as GET. POST keeps the query of the
    // action address.
    if (EqualsIgnoreAsciiCase(TrimControls(target.Method), "post")) {
        submission.Post = true;
        submission.Url = std::move(action);
        submission.Body = encoded;
        return submission;
    }
    // GET replaces the address's query with the form's data.
    submission.Url = action.substr(0, action.find('?')) + "?" + encoded;
    return submission;
}

}  // namespace corvane
