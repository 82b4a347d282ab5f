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
    <name>ExerciseWording</name>
    <message>
        <source>Entendre le mode</source>
        <translation>Hear the mode</translation>
    </message>
    <message>
        <source>Écrire le mode</source>
        <translation>Write the mode</translation>
    </message>
    <message>
        <source>Nommer l&apos;accord</source>
        <translation>Name the chord</translation>
    </message>
    <message>
        <source>Trouver la gamme</source>
        <translation>Find the scale</translation>
    </message>
    <message>
        <source>mode %1 de %2 %3 sur %4</source>
        <translation>mode %1 of %2 %3 on %4</translation>
    </message>
    <message>
        <source>Écoutez : quel mode de la famille %1, sur %2 ?</source>
        <translation>Listen: which mode of the family %1, on %2?</translation>
    </message>
    <message>
        <source>Écoutez : quel mode de %1 %2, sur %3 ?</source>
        <translation>Listen: which mode of %1 %2, on %3?</translation>
    </message>
    <message>
        <source>Écrivez le %1.</source>
        <translation>Write %1.</translation>
    </message>
    <message>
        <source>Écrivez l&apos;accord de septième du degré %1 du %2.</source>
        <translation>Write the seventh chord on degree %1 of %2.</translation>
    </message>
    <message>
        <source>Écrivez la triade du degré %1 du %2.</source>
        <translation>Write the triad on degree %1 of %2.</translation>
    </message>
    <message>
        <source>Trouvez une gamme, un mode et une tonique qui écrivent %1.</source>
        <translation>Find a scale, a mode and a tonic that spell %1.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1, ou une autre réponse</source>
        <translation>%1, or one other answer</translation>
    </message>
    <message>
        <source>%1, ou %2 autres réponses</source>
        <translation>%1, or %2 other answers</translation>
    </message>
    <message>
        <source>%1 au lieu de %2</source>
        <translation>%1 instead of %2</translation>
    </message>
    <message>
        <source>%1 : même son, autre lettre</source>
        <translation>%1: the same sound, another letter</translation>
    </message>
    <message>
        <source>%1 : la bonne lettre, d&apos;autres signes</source>
        <translation>%1: the right letter, other signs</translation>
    </message>
    <message>
        <source>%1 : ni la lettre ni le son</source>
        <translation>%1: neither the letter nor the sound</translation>
    </message>
    <message>
        <source>une note au lieu de %2</source>
        <translation>one note instead of %2</translation>
    </message>
    <message>
        <source>%1 notes au lieu de %2</source>
        <translation>%1 notes instead of %2</translation>
    </message>
    <message>
        <source>les bonnes notes, dans un autre ordre</source>
        <translation>the right notes, in another order</translation>
    </message>
    <message>
        <source>autre fondamentale : %1</source>
        <translation>another root: %1</translation>
    </message>
    <message>
        <source>la bonne fondamentale, d&apos;autres intervalles</source>
        <translation>the right root, other intervals</translation>
    </message>
    <message>
        <source>une triade pour un accord de septième, ou l&apos;inverse</source>
        <translation>a triad for a seventh chord, or the other way round</translation>
    </message>
    <message>
        <source>ce mode sonne autrement</source>
        <translation>this mode sounds otherwise</translation>
    </message>
    <message>
        <source>mêmes sons, autre orthographe : %1</source>
        <translation>the same sounds, another spelling: %1</translation>
    </message>
    <message>
        <source>cette gamme n&apos;a pas ces notes</source>
        <translation>this scale does not have these notes</translation>
    </message>
    <message>
        <source>cette gamme n&apos;a pas ces notes : %1</source>
        <translation>this scale does not have these notes: %1</translation>
    </message>
    <message>
        <source>ni des notes ni un nom d&apos;accord</source>
        <translation>neither notes nor a chord name</translation>
    </message>
    <message>
        <source>jusqu&apos;à un signe</source>
        <translation>up to one sign</translation>
    </message>
    <message>
        <source>jusqu&apos;à deux signes</source>
        <translation>up to two signs</translation>
    </message>
    <message>
        <source>jusqu&apos;à trois signes</source>
        <translation>up to three signs</translation>
    </message>
    <message>
        <source>jusqu&apos;à quatre signes</source>
        <translation>up to four signs</translation>
    </message>
    <message>
        <source>jusqu&apos;à cinq signes</source>
        <translation>up to five signs</translation>
    </message>
    <message>
        <source>%1 : %2 questions</source>
        <translation>%1: %2 questions</translation>
    </message>
    <message>
        <source>Corrigé : %1</source>
        <translation>Answer key: %1</translation>
    </message>
    <message>
        <source>Les notes de chaque réponse, sur la portée.</source>
        <translation>The notes of each answer, on the staff.</translation>
    </message>
    <message>
        <source>Nom : %1    Date : %2</source>
        <translation>Name: %1    Date: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Gamme : %1    Mode : %2</source>
        <translation>Scale: %1    Mode: %2</translation>
    </message>
    <message>
        <source>Mode : %1</source>
        <translation>Mode: %1</translation>
    </message>
    <message>
        <source>Gamme : %1    Mode : %2    Tonique : %3</source>
        <translation>Scale: %1    Mode: %2    Tonic: %3</translation>
    </message>
    <message>
        <source>Armilo · graine %1 · %2 · page %3 sur %4</source>
        <translation>Armilo · seed %1 · %2 · page %3 of %4</translation>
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
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>« Exercices… » : entendre, écrire, nommer, trouver, et la feuille à imprimer</source>
        <translation>“Exercises…”: hear, write, name, find, and the worksheet to print</translation>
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
        <source>le mode sur portée, clavier ou manche, en français (Entrée)</source>
        <translation>the mode on a staff, a keyboard or a fretboard, with note names (Return)</translation>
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
        <source>la gamme de la case sur une portée et un clavier ou un manche</source>
        <translation>the box&apos;s scale on a staff and a keyboard or a fretboard</translation>
    </message>
    <message>
        <source>les gammes qui ont les notes de la case (Ctrl+F)</source>
        <translation>the scales that have the box&apos;s notes (Ctrl+F)</translation>
    </message>
    <message>
        <source>Exercices…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>entendre, écrire, nommer l&apos;accord, trouver la gamme ; feuille imprimable (Ctrl+E)</source>
        <translation>hear, write, name the chord, find the scale; a printable worksheet (Ctrl+E)</translation>
    </message>
    <message>
        <source>séries d&apos;exercices sur tout le catalogue (Ctrl+E)</source>
        <translation>practice series over the whole catalogue (Ctrl+E)</translation>
    </message>
    <message>
        <source>les mêmes modes en partition MusicXML, orthographe exacte ou lisible</source>
        <translation>the same modes as a MusicXML score, exact or readable spelling</translation>
    </message>
    <message>
        <source>Exporter en LilyPond…</source>
        <translation>Export as LilyPond…</translation>
    </message>
    <message>
        <source>les mêmes modes en source LilyPond, orthographe lisible</source>
        <translation>the same modes as LilyPond source, readable spelling</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Imprimer le mode</source>
        <translation>Print the Mode</translation>
    </message>
