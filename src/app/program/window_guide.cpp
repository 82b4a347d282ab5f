#include "program/window_guide.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

constexpr Entry kTableMenu[] = {
    {"Copier", "copie les lignes sélectionnées (Ctrl+C)"},
    {"Tout sélectionner", "sélectionne toutes les lignes (Ctrl+A)"},
    {"Enregistrer le tableau sous…", "enregistre toutes les lignes en CSV ou en TSV"},
    {"Effacer le tableau", "vide le tableau (choix et cases restent)"},
    {"Accords de ce mode", "triade et septième de chaque degré du mode, à écouter d'un clic"},
    {"Voir ce mode", "le mode sur une portée et un clavier, en français (Entrée)"},
    {"Écouter ce mode", "joue le mode de la ligne"},
    {"Exporter en MIDI…", "les modes sélectionnés (ou le bloc) en MIDI"},
    {"Exporter en MusicXML…", "les mêmes modes en partition MusicXML"},
    {"Chercher une gamme…", "les gammes qui ont ces notes, modes et toniques (Ctrl+F)"},
};

constexpr Entry kSummaryBoxMenu[] = {
    {"Écouter la gamme", "joue la gamme que montre la case"},
    {"Voir la gamme", "la gamme de la case sur une portée et un clavier"},
    {"Chercher une gamme…", "les gammes qui ont les notes de la case (Ctrl+F)"},
};

struct Section {
    std::string_view heading;
    std::span<const Entry> entries;
};

std::array<Section, 3> Sections() {
    return {{{"Dans la fenêtre", kWindowKeys},
             {"Menu du tableau, à droite (clic droit, Menu ou Maj+F10)", kTableMenu},
             {"Menu d'une case de résumé, en plus de ses entrées d'édition", kSummaryBoxMenu}}};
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
std::span<const Entry> TableMenu() { return kTableMenu; }
std::span<const Entry> SummaryBoxMenu() { return kSummaryBoxMenu; }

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
