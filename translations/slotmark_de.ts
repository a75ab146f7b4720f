<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Die Datei %1 kann nicht an die Stelle von %2 gesetzt werden:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>NFSMW-Binär-Preset</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>NFSMW-Binär-Preset</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Slotmark-Namen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>sie ist keine normale Datei, sondern ein Gerät, eine Pipe oder ein Socket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>sie ist größer als %1 MB, und so groß ist keine Preset-Datei</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Der Inhalt des Ordners %1 kann nicht gelesen werden:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>in Zeile %1, Spalte %2 ist der Wert von „%3“ kein Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>in Zeile %1, Spalte %2 fehlt einem Text das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>in Zeile %1, Spalte %2 endet die Datei vor ihrer schließenden geschweiften Klammer</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>in Zeile %1, Spalte %2 wird ein Text in Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>in Zeile %1, Spalte %2 wird nach „%3“ ein Doppelpunkt erwartet</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>in Zeile %1, Spalte %2 wird ein Komma oder die schließende geschweifte Klammer erwartet</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>in Zeile %1, Spalte %2 folgt dem letzten Eintrag ein Komma, was JSON nicht erlaubt</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>in Zeile %1, Spalte %2 folgt noch etwas nach der schließenden geschweiften Klammer</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>in Zeile %1, Spalte %2 enthält ein Text ein Steuerzeichen, das als Escape-Sequenz geschrieben werden muss</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>in Zeile %1, Spalte %2 beginnt ein Backslash eine Escape-Sequenz, die JSON nicht kennt (ein Backslash selbst wird \\ geschrieben)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>in Zeile %1, Spalte %2 enthält ein Text Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>in Zeile %1, Spalte %2 steht ein NUL-Byte, das keine Textdatei enthält</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>Die Datei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Die unbrauchbare Datei %1 kann nicht als %2 aufbewahrt werden:
%3.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>sie ist größer als %1 MB, weit mehr, als Slotmark je hineinschreibt</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Vor dem nächsten Speichern wird der jetzige Inhalt der Datei unter einem anderen Namen daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>Die Datei %1 enthält den Schlüssel „%2“ mehrfach (von Hand bearbeitet?); verwendet wird der letzte Wert, „%3“.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>Die Datei %1 enthält %n Schlüssel mehrfach (von Hand bearbeitet?): „%2“; verwendet wird der letzte Wert (für „%2“: „%3“).</numerusform>
            <numerusform>Die Datei %1 enthält %n Schlüssel mehrfach (von Hand bearbeitet?), der erste davon ist „%2“; verwendet wird jeweils der letzte Wert (für „%2“: „%3“).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>Die Datei %1 konnte in ihrer bisherigen Form nicht verwendet werden, daher wurde ihr Text vor dem erneuten Schreiben als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Die Datei %1, die ein unterbrochener Schreibvorgang hinterlassen hat, kann nicht entfernt werden:
%2.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Slotmark</source>
        <translation>Slotmark</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Profilordner öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Ordner neu laden</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Ordner neu laden (Strg+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Werkzeuge...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Werkzeuge (Alt+T)</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>XNAME für das Preset eingeben</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Slot speichern</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Preset speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Slot speichern unter... (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Preset importieren (Strg+I)</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Eine Sicherung dieses Slots wiederherstellen (Strg+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Wo Slotmark Ihre Namen speichert</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark kann nicht in den Ordner schreiben, aus dem es gestartet wurde:
%1

Ihre Preset-Namen und die zuletzt verwendeten Ordner speichert es stattdessen in Ihrem eigenen Datenordner:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Ihre Namen werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Profilordner wählen</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>NFSMW-Preset speichern unter...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Preset importieren</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Serialisiertes Preset öffnen</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Namen aus Datei zusammenführen</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>Über Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Benennt, speichert, exportiert und importiert die Fahrzeug-Presets in den Slots eines NFSMW-Profils.
Geschrieben von den Slotmark-Entwicklern.

Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;XNAME in serialisierter Preset-Datei ändern...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>Namen aus Datei &amp;zusammenführen...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>Namen &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Slotmark</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Slot speichern</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Slot speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>Slot &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Slot speichern unter</translation>
    </message>
    <message>
        <source>Waiting for another Slotmark window...</source>
        <translation>Warten auf ein anderes Slotmark-Fenster...</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Ihre Preset-Namen und die zuletzt verwendeten Ordner werden hier gespeichert:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Ihre Preset-Namen werden gelesen...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Die Namen zum Zusammenführen werden gelesen...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Diese Meldung schließen</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Ihre Preset-Namen werden gelesen...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Ihre Preset-Namen</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Namen aus Datei zusammenführen</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Hinzugefügte Namen: %1
Beibehalten, weil Sie für das Preset schon einen Namen hatten: %2
Nicht verwendbar: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Der erste nicht verwendbare Eintrag: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Namen nach %1 exportiert</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>%1 geöffnet, den Profilordner, der den gewählten Ordner „Presets“ enthält</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Der Pfad des gewählten Ordners ist für dieses System zu lang, daher kann sein Ordner „Presets“ nicht geöffnet werden:
%1

Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>Im gewählten Ordner gibt es keinen Ordner „Presets“. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Solange der Ordner nicht gelesen werden kann, lassen sich keine Slots anzeigen; „Ordner neu laden“ versucht es erneut.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>Der Ordner %1 kann nicht mehr gelesen werden (wurde sein Laufwerk entfernt?). Die Liste zeigt die Slots so, wie sie waren; „Ordner neu laden“ liest sie erneut ein, sobald der Ordner wieder verfügbar ist.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Ordner neu laden</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>Die Datei %1 ist keine Namensdatei: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>„%1“ ist nicht der Fingerabdruck eines Presets</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>der Name „%1“ ist länger als 32 Zeichen oder nicht ASCII</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark arbeitet mit den Namen weiter, die es bereits hat. Bevor es das nächste Mal einen Namen speichert, bewahrt es diese Datei unter einem anderen Namen daneben auf.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark arbeitet mit den Namen weiter, die es bereits hat, und speichert keinen Namen, bis es diese Datei lesen kann.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>sie ist größer als %1 MB, und so groß ist keine Namensdatei</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Öffnen Sie ein Spielprofil, um die Presets in seinen Slots zu sehen.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Kein NFSMW-Profil gefunden</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Keiner der Ordner, in denen das Spiel seine Profile ablegt, ist auf diesem Computer vorhanden.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark hat hier gesucht: %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Wählen Sie Ihren Profilordner, den Ordner mit „Presets“:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Ein anderes Profil? Wählen Sie seinen Ordner, den Ordner mit „Presets“:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (Steam-App %1)</translation>
    </message>
    <message>
        <source>Lutris: %1</source>
        <translation>Lutris: %1</translation>
    </message>
    <message>
        <source>Bottles: %1</source>
        <translation>Bottles: %1</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Recently opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Auf diesem Computer gefunden</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Kein Profil gefunden – wählen Sie Ihren Profilordner über „Ordner öffnen“</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>RestoreChoices</name>
    <message>
        <source>unreadable: %1</source>
        <translation>unlesbar: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, der Slot hat %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>Slot %1 hat noch keine Sicherungen. „Slot importieren“ bewahrt das ersetzte Preset als Sicherung neben der Slot-Datei auf; diese Sicherungen werden hier aufgeführt.</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   unlesbar: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 Byte</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   wird gelesen...</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Slot %1 aus einer Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Wählen Sie das Preset, das wieder in Slot %1 kommen soll. Die aktuelle Datei des Slots wird zuerst als neue Sicherung aufbewahrt; die gewählte Sicherung bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Die Datei ist zu kurz für ein serialisiertes Preset.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>Der Zeichenkettenbereich der Datei enthält nicht die Zeichenketten XNAME, frontend und pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>XNAME, frontend oder pvehicle der Datei ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Die Datei wurde seit dem Öffnen geändert und ist kein serialisiertes Preset mehr.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>Die Datei enthält nach ihrer pvehicle-Zeichenkette nichts mehr, daher kann sie nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>Der aktuelle XNAME der Datei ist kein ASCII-Text, daher kann er nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Die neuen Werte für XNAME/MODEL, frontend und pvehicle dürfen nur ASCII-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Das Größenfeld der Datei (%1) kann für einen längeren XNAME nicht um %2 erhöht werden.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Ein anderes Slotmark-Fenster (Prozess %1 auf %2) schreibt gerade in dieselben Dateien; die Sperrdatei %3 war nach %4 Sekunden noch immer belegt. Es wurde nichts gespeichert; bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es handelt sich um einen Ordner, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es handelt sich um eine Pipe, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es handelt sich um ein Gerät, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es handelt sich um einen Socket, nicht um eine Datei</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>es handelt sich um einen Link, nicht um eine Datei</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Ein anderes Programm schreibt gerade in dieselben Dateien; die Sperrdatei %1 war nach %2 Sekunden noch immer belegt. Es wurde nichts gespeichert; bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Die Dateien, die Slotmark in diesem Ordner schreibt, können wegen der Sperrdatei %1 nicht gesperrt werden:
%2.

Es wurde nichts gespeichert. Bitte löschen Sie %1 oder benennen Sie den Eintrag um und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>Die Sperrdatei %1 wurde von einem Programm zurückgelassen, das inzwischen beendet ist (sie wird seit einer Weile nicht mehr verwendet), und Slotmark kann sie nicht entfernen:
%2.

Es wurde nichts gespeichert. Bitte entfernen Sie %1 selbst (dafür ist eventuell der Eigentümer der Datei oder ein Administrator nötig) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>In %1 wurde nichts gespeichert: Als Slotmark schreiben wollte, gehörte ihm seine Sperrdatei %2 nicht mehr. Ein anderes Programm hat sie entfernt oder übernommen – das kann passieren, wenn dieses Fenster eine Weile angehalten wird (durch einen Debugger oder den Ruhezustand des Computers). Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Ein Preset-Name darf höchstens 32 Zeichen enthalten, und zwar nur ASCII-Zeichen (lateinische Buchstaben ohne Umlaute und ß, Ziffern und gängige Satzzeichen).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>Das Preset hat einen anderen XNAME als der Slot. Bitte wählen Sie ein Preset mit demselben XNAME wie der Slot.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 ist ein Ordner. Legen Sie eine einzelne Preset-Datei auf dem Slot ab, für den sie bestimmt ist.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Legen Sie die Preset-Datei auf der Zeile des Slots ab, für den sie bestimmt ist.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>Slot %1 kann nicht gelesen werden (%2: %3), daher kann nichts in ihn importiert werden.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>Slot %1 ist leer. Ein Preset kann nur in einen Slot importiert werden, der bereits eines mit demselben XNAME enthält.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Die gewählte Datei %1 ist die Datei dieses Slots selbst. Wählen Sie ein anderes Preset zum Importieren.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1 in Slot %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1 in Slot %2 importiert</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>Es wurden %1 Dateien abgelegt. Legen Sie jeweils nur eine Preset-Datei auf dem Slot ab, für den sie bestimmt ist.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Importieren lassen sich nur Dateien auf diesem Computer; %1 gehört nicht dazu.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Folgende Slot-Dateien können nicht gelesen werden; diese Slots sind daher nicht nutzbar:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Einige Slots haben mehr als eine Datei:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Der Name kann nicht gespeichert werden. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>Slot %1 enthält jetzt %2, nicht das Preset, für das dieser Name eingegeben wurde (%3). „%4“ trotzdem in diesem Slot speichern?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>Slot %1 wurde geändert, während der Name geschrieben wurde: Ein anderes Programm (das Spiel?) hat im selben Moment in den Slot geschrieben. Der Name wurde nicht gespeichert; die Liste zeigt den Slot jetzt so, wie er ist.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Slot %1 gespeichert</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Slot %1 unter %2 gespeichert</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>Slot %1 enthält jetzt ein anderes Preset desselben Fahrzeugs (%2), das erst nach der Eingabe dieses Namens gespeichert wurde. „%3“ trotzdem in diesem Slot speichern?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (leer)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (unlesbar: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>Slot %1 hat %2; verwendet wird %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>Slot %1 ist ein Link auf %2 außerhalb des Profils. Slotmark schreibt keinen Namen über diesen Link; „Slot importieren“ setzt eine Preset-Datei an die Stelle des Links.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>Die Datei von Slot %1 ist kein Preset: Das XNAME-Feld enthält keinen Text. Slotmark schreibt keinen Namen hinein.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>einen Link auf %1 außerhalb des Profils</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>eine Datei, die kein Preset ist</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Ein anderes Programm (das Spiel?) schreibt gerade in Slot %1. Es wurde nichts gespeichert; bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Der Name bleibt erhalten, bis Slotmark beendet wird, und wird mit dem nächsten Namen geschrieben, der gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Ihre Preset-Namen</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>Slot %1 wurde seit dem Einlesen der Liste auf dem Datenträger geändert: Er enthält jetzt %2. Es wurde nichts gespeichert; die Liste zeigt den Slot jetzt so, wie er ist.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>keine Preset-Datei</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Die zuletzt verwendeten Ordner werden nicht gespeichert; alles andere funktioniert wie gewohnt.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark startet ohne die gespeicherten Ordner. Die Datei wird beim nächsten Speichern der Ordner unter einem anderen Namen aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>Slot %1 wurde geändert; der eingegebene Name bleibt erhalten</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>XNAME eines serialisierten Presets ändern</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>Aktueller XNAME/MODEL: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>Aktuelles frontend: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>Aktuelles pvehicle: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Neuer XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Neues frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Neues pvehicle:</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Serialisiertes NFSMW-Preset speichern unter...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Keine .bin-Datei mit serialisiertem Binär-Preset</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>Die Datei enthält nach ihrer pvehicle-Zeichenkette nichts mehr, daher kann ihr XNAME nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 ist die Datei von Slot %2 des geöffneten Profils. Das XNAME-Werkzeug schreibt serialisierte Preset-Dateien, nie die Datei eines Slots; wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
</context>
</TS>
