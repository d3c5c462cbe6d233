#pragma once
// Every description of a skin (element sections and the fixed sections) lists
// its fields once, as (key, field, default) through a visitor. Reading,
// writing and checking a description are visitors over that one list, so a
// key is named in exactly one place.

#include <cstdint>
#include <string>
#include <string_view>

#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {

class TskFieldVisitor {
public:
    virtual ~TskFieldVisitor() = default;
    virtual void Integer(std::string_view key, std::int32_t& field, std::int32_t def) = 0;
    // `def` is the number as the file would store it.
    virtual void Color(std::string_view key, TskColor& field, std::int32_t def) = 0;
    virtual void String(std::string_view key, std::string& field, std::string_view def) = 0;
    virtual void Boolean(std::string_view key, bool& field) = 0;
    virtual void Point(std::string_view key, TskPoint& field) = 0;
    virtual void Rect(std::string_view key, TskRect& field) = 0;
    virtual void FontStyles(std::string_view key, TskFontStyles& field) = 0;
    virtual void Alignment(std::string_view key, TskAlignment& field) = 0;
    virtual void StretchType(std::string_view key, TskStretchType& field) = 0;
    virtual void MorphKind(std::string_view key, TskMorphKind& field) = 0;
    virtual void InActiveEffect(std::string_view key, TskInActiveEffect& field) = 0;
    virtual void Command(std::string_view key, TskSkinCommand& field) = 0;
};

// Reads each field from one section with the reader of its type.
class TskIniFieldReader : public TskFieldVisitor {
public:
    // The section is looked up once, not once per field.
    TskIniFieldReader(const TskSkinIni& ini, std::string_view section) : section_(ini.FindSection(section)) {}
    void Integer(std::string_view key, std::int32_t& field, std::int32_t def) override;
    void Color(std::string_view key, TskColor& field, std::int32_t def) override;
    void String(std::string_view key, std::string& field, std::string_view def) override;
    void Boolean(std::string_view key, bool& field) override;
    void Point(std::string_view key, TskPoint& field) override;
    void Rect(std::string_view key, TskRect& field) override;
    void FontStyles(std::string_view key, TskFontStyles& field) override;
    void Alignment(std::string_view key, TskAlignment& field) override;
    void StretchType(std::string_view key, TskStretchType& field) override;
    void MorphKind(std::string_view key, TskMorphKind& field) override;
    void InActiveEffect(std::string_view key, TskInActiveEffect& field) override;
    void Command(std::string_view key, TskSkinCommand& field) override;

private:
    const std::string_view* Find(std::string_view key) const { return TskSkinIni::FindValue(section_, key); }

    const TskSkinIni::Section* section_;  // nullptr: no such section, every field its default
};

// Writes each field into one section with the writer of its type (the
// inactive effect has no writer and is left out).
class TskIniFieldWriter : public TskFieldVisitor {
public:
    TskIniFieldWriter(TskSkinIni& ini, std::string_view section) : ini_(ini), section_(section) {}
    void Integer(std::string_view key, std::int32_t& field, std::int32_t def) override;
    void Color(std::string_view key, TskColor& field, std::int32_t def) override;
    void String(std::string_view key, std::string& field, std::string_view def) override;
    void Boolean(std::string_view key, bool& field) override;
    void Point(std::string_view key, TskPoint& field) override;
    void Rect(std::string_view key, TskRect& field) override;
    void FontStyles(std::string_view key, TskFontStyles& field) override;
    void Alignment(std::string_view key, TskAlignment& field) override;
    void StretchType(std::string_view key, TskStretchType& field) override;
    void MorphKind(std::string_view key, TskMorphKind& field) override;
    void InActiveEffect(std::string_view, TskInActiveEffect&) override {}
    void Command(std::string_view key, TskSkinCommand& field) override;

private:
    TskSkinIni& ini_;
    std::string section_;
};

// A visitor that ignores every field; derive and override what you need.
class TskNullFieldVisitor : public TskFieldVisitor {
public:
    void Integer(std::string_view, std::int32_t&, std::int32_t) override {}
    void Color(std::string_view, TskColor&, std::int32_t) override {}
    void String(std::string_view, std::string&, std::string_view) override {}
    void Boolean(std::string_view, bool&) override {}
    void Point(std::string_view, TskPoint&) override {}
    void Rect(std::string_view, TskRect&) override {}
    void FontStyles(std::string_view, TskFontStyles&) override {}
    void Alignment(std::string_view, TskAlignment&) override {}
    void StretchType(std::string_view, TskStretchType&) override {}
    void MorphKind(std::string_view, TskMorphKind&) override {}
    void InActiveEffect(std::string_view, TskInActiveEffect&) override {}
    void Command(std::string_view, TskSkinCommand&) override {}
};

}  // namespace corvane
