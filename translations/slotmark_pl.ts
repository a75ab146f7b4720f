<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Nie można odczytać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Nie można otworzyć pliku %1 do zapisu:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Nie można zapisać pliku %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Nie można umieścić pliku %1 w miejscu %2:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Binarny preset NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Binarny preset NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Nazwy Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>nie jest to zwykły plik, lecz urządzenie, potok lub gniazdo</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>jest większy niż %1 MB, a żaden plik presetu nie jest tak duży</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Nie można odczytać zawartości folderu %1:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>nie zawiera obiektu JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>w wierszu %1, kolumnie %2 wartość „%3” nie jest tekstem w cudzysłowie</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>w wierszu %1, kolumnie %2 tekstowi brakuje cudzysłowu zamykającego</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>w wierszu %1, kolumnie %2 plik kończy się przed zamykającym nawiasem klamrowym</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>w wierszu %1, kolumnie %2 oczekiwano tekstu w cudzysłowie</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>w wierszu %1, kolumnie %2 oczekiwano dwukropka po „%3”</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>w wierszu %1, kolumnie %2 oczekiwano przecinka lub zamykającego nawiasu klamrowego</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>w wierszu %1, kolumnie %2 po ostatnim wpisie stoi przecinek, na co JSON nie pozwala</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>w wierszu %1, kolumnie %2 po zamykającym nawiasie klamrowym jest jeszcze coś</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>w wierszu %1, kolumnie %2 tekst zawiera znak sterujący, który trzeba zapisać jako sekwencję ucieczki</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>w wierszu %1, kolumnie %2 ukośnik wsteczny rozpoczyna sekwencję ucieczki, której JSON nie zna (sam ukośnik wsteczny zapisuje się jako \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>w wierszu %1, kolumnie %2 tekst zawiera bajty, które nie są UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>w wierszu %1, kolumnie %2 jest bajt NUL, którego nie zawiera żaden plik tekstowy</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>Nie można użyć pliku %1: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Nie można zachować nieprawidłowego pliku %1 jako %2:
%3.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>jest większy niż %1 MB, a Slotmark zapisuje w nim znacznie mniej</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Przed następnym zapisem pliku jego obecna treść zostanie zachowana obok pod inną nazwą.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>Plik %1 zawiera „%2” więcej niż raz (czy był edytowany ręcznie?); używana jest ostatnia wartość, „%3”.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>Plik %1 zawiera %n klucz więcej niż raz (czy był edytowany ręcznie?): „%2”; używana jest ostatnia wartość (dla „%2”: „%3”).</numerusform>
            <numerusform>Plik %1 zawiera %n klucze więcej niż raz (czy był edytowany ręcznie?), pierwszy z nich to „%2”; dla każdego używana jest ostatnia wartość (dla „%2”: „%3”).</numerusform>
            <numerusform>Plik %1 zawiera %n kluczy więcej niż raz (czy był edytowany ręcznie?), pierwszy z nich to „%2”; dla każdego używana jest ostatnia wartość (dla „%2”: „%3”).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>Pliku %1 nie można było użyć w dotychczasowej postaci, więc przed ponownym zapisem jego treść zachowano jako %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Nie można usunąć pliku %1, który pozostał po przerwanym zapisie:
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
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Otwórz folder profilu (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Odśwież folder</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Odśwież folder (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Narzędzia...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Narzędzia (Alt+T)</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Wpisz XNAME dla presetu</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Zapisz slot</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Zapisz preset (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Zapisz slot jako... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Importuj preset (Ctrl+I)</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Przywróć kopię zapasową tego slotu (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Gdzie Slotmark przechowuje Twoje nazwy</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark nie może zapisywać w folderze, z którego został uruchomiony:
%1

Dlatego nazwy presetów i ostatnio używane foldery przechowuje w Twoim folderze danych:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Twoje nazwy są przechowywane w %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Wybierz folder profilu</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Zapisz preset NFSMW jako...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Importuj preset</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Otwórz serializowany preset</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Scal nazwy z pliku</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Eksportuj nazwy</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>O programie Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Nadaje nazwy presetom samochodów w slotach profilu NFSMW, zapisuje je, eksportuje i importuje.
Autorzy: twórcy Slotmark.

Wolne oprogramowanie na licencji MIT.</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Zmień XNAME w serializowanym presecie...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>&amp;Scal nazwy z pliku...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Eksportuj nazwy...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie Slotmark</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Zapisz slot</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Zapisz slot j&amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Importuj slot</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Zapisz slot jako</translation>
    </message>
    <message>
        <source>Waiting for another Slotmark window...</source>
        <translation>Oczekiwanie na inne okno Slotmark...</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Nazwy presetów i ostatnio używane foldery są przechowywane w folderze:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Trwa wczytywanie Twoich nazw presetów...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Wczytywanie nazw do scalenia...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Zamknij ten komunikat</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Trwa wczytywanie Twoich nazw presetów...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Twoje nazwy presetów</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Scal nazwy z pliku</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Dodane nazwy: %1
Pozostawione, bo preset miał już nazwę: %2
Nie do użycia: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Pierwsza nie do użycia: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Wyeksportowano nazwy do %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Otwarto folder profilu %1, który zawiera wybrany folder „Presets”</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Ścieżka wybranego folderu jest zbyt długa dla tego systemu, więc nie można otworzyć jego folderu „Presets”:
%1

Wybierz inny folder.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>W wybranym folderze nie znaleziono folderu „Presets”. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Nie można pokazać żadnego slotu, dopóki folderu nie uda się odczytać; „Odśwież folder” ponawia próbę.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>Folderu %1 nie można już odczytać (czy dysk został odłączony?). Lista pokazuje sloty w poprzednim stanie; „Odśwież folder” wczyta je ponownie, gdy folder znów będzie dostępny.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Odśwież folder</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>Plik %1 nie jest plikiem nazw: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>„%1” nie jest odciskiem presetu</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>nazwa „%1” jest dłuższa niż 32 znaki lub zawiera znaki spoza ASCII</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark kontynuuje pracę z nazwami, które już ma. Zanim następnym razem zapisze nazwę, zachowa ten plik obok pod inną nazwą.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark kontynuuje pracę z nazwami, które już ma, i nie zapisze żadnej nazwy, dopóki nie zdoła odczytać tego pliku.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>jest większy niż %1 MB, a żaden plik nazw nie jest tak duży</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Otwórz profil gry, aby zobaczyć presety w jego slotach.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Nie znaleziono profilu NFSMW</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Na tym komputerze nie ma żadnego z folderów, w których gra przechowuje profile.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark szukał w: %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Wybierz folder swojego profilu, ten z folderem „Presets”:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Inny profil? Wybierz jego folder, ten z folderem „Presets”:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Otwórz folder...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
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
        <translation>Proton (aplikacja Steam %1)</translation>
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
        <translation>Ostatnio otwierane</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Znalezione na tym komputerze</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Nie znaleziono profilu: wybierz folder profilu przyciskiem „Otwórz folder”</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>RestoreChoices</name>
    <message>
        <source>unreadable: %1</source>
        <translation>błąd odczytu: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, a slot ma %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>Slot %1 nie ma jeszcze kopii zapasowych. „Importuj slot” zachowuje zastępowany preset jako kopię zapasową obok pliku slotu; tutaj wyświetlane są te kopie zapasowe.</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   błąd odczytu: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 bajtów</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>nie można przywrócić: %1</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   trwa odczyt...</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Przywróć slot %1 z kopii zapasowej</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Wybierz preset, który ma wrócić do slotu %1. Bieżący plik slotu zostanie najpierw zachowany jako nowa kopia zapasowa; wybrana kopia zapasowa pozostanie na swoim miejscu.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Plik jest za krótki, aby mógł być serializowanym presetem.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>Obszar ciągów znaków w pliku nie zawiera ciągów XNAME, frontend i pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>XNAME, frontend lub pvehicle w pliku nie jest poprawnym tekstem UTF-8.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Plik zmienił się od otwarcia i nie jest już serializowanym presetem.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>Plik nie zawiera niczego po ciągu pvehicle, więc nie można go zapisać na nowo.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>Obecny XNAME pliku nie jest tekstem ASCII, więc nie można go zastąpić.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Nowe XNAME/MODEL, frontend i pvehicle mogą zawierać tylko znaki ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Pola rozmiaru pliku (%1) nie można zwiększyć o %2 dla dłuższego XNAME.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Inne okno Slotmark (proces %1 na %2) zapisuje te same pliki i po %4 s plik blokady %3 był nadal zajęty. Nic nie zostało zapisane; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>to potok, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo, a nie plik</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>to dowiązanie, a nie plik</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Inny program zapisuje te same pliki i po %2 s plik blokady %1 był nadal zajęty. Nic nie zostało zapisane; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Nie można zablokować plików, które Slotmark zapisuje w tym folderze, z powodu pliku blokady %1:
%2.

Nic nie zostało zapisane. Usuń %1 lub zmień jego nazwę, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>Plik blokady %1 pozostał po programie, który już się zakończył (od pewnego czasu nikt go nie używa), a Slotmark nie może go usunąć:
%2.

Nic nie zostało zapisane. Usuń %1 samodzielnie (może być do tego potrzebny właściciel pliku lub administrator), a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>Nic nie zostało zapisane w pliku %1: gdy Slotmark zamierzał zapisywać, jego plik blokady %2 nie należał już do niego. Inny program usunął ten plik lub go przejął, co może się zdarzyć, gdy to okno jest przez jakiś czas wstrzymane (przez debuger lub uśpienie komputera). Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Nazwa presetu może mieć najwyżej 32 znaki i zawierać tylko znaki ASCII (litery łacińskie bez polskich znaków, cyfry i typowe znaki interpunkcyjne).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>Preset ma inny XNAME niż slot. Wybierz preset o tym samym XNAME co slot.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 to folder. Upuść jeden plik presetu na slot, dla którego jest przeznaczony.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Upuść plik presetu na wiersz slotu, dla którego jest przeznaczony.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>Nie można odczytać slotu %1 (%2: %3), więc nie można nic do niego zaimportować.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>Slot %1 jest pusty. Preset można zaimportować tylko do slotu, który już zawiera preset o tym samym XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Wybrany plik %1 jest własnym plikiem tego slotu. Wybierz inny preset do zaimportowania.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>Przywrócono %1 do slotu %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>Zaimportowano %1 do slotu %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>Liczba upuszczonych plików: %1. Upuszczaj po jednym pliku presetu na slot, dla którego jest przeznaczony.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Importować można tylko plik znajdujący się na tym komputerze; %1 nie jest takim plikiem.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Nie można odczytać następujących plików slotów, więc tych slotów nie da się używać:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Niektóre sloty mają więcej niż jeden plik:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Nie można zapisać nazwy. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>Slot %1 zawiera teraz %2, a nie preset, dla którego wpisano tę nazwę (%3). Mimo to zapisać w nim „%4”?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>Slot %1 zmienił się podczas zapisywania nazwy: inny program (gra?) zapisał go w tej samej chwili. Nazwa nie została zapamiętana; lista pokazuje teraz slot w jego obecnym stanie.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Zapisano slot %1</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Zapisano slot %1 jako %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>Slot %1 zawiera teraz inny preset tego samego samochodu, %2, zapisany już po wpisaniu tej nazwy. Mimo to zapisać w nim „%3”?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (pusty)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (błąd odczytu: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>Slot %1 ma %2; używany jest %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>Slot %1 to dowiązanie do %2 poza profilem. Slotmark nie zapisuje przez nie żadnej nazwy; „Importuj slot” umieszcza plik presetu w miejscu dowiązania.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>Plik slotu %1 nie jest presetem: jego pole XNAME nie zawiera tekstu. Slotmark nie zapisuje w nim żadnej nazwy.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>dowiązanie do %1 poza profilem</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>plik, który nie jest presetem</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Inny program (gra?) właśnie zapisuje slot %1. Nic nie zostało zapisane; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Nazwa jest przechowywana do zamknięcia Slotmark i zostanie zapisana razem z następną nazwą, którą uda się zapisać.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Twoje nazwy presetów</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>Slot %1 zmienił się na dysku od wczytania listy; teraz zawiera: %2. Nic nie zostało zapisane; lista pokazuje teraz slot w jego obecnym stanie.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>brak pliku presetu</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Ostatnio używane foldery nie są zapamiętywane; wszystko inne działa normalnie.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark uruchamia się bez zapamiętanych folderów. Przy ich następnym zapisie ten plik zostanie zachowany pod inną nazwą.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>Slot %1 zmienił się na dysku; wpisana nazwa została zachowana</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Zmień XNAME serializowanego presetu</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>Obecny XNAME/MODEL: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>Obecny frontend: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>Obecny pvehicle: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Nowy XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Nowy frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Nowy pvehicle:</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Zapisz serializowany preset NFSMW jako...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>To nie jest plik .bin serializowanego binarnego presetu</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>Plik nie zawiera niczego po ciągu pvehicle, więc nie można zmienić jego XNAME.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 to plik slotu %2 otwartego profilu. Narzędzie XNAME zapisuje serializowane pliki presetów, nigdy plik slotu; wybierz inną nazwę lub inny folder.</translation>
    </message>
</context>
</TS>
