// The stored layout of the main window: every place, font, colour and radio arrangement in one
// set of tables, read once when the window builds its controls. Each row names the TGammes member
// it fills, so a row for a control the window lacks does not compile. Values are pixels at 96 dpi;
// Qt's high-DPI scaling carries them to other screens.
#pragma once

#include <array>
#include <string_view>

#include "commands/mode_table.h"
#include "main_window/gammes_window.h"

namespace gammes_layout {

// Outer rectangle for the window; parent client coordinates for everything else.
struct Place {
    int left, top, width, height;
};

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

struct Font {
    Face face;
    int pixels;
    bool bold = false, italic = false, underline = false;
    Colour colour = Colour::System;  // of the text
};

template <class Widget>
using Member = Widget* TGammes::*;

struct Window {
    std::string_view name;
    std::string_view caption;
    Place outer;
    Font font;
    Colour background;
};

struct Label {
    std::string_view name;
    Member<QLabel> member;
    std::string_view caption;
    Place place;  // a label fits its caption; this is the caption's size in the label's font
    Font font;
    Colour background = Colour::System;  // System: transparent
};

// The tonic and the mode group; their items come from the core.
struct Group {
    std::string_view name;
    Member<armilo::ui::RadioGroup> member;
    std::string_view caption;
    Place place;
    int columns;
    Font font;
    Colour background;
};

using Handler = void (TGammes::*)();

// A family's radio group, on its tab sheet; both are named and captioned by the catalogue.
struct FamilyGroup {
    Member<QWidget> sheet;
    Member<armilo::ui::RadioGroup> member;
    int columns;
    Colour background;  // System: the tab sheet's
    Handler click;      // bound only where the core's FamilyClickHasHandler says so
};

struct Box {
    std::string_view name;
    Member<armilo::ui::EditBox> member;
    Place place;
};

struct Button {
    std::string_view name;
    Member<QPushButton> member;
    Place place;
    Handler click;
};

// One scale family: its group, its summary box and the « 5: diatonie » button beside the box.
struct Family {
    FamilyGroup group;
    Box box;
    Button button;
};

template <class Widget>
struct Control {
    std::string_view name;
    Member<Widget> member;
    Place place;
    Font font;
};

constexpr Font StepFont(Colour colour) { return {Face::Sans, 19, true, false, true, colour}; }

struct Tables {
    static constexpr Window kWindow = {
        "Gammes",
        "Armilo",
        {49, 153, 963, 582},
        {Face::Sans, 11, false, false, false, Colour::System},
        Colour::SkyBlue,
    };

    // In creation order, which is also the tab order and the stacking order (later rows above).
    // The five step labels stand 24 pixels above the control of their step.
    static constexpr std::array<Label, 6> kLabels = {{
        {"L1n",
         &TGammes::L1n,
         QT_TRANSLATE_NOOP("TGammes", "Un"),
         {8, 24, 27, 24},
         StepFont(Colour::Red),
         Colour::System},
        {"L2eux",
         &TGammes::L2eux,
         QT_TRANSLATE_NOOP("TGammes", "Deux"),
         {200, 40, 50, 24},
         StepFont(Colour::Green)},
        {"L3rois",
         &TGammes::L3rois,
         QT_TRANSLATE_NOOP("TGammes", "Trois"),
         {8, 112, 48, 24},
         StepFont(Colour::Blue)},
        {"Lq4tre",
         &TGammes::Lq4tre,
         QT_TRANSLATE_NOOP("TGammes", "Quatre"),
         {8, 328, 64, 24},
         StepFont(Colour::Yellow)},
        {"Lc5nq",
         &TGammes::Lc5nq,
         QT_TRANSLATE_NOOP("TGammes", "Cinq"),
         {456, 64, 44, 24},
         StepFont(Colour::White)},
        {"Label1",
         &TGammes::Label1,
         QT_TRANSLATE_NOOP("TGammes", "dorvela vous offre, cette calculette gammique"),
         {464, 16, 459, 26},
         {Face::Display, 21, true, true, true, Colour::Maroon},
         Colour::SkyBlue},
    }};

    static constexpr Font kChoiceFont = {Face::Sans, 11, true, false, false, Colour::White};
    static constexpr std::array<Group, 2> kGroups = {{
        {"RGtonalite",
         &TGammes::RGtonalite,
         QT_TRANSLATE_NOOP("TGammes", "tonalite"),
         {8, 48, 177, 57},
         3,
         kChoiceFont,
         Colour::Fuchsia},
        {"RGmodalite",
         &TGammes::RGmodalite,
         QT_TRANSLATE_NOOP("TGammes", "modalite"),
         {200, 64, 201, 57},
         3,
         kChoiceFont,
         Colour::AppWorkSpace},
    }};