</context>
<context>
    <name>ReportListActions</name>
    <message>
        <source>Valeurs séparées par des virgules</source>
        <translation>Comma-separated values</translation>
    </message>
    <message>
        <source>Valeurs séparées par des tabulations</source>
        <translation>Tab-separated values</translation>
    </message>
    <message>
        <source>Classeur de tableur, cellules en texte</source>
        <translation>Spreadsheet workbook, cells as text</translation>
    </message>
    <message>
        <source>Enregistrer le tableau sous</source>
        <translation>Save the Table As</translation>
    </message>
    <message>
        <source>tableau.csv</source>
        <translation>table.csv</translation>
    </message>
    <message>
        <source>Effacer la ligne du tableau ?</source>
        <translation>Clear the table&apos;s row?</translation>
    </message>
    <message>
        <source>Effacer les %1 lignes du tableau ?</source>
        <translation>Clear the table&apos;s %1 rows?</translation>
    </message>
    <message>
        <source>Les choix et les cases de résumé restent tels quels.</source>
        <translation>The choices and the summary boxes stay as they are.</translation>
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
    <message>
        <source>familles de gammes</source>
        <translation>scale families</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>L&apos;export SVG et l&apos;impression n&apos;ont pas pu être chargés (%1). Réinstallez le paquet armilo.</source>
        <translation>SVG export and printing could not be loaded (%1). Reinstall the armilo package.</translation>
    </message>
    <message>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>La police musicale Euterpe est introuvable : la clé et les altérations ne peuvent pas être dessinées. Installez le paquet Debian %1 (apt install %1).</source>
        <translation>The Euterpe music font cannot be found: the clef and the accidentals cannot be drawn. Install the Debian package %1 (apt install %1).</translation>
    </message>
    <message>
        <source>le début du motif</source>
        <translation>the start of the pattern</translation>
    </message>
    <message>
        <source>le début de la gamme de référence</source>
        <translation>the start of the reference scale</translation>
    </message>
    <message>
        <source>le mode</source>
        <translation>the mode</translation>
    </message>
    <message>
        <source>la tonique</source>
        <translation>the tonic</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>%1 doit être une position de 1 à 7, pas %2</source>
        <translation>%1 must be a position from 1 to 7, not %2</translation>
    </message>
    <message>
        <source>aucun « 4: Afficher les gammes » n&apos;a eu lieu avant</source>
        <translation>no “4: Show the scales” has happened before</translation>
    </message>
    <message>
        <source>aucune gamme de cette famille n&apos;était choisie au dernier « 4: Afficher les gammes »</source>
        <translation>no scale of this family was chosen at the last “4: Show the scales”</translation>
    </message>
    <message>
        <source>la gamme de cette famille a été choisie après le dernier « 4: Afficher les gammes »</source>
        <translation>this family&apos;s scale was chosen after the last “4: Show the scales”</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>le fichier a un autre lien physique ; le remplacer l&apos;en séparerait, il reste tel quel</source>
        <translation>the file has another hard link; replacing it would split it from it, so it stays as it is</translation>
    </message>
    <message>
        <source>le fichier a %1 autres liens physiques ; le remplacer l&apos;en séparerait, il reste tel quel</source>
        <translation>the file has %1 other hard links; replacing it would split it from them, so it stays as it is</translation>
    </message>
    <message>
        <source>le dossier « %1 » n&apos;existe pas</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un dossier</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>le dossier « %1 » n&apos;est pas accessible en écriture</source>
        <translation>the folder “%1” may not be written</translation>
    </message>
    <message>
        <source>aucun programme ne lit ce tube nommé (FIFO) ; rien n&apos;y est écrit</source>
        <translation>no program reads this named pipe (FIFO); nothing is written to it</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>the workbook could not be created</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être écrit</source>
        <translation>the workbook could not be written</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être écrit (erreur libxlsxwriter n° %1)</source>
        <translation>the workbook could not be written (libxlsxwriter error %1)</translation>
    </message>
    <message>
        <source>le module des classeurs n&apos;a pas pu être chargé (%1), réinstallez le paquet armilo</source>
        <translation>the workbook module could not be loaded (%1); reinstall the armilo package</translation>
    </message>
    <message>
        <source>FluidSynth n&apos;a pas pu écrire le fichier</source>
        <translation>FluidSynth could not write the file</translation>
    </message>
    <message>
        <source>plus de place sur le périphérique</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>fichier trop gros</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>périphérique ou ressource occupé</source>
        <translation>device or resource busy</translation>
    </message>
    <message>
        <source>fichier programme occupé</source>
        <translation>program file busy</translation>
    </message>
    <message>
        <source>tube rompu : le lecteur est parti</source>
        <translation>broken pipe: the reader has gone</translation>
    </message>
    <message>
        <source>aucun périphérique ni lecteur à cette adresse</source>
        <translation>no device or reader at this address</translation>
    </message>
    <message>
        <source>périphérique introuvable</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>argument invalide</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>lien entre deux systèmes de fichiers impossible</source>
        <translation>no link across two file systems</translation>
    </message>
    <message>
        <source>ressource momentanément indisponible</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>interrupted system call</translation>
    </message>
    <message>
        <source>connexion refusée</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>délai d&apos;attente dépassé</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>erreur système n° %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire : le nom de fichier est vide</source>
        <translation>cannot write: the file name is empty</translation>
    </message>
    <message>
        <source>impossible d&apos;écrire « %1 » : %2</source>
        <translation>cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>Aucune SoundFont General MIDI n&apos;est installée (cherchée en %1). Installez le paquet Debian %2, ou nommez une SoundFont dans ARMILO_SOUNDFONT.</source>
        <translation>No General MIDI SoundFont is installed (looked for at %1). Install the Debian package %2, or name a SoundFont in ARMILO_SOUNDFONT.</translation>
    </message>
    <message>
        <source>La SoundFont « %1 » que nomme ARMILO_SOUNDFONT est introuvable ou illisible. Corrigez ARMILO_SOUNDFONT, ou retirez-la pour prendre celle du paquet Debian %2.</source>
        <translation>The SoundFont “%1” that ARMILO_SOUNDFONT names is missing or unreadable. Correct ARMILO_SOUNDFONT, or unset it to take the one of the Debian package %2.</translation>
    </message>
    <message>
        <source>FluidSynth n&apos;a pas pu charger la SoundFont « %1 »%2. Réinstallez le paquet Debian %3, ou donnez une autre SoundFont dans ARMILO_SOUNDFONT.</source>
        <translation>FluidSynth could not load the SoundFont “%1”%2. Reinstall the Debian package %3, or give another SoundFont in ARMILO_SOUNDFONT.</translation>
    </message>
    <message>
        <source>Le synthétiseur FluidSynth n&apos;a pas pu être chargé (%1). Installez le paquet Debian %2.</source>
        <translation>The FluidSynth synthesiser could not be loaded (%1). Install the Debian package %2.</translation>
    </message>
    <message>
        <source>Aucune sortie audio n&apos;a pu être ouverte%1. Installez et démarrez un serveur de son : le paquet Debian pulseaudio (ou pipewire-pulse).</source>
        <translation>No audio output could be opened%1. Install and start a sound server: the Debian package pulseaudio (or pipewire-pulse).</translation>
    </message>
    <message>
        <source>FluidSynth n&apos;a pas pu écrire%1</source>
        <translation>FluidSynth could not write%1</translation>
    </message>
    <message>
        <source>une note s&apos;écrit avec les signes du tableau (« -E », « xF », « E »), en lettre majuscule suivie de # ou b (« Eb », « F## ») ou en nom français (« mib », « fa## », « ré »), jusqu&apos;à cinq signes</source>
        <translation>a note is written with the table&apos;s signs (“-E”, “xF”, “E”), as a capital letter followed by # or b (“Eb”, “F##”) or as a French name (“mib”, “fa##”, “ré”), up to five signs</translation>
    </message>
    <message>
        <source>note illisible « %1 » ; %2</source>
        <translation>unreadable note “%1”; %2</translation>
    </message>
    <message>
        <source>aucune note ; %1</source>
        <translation>no note; %1</translation>
    </message>
    <message>
        <source>plus de sept notes (%1) ; %2</source>
        <translation>more than seven notes (%1); %2</translation>
    </message>
    <message>
        <source>module %1 absent</source>
        <translation>module %1 missing</translation>
    </message>
    <message>
        <source>%1 : module d&apos;une autre version</source>
        <translation>%1: a module of another version</translation>
    </message>
    <message>
        <source>PulseAudio : aucun serveur de son n&apos;écoute</source>
        <translation>PulseAudio: no sound server is listening</translation>
    </message>
    <message>
        <source>PulseAudio : le serveur de son refuse l&apos;accès</source>
        <translation>PulseAudio: the sound server refuses access</translation>
    </message>
    <message>
        <source>PulseAudio : pas de connexion au serveur de son</source>
        <translation>PulseAudio: no connection to the sound server</translation>
    </message>
    <message>
        <source>ALSA : le périphérique audio par défaut ne s&apos;ouvre pas</source>
        <translation>ALSA: the default audio device does not open</translation>
    </message>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>parfait majeur</source>
        <translation>major triad</translation>
    </message>
    <message>
        <source>parfait mineur</source>
        <translation>minor triad</translation>
    </message>
    <message>
        <source>quinte diminuée</source>
        <translation>diminished triad</translation>
    </message>
    <message>
        <source>quinte augmentée</source>
        <translation>augmented triad</translation>
    </message>
    <message>
        <source>septième de dominante</source>
        <translation>dominant seventh</translation>
    </message>
    <message>
        <source>septième majeure</source>
        <translation>major seventh</translation>
    </message>
    <message>
        <source>mineur septième</source>
        <translation>minor seventh</translation>
    </message>
    <message>
        <source>demi-diminué</source>
        <translation>half-diminished seventh</translation>
    </message>
    <message>
        <source>septième diminuée</source>
        <translation>diminished seventh</translation>
    </message>
    <message>
        <source>mineur septième majeure</source>
        <translation>minor major seventh</translation>
    </message>
    <message>
        <source>augmenté septième majeure</source>
        <translation>augmented major seventh</translation>
    </message>
    <message>
        <source>tierce</source>
        <translation>third</translation>
    </message>
    <message>
        <source>quinte</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>septième</source>
        <translation>seventh</translation>
    </message>
    <message>
        <source>%1 majeure</source>
        <translation>major %1</translation>
    </message>
    <message>
        <source>%1 mineure</source>
        <translation>minor %1</translation>
    </message>
    <message>
        <source>%1 juste</source>
        <translation>perfect %1</translation>
    </message>
    <message>
        <source>%1 diminuée</source>
        <translation>diminished %1</translation>
    </message>
    <message>
        <source>%1 augmentée</source>
        <translation>augmented %1</translation>
    </message>
    <message>
        <source>%1 doublement diminuée</source>
        <translation>doubly diminished %1</translation>
    </message>
    <message>
        <source>%1 doublement augmentée</source>
        <translation>doubly augmented %1</translation>
    </message>
    <message>
        <source>%1 triplement diminuée</source>
        <translation>triply diminished %1</translation>
    </message>
    <message>
        <source>%1 triplement augmentée</source>
        <translation>triply augmented %1</translation>
    </message>
    <message>
        <source>%1 quadruplement diminuée</source>
        <translation>quadruply diminished %1</translation>
    </message>
    <message>
        <source>%1 quadruplement augmentée</source>
        <translation>quadruply augmented %1</translation>
    </message>
    <message>
        <source>%1 quintuplement diminuée</source>
        <translation>quintuply diminished %1</translation>
    </message>
    <message>
        <source>%1 quintuplement augmentée</source>
        <translation>quintuply augmented %1</translation>
    </message>
    <message>
        <source>%1 diminuée %2 fois</source>
        <translation>%1 diminished %2 times</translation>
    </message>
    <message>
        <source>%1 augmentée %2 fois</source>
        <translation>%1 augmented %2 times</translation>
    </message>
