#include "selection/catalogue.h"

#include <algorithm>
#include <array>

#include "common/texts.h"

namespace armilo {
namespace {

constexpr std::array<FamilyInfo, kFamilyCount> kFamilies = {{
    {"tonice", "RGtone", "tone"},
    {"tonale", "RGatone", "atone"},
    {"melode", "RGmelo", "melo"},
    {"median", "RGmedi", "medi"},
    {"domine", "RGdomi", "domi"},
    {"harmone", "RGharmo", "harmo"},
    {"sensive", "RGsens", "sens"},
}};

// Family, label, step pattern; rows of one family stand together in item order.
constexpr std::array<CatalogueScale, 66> kCatalogue = {{
    {0, "01 .00.", "1101110"}, {1, "02 -2..", "0201110"}, {1, "03 +2..", "2001110"},
    {1, "64 ^2..", "4000010"}, {2, "04 -3..", "1011110"}, {2, "08 -23.", "0111110"},
    {2, "33 -34x", "1030010"}, {2, "34 +34.", "1210010"}, {2, "39 +23x", "2200010"},
    {2, "42 -34.", "0012110"}, {2, "43 x3..", "1300010"}, {2, "45 o3..", "0021110"},
    {2, "49 +34x", "1220000"}, {2, "60 o34x", "0040010"}, {2, "65 ^3..", "1400000"},
    {3, "16 -4..", "1002110"}, {3, "24 -24.", "0102110"}, {3, "48 ^4..", "1130000"},
    {3, "50 o4..", "0003110"}, {4, "05 -5..", "1100210"}, {4, "09 -25.", "0200210"},
    {4, "10 -25+", "0202010"}, {4, "13 +25-", "2000210"}, {4, "17 -35.", "1010210"},
    {4, "18 -35+", "1012010"}, {4, "26 +45x", "1112000"}, {4, "27 +25x", "2003000"},
    {4, "28 o35-", "0020210"}, {4, "29 +35x", "1202000"}, {4, "31 -45+", "1003010"},
    {4, "35 -45.", "1001210"}, {4, "36 x5..", "1103000"}, {4, "37 x45+", "1121000"},
    {4, "40 -25o", "0100310"}, {4, "44 -35o", "0010310"}, {4, "47 -45o", "0001310"},
    {4, "51 o45-", "0002210"}, {4, "53 o5..", "1000310"}, {4, "55 o35+", "0022010"},
    {4, "58 *5..", "0000410"}, {4, "59 o35x", "0023000"}, {4, "61 -45x", "1004000"},
    {4, "66 o45x", "0005000"}, {5, "06 -6..", "1101020"}, {5, "07 +6..", "1101200"},
    {5, "11 -26.", "0201020"}, {5, "12 -26+", "0201200"}, {5, "14 +26-", "2001020"},
    {5, "15 +26.", "2001200"}, {5, "19 -36.", "1011020"}, {5, "20 -36+", "1011200"},
    {5, "21 -56.", "1100120"}, {5, "22 -56+", "1100300"}, {5, "23 +56.", "1102100"},
    {5, "25 x46+", "1120100"}, {5, "30 -26o", "0200030"}, {5, "32 -46+", "1002200"},
    {5, "38 -46o", "1001030"}, {5, "41 x36+", "1300100"}, {5, "46 -56o", "1000130"},
    {5, "52 o46-", "0003020"}, {5, "54 o36+", "0021200"}, {5, "56 *6..", "1000040"},
    {5, "57 o46+", "0003200"}, {5, "62 o6..", "1100030"}, {5, "63 x26-", "3000020"},
}};

}  // namespace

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