    // Tab sheets have no place: each fills the page area. Sheets and family groups take its font.
    static constexpr Control<QTabWidget> kPages = {
        "PCgamma", &TGammes::PCgamma, {8, 136, 441, 185}, {Face::Sans, 11, true, false, false}};
    static constexpr Place kFamilyGroupPlace = {0, 0, 433, 153};  // on every tab sheet

    static constexpr Control<QPushButton> kSummaryButton = {
        "Baffiche", &TGammes::Baffiche, {8, 520, 361, 25}, {Face::Sans, 13, true, false, false}};
    static constexpr std::string_view kSummaryCaption =
        QT_TRANSLATE_NOOP("TGammes", "4: Afficher les gammes");

    // By family index, in tab order. Each button covers the right-most pixel column of its box.
    static constexpr std::array<Family, 7> kFamilies = {{
        {{&TGammes::tonice, &TGammes::RGtone, 1, Colour::SkyBlue, &TGammes::RGtoneClick},
         {"Edit1", &TGammes::Edit1, {8, 352, 361, 21}},
         {"Bdiaton1", &TGammes::Bdiaton1, {368, 352, 81, 17}, &TGammes::Bdiaton1Click}},
        {{&TGammes::tonale, &TGammes::RGatone, 1, Colour::System, &TGammes::RGatoneClick},
         {"Edit2", &TGammes::Edit2, {8, 376, 361, 21}},
         {"Bdiaton2", &TGammes::Bdiaton2, {368, 376, 81, 17}, &TGammes::Bdiaton2Click}},
        {{&TGammes::melode, &TGammes::RGmelo, 3, Colour::System, &TGammes::RGmeloClick},
         {"Edit3", &TGammes::Edit3, {8, 400, 361, 21}},
         {"Bdiaton3", &TGammes::Bdiaton3, {368, 400, 81, 17}, &TGammes::Bdiaton3Click}},
        {{&TGammes::median, &TGammes::RGmedi, 1, Colour::System, &TGammes::RGmediClick},
         {"Edit4", &TGammes::Edit4, {8, 424, 361, 21}},
         {"Bdiaton4", &TGammes::Bdiaton4, {368, 424, 81, 17}, &TGammes::Bdiaton4Click}},
        {{&TGammes::domine, &TGammes::RGdomi, 6, Colour::System, &TGammes::RGdomiClick},
         {"Edit5", &TGammes::Edit5, {8, 448, 361, 21}},
         {"Bdiaton5", &TGammes::Bdiaton5, {368, 448, 81, 17}, &TGammes::Bdiaton5Click}},
        {{&TGammes::harmone, &TGammes::RGharmo, 6, Colour::System, &TGammes::RGharmoClick},
         {"Edit6", &TGammes::Edit6, {8, 472, 361, 21}},
         {"Bdiaton6", &TGammes::Bdiaton6, {368, 472, 81, 17}, &TGammes::Bdiaton6Click}},
        {{&TGammes::sensive, &TGammes::RGsens, 1, Colour::System, &TGammes::RGsensClick},
         {"Edit7", &TGammes::Edit7, {8, 496, 361, 21}},
         {"Bdiaton7", &TGammes::Bdiaton7, {368, 496, 81, 17}, &TGammes::Bdiaton7Click}},
    }};
    static constexpr Font kSummaryBoxFont = {Face::Sans, 11, true, false, false, Colour::Navy};
    static constexpr Font kModeTableButtonFont = {Face::Sans, 11, true, true, true, Colour::Blue};
    static constexpr std::string_view kModeTableCaption =
        QT_TRANSLATE_NOOP("TGammes", "5: diatonie");

    static constexpr Control<armilo::ui::ReportList> kReport = {
        "ListView1", &TGammes::ListView1, {456, 88, 481, 457}, {Face::Narrow, 13}};
    static constexpr int kReportBorderWidth = 2;
    // By column of the core's ReportColumns, in pixels.
    static constexpr std::array<int, armilo::ReportColumns.size()> kReportColumnWidths = {
        30, 55, 55, 45, 45, 45, 45, 45, 45, 45};
};

}  // namespace gammes_layout
