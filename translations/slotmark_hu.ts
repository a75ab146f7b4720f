<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>A(z) %1 fájl nem olvasható:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>A(z) %1 fájl nem nyitható meg írásra:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>A(z) %1 fájl nem írható:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>A(z) %1 fájl nem tehető a(z) %2 helyére:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>NFSMW bináris preset</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>NFSMW bináris preset</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Slotmark-nevek</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>nem szabályos fájl, hanem eszköz, csővezeték vagy szoftvercsatorna</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>nagyobb, mint %1 MB, pedig egyetlen presetfájl sem ekkora</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>A(z) %1 mappa tartalma nem olvasható:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>nem szabályos fájl</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>nem JSON-objektumot tartalmaz</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>a(z) %1. sor %2. oszlopában a(z) „%3” értéke nem idézőjelek közötti szöveg</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>a(z) %1. sor %2. oszlopában egy szövegből hiányzik a záró idézőjel</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>a(z) %1. sor %2. oszlopában a fájl véget ér a záró kapcsos zárójele előtt</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>a(z) %1. sor %2. oszlopában idézőjelek közötti szövegnek kellene állnia</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>a(z) %1. sor %2. oszlopában a(z) „%3” után kettőspontnak kellene állnia</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>a(z) %1. sor %2. oszlopában vesszőnek vagy a záró kapcsos zárójelnek kellene állnia</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>a(z) %1. sor %2. oszlopában vessző áll az utolsó bejegyzés után, amit a JSON nem enged meg</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>a(z) %1. sor %2. oszlopában valami áll a záró kapcsos zárójel után</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>a(z) %1. sor %2. oszlopában egy szöveg vezérlőkaraktert tartalmaz, amelyet escape-szekvenciaként kell írni</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>a(z) %1. sor %2. oszlopában egy fordított perjel olyan escape-szekvenciát kezd, amelyet a JSON nem ismer (magát a fordított perjelet így kell írni: \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>a(z) %1. sor %2. oszlopában egy szöveg nem UTF-8 bájtokat tartalmaz</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>a(z) %1. sor %2. oszlopában NUL bájt áll, amilyen egyetlen szövegfájlban sincs</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>A(z) %1 fájl nem használható: %2.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>nagyobb, mint %1 MB, jóval több annál, amit a Slotmark valaha beleír</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>A(z) %1 használhatatlan fájl nem őrizhető meg %2 néven:
%3.</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>A fájl következő írása előtt a Slotmark a mostani tartalmát más néven mellé menti.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>A(z) %1 fájl többször is megadja a(z) „%2” kulcsot (kézzel szerkesztették?); az utolsó érték („%3”) érvényes.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>A(z) %1 fájlban %n kulcs többször is szerepel (kézzel szerkesztették?), az első ezek közül „%2”; mindegyiknél az utolsó érték érvényes („%2” esetén: „%3”).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>A(z) %1 fájl eredeti formájában nem volt használható, ezért az újbóli írás előtt a Slotmark a tartalmát %2 néven megőrizte.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>A(z) %1 fájl, amelyet egy megszakadt írás hagyott hátra, nem távolítható el:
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
        <source>Waiting for another Slotmark window...</source>
        <translation>Várakozás egy másik Slotmark-ablakra...</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Profilmappa megnyitása (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Mappa újratöltése</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Mappa újratöltése (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Eszközök...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Eszközök (Alt+T)</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;XNAME módosítása szerializált presetfájlban...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>Nevek &amp;egyesítése fájlból...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>Nevek exp&amp;ortálása...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>A Slotmark &amp;névjegye</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Adja meg a preset XNAME-jét</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Slot mentése</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Preset mentése (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Slot mentése &amp;másként...</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Slot mentése másként... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>Slot &amp;importálása</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Preset importálása (Ctrl+I)</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Visszaállítás mentésből...</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>A slot egy biztonsági mentésének visszaállítása (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Hol tárolja a Slotmark az Ön neveit</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>A Slotmark nem tud írni abba a mappába, ahonnan elindították:
%1

Ezért a presetneveket és a legutóbb használt mappákat az Ön saját adatmappájában tárolja:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>A Slotmark itt tárolja az Ön neveit: %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Profilmappa kiválasztása</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Slot mentése</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Slot mentése másként</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>NFSMW-preset mentése másként...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Preset importálása</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Szerializált preset megnyitása</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Nevek egyesítése fájlból</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Nevek exportálása</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>A Slotmark névjegye</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Elnevezi, menti, exportálja és importálja egy NFSMW-profil slotjaiban lévő autópreseteket.
Készítették a Slotmark fejlesztői.

Szabad szoftver, MIT-licenc alatt.</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>A presetnevek és a legutóbb használt mappák helye:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Presetnevek beolvasása...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Az egyesítendő nevek beolvasása...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Üzenet bezárása</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Presetnevek beolvasása...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Az Ön presetnevei</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Nevek egyesítése fájlból</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Hozzáadott nevek: %1
Megtartva, mert a presetnek már volt neve: %2
Nem használható: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Az első nem használható: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Nevek exportálva ide: %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Megnyitva: %1, a kiválasztott „Presets” mappát tartalmazó profilmappa</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>A kiválasztott mappa elérési útja túl hosszú ehhez a rendszerhez, ezért a „Presets” mappája nem nyitható meg:
%1

Válasszon másik mappát.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>A kiválasztott mappában nincs „Presets” mappa. Válasszon másik mappát.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Amíg a mappa nem olvasható, egyetlen slot sem jeleníthető meg; a „Mappa újratöltése” újra megpróbálja.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>A(z) %1 mappa már nem olvasható (eltávolították a meghajtót?). A lista a slotokat a korábbi állapotukban mutatja; a „Mappa újratöltése” újra beolvassa őket, amint a mappa ismét elérhető.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Mappa újratöltése</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>A Slotmark a már meglévő nevekkel dolgozik tovább. Mielőtt legközelebb nevet ment, ezt a fájlt más néven mellé menti.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>A Slotmark a már meglévő nevekkel dolgozik tovább, és addig nem ment nevet, amíg ezt a fájlt be nem tudja olvasni.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>nagyobb, mint %1 MB, pedig egyetlen névfájl sem ekkora</translation>
    </message>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>A(z) %1 fájl nem névfájl: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>„%1” nem egy preset ujjlenyomata</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>a(z) „%1” név hosszabb 32 karakternél, vagy nem ASCII</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Nyisson meg egy játékprofilt, hogy lássa a slotjaiban lévő preseteket.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Nem található NFSMW-profil</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>A számítógépen nincs meg egyik mappa sem, amelyben a játék a profiljait tárolja.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>A Slotmark itt keresett: %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Válassza ki a profilmappáját, azt, amelyben a „Presets” mappa van:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Másik profil? Válassza ki a mappáját, azt, amelyben a „Presets” mappa van:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Mappa megnyitása...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Dokumentumok</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (Steam-alkalmazás: %1)</translation>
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
        <translation>Legutóbb megnyitott profilok</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Ezen a számítógépen talált profilok</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Nem található profil: válassza ki a profilmappát a „Mappa megnyitása” gombbal</translation>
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
        <translation>olvasási hiba: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME: %1, a slotban: %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>A(z) %1. slotnak még nincs biztonsági mentése. A „Slot importálása” a lecserélt presetet biztonsági mentésként a slotfájl mellett őrzi meg; ezek a mentések jelennek meg itt.</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   beolvasás...</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   olvasási hiba: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 bájt</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>nem állítható vissza: %1</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>A(z) %1. slot visszaállítása biztonsági mentésből</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Válassza ki a presetet, amelyet vissza szeretne tenni a(z) %1. slotba. A slot jelenlegi fájlja előbb új biztonsági mentésként megmarad; a kiválasztott mentés a helyén marad.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>A fájl túl rövid ahhoz, hogy szerializált preset legyen.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>A fájl karakterlánc-területe nem tartalmazza az XNAME, frontend és pvehicle karakterláncot.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>A fájl XNAME-je, frontendje vagy pvehicle-je nem érvényes UTF-8 szöveg.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>A fájl a megnyitása óta megváltozott, és már nem szerializált preset.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>A fájlban nincs semmi a pvehicle karakterlánc után, ezért nem írható újra.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>A fájl jelenlegi XNAME-je nem ASCII-szöveg, ezért nem cserélhető le.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Az új XNAME/MODEL, frontend és pvehicle csak ASCII-karaktereket tartalmazhat.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>A fájl méretmezője (%1) egy hosszabb XNAME kedvéért nem növelhető %2 értékkel.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ez egy mappa, nem fájl</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>ez egy csővezeték, nem fájl</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ez egy eszköz, nem fájl</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ez egy szoftvercsatorna, nem fájl</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>ez egy hivatkozás, nem fájl</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Egy másik program ugyanezekbe a fájlokba ír: a(z) %1 zárolási fájl %2 másodperc után is foglalt volt. Nem történt írás; próbálja újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Egy másik Slotmark-ablak (folyamat: %1, gép: %2) ugyanezekbe a fájlokba ír: a(z) %3 zárolási fájl %4 másodperc után is foglalt volt. Nem történt írás; próbálja újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>A Slotmark által ebben a mappában írt fájlok nem zárolhatók a(z) %1 zárolási fájl miatt:
%2.

Nem történt írás. Törölje vagy nevezze át ezt: %1, majd próbálja újra.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>A(z) %1 zárolási fájlt egy már befejeződött program hagyta hátra (egy ideje senki sem használja), és a Slotmark nem tudja eltávolítani:
%2.

Nem történt írás. Távolítsa el saját maga ezt: %1 (ehhez a tulajdonosára vagy egy rendszergazdára lehet szükség), majd próbálja újra.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>A(z) %1 fájlba nem történt írás: amikor a Slotmark írni készült, a(z) %2 zárolási fájl már nem volt a birtokában. Egy másik program eltávolította vagy átvette ezt a fájlt, ami előfordulhat, ha ez az ablak egy ideig le van állítva (hibakereső vagy a számítógép alvó állapota miatt). Próbálja újra.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>A presetnév legfeljebb 32 karakter lehet, és csak ASCII-karaktereket tartalmazhat (ékezet nélküli betűket, számjegyeket és a szokásos írásjeleket).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>A preset XNAME-je eltér a slotétól. Válasszon olyan presetet, amelynek ugyanaz az XNAME-je, mint a slotnak.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>A(z) %1 egy mappa. Egyetlen presetfájlt húzzon arra a slotra, amelyhez tartozik.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>A presetfájlt annak a slotnak a sorára húzza, amelyhez tartozik.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>A(z) %1. slot nem olvasható (%2: %3), ezért semmi sem importálható bele.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>A(z) %1. slot üres. Presetet csak olyan slotba lehet importálni, amelyben már van egy ugyanilyen XNAME-ű preset.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>A kiválasztott %1 fájl ennek a slotnak a saját fájlja. Válasszon másik presetet az importáláshoz.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1 visszaállítva a(z) %2. slotba</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1 importálva a(z) %2. slotba</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>%1 fájlt húzott ide. Egyszerre csak egy presetfájlt húzzon arra a slotra, amelyhez tartozik.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Csak ezen a számítógépen lévő fájl importálható; a(z) %1 nem ilyen.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>A következő slotfájlok nem olvashatók, ezért ezek a slotok nem használhatók:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Egyes slotokhoz több fájl is tartozik:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>A név nem menthető. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>A(z) %1. slotban most %2 van, nem az a preset, amelyhez ezt a nevet beírta (%3). Mégis menti a(z) „%4” nevet ebbe a slotba?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>A(z) %1. slot megváltozott a név írása közben: egy másik program (a játék?) ugyanabban a pillanatban írt bele. A név nem lett rögzítve; a lista most a slot jelenlegi állapotát mutatja.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>%1. slot mentve</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>%1. slot mentve ide: %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>A(z) %1. slotban most ugyanennek az autónak egy másik presetje van (%2), amely e név beírása után került oda. Mégis menti a(z) „%3” nevet ebbe a slotba?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (üres)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (olvasási hiba: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>A(z) %1. slothoz ezek tartoznak: %2; a(z) %3 van használatban.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>A(z) %1. slot a profilon kívülre, a(z) %2 fájlra mutató hivatkozás. A Slotmark nem ír nevet rajta keresztül; a „Slot importálása” presetfájlt tesz a hivatkozás helyére.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>A(z) %1. slot fájlja nem preset: az XNAME mezőjében nincs szöveg. A Slotmark nem ír bele nevet.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>a(z) %1 fájlra mutató hivatkozás, a profilon kívül</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>egy fájl, amely nem preset</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Egy másik program (a játék?) éppen ír a(z) %1. slotba. Nem történt írás; próbálja újra egy kis idő múlva.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>A név a Slotmark bezárásáig megmarad, és a következő menthető névvel együtt íródik ki.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Az Ön presetnevei</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>A(z) %1. slot megváltozott a lemezen a lista beolvasása óta; most ez van benne: %2. Nem történt írás; a lista most a slot jelenlegi állapotát mutatja.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>nincs presetfájl</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>A Slotmark nem jegyzi meg a legutóbb használt mappákat; minden más a szokásos módon működik.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>A Slotmark a megjegyzett mappák nélkül indul. A mappák következő mentésekor a fájlt más néven megőrzi.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>hu</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>A(z) %1. slot megváltozott a lemezen; a beírt név megmaradt</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Szerializált preset XNAME-jének módosítása</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>Jelenlegi XNAME/MODEL: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>Jelenlegi frontend: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>Jelenlegi pvehicle: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Új XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Új frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Új pvehicle:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Szerializált NFSMW-preset mentése másként...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Nem szerializált bináris presetet tartalmazó .bin-fájl</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>A fájlban nincs semmi a pvehicle karakterlánc után, ezért az XNAME-je nem módosítható.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 a megnyitott profil %2. slotjának fájlja. Az XNAME eszköz szerializált presetfájlokat ír, slot fájlját soha; válasszon másik nevet vagy mappát.</translation>
    </message>
</context>
</TS>
