<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>armilo : option inconnue « %1 » ; voir armilo --help
</source>
        <translation>armilo: unknown option “%1”; see armilo --help
</translation>
    </message>
    <message>
        <source>armilo : argument inattendu « %1 » ; voir armilo --help
</source>
        <translation>armilo: unexpected argument “%1”; see armilo --help
</translation>
    </message>
    <message>
        <source>armilo : aucun affichage graphique : la variable DISPLAY n&apos;est pas définie.
</source>
        <translation>armilo: no graphical display: the DISPLAY variable is not set.
</translation>
    </message>
    <message>
        <source>armilo : impossible d&apos;ouvrir l&apos;affichage « %1 ».
</source>
        <translation>armilo: cannot open the display “%1”.
</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>légende de la notation (« Aide »)</source>
        <translation>legend of the notation (“Help”)</translation>
    </message>
    <message>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <source>« À propos d&apos;Armilo »</source>
        <translation>“About Armilo”</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>« Chercher une gamme… » : quelles gammes ont ces notes</source>
        <translation>“Find a scale…”: which scales have these notes</translation>
    </message>
    <message>
        <source>Ctrl+Page suivante</source>
        <translation>Ctrl+Page Down</translation>
    </message>
    <message>
        <source>feuille suivante, de n&apos;importe quel contrôle</source>
        <translation>next sheet, from any control</translation>
    </message>
    <message>
        <source>Ctrl+Page précédente</source>
        <translation>Ctrl+Page Up</translation>
    </message>
    <message>
        <source>feuille précédente, de n&apos;importe quel contrôle</source>
        <translation>previous sheet, from any control</translation>
    </message>
    <message>
        <source>Entrée, Espace</source>
        <translation>Return, Space</translation>
    </message>
    <message>
        <source>appuie sur le bouton qui a le focus</source>
        <translation>presses the button that has the focus</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>arrête le mode ou la gamme qui joue</source>
        <translation>stops the mode or scale that is playing</translation>
    </message>
    <message>
        <source>Ctrl+A, Ctrl+C</source>
        <translation>Ctrl+A, Ctrl+C</translation>
    </message>
    <message>
        <source>tableau : tout sélectionner, copier</source>
        <translation>table: select all, copy</translation>
    </message>
    <message>
        <source>Maj+clic, Ctrl+clic</source>
        <translation>Shift+click, Ctrl+click</translation>
    </message>
    <message>
        <source>tableau : étend la sélection, ajoute ou ôte</source>
        <translation>table: extends the selection, adds or removes</translation>
    </message>
    <message>
        <source>Double clic</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>tableau : écoute le mode de la ligne</source>
        <translation>table: plays the row&apos;s mode</translation>
    </message>
    <message>
        <source>Entrée (tableau)</source>
        <translation>Return (table)</translation>
    </message>
    <message>
        <source>« Voir ce mode » sur la ligne d&apos;un mode</source>
        <translation>“View this mode” on a mode&apos;s row</translation>
    </message>
    <message>
        <source>Maj+F10, Menu</source>
        <translation>Shift+F10, Menu</translation>
    </message>
    <message>
        <source>menu du tableau, ou d&apos;une case de résumé</source>
        <translation>the table&apos;s menu, or a summary box&apos;s</translation>
    </message>
    <message>
        <source>Dans la fenêtre</source>
        <translation>In the window</translation>
    </message>
    <message>
        <source>Menu du tableau, à droite (clic droit, Menu ou Maj+F10)</source>
        <translation>The table&apos;s menu, on the right (right click, Menu or Shift+F10)</translation>
    </message>
    <message>
        <source>Menu d&apos;une case de résumé, en plus de ses entrées d&apos;édition</source>
        <translation>A summary box&apos;s menu, besides its editing entries</translation>
    </message>
    <message>
        <source>TOUCHES</source>
        <translation>KEYS</translation>
    </message>
    <message>
        <source>MENU DU TABLEAU</source>
        <translation>TABLE MENU</translation>
    </message>
    <message>
        <source>MENU D&apos;UNE CASE</source>
        <translation>SUMMARY BOX MENU</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>Identity</name>
    <message>
        <source>Calculette gammique : épelle les gammes et leurs modes sur la tonique choisie.</source>
        <translation>Scale calculator: spells scales and their modes on the chosen tonic.</translation>
    </message>
    <message>
        <source>Usage : armilo [OPTION]
%1
Sans option, ouvre la fenêtre de la calculette : les choix à gauche, le tableau des
modes à droite. Les options de Qt (-style, -reverse, -platform…) sont acceptées.

Options :
  -h, --help     affiche cette aide et s&apos;arrête
      --version  affiche la version et s&apos;arrête

%2
Son : la SoundFont que nomme ARMILO_SOUNDFONT, sinon celle de Debian, lue au
premier son.
Le même calcul en texte : armilo-cli --help
</source>
        <translation>Usage: armilo [OPTION]
