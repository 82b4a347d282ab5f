#include "program/menu_entries.h"

#include <algorithm>

namespace armilo::menus {
namespace {

using enum MenuEntryId;
constexpr MenuId kTable = MenuId::Table;
constexpr MenuId kBox = MenuId::SummaryBox;

constexpr MenuEntry kMenuEntries[] = {
    {Copy, kTable, 0, "Copier", "copie les lignes sélectionnées (Ctrl+C)"},
    {SelectAll, kTable, 0, "Tout sélectionner", "sélectionne toutes les lignes (Ctrl+A)"},
    {SaveTable, kTable, 1, "Enregistrer le tableau sous…",
     "enregistre toutes les lignes en CSV, en TSV ou en XLSX"},
    {ClearTable, kTable, 1, "Effacer le tableau", "vide le tableau (choix et cases restent)"},
    {ModeChords, kTable, 2, "Accords de ce mode",
     "triade et septième de chaque degré du mode, à écouter d'un clic"},
    {ViewMode, kTable, 3, "Voir ce mode",
     "le mode sur une portée et un clavier, en français (Entrée)"},
    {ListenMode, kTable, 3, "Écouter ce mode", "joue le mode de la ligne"},
    {ExportMidi, kTable, 3, "Exporter en MIDI…", "les modes sélectionnés (ou le bloc) en MIDI"},
    {ExportMusicXml, kTable, 3, "Exporter en MusicXML…", "les mêmes modes en partition MusicXML"},
    {SearchFromRow, kTable, 4, "Chercher une gamme…",
     "les gammes qui ont ces notes, modes et toniques (Ctrl+F)"},

    {ListenScale, kBox, 0, "Écouter la gamme", "joue la gamme que montre la case"},
    {ViewScale, kBox, 0, "Voir la gamme", "la gamme de la case sur une portée et un clavier"},
    {BoxOwnEntries, kBox, 1, "", ""},
    {SearchFromBox, kBox, 2, "Chercher une gamme…",
     "les gammes qui ont les notes de la case (Ctrl+F)"},
};

// Entries are registered by id: two rows with one id would run the same thing twice.
constexpr bool EachIdOnce() {
    for (const MenuEntry& a : kMenuEntries) {
        if (std::count_if(std::begin(kMenuEntries), std::end(kMenuEntries),
                          [&a](const MenuEntry& b) { return b.id == a.id; }) != 1)
            return false;
    }
    return true;
}
static_assert(EachIdOnce());

}  // namespace

std::span<const MenuEntry> MenuEntries() { return kMenuEntries; }

}  // namespace armilo::menus
