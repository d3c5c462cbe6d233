/*
 * Turns a description into plain rows that a test can compare with ==. Probe hands a
 * DescriptionProbe to the description's VisitFields, which calls one override per field. The
 * override turns the value into text, and Add appends it with a letter for the field's kind. Rows
 * therefore stand in the order of the visit, and a changed order counts as a difference when two
 * lists are compared.
 */
#pragma once
// Renders every field of a description as (key, kind, value text), so tests
// can compare a description with the key tables.

#include <string>
#include <vector>

#include "Skin/Engine/Data/SkinFieldVisitor.h"

namespace corvane::test {

struct KeyRow {
    std::string key;
    // Tells apart fields whose text would be the same: a Boolean that is true and an Integer of 1
    // both render as "1", but as 'b' and 'i'.
    char kind;
    std::string value;
    bool operator==(const KeyRow&) const = default;
};

struct DescriptionTable {
    std::string type;  // type word of the list section; empty for the fixed sections
    std::string className;
    std::vector<KeyRow> keys;
};

// It only reads the fields, although the visitor interface passes them by mutable reference. The
// default values passed along with integers, colours and strings are ignored, so a row shows what
// the field holds now.
class DescriptionProbe : public TskFieldVisitor {
public:
    std::vector<KeyRow> rows;

    void Integer(std::string_view key, std::int32_t& f, std::int32_t) override {
        Add(key, 'i', std::to_string(f));
    }
    void Color(std::string_view key, TskColor& f, std::int32_t) override {
        Add(key, 'c', std::to_string(SkinColorValue(f)));
    }
    void String(std::string_view key, std::string& f, std::string_view) override { Add(key, 's', f); }
    void Boolean(std::string_view key, bool& f) override { Add(key, 'b', f ? "1" : "0"); }
    void Point(std::string_view key, TskPoint& f) override {
        Add(key, 'p', std::to_string(f.X) + "," + std::to_string(f.Y));
    }
    void Rect(std::string_view key, TskRect& f) override {
        Add(key, 'r',
            std::to_string(f.Left) + "," + std::to_string(f.Top) + "," + std::to_string(f.Right) + "," +
                std::to_string(f.Bottom));
    }
    void FontStyles(std::string_view key, TskFontStyles& f) override { Add(key, 'f', std::to_string(f)); }
    void Alignment(std::string_view key, TskAlignment& f) override { Add(key, 'a', Num(f)); }
    void StretchType(std::string_view key, TskStretchType& f) override { Add(key, 't', Num(f)); }
    void MorphKind(std::string_view key, TskMorphKind& f) override { Add(key, 'm', Num(f)); }
    void InActiveEffect(std::string_view key, TskInActiveEffect& f) override { Add(key, 'e', Num(f)); }
    void Command(std::string_view key, TskSkinCommand& f) override { Add(key, 'x', Num(f)); }

private:
    template <class E>
    static std::string Num(E e) {
        // Scoped enums do not convert to a number by themselves, hence the cast. The row shows the
        // enumerator's number, so renumbering an enum changes the expected tables.
        return std::to_string(static_cast<int>(e));
    }
    void Add(std::string_view key, char kind, std::string value) {
        // The key is copied into a string of its own, so the rows do not depend on how long the
        // viewed text lives.
        rows.push_back({std::string(key), kind, std::move(value)});
    }
};

// Takes a non-const reference because the visitor is given mutable fields. Each call uses a new
// probe, so rows of two descriptions do not mix.
template <class T>
std::vector<KeyRow> Probe(T& description) {
    DescriptionProbe probe;
    description.VisitFields(probe);
    return probe.rows;
}

}  // namespace corvane::test
