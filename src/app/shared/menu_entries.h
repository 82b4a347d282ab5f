// Every entry of the window's context menus, one table: the menus are built from it, and the help
// (`armilo --help`, armilo(1)) is written from it, so neither can lag the other. No Qt: the manual
// page is generated at build time from the same table.
//
// To add an entry:
//   1. give it an id in MenuEntryId and a row in kMenuEntries (menu_entries.cpp), where it stands
//      in its menu, with its section, its label and what the help says it does;
//   2. in the feature that runs it, register what it runs and when it is enabled for that id
//      (ContextMenus::add, src/app/shared/context_menus.h).
// Nothing else: the menu, the help and the manual page follow the table.
#pragma once

#include <span>
#include <string_view>

namespace armilo::menus {

enum class MenuId {
    Table,       // the report list's (right click, the Menu key or Shift+F10)
    SummaryBox,  // a summary box's, around the box's own editing entries
};

enum class MenuEntryId {
    Copy,
    SelectAll,
    SaveTable,
    ClearTable,
    ModeChords,
    ViewMode,
    ListenMode,
    ExportMidi,
    ExportMusicXml,
    ExportLilyPond,
    SearchFromRow,
    ExercisesFromRow,
    ListenScale,
    ViewScale,
    BoxOwnEntries,  // where a summary box's own editing entries stand
    SearchFromBox,
    ExercisesFromBox,
};

struct MenuEntry {
    MenuEntryId id;
    MenuId menu;
    // Entries of one section stand together; a separator parts two sections that both show.
    int section;
    std::string_view label;  // as the menu shows it; empty for the box's own entries
    std::string_view does;   // what the help says it does, in a few words
};

// The table, menu by menu, each menu's entries in the order it shows them; each id once.
std::span<const MenuEntry> MenuEntries();

}  // namespace armilo::menus
