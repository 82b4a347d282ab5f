#include "shared/menu_entries.h"

#include <algorithm>

#include "shared/translation_marks.h"

namespace armilo::menus {
namespace {

using enum MenuEntryId;
constexpr MenuId kTable = MenuId::Table;
constexpr MenuId kBox = MenuId::SummaryBox;

constexpr MenuEntry kMenuEntries[] = {
    {Copy, kTable, 0, QT_TRANSLATE_NOOP("Menus", "Copier"),
     QT_TRANSLATE_NOOP("Menus", "copie les lignes sélectionnées (Ctrl+C)")},
    {SelectAll, kTable, 0, QT_TRANSLATE_NOOP("Menus", "Tout sélectionner"),
     QT_TRANSLATE_NOOP("Menus", "sélectionne toutes les lignes (Ctrl+A)")},
    {SaveTable, kTable, 1, QT_TRANSLATE_NOOP("Menus", "Enregistrer le tableau sous…"),
     QT_TRANSLATE_NOOP("Menus", "enregistre toutes les lignes en CSV, en TSV ou en XLSX")},
    {ClearTable, kTable, 1, QT_TRANSLATE_NOOP("Menus", "Effacer le tableau"),
     QT_TRANSLATE_NOOP("Menus", "vide le tableau (choix et cases restent)")},
    {ModeChords, kTable, 2, QT_TRANSLATE_NOOP("Menus", "Accords de ce mode"),
     QT_TRANSLATE_NOOP("Menus", "triade et septième de chaque degré du mode, à écouter d'un clic")},
    {ViewMode, kTable, 3, QT_TRANSLATE_NOOP("Menus", "Voir ce mode"),
     QT_TRANSLATE_NOOP("Menus", "le mode sur portée, clavier ou manche, en français (Entrée)")},
    {ListenMode, kTable, 3, QT_TRANSLATE_NOOP("Menus", "Écouter ce mode"),
     QT_TRANSLATE_NOOP("Menus", "joue le mode de la ligne")},
    {ExportMidi, kTable, 3, QT_TRANSLATE_NOOP("Menus", "Exporter en MIDI…"),
     QT_TRANSLATE_NOOP("Menus", "les modes sélectionnés (ou le bloc) en MIDI")},
    {ExportMusicXml, kTable, 3, QT_TRANSLATE_NOOP("Menus", "Exporter en MusicXML…"),
     QT_TRANSLATE_NOOP("Menus",
                       "les mêmes modes en partition MusicXML, orthographe exacte ou lisible")},
    {ExportLilyPond, kTable, 3, QT_TRANSLATE_NOOP("Menus", "Exporter en LilyPond…"),
     QT_TRANSLATE_NOOP("Menus", "les mêmes modes en source LilyPond, orthographe lisible")},
    {SearchFromRow, kTable, 4, QT_TRANSLATE_NOOP("Menus", "Chercher une gamme…"),
     QT_TRANSLATE_NOOP("Menus", "les gammes qui ont ces notes, modes et toniques (Ctrl+F)")},
    {ExercisesFromRow, kTable, 4, QT_TRANSLATE_NOOP("Menus", "Exercices…"),
     QT_TRANSLATE_NOOP(
         "Menus",
         "entendre, écrire, nommer l'accord, trouver la gamme ; feuille imprimable (Ctrl+E)")},

    {ListenScale, kBox, 0, QT_TRANSLATE_NOOP("Menus", "Écouter la gamme"),
     QT_TRANSLATE_NOOP("Menus", "joue la gamme que montre la case")},
    {ViewScale, kBox, 0, QT_TRANSLATE_NOOP("Menus", "Voir la gamme"),
     QT_TRANSLATE_NOOP("Menus", "la gamme de la case sur une portée et un clavier ou un manche")},
    {BoxOwnEntries, kBox, 1, "", ""},
    {SearchFromBox, kBox, 2, QT_TRANSLATE_NOOP("Menus", "Chercher une gamme…"),
     QT_TRANSLATE_NOOP("Menus", "les gammes qui ont les notes de la case (Ctrl+F)")},
    {ExercisesFromBox, kBox, 2, QT_TRANSLATE_NOOP("Menus", "Exercices…"),
     QT_TRANSLATE_NOOP("Menus", "séries d'exercices sur tout le catalogue (Ctrl+E)")},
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