%1
Without an option, opens the calculator&apos;s window: the choices on the left, the table of
modes on the right. Qt&apos;s options (-style, -reverse, -platform…) are accepted.

Options:
  -h, --help     show this help and stop
      --version  show the version and stop

%2
Sound: the SoundFont that ARMILO_SOUNDFONT names, else Debian&apos;s, read at the
first sound.
The same calculation as text: armilo-cli --help
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;Licence : %4&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;&lt;p&gt;Licence: %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>À propos d&apos;Armilo</source>
        <translation>About Armilo</translation>
    </message>
    <message>
        <source>&amp;Langue :</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Langue du système</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Prise en compte au prochain démarrage d&apos;Armilo.</source>
        <translation>Takes effect the next time Armilo starts.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>copie les lignes sélectionnées (Ctrl+C)</source>
        <translation>copies the selected rows (Ctrl+C)</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>sélectionne toutes les lignes (Ctrl+A)</source>
        <translation>selects every row (Ctrl+A)</translation>
    </message>
    <message>
        <source>Enregistrer le tableau sous…</source>
        <translation>Save the Table As…</translation>
    </message>
    <message>
        <source>enregistre toutes les lignes en CSV, en TSV ou en XLSX</source>
        <translation>saves every row as CSV, TSV or XLSX</translation>
    </message>
    <message>
        <source>Effacer le tableau</source>
        <translation>Clear the Table</translation>
    </message>
    <message>
        <source>vide le tableau (choix et cases restent)</source>
        <translation>empties the table (choices and boxes stay)</translation>
    </message>
    <message>
        <source>Accords de ce mode</source>
        <translation>Chords of This Mode</translation>
    </message>
    <message>
        <source>triade et septième de chaque degré du mode, à écouter d&apos;un clic</source>
        <translation>triad and seventh on each degree of the mode, heard with a click</translation>
    </message>
    <message>
        <source>Voir ce mode</source>
        <translation>View This Mode</translation>
    </message>
    <message>
        <source>le mode sur une portée et un clavier, en français (Entrée)</source>
        <translation>the mode on a staff and a keyboard, with note names (Return)</translation>
    </message>
    <message>
        <source>Écouter ce mode</source>
        <translation>Listen to This Mode</translation>
    </message>
    <message>
        <source>joue le mode de la ligne</source>
        <translation>plays the row&apos;s mode</translation>
    </message>
    <message>
        <source>Exporter en MIDI…</source>
        <translation>Export as MIDI…</translation>
    </message>
    <message>
        <source>les modes sélectionnés (ou le bloc) en MIDI</source>
        <translation>the selected modes (or the block) as MIDI</translation>
    </message>
    <message>
        <source>Exporter en MusicXML…</source>
        <translation>Export as MusicXML…</translation>
    </message>
    <message>
        <source>les mêmes modes en partition MusicXML</source>
        <translation>the same modes as a MusicXML score</translation>
    </message>
    <message>
        <source>Chercher une gamme…</source>
        <translation>Find a Scale…</translation>
    </message>
    <message>
        <source>les gammes qui ont ces notes, modes et toniques (Ctrl+F)</source>
        <translation>the scales that have these notes, modes and tonics (Ctrl+F)</translation>
    </message>
    <message>
        <source>Écouter la gamme</source>
        <translation>Listen to the Scale</translation>
    </message>
    <message>
        <source>joue la gamme que montre la case</source>
        <translation>plays the scale the box shows</translation>
    </message>
    <message>
        <source>Voir la gamme</source>
        <translation>View the Scale</translation>
    </message>
    <message>
        <source>la gamme de la case sur une portée et un clavier</source>
        <translation>the box&apos;s scale on a staff and a keyboard</translation>
    </message>
    <message>
        <source>les gammes qui ont les notes de la case (Ctrl+F)</source>
        <translation>the scales that have the box&apos;s notes (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>TGammes</name>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>%1, mode %2</source>
        <translation>%1, mode %2</translation>
    </message>
    <message>
        <source>Rien à ajouter : </source>
        <translation>Nothing to add: </translation>
    </message>
    <message>
        <source>Lignes sans notes : </source>
        <translation>Rows without notes: </translation>
    </message>
    <message>
        <source>Un</source>
        <translation>One</translation>
    </message>
    <message>
        <source>Deux</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Trois</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Quatre</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>Cinq</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>dorvela vous offre, cette calculette gammique</source>
        <translation>dorvela offers you this scale calculator</translation>
    </message>
    <message>
        <source>tonalite</source>
        <translation>tonality</translation>
    </message>
    <message>
        <source>modalite</source>
        <translation>modality</translation>
    </message>
    <message>
        <source>4: Afficher les gammes</source>
        <translation>4: Show the scales</translation>
    </message>
    <message>
        <source>5: diatonie</source>
        <translation>5: diatonic</translation>
    </message>
    <message>
        <source>annuler</source>
        <translation>cancel</translation>
    </message>
</context>
</TS>
