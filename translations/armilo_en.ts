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
