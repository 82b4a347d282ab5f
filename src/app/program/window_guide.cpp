#include "program/window_guide.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "program/menu_entries.h"

namespace armilo::guide {
namespace {

constexpr Entry kWindowKeys[] = {
    {"F1", "légende de la notation (« Aide »)"},
    {"Ctrl+F1", "« À propos d'Armilo »"},
    {"Ctrl+F", "« Chercher une gamme… » : quelles gammes ont ces notes"},
    {"Ctrl+Page suivante", "feuille suivante, de n'importe quel contrôle"},
    {"Ctrl+Page précédente", "feuille précédente, de n'importe quel contrôle"},
    {"Entrée, Espace", "appuie sur le bouton qui a le focus"},
    {"Échap", "arrête le mode ou la gamme qui joue"},
    {"Ctrl+A, Ctrl+C", "tableau : tout sélectionner, copier"},
    {"Maj+clic, Ctrl+clic", "tableau : étend la sélection, ajoute ou ôte"},
    {"Double clic", "tableau : écoute le mode de la ligne"},
    {"Entrée (tableau)", "« Voir ce mode » sur la ligne d'un mode"},
    {"Maj+F10, Menu", "menu du tableau, ou d'une case de résumé"},
};

std::vector<Entry> EntriesOf(menus::MenuId menu) {
    std::vector<Entry> entries;
    for (const menus::MenuEntry& entry : menus::MenuEntries()) {
        if (entry.menu == menu && !entry.label.empty())
            entries.push_back({entry.label, entry.does});
    }
    return entries;
}

struct Section {
    std::string_view heading;
    std::vector<Entry> entries;
};

std::array<Section, 3> Sections() {
    return {{{"Dans la fenêtre", {std::begin(kWindowKeys), std::end(kWindowKeys)}},
             {"Menu du tableau, à droite (clic droit, Menu ou Maj+F10)",
              EntriesOf(menus::MenuId::Table)},
             {"Menu d'une case de résumé, en plus de ses entrées d'édition",
              EntriesOf(menus::MenuId::SummaryBox)}}};
}

// Characters, not bytes: the texts are UTF-8.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Roff reads a line starting with a dot or an apostrophe as a request, and a backslash as an
// escape; a hyphen is written \- so that it stays a hyphen-minus.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::span<const Entry> WindowKeys() { return kWindowKeys; }
std::vector<Entry> TableMenu() { return EntriesOf(menus::MenuId::Table); }
std::vector<Entry> SummaryBoxMenu() { return EntriesOf(menus::MenuId::SummaryBox); }

std::string HelpSections() {
    std::size_t width = 0;
    for (const Section& section : Sections())
        for (const Entry& entry : section.entries) width = std::max(width, Width(entry.name));
    std::string out;
    for (const Section& section : Sections()) {
        if (!out.empty()) out += '\n';
        out += std::string(section.heading) + " :\n";
        for (const Entry& entry : section.entries) {
            out += "  " + std::string(entry.name) +
                   std::string(width + 2 - Width(entry.name), ' ') + std::string(entry.does) + '\n';
        }
    }
    return out;
}

std::string ManualSections() {
    const std::string_view headings[] = {"TOUCHES", "MENU DU TABLEAU", "MENU D'UNE CASE"};
    std::string out;
    std::size_t k = 0;
    for (const Section& section : Sections()) {
        out += ".SH " + std::string(headings[k++]) + '\n';
        if (k > 1) out += Roff(section.heading) + ".\n";
        for (const Entry& entry : section.entries)
            out += ".TP\n.B " + Roff(entry.name) + '\n' + Roff(entry.does) + ".\n";
    }
    return out;
}

}  // namespace armilo::guide