</context>
<context>
    <name>armilo::ui::ChordsControl</name>
    <message>
        <source>Mode %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source> de %1 %2</source>
        <translation> of %1 %2</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>armilo::ui::ChordsWindow</name>
    <message>
        <source>degré</source>
        <translation>degree</translation>
    </message>
    <message>
        <source>triade</source>
        <translation>triad</translation>
    </message>
    <message>
        <source>notes de la triade</source>
        <translation>triad&apos;s notes</translation>
    </message>
    <message>
        <source>nom de la triade</source>
        <translation>triad&apos;s name</translation>
    </message>
    <message>
        <source>septième</source>
        <translation>seventh</translation>
    </message>
    <message>
        <source>notes de la septième</source>
        <translation>seventh&apos;s notes</translation>
    </message>
    <message>
        <source>nom de la septième</source>
        <translation>seventh&apos;s name</translation>
    </message>
    <message>
        <source>Accords de ce mode</source>
        <translation>Chords of This Mode</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme la liste (Échap)</source>
        <translation>Closes the list (Escape)</translation>
    </message>
    <message>
        <source>Cliquer pour écouter la triade</source>
        <translation>Click to hear the triad</translation>
    </message>
    <message>
        <source>Cliquer pour écouter l&apos;accord de septième</source>
        <translation>Click to hear the seventh chord</translation>
    </message>
