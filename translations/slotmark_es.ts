<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it is not valid JSON (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not valid JSON (a NUL byte at offset %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not valid JSON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Slotmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change XNAME in serialized preset file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge names from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export names...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save slot as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileOperations</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name cannot be saved. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 has no preset file any more: %2 is gone since the list was read. Nothing was imported; the list now shows the slot as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
