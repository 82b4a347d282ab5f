// The fixed catalogue of 66 seven-note scales, sorted into seven families. Both the radio items
// of a family and the pattern its click records come from this one table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace armilo {

struct CatalogueScale {
    int family;                // 0 tonice .. 6 sensive
    std::string_view label;    // seven characters, e.g. "02 -2.."
    std::string_view pattern;  // seven step digits, e.g. "0201110"
};

struct FamilyInfo {
    std::string_view name;        // tab sheet name: "tonice" .. "sensive"
    std::string_view groupName;   // radio group control: "RGtone" .. "RGsens"
    std::string_view groupTitle;  // radio group caption: "tone" .. "sens"
};

inline constexpr std::string_view kCancelCaption = "annuler";

// The seven families in tab order.
std::span<const FamilyInfo> Families();

// All 66 scales, family by family, each family's scales in item order.
std::span<const CatalogueScale> Catalogue();

// The scales of one family in item order; empty for a family outside 0..6.
std::span<const CatalogueScale> FamilyScales(int family);

// A family's radio items: its scale labels, then the cancel item.
std::vector<std::string> FamilyItems(int family);

// The pattern a family's click records for an item: empty for the cancel item and for any
// index without a catalogue row.
std::string_view PatternForItem(int family, int item);

// A scale by its label ("02 -2..") or by its number ("2", "02").
const CatalogueScale* FindScale(std::string_view labelOrNumber);

// Item index of a catalogue scale inside its family's group.
int ItemIndexOf(const CatalogueScale& scale);

// A family by its name ("tonale") or its 1-based number ("2", "02").
std::optional<int> FindFamily(std::string_view nameOrNumber);

}  // namespace armilo
