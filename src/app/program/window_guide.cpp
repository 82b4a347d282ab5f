#include "program/window_guide.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/texts.h"
#include "shared/menu_entries.h"
#include "shared/translation_marks.h"

namespace armilo::guide {
namespace {

constexpr Entry kWindowKeys[] = {
    {QT_TRANSLATE_NOOP("Guide", "F1"),
     QT_TRANSLATE_NOOP("Guide", "légende de la notation (« Aide »)")},
    {QT_TRANSLATE_NOOP("Guide", "Ctrl+F1"), QT_TRANSLATE_NOOP("Guide", "« À propos d'Armilo »")},
    {QT_TRANSLATE_NOOP("Guide", "Ctrl+F"),
     QT_TRANSLATE_NOOP("Guide", "« Chercher une gamme… » : quelles gammes ont ces notes")},
    {QT_TRANSLATE_NOOP("Guide", "Ctrl+E"),
     QT_TRANSLATE_NOOP(
         "Guide", "« Exercices… » : entendre, écrire, nommer, trouver, et la feuille à imprimer")},
    {QT_TRANSLATE_NOOP("Guide", "Ctrl+Page suivante"),
     QT_TRANSLATE_NOOP("Guide", "feuille suivante, de n'importe quel contrôle")},
    {QT_TRANSLATE_NOOP("Guide", "Ctrl+Page précédente"),
     QT_TRANSLATE_NOOP("Guide", "feuille précédente, de n'importe quel contrôle")},
    {QT_TRANSLATE_NOOP("Guide", "Entrée, Espace"),
     QT_TRANSLATE_NOOP("Guide", "appuie sur le bouton qui a le focus")},
    {QT_TRANSLATE_NOOP("Guide", "Échap"),
     QT_TRANSLATE_NOOP("Guide", "arrête le mode ou la gamme qui joue")},
    {QT_TRANSLATE_NOOP("Guide", "Ctrl+A, Ctrl+C"),
     QT_TRANSLATE_NOOP("Guide", "tableau : tout sélectionner, copier")},
    {QT_TRANSLATE_NOOP("Guide", "Maj+clic, Ctrl+clic"),
     QT_TRANSLATE_NOOP("Guide", "tableau : étend la sélection, ajoute ou ôte")},
    {QT_TRANSLATE_NOOP("Guide", "Double clic"),
     QT_TRANSLATE_NOOP("Guide", "tableau : écoute le mode de la ligne")},
    {QT_TRANSLATE_NOOP("Guide", "Entrée (tableau)"),
     QT_TRANSLATE_NOOP("Guide", "« Voir ce mode » sur la ligne d'un mode")},
    {QT_TRANSLATE_NOOP("Guide", "Maj+F10, Menu"),
     QT_TRANSLATE_NOOP("Guide", "menu du tableau, ou d'une case de résumé")},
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
    std::string heading;
    std::vector<std::pair<std::string, std::string>> entries;  // name, what it does
};

// The three tables in the reader's language: `translate` is given each French text with its
// catalogue context ("Guide" or "Menus").
std::vector<Section> Sections(const Translate& translate) {
    const auto say = [&translate](const char* context, std::string_view text) {
        return translate ? translate(context, text) : std::string(text);
    };
    const auto section = [&say](std::string_view heading, std::span<const Entry> entries,
                                const char* context) {
        Section made{say("Guide", heading), {}};
        for (const Entry& entry : entries)
            made.entries.emplace_back(say(context, entry.name), say(context, entry.does));
        return made;
    };
    return {section(QT_TRANSLATE_NOOP("Guide", "Dans la fenêtre"), kWindowKeys, "Guide"),
            section(QT_TRANSLATE_NOOP("Guide",
                                      "Menu du tableau, à droite (clic droit, Menu ou Maj+F10)"),
                    EntriesOf(menus::MenuId::Table), "Menus"),
            section(QT_TRANSLATE_NOOP(
                        "Guide", "Menu d'une case de résumé, en plus de ses entrées d'édition"),
                    EntriesOf(menus::MenuId::SummaryBox), "Menus")};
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

std::string HelpSections(const Translate& translate) {
    const std::vector<Section> sections = Sections(translate);
    std::size_t width = 0;
    for (const Section& section : sections)
        for (const auto& [name, does] : section.entries)
            width = std::max(width, CharacterCount(name));
    // French sets a blank before a colon, English does not.
    const char* const colon = QT_TRANSLATE_NOOP("Guide", "%1 :");
    const std::string format = translate ? translate("Guide", colon) : std::string(colon);
    const std::size_t slot = format.find("%1");
    std::string out;
    for (const Section& section : sections) {
        if (!out.empty()) out += '\n';
        out += (slot == std::string::npos ? section.heading + format
                                          : std::string(format).replace(slot, 2, section.heading)) +
               '\n';
        for (const auto& [name, does] : section.entries)
            out += "  " + name + std::string(width + 2 - CharacterCount(name), ' ') + does + '\n';
    }
    return out;
}

std::string ManualSections(const Translate& translate) {
    const char* const headings[] = {QT_TRANSLATE_NOOP("Guide", "TOUCHES"),
                                    QT_TRANSLATE_NOOP("Guide", "MENU DU TABLEAU"),
                                    QT_TRANSLATE_NOOP("Guide", "MENU D'UNE CASE")};
    std::string out;
    std::size_t k = 0;
    for (const Section& section : Sections(translate)) {
        const char* heading = headings[k++];
        out += ".SH " + (translate ? translate("Guide", heading) : std::string(heading)) + '\n';
        if (k > 1) out += Roff(section.heading) + ".\n";
        for (const auto& [name, does] : section.entries)
            out += ".TP\n.B " + Roff(name) + '\n' + Roff(does) + ".\n";
    }
    return out;
}

}  // namespace armilo::guide