</context>
<context>
    <name>armilo::ui::ExercisesWindow</name>
    <message>
        <source>Exercices</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>La même graine donne la même série ; vide, une graine au hasard</source>
        <translation>The same seed gives the same series; empty, a random seed</translation>
    </message>
    <message>
        <source>&amp;Nouvelle graine</source>
        <translation>&amp;New seed</translation>
    </message>
    <message>
        <source>Aucune note des modes tirés n&apos;a plus de signes</source>
        <translation>No note of the modes drawn has more signs</translation>
    </message>
    <message>
        <source>parmi les sept modes de la gamme</source>
        <translation>among the scale&apos;s seven modes</translation>
    </message>
    <message>
        <source>parmi tous les modes de la famille</source>
        <translation>among all the family&apos;s modes</translation>
    </message>
    <message>
        <source>rien</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>un bourdon sur la tonique</source>
        <translation>a drone on the tonic</translation>
    </message>
    <message>
        <source>une cadence I IV V I</source>
        <translation>a cadence I IV V I</translation>
    </message>
    <message>
        <source>&amp;Commencer</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Imprimer la feuille…</source>
        <translation>&amp;Print the worksheet…</translation>
    </message>
    <message>
        <source>La série en feuille d&apos;exercices, puis son corrigé, sur papier ou en PDF</source>
        <translation>The series as a worksheet, then its answer key, on paper or as PDF</translation>
    </message>
    <message>
        <source>&amp;Exercice :</source>
        <translation>&amp;Exercise:</translation>
    </message>
    <message>
        <source>&amp;Questions :</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>&amp;Graine :</source>
        <translation>See&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Signes :</source>
        <translation>S&amp;igns:</translation>
    </message>
    <message>
        <source>Familles :</source>
        <translation>Families:</translation>
    </message>
    <message>
        <source>Toniques :</source>
        <translation>Tonics:</translation>
    </message>
    <message>
        <source>Ré&amp;ponse :</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>&amp;Avant le mode :</source>
        <translation>&amp;Before the mode:</translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Graine</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Signes</source>
        <translation>Signs</translation>
    </message>
    <message>
        <source>Réponse parmi</source>
        <translation>Answer among</translation>
    </message>
    <message>
        <source>Avant le mode</source>
        <translation>Before the mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Choisissez un exercice, puis « Commencer ».</source>
        <translation>Choose an exercise, then “Start”.</translation>
    </message>
    <message>
        <source>É&amp;couter</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>Votre réponse</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>&amp;Votre réponse :</source>
        <translation>&amp;Your answer:</translation>
    </message>
    <message>
        <source>Clavier : une touche ajoute sa note</source>
        <translation>Keyboard: a key adds its note</translation>
    </message>
    <message>
        <source>Gamme</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>Ga&amp;mme :</source>
        <translation>Scal&amp;e:</translation>
    </message>
    <message>
        <source>M&amp;ode :</source>
        <translation>M&amp;ode:</translation>
    </message>
    <message>
        <source>Tonique</source>
        <translation>Tonic</translation>
    </message>
    <message>
        <source>&amp;Tonique :</source>
        <translation>&amp;Tonic:</translation>
    </message>
    <message>
        <source>Va&amp;lider</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>S&amp;uivante</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Erreurs de la série</source>
        <translation>The series&apos; mistakes</translation>
    </message>
    <message>
        <source>Derniers scores</source>
        <translation>Last scores</translation>
    </message>
    <message>
        <source>E&amp;rreurs :</source>
        <translation>Mista&amp;kes:</translation>
    </message>
    <message>
        <source>&amp;Derniers scores :</source>
        <translation>Last sc&amp;ores:</translation>
    </message>
    <message>
        <source>Aucun mode de ces familles et de ces toniques n&apos;a si peu de signes : cochez d&apos;autres familles ou toniques, ou permettez plus de signes.</source>
        <translation>No mode of these families and tonics has so few signs: tick other families or tonics, or allow more signs.</translation>
    </message>
    <message>
        <source>Question %1 sur %2 · graine %3 · score %4</source>
        <translation>Question %1 of %2 · seed %3 · score %4</translation>
    </message>
    <message>
        <source>ré mi♭ fa…, ou D Eb F…, ou D -E F…</source>
        <translation>ré mi♭ fa…, or D Eb F…, or D -E F…</translation>
    </message>
    <message>
        <source>ses notes, ou son nom : mi♭ sol si♭, Eb, mi♭ parfait majeur</source>
        <translation>its notes, or its name: E♭ G B♭, Eb, E♭ major triad</translation>
    </message>
    <message>
        <source>Réponse illisible : tapez les notes de l&apos;accord (mi♭ sol si♭) ou son nom (Eb, mi♭ parfait majeur).</source>
        <translation>Unreadable answer: type the chord&apos;s notes (E♭ G B♭) or its name (Eb, E♭ major triad).</translation>
    </message>
    <message>
        <source>Juste ! %1</source>
        <translation>Right! %1</translation>
    </message>
    <message>
        <source>Faux : %1. La réponse : %2</source>
        <translation>Wrong: %1. The answer: %2</translation>
    </message>
    <message>
        <source>%1. %2 — %3. La réponse : %4</source>
        <translation>%1. %2 — %3. The answer: %4</translation>
    </message>
    <message>
        <source>&amp;Terminer</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>%1 : %2 sur %3 · graine %4 · %5</source>
        <translation>%1: %2 of %3 · seed %4 · %5</translation>
    </message>
    <message>
        <source>Score : %1 sur %2</source>
        <translation>Score: %1 of %2</translation>
    </message>
    <message>
        <source>Série terminée · graine %1</source>
        <translation>Series finished · seed %1</translation>
    </message>
    <message>
        <source>Tout juste !</source>
        <translation>All right!</translation>
    </message>
    <message>
        <source>Une erreur : voir la liste.</source>
        <translation>One mistake: see the list.</translation>
    </message>
    <message>
        <source>%1 erreurs : voir la liste.</source>
        <translation>%1 mistakes: see the list.</translation>
    </message>
    <message>
        <source>Imprimer la feuille</source>
        <translation>Print the worksheet</translation>
    </message>
