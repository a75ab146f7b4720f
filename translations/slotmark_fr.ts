<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Impossible de mettre le fichier %1 à la place de %2&#xa0;:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Préréglage binaire NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Préréglage binaire NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Noms de Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais un périphérique, un tube ou un socket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>il fait plus de %1 Mo, ce qui n&apos;est le cas d&apos;aucun fichier de préréglage</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Impossible de lire le contenu du dossier %1&#xa0;:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>il ne contient pas d&apos;objet JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>à la ligne %1, colonne %2, la valeur de «&#xa0;%3&#xa0;» n&apos;est pas un texte entre guillemets</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>à la ligne %1, colonne %2, il manque à un texte son guillemet fermant</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>à la ligne %1, colonne %2, le fichier se termine avant son accolade fermante</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>à la ligne %1, colonne %2, un texte entre guillemets est attendu</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>à la ligne %1, colonne %2, un deux-points est attendu après «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>à la ligne %1, colonne %2, une virgule ou l&apos;accolade fermante est attendue</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>à la ligne %1, colonne %2, une virgule suit la dernière entrée, ce que JSON n&apos;autorise pas</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>à la ligne %1, colonne %2, quelque chose suit l&apos;accolade fermante</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>à la ligne %1, colonne %2, un texte contient un caractère de contrôle, qui doit être écrit sous forme de séquence d&apos;échappement</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>à la ligne %1, colonne %2, une barre oblique inverse commence une séquence d&apos;échappement que JSON ne connaît pas (une barre oblique inverse s&apos;écrit elle-même \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>à la ligne %1, colonne %2, un texte contient des octets qui ne sont pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>à la ligne %1, colonne %2, il y a un octet NUL, ce qu&apos;aucun fichier texte ne contient</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>Le fichier %1 est inutilisable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Impossible de conserver le fichier inutilisable %1 sous le nom %2&#xa0;:
%3.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>il fait plus de %1 Mo, bien plus que tout ce que Slotmark y écrit</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Avant la prochaine écriture du fichier, son texte actuel sera conservé à côté, sous un autre nom.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>Le fichier %1 contient «&#xa0;%2&#xa0;» plus d&apos;une fois (modifié à la main&#xa0;?)&#xa0;; c&apos;est la dernière valeur, «&#xa0;%3&#xa0;», qui est utilisée.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>Le fichier %1 contient %n clé plus d&apos;une fois (modifié à la main&#xa0;?), à savoir «&#xa0;%2&#xa0;»&#xa0;; c&apos;est la dernière valeur qui est utilisée (pour «&#xa0;%2&#xa0;»&#xa0;: «&#xa0;%3&#xa0;»).</numerusform>
            <numerusform>Le fichier %1 contient %n clés plus d&apos;une fois (modifié à la main&#xa0;?), la première étant «&#xa0;%2&#xa0;»&#xa0;; pour chacune, c&apos;est la dernière valeur qui est utilisée (pour «&#xa0;%2&#xa0;»&#xa0;: «&#xa0;%3&#xa0;»).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>Le fichier %1 n&apos;était pas utilisable tel quel&#xa0;; avant de le réécrire, Slotmark a donc conservé son texte sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Impossible de supprimer le fichier %1, laissé par une écriture interrompue&#xa0;:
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
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Ouvrir le dossier de profil (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Recharger le dossier</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Recharger le dossier (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Outils...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Outils (Alt+T)</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Saisissez le XNAME du préréglage</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Enregistrer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Enregistrer le préréglage (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Enregistrer l&apos;emplacement sous... (Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Importer un préréglage (Ctrl+I)</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Restaurer une copie de sauvegarde de cet emplacement (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Où Slotmark conserve vos noms</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark ne peut pas écrire dans le dossier depuis lequel il a été lancé&#xa0;:
%1

Il conserve donc vos noms de préréglages et les derniers dossiers utilisés dans votre propre dossier de données&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Vos noms sont conservés dans %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Choisir le dossier de profil</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Enregistrer le préréglage NFSMW sous...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Importer un préréglage</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Ouvrir le préréglage sérialisé</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Fusionner les noms d&apos;un fichier</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Exporter les noms</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>À propos de Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Nomme, enregistre, exporte et importe les préréglages de voitures dans les emplacements d&apos;un profil NFSMW.
Écrit par les développeurs de Slotmark.

Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Modifier le XNAME d&apos;un fichier de préréglage sérialisé...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Maj+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>&amp;Fusionner les noms d&apos;un fichier...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Exporter les noms...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À propos de &amp;Slotmark</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Enregistrer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Enregistrer l&apos;emplacement &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Importer l&apos;emplacement</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Restaurer une copie de sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Enregistrer l&apos;emplacement sous</translation>
    </message>
    <message>
        <source>Waiting for another Slotmark window...</source>
        <translation>En attente d&apos;une autre fenêtre de Slotmark...</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Vos noms de préréglages et les derniers dossiers utilisés sont conservés dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Lecture de vos noms de préréglages...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Lecture des noms à fusionner...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Fermer ce message</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Lecture de vos noms de préréglages...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Vos noms de préréglages</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Fusionner les noms d&apos;un fichier</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Noms ajoutés&#xa0;: %1
Conservés, car vous aviez déjà un nom pour le préréglage&#xa0;: %2
Inutilisables&#xa0;: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Le premier inutilisable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Noms exportés vers %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Dossier de profil %1 ouvert&#xa0;: il contient le dossier «&#xa0;Presets&#xa0;» choisi</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Le chemin du dossier sélectionné est trop long pour ce système&#xa0;; son dossier «&#xa0;Presets&#xa0;» ne peut donc pas être ouvert&#xa0;:
%1

Veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>Dossier «&#xa0;Presets&#xa0;» introuvable dans le dossier sélectionné, veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Aucun emplacement ne peut être affiché tant que le dossier ne peut pas être lu&#xa0;; «&#xa0;Recharger le dossier&#xa0;» permet de réessayer.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>Le dossier %1 ne peut plus être lu (son lecteur a-t-il été retiré&#xa0;?). La liste affiche les emplacements tels qu&apos;ils étaient&#xa0;; «&#xa0;Recharger le dossier&#xa0;» les relira dès que le dossier sera de nouveau disponible.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Recharger le dossier</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de noms&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas l&apos;empreinte d&apos;un préréglage</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>le nom «&#xa0;%1&#xa0;» dépasse 32 caractères ou n&apos;est pas en ASCII</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark continue avec les noms qu&apos;il connaît déjà. Avant d&apos;enregistrer le prochain nom, il conservera ce fichier à côté, sous un autre nom.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark continue avec les noms qu&apos;il connaît déjà et n&apos;enregistrera aucun nom tant qu&apos;il ne pourra pas lire ce fichier.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>il fait plus de %1 Mo, ce qui n&apos;est le cas d&apos;aucun fichier de noms</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Ouvrez un profil de jeu pour voir les préréglages de ses emplacements.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Aucun profil NFSMW trouvé</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Aucun des dossiers où le jeu range ses profils n&apos;existe sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark a cherché dans %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Choisissez votre dossier de profil, celui qui contient «&#xa0;Presets&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Un autre profil&#xa0;? Choisissez son dossier, celui qui contient «&#xa0;Presets&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (application Steam %1)</translation>
    </message>
    <message>
        <source>Lutris: %1</source>
        <translation>Lutris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bottles: %1</source>
        <translation>Bottles&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProfileMenu</name>
    <message>
        <source>Recently opened</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Trouvés sur cet ordinateur</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Aucun profil trouvé&#xa0;: choisissez votre dossier de profil avec «&#xa0;Ouvrir un dossier&#xa0;»</translation>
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
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, alors que l&apos;emplacement a %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>L&apos;emplacement %1 n&apos;a encore aucune copie de sauvegarde. «&#xa0;Importer l&apos;emplacement&#xa0;» conserve le préréglage qu&apos;il remplace comme copie de sauvegarde à côté du fichier de l&apos;emplacement&#xa0;; ces copies sont listées ici.</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 octets</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>ne peut pas être restaurée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   lecture en cours...</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Restaurer l&apos;emplacement %1 depuis une copie de sauvegarde</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Choisissez le préréglage à remettre dans l&apos;emplacement %1. Le fichier actuel de l&apos;emplacement est d&apos;abord conservé comme nouvelle copie de sauvegarde&#xa0;; la copie choisie reste où elle est.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Le fichier est trop court pour être un préréglage sérialisé.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>La zone de chaînes du fichier ne contient pas les chaînes XNAME, frontend et pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>Le XNAME, le frontend ou le pvehicle du fichier n&apos;est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Le fichier a été modifié depuis son ouverture et n&apos;est plus un préréglage sérialisé.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>Le fichier ne contient rien après sa chaîne pvehicle&#xa0;; il ne peut donc pas être réécrit.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>Le XNAME actuel du fichier n&apos;est pas du texte ASCII&#xa0;; il ne peut donc pas être remplacé.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Les nouveaux XNAME/MODEL, frontend et pvehicle ne peuvent contenir que des caractères ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Le champ de taille du fichier (%1) ne peut pas être augmenté de %2 pour un XNAME plus long.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Une autre fenêtre de Slotmark (processus %1 sur %2) écrit dans les mêmes fichiers et détenait encore le fichier de verrouillage %3 après %4 secondes. Rien n&apos;a été écrit&#xa0;; veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>c&apos;est un lien, pas un fichier</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Un autre programme écrit dans les mêmes fichiers et détenait encore le fichier de verrouillage %1 après %2 secondes. Rien n&apos;a été écrit&#xa0;; veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Impossible de verrouiller les fichiers que Slotmark écrit dans ce dossier, à cause du fichier de verrouillage %1&#xa0;:
%2.

Rien n&apos;a été écrit. Veuillez supprimer ou renommer %1, puis réessayer.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>Le fichier de verrouillage %1 a été laissé par un programme qui s&apos;est terminé (personne ne l&apos;utilise plus depuis un moment), et Slotmark ne peut pas le supprimer&#xa0;:
%2.

Rien n&apos;a été écrit. Veuillez supprimer %1 vous-même (il vous faudra peut-être l&apos;aide de son propriétaire ou d&apos;un administrateur), puis réessayer.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>Rien n&apos;a été écrit dans %1&#xa0;: Slotmark ne détenait plus son fichier de verrouillage %2 au moment d&apos;écrire. Un autre programme a supprimé ce fichier ou se l&apos;est approprié, ce qui peut arriver quand cette fenêtre reste un moment à l&apos;arrêt (à cause d&apos;un débogueur ou d&apos;un ordinateur mis en veille). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Un nom de préréglage peut contenir au plus 32 caractères, et uniquement des caractères ASCII (lettres latines sans accents, chiffres et ponctuation courante).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>Le préréglage a un XNAME différent de celui de l&apos;emplacement, veuillez sélectionner un préréglage ayant le même XNAME que l&apos;emplacement.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 est un dossier. Déposez un seul fichier de préréglage sur l&apos;emplacement auquel il est destiné.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Déposez le fichier de préréglage sur la ligne de l&apos;emplacement auquel il est destiné.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>L&apos;emplacement %1 ne peut pas être lu (%2&#xa0;: %3)&#xa0;; rien ne peut donc y être importé.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>L&apos;emplacement %1 est vide. Un préréglage ne peut être importé que dans un emplacement qui en contient déjà un, avec le même XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Le fichier choisi, %1, est le fichier même de cet emplacement. Choisissez un autre préréglage à importer.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1 restauré dans l&apos;emplacement %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1 importé dans l&apos;emplacement %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>%1 fichiers ont été déposés. Déposez un seul fichier de préréglage à la fois sur l&apos;emplacement auquel il est destiné.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Seul un fichier présent sur cet ordinateur peut être importé&#xa0;; %1 n&apos;en est pas un.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Les fichiers d&apos;emplacement suivants sont illisibles&#xa0;; ces emplacements sont donc inutilisables&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Certains emplacements ont plus d&apos;un fichier&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Le nom ne peut pas être enregistré. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>L&apos;emplacement %1 contient maintenant %2, et non le préréglage pour lequel ce nom a été saisi (%3). Enregistrer quand même «&#xa0;%4&#xa0;» dans cet emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>L&apos;emplacement %1 a été modifié pendant l&apos;écriture du nom&#xa0;: un autre programme (le jeu&#xa0;?) y a écrit au même moment. Le nom n&apos;a pas été enregistré&#xa0;; la liste affiche désormais l&apos;emplacement tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Emplacement %1 enregistré</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Emplacement %1 enregistré dans %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>L&apos;emplacement %1 contient maintenant un autre préréglage de la même voiture, %2, écrit depuis la saisie de ce nom. Enregistrer quand même «&#xa0;%3&#xa0;» dans cet emplacement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (vide)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (illisible&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>L&apos;emplacement %1 a les fichiers %2&#xa0;; c&apos;est %3 qui est utilisé.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>L&apos;emplacement %1 est un lien vers %2, hors du profil. Slotmark n&apos;écrit aucun nom à travers ce lien&#xa0;; «&#xa0;Importer l&apos;emplacement&#xa0;» met un fichier de préréglage à la place du lien.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>Le fichier de l&apos;emplacement %1 n&apos;est pas un préréglage&#xa0;: son champ XNAME ne contient aucun texte. Slotmark n&apos;y écrit aucun nom.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>un lien vers %1, hors du profil</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>un fichier qui n&apos;est pas un préréglage</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Un autre programme (le jeu&#xa0;?) est en train d&apos;écrire dans l&apos;emplacement %1. Rien n&apos;a été écrit&#xa0;; veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Le nom est conservé jusqu&apos;à la fermeture de Slotmark et sera écrit avec le prochain nom qui pourra être enregistré.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Vos noms de préréglages</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>L&apos;emplacement %1 a été modifié sur le disque depuis son affichage dans la liste&#xa0;; il contient maintenant&#xa0;: %2. Rien n&apos;a été écrit&#xa0;; la liste affiche désormais l&apos;emplacement tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>aucun fichier de préréglage</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Les derniers dossiers utilisés ne sont pas mémorisés&#xa0;; tout le reste fonctionne normalement.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark démarre sans les dossiers mémorisés. Le fichier sera conservé sous un autre nom lors de leur prochain enregistrement.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>L&apos;emplacement %1 a été modifié sur le disque&#xa0;; le nom saisi est conservé</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Modifier le XNAME d&apos;un préréglage sérialisé</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>XNAME/MODEL actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>frontend actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>pvehicle actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Nouveau XNAME/MODEL&#xa0;:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Nouveau frontend&#xa0;:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Nouveau pvehicle&#xa0;:</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Enregistrer le préréglage sérialisé NFSMW sous...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Ce n&apos;est pas un fichier .bin de préréglage binaire sérialisé</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>Le fichier ne contient rien après sa chaîne pvehicle&#xa0;; son XNAME ne peut donc pas être modifié.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 est le fichier de l&apos;emplacement %2 du profil ouvert. L&apos;outil XNAME écrit des fichiers de préréglage sérialisés, jamais le fichier d&apos;un emplacement ; choisissez un autre nom ou un autre dossier.</translation>
    </message>
</context>
</TS>
