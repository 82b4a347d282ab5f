#include "selection/catalogue.h"

#include <algorithm>
#include <array>

#include "common/texts.h"
#include "selection/catalogue_table.h"

namespace armilo {

std::span<const FamilyInfo> Families() { return kFamilies; }

std::span<const CatalogueScale> Catalogue() { return kCatalogue; }

std::span<const CatalogueScale> FamilyScales(int family) {
    const auto first =
        std::find_if(kCatalogue.begin(), kCatalogue.end(),
                     [family](const CatalogueScale& s) { return s.family == family; });
    const auto last = std::find_if(
        first, kCatalogue.end(), [family](const CatalogueScale& s) { return s.family != family; });
    return {first, last};
}

std::vector<std::string> FamilyItems(int family) {
    std::vector<std::string> items;
    if (family < 0 || family >= kFamilyCount) return items;
    for (const CatalogueScale& scale : FamilyScales(family)) items.emplace_back(scale.label);
    items.emplace_back(kCancelCaption);
    return items;
}

std::string_view PatternForItem(int family, int item) {
    const auto scales = FamilyScales(family);
    if (item < 0 || static_cast<std::size_t>(item) >= scales.size()) return {};
    return scales[static_cast<std::size_t>(item)].pattern;
}

const CatalogueScale* FindScale(std::string_view labelOrNumber) {
    for (const CatalogueScale& scale : kCatalogue) {
        if (scale.label == labelOrNumber) return &scale;
    }
    // A number: one or two digits naming the label's leading two.
    const std::size_t n = labelOrNumber.size();
    if (n == 0 || n > 2 || !std::all_of(labelOrNumber.begin(), labelOrNumber.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        return nullptr;
    }
    const std::string number =
        n == 1 ? "0" + std::string(labelOrNumber) : std::string(labelOrNumber);
    for (const CatalogueScale& scale : kCatalogue) {
        if (scale.label.substr(0, 2) == number) return &scale;
    }
    return nullptr;
}

int ItemIndexOf(const CatalogueScale& scale) {
    const auto scales = FamilyScales(scale.family);
    return static_cast<int>(&scale - scales.data());
}

std::optional<int> FindFamily(std::string_view nameOrNumber) {
    for (int k = 0; k < kFamilyCount; ++k) {
        if (kFamilies[static_cast<std::size_t>(k)].name == nameOrNumber) return k;
    }
    const std::optional<int> number = OneOrTwoDigits(nameOrNumber);
    if (number && *number >= 1 && *number <= kFamilyCount) return *number - 1;
    return std::nullopt;
}

}  // namespace armilo