</context>
<context>
    <name>armilo::ui::FretboardPicture</name>
    <message>
        <source>Manche</source>
        <translation>Fretboard</translation>
    </message>
    <message>
        <source>Manche de %1 cordes, cases 0 à %2, octaves en notation scientifique (do 4 est le do central)</source>
        <translation>Fretboard of %1 strings, frets 0 to %2, octaves in scientific numbering (do 4 is middle C)</translation>
    </message>
    <message>
        <source>%1 à vide</source>
        <translation>%1 open</translation>
    </message>
    <message>
        <source>%1 case %2</source>
        <translation>%1 fret %2</translation>
    </message>
    <message>
        <source>Corde %1, %2 %3 : %4</source>
        <translation>String %1, %2 %3: %4</translation>
    </message>
    <message>
        <source>aucune note du mode</source>
        <translation>no note of the mode</translation>
    </message>
    <message>
        <source>%1, corde %2, case %3</source>
        <translation>%1, string %2, fret %3</translation>
    </message>
</context>
<context>
    <name>armilo::ui::InstrumentChoice</name>
    <message>
        <source>Aucune note : un accordage est un nom de la liste ou les notes des cordes à vide avec leur octave (E2 A2 D3).</source>
        <translation>No note: a tuning is a name from the list or the open strings&apos; notes with their octaves (E2 A2 D3).</translation>
    </message>
    <message>
        <source>%1 n&apos;est ni un accordage de la liste ni une note avec son octave (E2, -B1, mib2, ré3).</source>
        <translation>%1 is neither a tuning from the list nor a note with its octave (E2, -B1, mib2, ré3).</translation>
    </message>
    <message>
        <source>La note %1 n&apos;a pas d&apos;octave : %2, par exemple (octaves scientifiques, C4 est le do central).</source>
        <translation>The note %1 has no octave: %2, for example (scientific octaves, C4 is middle C).</translation>
    </message>
    <message>
        <source>%1 est trop aiguë pour une corde à vide (au plus G7).</source>
        <translation>%1 is too high for an open string (G7 at most).</translation>
    </message>
    <message>
        <source>%1 cordes : au plus %2.</source>
        <translation>%1 strings: %2 at most.</translation>
    </message>
    <message>
        <source>Clavier</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Manche</source>
        <translation>Fretboard</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Montre le mode sur un clavier ou sur le manche d&apos;un instrument à cordes</source>
        <translation>Shows the mode on a keyboard or on the fretboard of a string instrument</translation>
    </message>
    <message>
        <source>Accordage</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Un accordage de la liste, ou les cordes à vide avec leur octave, dans l&apos;ordre voulu : « D2 A2 D3 G3 A3 D4 », « ré2 la2 ré3 … » (octaves scientifiques : do4 est le do central, do3 en numérotation française)</source>
        <translation>A tuning from the list, or the open strings with their octaves, in the order wanted: “D2 A2 D3 G3 A3 D4”, “ré2 la2 ré3 …” (scientific octaves: do4 is middle C, do3 in French numbering)</translation>
    </message>
    <message>
        <source>Nombre de cases</source>
        <translation>Number of frets</translation>
    </message>
    <message>
        <source>Les cases de 0 (corde à vide) à ce nombre</source>
        <translation>The frets from 0 (open string) to this number</translation>
    </message>
    <message>
        <source>Noms</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Degrés</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Étiquettes des notes</source>
        <translation>Note labels</translation>
    </message>
    <message>
        <source>Ce que dit chaque point : le nom de la note, son degré ou sa formule</source>
        <translation>What each dot says: the note&apos;s name, its degree or its formula</translation>
    </message>
    <message>
        <source>Gaucher</source>
        <translation>Left-handed</translation>
    </message>
    <message>
        <source>Le sillet à droite, comme un gaucher voit son manche</source>
        <translation>The nut on the right, as a left-handed player sees the neck</translation>
    </message>
    <message>
        <source>Accordage :</source>
        <translation>Tuning:</translation>
    </message>
    <message>
        <source>Cases :</source>
        <translation>Frets:</translation>
    </message>
    <message>
        <source>Instrument :</source>
        <translation>Instrument:</translation>
    </message>
