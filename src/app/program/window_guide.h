// What the window offers that its form does not show: its keys (a table here) and the entries of
// its context menus (the menus' own table, shared/menu_entries.h). `armilo --help` and the
// manual page armilo(1) are both written from these tables, so a key or a menu entry is added
// once and appears in both. No Qt: the manual page is generated at build time by a small program.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace armilo::guide {

struct Entry {
    std::string_view name;  // the key, or the menu entry's text as the menu shows it
    std::string_view does;  // what it does, in a few words
};

// The window's keys.
std::span<const Entry> WindowKeys();
// The report table's context menu (right click, the Menu key or Shift+F10), in menu order.
std::vector<Entry> TableMenu();
// A summary box's context menu: the entries Armilo adds to the box's own.
std::vector<Entry> SummaryBoxMenu();

// Gives a French text of the tables in the reader's language, with its catalogue context; an
// empty one keeps the French.
using Translate = std::function<std::string(const char* context, std::string_view text)>;

// The three tables as `armilo --help` prints them: a heading line each, then one indented,
// aligned line an entry.
std::string HelpSections(const Translate& translate = {});
// The same as manual page source (roff): a section each, one tagged paragraph an entry.
std::string ManualSections(const Translate& translate = {});

}  // namespace armilo::guide
