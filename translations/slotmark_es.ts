<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>No se puede abrir el archivo %1 para escribir:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>No se puede poner el archivo %1 en lugar de %2:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Preajuste binario de NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Preajuste binario de NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Nombres de Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>no es un archivo normal, sino un dispositivo, una tubería o un socket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>ocupa más de %1 MB, y ningún archivo de preajuste es tan grande</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>No se puede leer el contenido de la carpeta %1:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>no contiene un objeto JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>en la línea %1, columna %2, el valor de «%3» no es un texto entre comillas</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>en la línea %1, columna %2, a un texto le falta la comilla de cierre</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>en la línea %1, columna %2, el archivo termina antes de su llave de cierre</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>en la línea %1, columna %2, se espera un texto entre comillas</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>en la línea %1, columna %2, se esperan dos puntos después de «%3»</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>en la línea %1, columna %2, se espera una coma o la llave de cierre</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>en la línea %1, columna %2, hay una coma después de la última entrada, algo que JSON no permite</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>en la línea %1, columna %2, hay algo después de la llave de cierre</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>en la línea %1, columna %2, un texto contiene un carácter de control, que debe escribirse como secuencia de escape</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>en la línea %1, columna %2, una barra invertida inicia una secuencia de escape que JSON no conoce (la barra invertida misma se escribe \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>en la línea %1, columna %2, un texto contiene bytes que no son UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>en la línea %1, columna %2, hay un byte NUL, que ningún archivo de texto contiene</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>El archivo %1 no se puede usar: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>No se puede conservar el archivo inservible %1 como %2:
%3.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>ocupa más de %1 MB, mucho más de lo que Slotmark llega a escribir en él</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Antes de que el archivo se vuelva a escribir, su texto actual se conservará a su lado con otro nombre.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>El archivo %1 contiene «%2» más de una vez (¿editado a mano?); se usa el último valor, «%3».</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>El archivo %1 contiene %n clave más de una vez (¿editado a mano?), «%2»; se usa el último valor (para «%2»: «%3»).</numerusform>
            <numerusform>El archivo %1 contiene %n claves más de una vez (¿editado a mano?), la primera de ellas, «%2»; para cada una se usa el último valor (para «%2»: «%3»).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>El archivo %1 no se podía usar tal como estaba, así que, antes de volver a escribirlo, su texto se conservó como %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>No se puede eliminar el archivo %1, que dejó una escritura interrumpida:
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
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Abrir carpeta de perfil (Control+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Recargar carpeta</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Recargar carpeta (Control+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Herramientas...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Herramientas (Alt+T)</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Escriba el XNAME del preajuste</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Guardar ranura</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Guardar preajuste (Control+S)</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Guardar ranura como... (Control+Mayúsculas+S)</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Importar preajuste (Control+I)</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Restaurar una copia de seguridad de esta ranura (Control+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Dónde guarda Slotmark sus nombres</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark no puede escribir en la carpeta desde la que se inició:
%1

En su lugar, guarda los nombres de sus preajustes y las últimas carpetas usadas en su carpeta de datos de usuario:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Sus nombres se guardan en %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Elegir carpeta de perfil</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Guardar preajuste de NFSMW como...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Importar preajuste</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Abrir el preajuste serializado</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Combinar nombres de un archivo</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Exportar nombres</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>Acerca de Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Nombra, guarda, exporta e importa los preajustes de coches de las ranuras de un perfil de NFSMW.
Escrito por los desarrolladores de Slotmark.

Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Cambiar el XNAME de un archivo de preajuste serializado...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Control+Mayúsculas+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>Co&amp;mbinar nombres de un archivo...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Exportar nombres...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de Slotmark</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Guardar ranura</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Guardar ranura &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Importar ranura</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Restaurar copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Guardar ranura como</translation>
    </message>
    <message>
        <source>Waiting for another Slotmark window...</source>
        <translation>Esperando a otra ventana de Slotmark...</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Los nombres de sus preajustes y las últimas carpetas usadas se guardan en:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Leyendo los nombres de sus preajustes...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Leyendo los nombres que se van a combinar...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Cerrar este mensaje</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Leyendo los nombres de sus preajustes...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Nombres de sus preajustes</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Combinar nombres de un archivo</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Nombres añadidos: %1
Conservados, porque ya tenía un nombre para el preajuste: %2
No utilizables: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>El primero no utilizable: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Nombres exportados a %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Se abrió %1, la carpeta de perfil que contiene la carpeta «Presets» elegida</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>La ruta de la carpeta seleccionada es demasiado larga para este sistema, por lo que no se puede abrir su carpeta «Presets»:
%1

Por favor, seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>No se encontró la carpeta «Presets» en la carpeta seleccionada; por favor, seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>No se puede mostrar ninguna ranura hasta que se pueda leer la carpeta; «Recargar carpeta» lo vuelve a intentar.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>La carpeta %1 ya no se puede leer (¿se retiró su unidad?). La lista muestra las ranuras como estaban; «Recargar carpeta» las vuelve a leer cuando la carpeta esté de nuevo disponible.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Recargar carpeta</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>El archivo %1 no es un archivo de nombres: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>«%1» no es la huella de un preajuste</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>el nombre «%1» tiene más de 32 caracteres o no es ASCII</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark continúa con los nombres que ya tiene. Antes de guardar el próximo nombre, conservará este archivo a su lado con otro nombre.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark continúa con los nombres que ya tiene y no guardará ningún nombre hasta que pueda leer este archivo.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>ocupa más de %1 MB, y ningún archivo de nombres es tan grande</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Abra un perfil del juego para ver los preajustes de sus ranuras.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>No se encontró ningún perfil de NFSMW</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Ninguna de las carpetas donde el juego guarda sus perfiles existe en este equipo.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark buscó en %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Elija la carpeta de su perfil, la que contiene «Presets»:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>¿Otro perfil? Elija su carpeta, la que contiene «Presets»:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Abrir carpeta...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (aplicación de Steam %1)</translation>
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
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Encontrados en este equipo</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>No se encontró ningún perfil: elija su carpeta de perfil con «Abrir carpeta»</translation>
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
        <translation>ilegible: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, no el %2 de la ranura</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>La ranura %1 aún no tiene copias de seguridad. «Importar ranura» guarda el preajuste que reemplaza como copia de seguridad junto al archivo de la ranura; esas copias de seguridad se muestran aquí.</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   ilegible: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 bytes</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>no se puede restaurar: %1</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   leyendo...</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Restaurar la ranura %1 desde una copia de seguridad</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Elija el preajuste que desea devolver a la ranura %1. Primero, el archivo actual de la ranura se conserva como una nueva copia de seguridad; la copia de seguridad elegida se queda donde está.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>El archivo es demasiado corto para ser un preajuste serializado.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>El área de cadenas del archivo no contiene las cadenas XNAME, frontend y pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>El XNAME, frontend o pvehicle del archivo no es texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>El archivo ha cambiado desde que se abrió y ya no es un preajuste serializado.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>El archivo no tiene nada después de su cadena pvehicle, por lo que no se puede reescribir.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>El XNAME actual del archivo no es texto ASCII, por lo que no se puede reemplazar.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Los nuevos XNAME/MODEL, frontend y pvehicle solo pueden contener caracteres ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>El campo de tamaño del archivo (%1) no se puede aumentar en %2 para un XNAME más largo.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Otra ventana de Slotmark (proceso %1 en %2) está escribiendo los mismos archivos y aún mantenía el archivo de bloqueo %3 después de %4 segundos. No se escribió nada; vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>es un enlace, no un archivo</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Otro programa está escribiendo los mismos archivos y aún mantenía el archivo de bloqueo %1 después de %2 segundos. No se escribió nada; vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>No se pueden bloquear los archivos que Slotmark escribe en esta carpeta a causa del archivo de bloqueo %1:
%2.

No se escribió nada. Por favor, elimine %1 o cámbiele el nombre y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>El archivo de bloqueo %1 lo dejó un programa que ya terminó (nadie lo usa desde hace un rato) y Slotmark no puede eliminarlo:
%2.

No se escribió nada. Por favor, elimine %1 manualmente (puede que haga falta el propietario del archivo o un administrador) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>No se escribió nada en %1: Slotmark ya no mantenía su archivo de bloqueo %2 cuando iba a escribir. Otro programa eliminó ese archivo o se apropió de él, algo que puede ocurrir cuando esta ventana se queda detenida un rato (por un depurador o porque el equipo entró en suspensión). Vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Un nombre de preajuste puede tener como máximo 32 caracteres, y solo caracteres ASCII (letras sin tildes ni eñes, dígitos y signos de puntuación comunes).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>El preajuste tiene un XNAME distinto al de la ranura; por favor, seleccione un preajuste con el mismo XNAME que la ranura.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 es una carpeta. Suelte un archivo de preajuste sobre la ranura a la que corresponde.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Suelte el archivo de preajuste sobre la línea de la ranura a la que corresponde.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>No se puede leer la ranura %1 (%2: %3), así que no se puede importar nada en ella.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>La ranura %1 está vacía. Solo se puede importar un preajuste en una ranura que ya contenga uno, con el mismo XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>El archivo elegido %1 es el propio archivo de esta ranura. Elija otro preajuste para importar.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1 restaurado en la ranura %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1 importado en la ranura %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>Se soltaron %1 archivos. Suelte un solo archivo de preajuste a la vez sobre la ranura que le corresponde.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Solo se puede importar un archivo de este equipo; %1 no lo es.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>No se pueden leer los siguientes archivos de ranura, así que esas ranuras no se pueden usar:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Algunas ranuras tienen más de un archivo:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>No se puede guardar el nombre. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>La ranura %1 contiene ahora %2, no el preajuste para el que se escribió este nombre (%3). ¿Guardar «%4» en esta ranura de todos modos?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>La ranura %1 cambió mientras se escribía el nombre: otro programa (¿el juego?) escribió en ella en ese mismo momento. No se registró el nombre; la lista muestra ahora la ranura tal como está.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Ranura %1 guardada</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Ranura %1 guardada en %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>La ranura %1 contiene ahora otro preajuste del mismo coche, %2, guardado después de que se escribiera este nombre. ¿Guardar «%3» en esta ranura de todos modos?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (vacía)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (ilegible: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>La ranura %1 tiene %2; se usa %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>La ranura %1 es un enlace a %2, fuera del perfil. Slotmark no escribe ningún nombre a través de él; «Importar ranura» pone un archivo de preajuste en lugar del enlace.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>El archivo de la ranura %1 no es un preajuste: su campo XNAME no contiene texto. Slotmark no escribe ningún nombre en él.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>un enlace a %1, fuera del perfil</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>un archivo que no es un preajuste</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Otro programa (¿el juego?) está escribiendo en la ranura %1 en este momento. No se escribió nada; vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>El nombre se conserva hasta que se cierre Slotmark y se escribirá junto con el próximo nombre que se pueda guardar.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Nombres de sus preajustes</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>La ranura %1 cambió en el disco desde que se listó; ahora contiene: %2. No se escribió nada; la lista muestra ahora la ranura tal como está.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>ningún archivo de preajuste</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>No se recuerdan las últimas carpetas usadas; todo lo demás funciona como siempre.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark se inicia sin las carpetas recordadas. El archivo se conservará con otro nombre la próxima vez que se guarden.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>La ranura %1 cambió en el disco; se conserva el nombre que escribió</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Cambiar el XNAME de un preajuste serializado</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>XNAME/MODEL actual: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>frontend actual: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>pvehicle actual: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Nuevo XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Nuevo frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Nuevo pvehicle:</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Guardar preajuste serializado de NFSMW como...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>No es un archivo .bin de preajuste binario serializado</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>El archivo no tiene nada después de su cadena pvehicle, por lo que no se puede cambiar su XNAME.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 es el archivo de la ranura %2 del perfil abierto. La herramienta de XNAME escribe archivos de preajuste serializados, nunca el archivo de una ranura; elija otro nombre u otra carpeta.</translation>
    </message>
</context>
</TS>