</context>
<context>
    <name>armilo::ui::ModeView</name>
    <message>
        <source>Exporter en LilyPond…</source>
        <translation>Export as LilyPond…</translation>
    </message>
    <message>
        <source>Enregistre ce mode en source LilyPond, deux signes au plus par note</source>
        <translation>Saves this mode as LilyPond source, two signs at most a note</translation>
    </message>
    <message>
        <source>◀ Mode précédent</source>
        <translation>◀ Previous Mode</translation>
    </message>
    <message>
        <source>Mode suivant ▶</source>
        <translation>Next Mode ▶</translation>
    </message>
    <message>
        <source>Écouter</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Noms en lettres (C D E…)</source>
        <translation>Letter names (C D E…)</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image…</source>
        <translation>Save the Image…</translation>
    </message>
    <message>
        <source>Exporter en MusicXML…</source>
        <translation>Export as MusicXML…</translation>
    </message>
    <message>
        <source>Enregistre ce mode en partition, avec son orthographe</source>
        <translation>Saves this mode as a score, with its spelling</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Le mode précédent du bloc (←)</source>
        <translation>The block&apos;s previous mode (←)</translation>
    </message>
    <message>
        <source>Le mode suivant du bloc (→)</source>
        <translation>The block&apos;s next mode (→)</translation>
    </message>
    <message>
        <source>Joue le mode en montrant la note entendue</source>
        <translation>Plays the mode, showing the note heard</translation>
    </message>
    <message>
        <source>Ferme la vue (Échap)</source>
        <translation>Closes the view (Escape)</translation>
    </message>
    <message>
        <source>, mode %1</source>
        <translation>, mode %1</translation>
    </message>
    <message>
        <source> sur %1</source>
        <translation> on %1</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>L&apos;image n&apos;a pas pu être faite.</source>
        <translation>The image could not be made.</translation>
    </message>
    <message>
        <source>Image PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Image SVG</source>
        <translation>SVG image</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save the Image</translation>
    </message>
