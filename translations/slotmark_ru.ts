<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Не удаётся открыть файл %1 для записи:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Не удаётся записать файл %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Не удаётся поместить файл %1 на место %2:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Двоичный пресет NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Двоичный пресет NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Имена Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>это не обычный файл, а устройство, канал или сокет</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>он больше %1 МБ, а файлы пресетов такими не бывают</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Не удаётся получить содержимое папки %1:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>в нём нет объекта JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>в строке %1, столбце %2 значение «%3» не является текстом в кавычках</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>в строке %1, столбце %2 у текста нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>в строке %1, столбце %2 файл заканчивается раньше закрывающей фигурной скобки</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>в строке %1, столбце %2 ожидается текст в кавычках</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>в строке %1, столбце %2 после «%3» ожидается двоеточие</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>в строке %1, столбце %2 ожидается запятая или закрывающая фигурная скобка</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>в строке %1, столбце %2 после последней записи стоит запятая, а JSON этого не допускает</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>в строке %1, столбце %2 после закрывающей фигурной скобки есть что-то ещё</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>в строке %1, столбце %2 текст содержит управляющий символ, который нужно записать escape-последовательностью</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>в строке %1, столбце %2 обратная косая черта начинает escape-последовательность, неизвестную JSON (сама обратная косая черта записывается как \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>в строке %1, столбце %2 текст содержит байты, которые не являются UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>в строке %1, столбце %2 стоит байт NUL, которого не бывает в текстовых файлах</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>Файл %1 нельзя использовать: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Не удаётся сохранить непригодный файл %1 как %2:
%3.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>он больше %1 МБ — гораздо больше, чем Slotmark когда-либо в него записывает</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Перед следующей записью файла его текущий текст будет сохранён рядом под другим именем.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>В файле %1 «%2» встречается больше одного раза (файл правили вручную?); используется последнее значение — «%3».</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>В файле %1 больше одного раза встречается %n ключ (файл правили вручную?): «%2»; используется последнее значение (для «%2»: «%3»).</numerusform>
            <numerusform>В файле %1 больше одного раза встречаются %n ключа (файл правили вручную?), первый из них — «%2»; для каждого используется последнее значение (для «%2»: «%3»).</numerusform>
            <numerusform>В файле %1 больше одного раза встречаются %n ключей (файл правили вручную?), первый из них — «%2»; для каждого используется последнее значение (для «%2»: «%3»).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>Файл %1 нельзя было использовать в прежнем виде, поэтому перед повторной записью его текст был сохранён как %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Не удаётся удалить файл %1, оставшийся после прерванной записи:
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
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Открыть папку профиля (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Обновить папку</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Обновить папку (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Инструменты...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Инструменты (Alt+T)</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Введите XNAME для пресета</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Сохранить слот</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Сохранить пресет (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Сохранить слот как... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Импортировать пресет (Ctrl+I)</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Восстановить резервную копию этого слота (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Где Slotmark хранит ваши имена</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark не может записывать в папку, из которой он запущен:
%1

Поэтому имена пресетов и последние использованные папки хранятся в вашей папке данных:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Ваши имена хранятся в %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Выбор папки профиля</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Сохранить пресет NFSMW как...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Импортировать пресет</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Открыть сериализованный пресет</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Объединить имена из файла</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Экспортировать имена</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>О программе Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Даёт имена пресетам машин в слотах профиля NFSMW, сохраняет, экспортирует и импортирует их.
Авторы: разработчики Slotmark.

Свободное программное обеспечение под лицензией MIT.</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Изменить XNAME в сериализованном пресете...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>&amp;Объединить имена из файла...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Экспортировать имена...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О &amp;программе Slotmark</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Сохранить слот</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Сохранить слот &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Импортировать слот</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Восстановить резервную копию...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Сохранить слот как</translation>
    </message>
    <message>
        <source>Waiting for another Slotmark window...</source>
        <translation>Ожидание другого окна Slotmark...</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Имена пресетов и последние использованные папки хранятся в папке:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Чтение имён ваших пресетов...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Чтение имён для объединения...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Закрыть это сообщение</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Чтение имён ваших пресетов...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Имена ваших пресетов</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Объединить имена из файла</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Добавлено имён: %1
Оставлены прежние, так как у пресета уже было имя: %2
Непригодных: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Первое непригодное: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Имена экспортированы в %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Открыта папка профиля %1, в которой находится выбранная папка «Presets»</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Путь к выбранной папке слишком длинный для этой системы, поэтому её папку «Presets» нельзя открыть:
%1

Пожалуйста, выберите другую папку.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>В выбранной папке нет папки «Presets». Выберите другую папку.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Слоты нельзя показать, пока папка не будет прочитана; «Обновить папку» повторит попытку.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>Папку %1 больше не удаётся прочитать (диск был отключён?). Список показывает слоты в прежнем состоянии; «Обновить папку» прочитает их снова, когда папка снова станет доступна.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Обновить папку</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>Файл %1 не является файлом имён: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>«%1» не является отпечатком пресета</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>имя «%1» длиннее 32 символов или содержит символы не из ASCII</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark продолжит работу с уже известными ему именами. Перед следующим сохранением имени он оставит этот файл рядом под другим именем.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark продолжит работу с уже известными ему именами и не будет сохранять имена, пока не сможет прочитать этот файл.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>он больше %1 МБ, а файлы имён такими не бывают</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Откройте профиль игры, чтобы увидеть пресеты в его слотах.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Профиль NFSMW не найден</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Ни одной из папок, где игра хранит профили, на этом компьютере нет.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark искал здесь: %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Выберите папку своего профиля — ту, в которой есть «Presets»:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Другой профиль? Выберите его папку — ту, в которой есть «Presets»:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Открыть папку...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (приложение Steam %1)</translation>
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
        <translation>Недавно открытые</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Найденные на этом компьютере</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Профили не найдены: выберите папку профиля кнопкой «Открыть папку»</translation>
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
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, а у слота %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>У слота %1 пока нет резервных копий. «Импортировать слот» сохраняет заменяемый пресет как резервную копию рядом с файлом слота; здесь показываются эти резервные копии.</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   не читается: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 байт</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>нельзя восстановить: %1</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   читается...</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Восстановить слот %1 из резервной копии</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Выберите пресет, который нужно вернуть в слот %1. Сначала текущий файл слота сохраняется как новая резервная копия; выбранная резервная копия остаётся на месте.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Файл слишком короткий для сериализованного пресета.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>Строковая область файла не содержит строк XNAME, frontend и pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>XNAME, frontend или pvehicle в файле не является корректным текстом UTF-8.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Файл изменился после открытия и больше не является сериализованным пресетом.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>В файле нет данных после строки pvehicle, поэтому его нельзя перезаписать.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>Текущий XNAME файла не является текстом ASCII, поэтому его нельзя заменить.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Новые XNAME/MODEL, frontend и pvehicle могут содержать только символы ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Поле размера файла (%1) нельзя увеличить на %2 для более длинного XNAME.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Другое окно Slotmark (процесс %1 на %2) записывает те же файлы: файл блокировки %3 всё ещё занят спустя %4 с. Ничего не записано; пожалуйста, повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>это канал, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>это ссылка, а не файл</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Другая программа записывает те же файлы: файл блокировки %1 всё ещё занят спустя %2 с. Ничего не записано; пожалуйста, повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Не удаётся заблокировать файлы, которые Slotmark записывает в этой папке, из-за файла блокировки %1:
%2.

Ничего не записано. Пожалуйста, удалите или переименуйте %1 и повторите попытку.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>Файл блокировки %1 остался от программы, которая уже завершилась (им давно никто не пользуется), и Slotmark не может его удалить:
%2.

Ничего не записано. Пожалуйста, удалите %1 самостоятельно (для этого может понадобиться владелец файла или администратор) и повторите попытку.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>В файл %1 ничего не записано: когда Slotmark собирался записывать, он уже не владел своим файлом блокировки %2. Другая программа удалила этот файл или заняла его — так бывает, если это окно было на время остановлено (отладчиком или спящим режимом компьютера). Пожалуйста, повторите попытку.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Имя пресета может содержать не более 32 символов, причём только символы ASCII (латинские буквы, цифры и обычные знаки препинания).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>XNAME пресета отличается от XNAME слота. Выберите пресет с тем же XNAME, что и у слота.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 — это папка. Перетащите один файл пресета на тот слот, для которого он предназначен.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Перетащите файл пресета на строку того слота, для которого он предназначен.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>Не удаётся прочитать слот %1 (%2: %3), поэтому импортировать в него ничего нельзя.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>Слот %1 пуст. Пресет можно импортировать только в слот, в котором уже есть пресет с тем же XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Выбранный файл %1 — это собственный файл этого слота. Выберите для импорта другой пресет.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>Файл %1 восстановлен в слот %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>Файл %1 импортирован в слот %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>Перетащено файлов: %1. Перетаскивайте по одному файлу пресета на тот слот, для которого он предназначен.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Импортировать можно только файл, находящийся на этом компьютере; %1 таким файлом не является.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Не удаётся прочитать следующие файлы слотов, поэтому эти слоты нельзя использовать:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>У некоторых слотов больше одного файла:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Не удаётся сохранить имя. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>Теперь в слоте %1 находится %2, а не пресет, для которого было введено это имя (%3). Всё равно сохранить «%4» в этот слот?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>Слот %1 изменился во время записи имени: в тот же момент в него записала другая программа (игра?). Имя не сохранено; теперь список показывает слот в его текущем состоянии.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Слот %1 сохранён</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Слот %1 сохранён в %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>Теперь в слоте %1 находится другой пресет той же машины, %2, записанный уже после того, как было введено это имя. Всё равно сохранить «%3» в этот слот?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (пусто)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (не читается: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>В слоте %1 есть %2; используется %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>Слот %1 — это ссылка на %2 за пределами профиля. Slotmark не записывает имена через неё; «Импортировать слот» помещает на место ссылки файл пресета.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>Файл слота %1 — не пресет: в его поле XNAME нет текста. Slotmark не записывает в него имя.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>ссылка на %1 за пределами профиля</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>файл, который не является пресетом</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>В слот %1 сейчас пишет другая программа (игра?). Ничего не записано; повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Имя хранится до закрытия Slotmark и будет записано вместе со следующим именем, которое удастся сохранить.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Имена ваших пресетов</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>Слот %1 изменился на диске после составления списка: теперь в нём %2. Ничего не записано; теперь список показывает слот в его текущем состоянии.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>нет файла пресета</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Последние использованные папки не запоминаются; всё остальное работает как обычно.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark запускается без запомненных папок. При следующем их сохранении этот файл останется рядом под другим именем.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>Слот %1 изменился на диске; введённое имя не потеряно</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Изменить XNAME сериализованного пресета</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>Текущий XNAME/MODEL: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>Текущий frontend: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>Текущий pvehicle: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Новый XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Новый frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Новый pvehicle:</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Сохранить сериализованный пресет NFSMW как...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Это не файл .bin сериализованного двоичного пресета</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>В файле нет данных после строки pvehicle, поэтому его XNAME нельзя изменить.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 — файл слота %2 открытого профиля. Инструмент XNAME записывает сериализованные файлы пресетов, но никогда не файл слота; выберите другое имя или папку.</translation>
    </message>
</context>
</TS>
