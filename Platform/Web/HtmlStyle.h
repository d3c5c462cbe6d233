#pragma once
// The inline style of an element (its "style" attribute) read and set one
// property at a time, as the windows set the editor's font. Colours read back
// as the page reports them: "#" and six lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace corvane {

class THtmlElement;

class THtmlStyle {
public:
    explicit THtmlStyle(THtmlElement* element) : element_(element) {}

    // Empty when the property is not set.
    std::string GetProperty(std::string_view name) const;
    // An empty value removes the property.
    void SetProperty(std::string_view name, std::string_view value);

    std::string FontWeight() const { return GetProperty("font-weight"); }
    void SetFontWeight(std::string_view v) { SetProperty("font-weight", v); }
    std::string FontStyle() const { return GetProperty("font-style"); }
    void SetFontStyle(std::string_view v) { SetProperty("font-style", v); }
    std::string FontSize() const { return GetProperty("font-size"); }
    void SetFontSize(std::string_view v) { SetProperty("font-size", v); }
    std::string FontFamily() const { return GetProperty("font-family"); }
    void SetFontFamily(std::string_view v) { SetProperty("font-family", v); }
    std::string Color() const { return GetProperty("color"); }
    void SetColor(std::string_view v);
    bool TextDecorationUnderline() const;
    void SetTextDecorationUnderline(bool value);
    std::string CssText() const;

private:
    THtmlElement* element_;
};

}  // namespace corvane