</context>
<context>
    <name>armilo::ui::ModeViewControl</name>
    <message>
        <source>Gamme</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>armilo::ui::PianoKeyboard</name>
    <message>
        <source>touche noire</source>
        <translation>black key</translation>
    </message>
    <message>
        <source>touche blanche</source>
        <translation>white key</translation>
    </message>
    <message>
        <source>, marquée : note %1 sur %2</source>
        <translation>, marked: note %1 of %2</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Clavier</source>
        <translation>Keyboard</translation>
    </message>
</context>
<context>
    <name>armilo::ui::ReportList</name>
    <message>
        <source> ; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>mode %1 : %2</source>
        <translation>mode %1: %2</translation>
    </message>
</context>
<context>
    <name>armilo::ui::ScoreExport</name>
    <message>
        <source>Exporter en MusicXML</source>
        <translation>Export as MusicXML</translation>
    </message>
    <message>
        <source>Orthographe exacte</source>
        <translation>Exact spelling</translation>
    </message>
    <message>
        <source>Lisible (deux signes au plus)</source>
        <translation>Readable (two signs at most)</translation>
    </message>
    <message>
        <source>Exporter en LilyPond</source>
        <translation>Export as LilyPond</translation>
    </message>
    <message>
        <source>Sources LilyPond</source>
        <translation>LilyPond sources</translation>
    </message>
