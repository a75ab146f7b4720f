<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Soubor %1 nelze přečíst:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Soubor %1 nelze otevřít pro zápis:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Do souboru %1 nelze zapisovat:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Soubor %1 nelze umístit na místo souboru %2:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Binární preset NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Binární preset NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Názvy pro Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>nejde o běžný soubor, ale o zařízení, rouru nebo soket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>je větší než %1 MB, a tak velký žádný soubor presetu není</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Obsah složky %1 nelze načíst:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>nejde o běžný soubor</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>neobsahuje objekt JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>je prázdný</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>na řádku %1, ve sloupci %2 není hodnota „%3“ text v uvozovkách</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>na řádku %1, ve sloupci %2 chybí textu uzavírací uvozovka</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>na řádku %1, ve sloupci %2 soubor končí před svou uzavírací složenou závorkou</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>na řádku %1, ve sloupci %2 se očekává text v uvozovkách</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>na řádku %1, ve sloupci %2 se za „%3“ očekává dvojtečka</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>na řádku %1, ve sloupci %2 se očekává čárka nebo uzavírací složená závorka</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>na řádku %1, ve sloupci %2 následuje za poslední položkou čárka, což JSON nedovoluje</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>na řádku %1, ve sloupci %2 za uzavírací složenou závorkou ještě něco následuje</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>na řádku %1, ve sloupci %2 obsahuje text řídicí znak, který se musí zapsat jako escape sekvence</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>na řádku %1, ve sloupci %2 začíná zpětné lomítko escape sekvenci, kterou JSON nezná (samotné zpětné lomítko se píše \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>na řádku %1, ve sloupci %2 obsahuje text bajty, které nejsou UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>na řádku %1, ve sloupci %2 je bajt NUL, který žádný textový soubor neobsahuje</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>Soubor %1 nelze použít: %2.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>je větší než %1 MB, mnohem víc, než do něj Slotmark kdy zapisuje</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Nepoužitelný soubor %1 nelze uchovat jako %2:
%3.</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Před příštím uložením souboru se jeho současný obsah uchová vedle něj pod jiným názvem.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>Soubor %1 obsahuje klíč „%2“ vícekrát (byl upraven ručně?); použije se poslední hodnota, „%3“.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>Soubor %1 obsahuje %n klíč vícekrát (byl upraven ručně?): „%2“; použije se poslední hodnota (pro „%2“: „%3“).</numerusform>
            <numerusform>Soubor %1 obsahuje %n klíče vícekrát (byl upraven ručně?), první z nich je „%2“; u každého se použije poslední hodnota (pro „%2“: „%3“).</numerusform>
            <numerusform>Soubor %1 obsahuje %n klíčů vícekrát (byl upraven ručně?), první z nich je „%2“; u každého se použije poslední hodnota (pro „%2“: „%3“).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>Soubor %1 nešel v dosavadní podobě použít, proto byl jeho obsah před novým zápisem uchován jako %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Soubor %1, který zůstal po přerušeném zápisu, nelze odstranit:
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
        <translation>Čeká se na jiné okno Slotmarku...</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Otevřít složku profilu (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Znovu načíst složku</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Znovu načíst složku (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Nástroje...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Nástroje (Alt+T)</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Změnit XNAME v souboru serializovaného presetu...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>&amp;Sloučit názvy ze souboru...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Exportovat názvy...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programu Slotmark</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Zadejte XNAME presetu</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Uložit slot</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Uložit preset (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Uložit slot ja&amp;ko...</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Uložit slot jako... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Importovat slot</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Importovat preset (Ctrl+I)</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Obnovit zálohu...</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Obnovit zálohu tohoto slotu (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Kde Slotmark uchovává vaše názvy</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark nemůže zapisovat do složky, ze které byl spuštěn:
%1

Názvy vašich presetů a naposledy použité složky proto uchovává ve vaší vlastní složce dat:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Vaše názvy jsou uloženy v %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Vyberte složku profilu</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Uložit slot</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Uložit slot jako</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Uložit preset NFSMW jako...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Importovat preset</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Otevřete serializovaný preset</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Sloučit názvy ze souboru</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Exportovat názvy</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>O programu Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Pojmenovává, ukládá, exportuje a importuje presety aut ve slotech profilu NFSMW.
Napsali vývojáři Slotmarku.

Svobodný software pod licencí MIT.</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Názvy vašich presetů a naposledy použité složky jsou uloženy v:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Načítají se názvy vašich presetů...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Načítání názvů ke sloučení...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Zavřít tuto zprávu</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Načítají se názvy vašich presetů...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Názvy vašich presetů</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Sloučit názvy ze souboru</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Přidané názvy: %1
Ponechané, protože preset už název měl: %2
Nepoužitelné: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>První nepoužitelný: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Názvy byly exportovány do %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Otevřena složka profilu %1, která obsahuje vybranou složku „Presets“</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Cesta k vybrané složce je pro tento systém příliš dlouhá, a proto nelze otevřít její složku „Presets“:
%1

Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>Ve vybrané složce není složka „Presets“. Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Dokud nepůjde složku přečíst, nelze zobrazit žádný slot; „Znovu načíst složku“ to zkusí znovu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>Složku %1 už nelze přečíst (odpojená jednotka?). Seznam ukazuje sloty, jak byly; „Znovu načíst složku“ je načte, až bude složka zpět.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Znovu načíst složku</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark pokračuje s názvy, které už má. Než příště uloží název, uchová tento soubor vedle pod jiným názvem.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark pokračuje s názvy, které už má, a neuloží žádný název, dokud tento soubor nedokáže přečíst.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>je větší než %1 MB, a tak velký žádný soubor názvů není</translation>
    </message>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>Soubor %1 není souborem názvů: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>„%1“ není otisk presetu</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>název „%1“ je delší než 32 znaků nebo není v ASCII</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Otevřete profil hry a uvidíte presety v jeho slotech.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Nenalezen žádný profil NFSMW</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Na tomto počítači není žádná ze složek, do kterých hra ukládá profily.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark hledal v: %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Vyberte složku svého profilu, tu se složkou „Presets“:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Jiný profil? Vyberte jeho složku, tu se složkou „Presets“:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Otevřít složku...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (aplikace Steam %1)</translation>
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
        <translation>Naposledy otevřené</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Nalezené v tomto počítači</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Nebyl nalezen žádný profil: vyberte složku profilu tlačítkem „Otevřít složku“</translation>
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
        <translation>chyba čtení: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, slot má %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>Slot %1 zatím nemá žádné zálohy. „Importovat slot“ uchová nahrazovaný preset jako zálohu vedle souboru slotu; tyto zálohy se zobrazují zde.</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   načítá se...</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   chyba čtení: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 bajtů</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>nelze obnovit: %1</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Obnovit slot %1 ze zálohy</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Vyberte preset, který se má vrátit do slotu %1. Současný soubor slotu se nejprve uchová jako nová záloha; vybraná záloha zůstane, kde je.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Obnovit</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Soubor je na serializovaný preset příliš krátký.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>Oblast řetězců v souboru neobsahuje řetězce XNAME, frontend a pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>XNAME, frontend nebo pvehicle v souboru není platný text UTF-8.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Soubor se od otevření změnil a už není serializovaným presetem.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>Soubor za řetězcem pvehicle nic neobsahuje, a proto ho nelze přepsat.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>Současný XNAME souboru není text v ASCII, a proto ho nelze nahradit.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Nové XNAME/MODEL, frontend a pvehicle smějí obsahovat jen znaky ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Pole velikosti souboru (%1) nelze pro delší XNAME zvětšit o %2.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>je to roura, ne soubor</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>je to zařízení, ne soubor</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>je to soket, ne soubor</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>je to odkaz, ne soubor</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Jiný program zapisuje do stejných souborů: soubor zámku %1 byl i po %2 s stále obsazený. Nic se nezapsalo; zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Jiné okno Slotmarku (proces %1 na %2) zapisuje do stejných souborů: soubor zámku %3 byl i po %4 s stále obsazený. Nic se nezapsalo; zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Soubory, které Slotmark v této složce zapisuje, nelze zamknout kvůli souboru zámku %1:
%2.

Nic se nezapsalo. Odstraňte nebo přejmenujte %1 a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>Soubor zámku %1 zůstal po programu, který už skončil (delší dobu ho nikdo nepoužívá), a Slotmark ho nemůže odstranit:
%2.

Nic se nezapsalo. Odstraňte %1 sami (možná k tomu bude potřeba jeho vlastník nebo správce) a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>Do souboru %1 se nic nezapsalo: když se Slotmark chystal zapisovat, už neměl svůj soubor zámku %2. Jiný program ten soubor odstranil nebo převzal, což se může stát, když je toto okno nějakou dobu pozastavené (ladicím programem nebo uspáním počítače). Zkuste to prosím znovu.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Název presetu může mít nejvýše 32 znaků, a to jen znaky ASCII (písmena bez diakritiky, číslice a běžnou interpunkci).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>Preset má jiný XNAME než slot. Vyberte preset se stejným XNAME, jaký má slot.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 je složka. Přetáhněte na slot jeden soubor presetu, který k němu patří.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Přetáhněte soubor presetu na řádek slotu, ke kterému patří.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>Slot %1 nelze přečíst (%2: %3), a proto do něj nelze nic importovat.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>Slot %1 je prázdný. Preset lze importovat jen do slotu, který už obsahuje preset se stejným XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Vybraný soubor %1 je vlastní soubor tohoto slotu. Vyberte k importu jiný preset.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>Soubor %1 obnoven do slotu %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>Soubor %1 importován do slotu %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>Počet přetažených souborů: %1. Přetáhněte na slot vždy jen jeden soubor presetu, který k němu patří.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Importovat lze jen soubor z tohoto počítače; %1 takový soubor není.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Následující soubory slotů nelze přečíst, a proto tyto sloty nelze používat:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Některé sloty mají víc než jeden soubor:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Název nelze uložit. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>Slot %1 teď obsahuje %2, ne preset, pro který byl tento název zadán (%3). Přesto uložit „%4“ do tohoto slotu?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>Slot %1 se během zápisu názvu změnil: ve stejnou chvíli do něj zapsal jiný program (hra?). Název nebyl zaznamenán; seznam teď ukazuje slot tak, jak je.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Slot %1 uložen</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Slot %1 uložen jako %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>Slot %1 teď obsahuje jiný preset stejného auta, %2, zapsaný až po zadání tohoto názvu. Přesto uložit „%3“ do tohoto slotu?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (prázdný)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (chyba čtení: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>Slot %1 má %2; použije se %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>Slot %1 je odkaz na %2 mimo profil. Slotmark přes něj nezapisuje žádný název; „Importovat slot“ umístí na místo odkazu soubor presetu.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>Soubor slotu %1 není preset: jeho pole XNAME neobsahuje žádný text. Slotmark do něj nezapisuje žádný název.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>odkaz na %1 mimo profil</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>soubor, který není presetem</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Jiný program (hra?) právě zapisuje do slotu %1. Nic se nezapsalo; zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Název zůstane uchován, dokud Slotmark neukončíte, a zapíše se spolu s dalším názvem, který půjde uložit.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Názvy vašich presetů</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>Slot %1 se od načtení seznamu na disku změnil: teď obsahuje %2. Nic se nezapsalo; seznam teď ukazuje slot tak, jak je.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>žádný soubor presetu</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Slotmark si nezapamatuje naposledy použité složky; vše ostatní funguje jako obvykle.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark se spouští bez zapamatovaných složek. Při jejich příštím uložení se tento soubor uchová pod jiným názvem.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>cs</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>Slot %1 se na disku změnil; zadaný název zůstává</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Změnit XNAME serializovaného presetu</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>Současný XNAME/MODEL: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>Současný frontend: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>Současný pvehicle: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Nový XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Nový frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Nový pvehicle:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Uložit serializovaný preset NFSMW jako...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Nejde o soubor .bin se serializovaným binárním presetem</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>Soubor za řetězcem pvehicle nic neobsahuje, a proto nelze změnit jeho XNAME.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 je soubor slotu %2 otevřeného profilu. Nástroj XNAME zapisuje serializované soubory presetů, nikdy soubor slotu; zvolte jiný název nebo jinou složku.</translation>
    </message>
</context>
</TS>
