#pragma once
// The one gate for HTML that other users write: chat text, horn text, room and
// temporary notices, gift texts. Their HTML is meant (fonts, colours, emotion
// pictures, user links), so it is not escaped but reduced to an allow-list and
// written back as well-formed markup:
//
//   - simple formatting elements (font, b, i, u, s, span, p, br, ...) with
//     their presentation attributes and a simple inline style;
//   - pictures only from the program's picture folders;
//   - links only to private microphones ("mic:", "mic1:"); the user links
//     ("id:"), the video answers ("rm:") and the line classes "nickrgb" and
//     "red" mark a line's sender and are the engine's alone, so no member's
//     text can pass for another member's line;
//   - no script, style, object, embed, frames or forms, and no event
//     attributes; the content of script-like elements is dropped;
//   - every element left open is closed at the end, so one line cannot restyle
//     the lines after it;
//   - stray "<", ">" and "&" become entities.
//
// Sanitizing sanitized markup gives it back unchanged.
//
// A member's text inside a line the engine builds around it (chat, horn and
// temporary-notice lines) is held tighter still, so that it cannot begin a
// line of its own that passes for another's: no line breaks or paragraphs
// (written or as references to breaking or direction characters), and no
// colour the engine draws its senders' names and line marks in, nor one
// near it, nor one named by a word HTML does not define.
//
// The input is read once, as it stands: tags and attributes are looked at in
// place and only what is kept is written, straight into the output. A start
// tag read before is written as it was then (TTagMemo), so a sanitizer is for
// one thread.

#include <functional>
#include <string>
#include <string_view>

#include "Corvane/Html/TagMemo.h"

namespace corvane {

class THtmlSanitizer {
public:
    // `programUrl`: the program folder as a "file://" URL with a trailing "/".
    explicit THtmlSanitizer(std::string programUrl);

    std::string Sanitize(std::string_view html) const;

    // Appends one run of text between tags (its stray "<", ">" and "&"
    // already entities) to the output.
    using TTextWriter = std::function<void(std::string_view text, std::string& out)>;
    // Sanitizes with the text runs written by `writeText`: markup the caller
    // adds there (the engine's own pictures for emotion codes) is trusted as
    // it stands, so it is neither parsed nor checked again.
    std::string Sanitize(std::string_view html, const TTextWriter& writeText) const;
    // The same, appended to `out` (which `html` must not view): a line built
    // around the text takes it without a copy.
    void AppendSanitized(std::string_view html, std::string& out, const TTextWriter& writeText = {}) const;

    // The same for a member's text inside a line built around it.
    void AppendMemberText(std::string_view html, std::string& out, const TTextWriter& writeText = {}) const;

    // Whether a member's text may be drawn in the colour (as the sanitizer
    // writes colours): a "#" colour or an HTML colour word, not near the
    // line marks' colours.
    static bool IsMemberColor(std::string_view color);

    // A picture address below one of the program's picture folders (named in
    // any case, as files are), without "..", queries or escapes.
    bool IsAllowedPicture(std::string_view src) const;

    // An address that text written by users may link to.
    static bool IsAllowedLink(std::string_view href);

private:
    std::string programUrl_;
    // Start tags read before: one memo for members' texts, one for others.
    mutable TTagMemo memberTags_;
    mutable TTagMemo tags_;
};

}  // namespace corvane
