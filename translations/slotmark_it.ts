<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossibile leggere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Impossibile aprire il file %1 in scrittura:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossibile scrivere il file %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Impossibile mettere il file %1 al posto di %2:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Preset binario NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Preset binario NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Nomi di Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>non è un file normale ma un dispositivo, una pipe o un socket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>supera i %1 MB, mentre nessun file di preset arriva a tanto</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Impossibile leggere il contenuto della cartella %1:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>non contiene un oggetto JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>alla riga %1, colonna %2, il valore di «%3» non è un testo tra virgolette</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>alla riga %1, colonna %2, a un testo manca la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>alla riga %1, colonna %2, il file finisce prima della sua parentesi graffa di chiusura</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>alla riga %1, colonna %2, è atteso un testo tra virgolette</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>alla riga %1, colonna %2, sono attesi i due punti dopo «%3»</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>alla riga %1, colonna %2, è attesa una virgola o la parentesi graffa di chiusura</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>alla riga %1, colonna %2, una virgola segue l&apos;ultima voce, cosa che JSON non consente</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>alla riga %1, colonna %2, qualcosa segue la parentesi graffa di chiusura</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>alla riga %1, colonna %2, un testo contiene un carattere di controllo, che va scritto come sequenza di escape</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>alla riga %1, colonna %2, una barra rovesciata inizia una sequenza di escape che JSON non conosce (la barra rovesciata stessa si scrive \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>alla riga %1, colonna %2, un testo contiene byte che non sono UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>alla riga %1, colonna %2, c&apos;è un byte NUL, che nessun file di testo contiene</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>Impossibile usare il file %1: %2.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>supera i %1 MB, molto più di quanto Slotmark vi scriva mai</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Impossibile conservare il file inutilizzabile %1 come %2:
%3.</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Prima che il file venga scritto di nuovo, il suo contenuto attuale viene conservato accanto, con un altro nome.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>Il file %1 contiene la chiave «%2» più di una volta (è stato modificato a mano?); viene usato l&apos;ultimo valore, «%3».</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>Il file %1 contiene %n chiave più di una volta (è stato modificato a mano?), cioè «%2»; viene usato l&apos;ultimo valore (per «%2»: «%3»).</numerusform>
            <numerusform>Il file %1 contiene %n chiavi più di una volta (è stato modificato a mano?), la prima è «%2»; per ciascuna viene usato l&apos;ultimo valore (per «%2»: «%3»).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>Il file %1 non era utilizzabile così com&apos;era, quindi prima di riscriverlo il suo contenuto è stato conservato come %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Impossibile rimuovere il file %1, lasciato da una scrittura interrotta:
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
        <translation>In attesa di un&apos;altra finestra di Slotmark...</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Apri la cartella del profilo (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Ricarica cartella</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Ricarica la cartella (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Strumenti...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Strumenti (Alt+T)</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Cambia l&apos;XNAME in un file di preset serializzato...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>&amp;Unisci nomi da file...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Esporta nomi...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni su Slotmark</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Inserisci l&apos;XNAME del preset</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Salva slot</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Salva il preset (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Salva slot &amp;con nome...</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Salva lo slot con nome... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Importa slot</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Importa un preset (Ctrl+I)</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Ripristina backup...</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Ripristina un backup di questo slot (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Dove Slotmark conserva i tuoi nomi</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark non può scrivere nella cartella da cui è stato avviato:
%1

Per questo conserva i nomi dei tuoi preset e le ultime cartelle usate nella tua cartella dei dati:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>I tuoi nomi sono conservati in %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Scegli la cartella del profilo</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Salva slot</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Salva slot con nome</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Salva preset NFSMW con nome...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Apri il tuo preset serializzato</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Unisci nomi da file</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Esporta nomi</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>Informazioni su Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Dà un nome, salva, esporta e importa i preset delle auto negli slot di un profilo NFSMW.
Scritto dagli sviluppatori di Slotmark.

Software libero con licenza MIT.</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>I nomi dei tuoi preset e le ultime cartelle usate sono conservati in:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Lettura dei nomi dei tuoi preset...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Lettura dei nomi da unire...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Chiudi questo messaggio</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Lettura dei nomi dei tuoi preset...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>I nomi dei tuoi preset</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Unisci nomi da file</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Nomi aggiunti: %1
Mantenuti, perché avevi già un nome per il preset: %2
Non utilizzabili: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Il primo non utilizzabile: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Nomi esportati in %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Aperta la cartella del profilo %1, che contiene la cartella «Presets» scelta</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Il percorso della cartella selezionata è troppo lungo per questo sistema, quindi la sua cartella «Presets» non si può aprire:
%1

Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>Cartella «Presets» non trovata nella cartella selezionata: selezionane un&apos;altra.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Nessuno slot si può mostrare finché la cartella non è leggibile; «Ricarica cartella» riprova.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>La cartella %1 non è più leggibile (l&apos;unità è stata scollegata?). L&apos;elenco mostra gli slot com&apos;erano; «Ricarica cartella» li rilegge quando la cartella torna disponibile.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Ricarica cartella</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark continua con i nomi che ha già. Prima di salvare il prossimo nome, conserva questo file accanto, con un altro nome.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark continua con i nomi che ha già e non salva alcun nome finché non riesce a leggere questo file.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>supera i %1 MB, mentre nessun file di nomi arriva a tanto</translation>
    </message>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>Il file %1 non è un file di nomi: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>«%1» non è l&apos;impronta di un preset</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>il nome «%1» è più lungo di 32 caratteri o non è ASCII</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Apri un profilo del gioco per vedere i preset nei suoi slot.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Nessun profilo di NFSMW trovato</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Su questo computer non c&apos;è nessuna delle cartelle in cui il gioco tiene i profili.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark ha cercato in %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Scegli la cartella del tuo profilo, quella che contiene «Presets»:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Un altro profilo? Scegli la sua cartella, quella che contiene «Presets»:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Apri cartella...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (app di Steam %1)</translation>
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
        <translation>Aperti di recente</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Trovati su questo computer</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Nessun profilo trovato: scegli la cartella del profilo con «Apri cartella»</translation>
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
        <translation>illeggibile: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, mentre lo slot ha %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>Lo slot %1 non ha ancora backup. «Importa slot» conserva il preset che sostituisce come backup accanto al file dello slot; quei backup sono elencati qui.</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   lettura in corso...</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   illeggibile: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 byte</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>non si può ripristinare: %1</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Ripristina lo slot %1 da un backup</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Scegli il preset da rimettere nello slot %1. Il file attuale dello slot viene prima conservato come nuovo backup; il backup scelto resta dov&apos;è.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Il file è troppo corto per essere un preset serializzato.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>L&apos;area delle stringhe del file non contiene le stringhe XNAME, frontend e pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>XNAME, frontend o pvehicle del file non sono testo UTF-8 valido.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Il file è cambiato da quando è stato aperto e non è più un preset serializzato.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>Il file non contiene nulla dopo la stringa pvehicle, quindi non si può riscrivere.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>L&apos;XNAME attuale del file non è testo ASCII, quindi non si può sostituire.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>I nuovi XNAME/MODEL, frontend e pvehicle possono contenere solo caratteri ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Il campo della dimensione del file (%1) non si può aumentare di %2 per un XNAME più lungo.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>è un collegamento, non un file</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Un altro programma sta scrivendo negli stessi file: dopo %2 secondi il file di blocco %1 era ancora occupato. Non è stato scritto nulla; riprova tra un momento.</translation>
    </message>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Un&apos;altra finestra di Slotmark (processo %1 su %2) sta scrivendo negli stessi file: dopo %4 secondi il file di blocco %3 era ancora occupato. Non è stato scritto nulla; riprova tra un momento.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Impossibile bloccare i file che Slotmark scrive in questa cartella, a causa del file di blocco %1:
%2.

Non è stato scritto nulla. Elimina o rinomina %1, poi riprova.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>Il file di blocco %1 è rimasto da un programma che è terminato (nessuno lo usa da un po&apos;) e Slotmark non riesce a eliminarlo:
%2.

Non è stato scritto nulla. Elimina %1 tu stesso (potrebbe servire il suo proprietario o un amministratore), poi riprova.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>Non è stato scritto nulla in %1: quando stava per scrivere, Slotmark non aveva più il suo file di blocco %2. Un altro programma ha eliminato quel file o se n&apos;è impossessato, come può accadere quando questa finestra resta ferma per un po&apos; (per un debugger o un computer in sospensione). Riprova.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Il nome di un preset può avere al massimo 32 caratteri, e solo caratteri ASCII (lettere senza accenti, cifre e la punteggiatura comune).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>Il preset ha un XNAME diverso da quello dello slot: seleziona un preset con lo stesso XNAME dello slot.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 è una cartella. Rilascia un solo file di preset sullo slot a cui è destinato.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Rilascia il file di preset sulla riga dello slot a cui è destinato.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>Impossibile leggere lo slot %1 (%2: %3), quindi non vi si può importare nulla.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>Lo slot %1 è vuoto. Un preset si può importare solo in uno slot che ne contiene già uno, con lo stesso XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Il file scelto, %1, è il file di questo stesso slot. Scegli un altro preset da importare.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1 ripristinato nello slot %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1 importato nello slot %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>Hai rilasciato %1 file. Rilascia un solo file di preset alla volta sullo slot a cui è destinato.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Si può importare solo un file che si trova su questo computer; %1 non lo è.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>I seguenti file di slot non sono leggibili, quindi questi slot non si possono usare:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Alcuni slot hanno più di un file:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Il nome non si può salvare. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>Lo slot %1 ora contiene %2, non il preset per cui è stato digitato questo nome (%3). Salvare comunque «%4» in questo slot?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>Lo slot %1 è cambiato mentre il nome veniva scritto: un altro programma (il gioco?) vi ha scritto nello stesso momento. Il nome non è stato registrato; ora l&apos;elenco mostra lo slot com&apos;è.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Slot %1 salvato</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Slot %1 salvato in %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>Lo slot %1 ora contiene un altro preset della stessa auto, %2, scritto dopo che è stato digitato questo nome. Salvare comunque «%3» in questo slot?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (vuoto)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (illeggibile: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>Lo slot %1 ha %2; viene usato %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>Lo slot %1 è un collegamento a %2, fuori dal profilo. Slotmark non scrive alcun nome attraverso di esso; «Importa slot» mette un file di preset al posto del collegamento.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>Il file dello slot %1 non è un preset: il suo campo XNAME non contiene testo. Slotmark non vi scrive alcun nome.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>un collegamento a %1, fuori dal profilo</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>un file che non è un preset</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Un altro programma (il gioco?) sta scrivendo nello slot %1 in questo momento. Non è stato scritto nulla; riprova tra un momento.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Il nome resta in memoria finché Slotmark è aperto e viene scritto insieme al prossimo nome che si potrà salvare.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>I nomi dei tuoi preset</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>Lo slot %1 è cambiato sul disco da quando è stato elencato: ora contiene %2. Non è stato scritto nulla; ora l&apos;elenco mostra lo slot com&apos;è.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>nessun file di preset</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Le ultime cartelle usate non vengono ricordate; tutto il resto funziona come sempre.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark si avvia senza le cartelle ricordate. Il file verrà conservato con un altro nome la prossima volta che le cartelle verranno salvate.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>Lo slot %1 è cambiato sul disco; il nome digitato resta</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Cambia l&apos;XNAME di un preset serializzato</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>XNAME/MODEL attuale: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>frontend attuale: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>pvehicle attuale: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Nuovo XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Nuovo frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Nuovo pvehicle:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Salva preset serializzato NFSMW con nome...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Non è un file .bin di preset binario serializzato</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>Il file non contiene nulla dopo la stringa pvehicle, quindi il suo XNAME non si può cambiare.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 è il file dello slot %2 del profilo aperto. Lo strumento XNAME scrive file di preset serializzati, mai il file di uno slot; scegli un altro nome o un&apos;altra cartella.</translation>
    </message>
</context>
</TS>
