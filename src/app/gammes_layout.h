// The stored layout of the main window: every place, font, colour and radio arrangement in one
// set of tables, read once when the window builds its controls. Values are pixels at 96 dpi;
// Qt's high-DPI scaling carries them to other screens.
#pragma once

#include <array>
#include <string_view>

namespace gammes_layout {

// Outer rectangle for the window; parent client coordinates for everything else.
struct Place {
    std::string_view name;
    int left, top, width, height;
};

// In creation order, which is also the tab order and the stacking order (later rows above).
// Tab sheets have no place: each fills the page area of PCgamma.
inline constexpr std::array<Place, 32> kPlaces = {{
    {"Gammes", 49, 153, 963, 582},
    {"L1n", 8, 24, 27, 24},
    {"L2eux", 200, 40, 50, 24},
    {"L3rois", 8, 112, 48, 24},
    {"Lq4tre", 8, 328, 64, 24},
    {"Lc5nq", 456, 64, 44, 24},
    {"Label1", 464, 16, 459, 26},
    {"RGtonalite", 8, 48, 177, 57},
    {"RGmodalite", 200, 64, 201, 57},
    {"PCgamma", 8, 136, 441, 185},
    {"RGtone", 0, 0, 433, 153},  // the same place on every tab sheet
    {"Baffiche", 8, 520, 361, 25},
    {"Edit1", 8, 352, 361, 21},
    {"Edit2", 8, 376, 361, 21},
    {"Edit3", 8, 400, 361, 21},
    {"Edit4", 8, 424, 361, 21},
    {"Edit5", 8, 448, 361, 21},
    {"Edit6", 8, 472, 361, 21},
    {"Edit7", 8, 496, 361, 21},
    // Each button covers the right-most pixel column of its summary box.
    {"Bdiaton1", 368, 352, 81, 17},
    {"Bdiaton2", 368, 376, 81, 17},
    {"Bdiaton3", 368, 400, 81, 17},
    {"Bdiaton4", 368, 424, 81, 17},
    {"Bdiaton5", 368, 448, 81, 17},
    {"Bdiaton6", 368, 472, 81, 17},
    {"Bdiaton7", 368, 496, 81, 17},
    {"ListView1", 456, 88, 481, 457},
}};

constexpr const Place& PlaceOf(std::string_view name) {
    for (const Place& place : kPlaces)
        if (place.name == name) return place;
    return kPlaces[0];
}

enum class Colour {
    System,        // the toolkit's own colour for the role
    AppWorkSpace,  // the system's workspace background
    SkyBlue,
    Fuchsia,
    Red,
    Green,
    Blue,
    Yellow,
    White,
    Maroon,
    Navy,
};

struct Rgb {
    int red, green, blue;
};

struct NamedColour {
    Colour colour;
    Rgb rgb;
};

// The fixed colours by their red, green, blue values.
inline constexpr std::array<NamedColour, 9> kColours = {{
    {Colour::SkyBlue, {166, 202, 240}},
    {Colour::Fuchsia, {255, 0, 255}},
    {Colour::Red, {255, 0, 0}},
    {Colour::Green, {0, 128, 0}},
    {Colour::Blue, {0, 0, 255}},
    {Colour::Yellow, {255, 255, 0}},
    {Colour::White, {255, 255, 255}},
    {Colour::Maroon, {128, 0, 0}},
    {Colour::Navy, {0, 0, 128}},
}};

constexpr Rgb RgbOf(Colour colour) {
    for (const NamedColour& named : kColours)
        if (named.colour == colour) return named.rgb;
    return {0, 0, 0};
}

// The three stored faces, each mapped to the nearest face installed with the program's fonts.
enum class Face {
    Sans,     // "MS Sans Serif"
    Display,  // "Bangle": a bold italic face
    Narrow,   // "Arial Narrow"
};

struct FontSpec {
    std::string_view controls;  // a control name, or a prefix ending in '*' for a numbered run
    Face face;
    int pixels;
    bool bold, italic, underline;
    Colour colour;
};

inline constexpr FontSpec kWindowFont = {"Gammes", Face::Sans,    11, false, false,
                                         false,    Colour::System};

// Controls with a font of their own; all others take their parent's.
inline constexpr std::array<FontSpec, 13> kFonts = {{
    {"L1n", Face::Sans, 19, true, false, true, Colour::Red},
    {"L2eux", Face::Sans, 19, true, false, true, Colour::Green},
    {"L3rois", Face::Sans, 19, true, false, true, Colour::Blue},
    {"Lq4tre", Face::Sans, 19, true, false, true, Colour::Yellow},
    {"Lc5nq", Face::Sans, 19, true, false, true, Colour::White},
    {"Label1", Face::Display, 21, true, true, true, Colour::Maroon},
    {"RGtonalite", Face::Sans, 11, true, false, false, Colour::White},
    {"RGmodalite", Face::Sans, 11, true, false, false, Colour::White},
    {"PCgamma", Face::Sans, 11, true, false, false, Colour::System},
    {"Baffiche", Face::Sans, 13, true, false, false, Colour::System},
    {"Edit*", Face::Sans, 11, true, false, false, Colour::Navy},
    {"Bdiaton*", Face::Sans, 11, true, true, true, Colour::Blue},
    {"ListView1", Face::Narrow, 13, false, false, false, Colour::System},
}};

struct LabelSpec {
    std::string_view name;
    std::string_view caption;
};

// The five step labels stand 24 pixels above the control of their step.
inline constexpr std::array<LabelSpec, 6> kLabels = {{
    {"L1n", "Un"},
    {"L2eux", "Deux"},
    {"L3rois", "Trois"},
    {"Lq4tre", "Quatre"},
    {"Lc5nq", "Cinq"},
    {"Label1", "dorvela vous offre, cette calculette gammique"},
}};

struct GroupSpec {
    std::string_view name;
    std::string_view caption;
    int columns;
    Colour background;  // System: the tab sheet's
};

inline constexpr GroupSpec kTonicGroup = {"RGtonalite", "tonalite", 3, Colour::Fuchsia};
inline constexpr GroupSpec kModeGroup = {"RGmodalite", "modalite", 3, Colour::AppWorkSpace};

// Family groups by family index; names and captions come from the catalogue.
inline constexpr std::array<int, 7> kFamilyColumns = {1, 1, 3, 1, 6, 6, 1};
inline constexpr std::array<Colour, 7> kFamilyBackgrounds = {
    Colour::SkyBlue, Colour::System, Colour::System, Colour::System,
    Colour::System,  Colour::System, Colour::System};

inline constexpr Colour kWindowColour = Colour::SkyBlue;
inline constexpr std::string_view kCaption = "Armilo";
inline constexpr std::string_view kSummaryCaption = "4: Afficher les gammes";
inline constexpr std::string_view kModeTableCaption = "5: diatonie";
inline constexpr int kListBorderWidth = 2;

}  // namespace gammes_layout