</context>
<context>
    <name>armilo::ui::SearchWindow</name>
    <message>
        <source>Famille</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Gamme</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Tonique</source>
        <translation>Tonic</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Chercher une gamme</source>
        <translation>Find a Scale</translation>
    </message>
    <message>
        <source>&amp;Notes ou mode :</source>
        <translation>&amp;Notes or mode:</translation>
    </message>
    <message>
        <source>ré mi♭ fa♯, ou D -E +F, ou dorien</source>
        <translation>ré mi♭ fa♯, or D -E +F, or dorian</translation>
    </message>
    <message>
        <source>Une à sept notes, séparées par des blancs ou des virgules : noms français (mib, fa##, ré), lettres majuscules avec # ou b (Eb, F##), ou signes du tableau (-E, xF, E) ; ou le nom d&apos;un mode, en français ou en anglais (dorien, lydien b7, altered)</source>
        <translation>One to seven notes, separated by blanks or commas: French names (mib, fa##, ré), capital letters with # or b (Eb, F##), or the table&apos;s signs (-E, xF, E); or a mode&apos;s name, in English or French (dorian, lydian dominant, altered)</translation>
    </message>
    <message>
        <source>Notes cherchées</source>
        <translation>Notes searched for</translation>
    </message>
    <message>
        <source>Effacer les notes</source>
        <translation>Clear the notes</translation>
    </message>
    <message>
        <source>Efface les notes cherchées</source>
        <translation>Clears the notes searched for</translation>
    </message>
    <message>
        <source>Clavier : une touche ajoute sa note</source>
        <translation>Keyboard: a key adds its note</translation>
    </message>
    <message>
        <source>Une touche ajoute sa note à la ligne</source>
        <translation>A key adds its note to the line</translation>
    </message>
    <message>
        <source>Par l&apos;&amp;orthographe</source>
        <translation>By s&amp;pelling</translation>
    </message>
    <message>
        <source>Chaque note écrite telle quelle : lettre et signes</source>
        <translation>Each note as written: letter and signs</translation>
    </message>
    <message>
        <source>Par le &amp;son</source>
        <translation>By &amp;sound</translation>
    </message>
    <message>
        <source>Chaque note pour son seul son : si♯ trouve les do</source>
        <translation>Each note for its sound alone: si♯ finds the do</translation>
    </message>
    <message>
        <source>Gammes trouvées</source>
        <translation>Scales found</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Tapez une à sept notes, ou cliquez-les au clavier.</source>
        <translation>Type one to seven notes, or click them on the keyboard.</translation>
    </message>
    <message>
        <source>Le mode « %1 » : %2 gammes, modes et toniques ; Entrée ou un double clic en affiche un dans la fenêtre.</source>
        <translation>The mode “%1”: %2 scales, modes and tonics; Return or a double click shows one in the window.</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>. Ou un mode : </source>
        <translation>. Or a mode: </translation>
    </message>
    <message>
        <source>Aucune gamme du catalogue n&apos;a ces notes, sur aucune tonique ni aucun mode.</source>
        <translation>No scale of the catalogue has these notes, on any tonic or mode.</translation>
    </message>
    <message>
        <source>1 gamme trouvée ; Entrée ou un double clic l&apos;affiche dans la fenêtre.</source>
        <translation>1 scale found; Return or a double click shows it in the window.</translation>
    </message>
    <message>
        <source>%1 gammes trouvées ; Entrée ou un double clic en affiche une dans la fenêtre.</source>
        <translation>%1 scales found; Return or a double click shows one in the window.</translation>
    </message>
</context>
<context>
    <name>armilo::ui::SoundControl</name>
    <message>
        <source>Exporter en MIDI</source>
        <translation>Export as MIDI</translation>
    </message>
    <message>
        <source>Fichiers MIDI</source>
        <translation>MIDI files</translation>
    </message>
</context>
<context>
    <name>armilo::ui::StaffPicture</name>
    <message>
        <source>Portée</source>
        <translation>Staff</translation>
    </message>
</context>
</TS>
