// The catalogue as the stored program has it, copied row by row from its description and not
// from the code: every scale and every « annuler », in item order within each family. The code
// is checked against it, so a transposed digit, a mistyped label or two swapped items show up.
#pragma once

#include <array>
#include <string_view>

namespace armilo::testing {

struct CatalogueRow {
    int family;
    std::string_view familyName;  // the tab sheet's name, as --list prints it
    int item;                     // 0-based index in the family's radio group
    std::string_view label;       // the item's caption
    std::string_view pattern;     // what a click on the item records; empty for « annuler »
};

// One row per line, as in the table it copies.
// clang-format off
inline constexpr std::array<CatalogueRow, 73> kCatalogueRows = {{
    {0, "tonice", 0, "01 .00.", "1101110"},
    {0, "tonice", 1, "annuler", ""},
    {1, "tonale", 0, "02 -2..", "0201110"},
    {1, "tonale", 1, "03 +2..", "2001110"},
    {1, "tonale", 2, "64 ^2..", "4000010"},
    {1, "tonale", 3, "annuler", ""},
    {2, "melode", 0, "04 -3..", "1011110"},
    {2, "melode", 1, "08 -23.", "0111110"},
    {2, "melode", 2, "33 -34x", "1030010"},
    {2, "melode", 3, "34 +34.", "1210010"},
    {2, "melode", 4, "39 +23x", "2200010"},
    {2, "melode", 5, "42 -34.", "0012110"},
    {2, "melode", 6, "43 x3..", "1300010"},
    {2, "melode", 7, "45 o3..", "0021110"},
    {2, "melode", 8, "49 +34x", "1220000"},
    {2, "melode", 9, "60 o34x", "0040010"},
    {2, "melode", 10, "65 ^3..", "1400000"},
    {2, "melode", 11, "annuler", ""},
    {3, "median", 0, "16 -4..", "1002110"},
    {3, "median", 1, "24 -24.", "0102110"},
    {3, "median", 2, "48 ^4..", "1130000"},
    {3, "median", 3, "50 o4..", "0003110"},
    {3, "median", 4, "annuler", ""},
    {4, "domine", 0, "05 -5..", "1100210"},
    {4, "domine", 1, "09 -25.", "0200210"},
    {4, "domine", 2, "10 -25+", "0202010"},
    {4, "domine", 3, "13 +25-", "2000210"},
    {4, "domine", 4, "17 -35.", "1010210"},
    {4, "domine", 5, "18 -35+", "1012010"},
    {4, "domine", 6, "26 +45x", "1112000"},
    {4, "domine", 7, "27 +25x", "2003000"},
    {4, "domine", 8, "28 o35-", "0020210"},
    {4, "domine", 9, "29 +35x", "1202000"},
    {4, "domine", 10, "31 -45+", "1003010"},
    {4, "domine", 11, "35 -45.", "1001210"},
    {4, "domine", 12, "36 x5..", "1103000"},
    {4, "domine", 13, "37 x45+", "1121000"},
    {4, "domine", 14, "40 -25o", "0100310"},
    {4, "domine", 15, "44 -35o", "0010310"},
    {4, "domine", 16, "47 -45o", "0001310"},
    {4, "domine", 17, "51 o45-", "0002210"},
    {4, "domine", 18, "53 o5..", "1000310"},
    {4, "domine", 19, "55 o35+", "0022010"},
    {4, "domine", 20, "58 *5..", "0000410"},
    {4, "domine", 21, "59 o35x", "0023000"},
    {4, "domine", 22, "61 -45x", "1004000"},
    {4, "domine", 23, "66 o45x", "0005000"},
    {4, "domine", 24, "annuler", ""},
    {5, "harmone", 0, "06 -6..", "1101020"},
    {5, "harmone", 1, "07 +6..", "1101200"},
    {5, "harmone", 2, "11 -26.", "0201020"},
    {5, "harmone", 3, "12 -26+", "0201200"},
    {5, "harmone", 4, "14 +26-", "2001020"},
    {5, "harmone", 5, "15 +26.", "2001200"},
    {5, "harmone", 6, "19 -36.", "1011020"},
    {5, "harmone", 7, "20 -36+", "1011200"},
    {5, "harmone", 8, "21 -56.", "1100120"},
    {5, "harmone", 9, "22 -56+", "1100300"},
    {5, "harmone", 10, "23 +56.", "1102100"},
    {5, "harmone", 11, "25 x46+", "1120100"},
    {5, "harmone", 12, "30 -26o", "0200030"},
    {5, "harmone", 13, "32 -46+", "1002200"},
    {5, "harmone", 14, "38 -46o", "1001030"},
    {5, "harmone", 15, "41 x36+", "1300100"},
    {5, "harmone", 16, "46 -56o", "1000130"},
    {5, "harmone", 17, "52 o46-", "0003020"},
    {5, "harmone", 18, "54 o36+", "0021200"},
    {5, "harmone", 19, "56 *6..", "1000040"},
    {5, "harmone", 20, "57 o46+", "0003200"},
    {5, "harmone", 21, "62 o6..", "1100030"},
    {5, "harmone", 22, "63 x26-", "3000020"},
    {5, "harmone", 23, "annuler", ""},
    {6, "sensive", 0, "annuler", ""},
}};
// clang-format on

}  // namespace armilo::testing
