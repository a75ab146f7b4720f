<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Não é possível ler o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>Não é possível abrir o arquivo %1 para gravação:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>Não é possível gravar o arquivo %1:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>Não é possível colocar o arquivo %1 no lugar de %2:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>Predefinição binária do NFSMW</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>Predefinição binária do NFSMW</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Nomes do Slotmark</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>não é um arquivo comum, mas um dispositivo, um pipe ou um socket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>tem mais de %1 MB, e nenhum arquivo de predefinição é tão grande</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>Não é possível ler o conteúdo da pasta %1:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>não contém um objeto JSON</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>na linha %1, coluna %2, o valor de “%3” não é um texto entre aspas</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>na linha %1, coluna %2, falta a aspa de fechamento de um texto</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>na linha %1, coluna %2, o arquivo termina antes da sua chave de fechamento</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>na linha %1, coluna %2, era esperado um texto entre aspas</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>na linha %1, coluna %2, eram esperados dois-pontos depois de “%3”</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>na linha %1, coluna %2, era esperada uma vírgula ou a chave de fechamento</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>na linha %1, coluna %2, há uma vírgula depois da última entrada, o que o JSON não permite</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>na linha %1, coluna %2, há algo depois da chave de fechamento</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>na linha %1, coluna %2, um texto contém um caractere de controle, que deve ser escrito como sequência de escape</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>na linha %1, coluna %2, uma barra invertida inicia uma sequência de escape que o JSON não conhece (a própria barra invertida se escreve \\)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>na linha %1, coluna %2, um texto contém bytes que não são UTF-8</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>na linha %1, coluna %2, há um byte NUL, que nenhum arquivo de texto contém</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>O arquivo %1 não pode ser usado: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Não é possível manter o arquivo inutilizável %1 como %2:
%3.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>tem mais de %1 MB, muito mais do que o Slotmark jamais grava nele</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Antes da próxima gravação do arquivo, o texto atual dele será guardado ao lado, com outro nome.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>O arquivo %1 contém “%2” mais de uma vez (editado à mão?); é usado o último valor, “%3”.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>O arquivo %1 contém %n chave mais de uma vez (editado à mão?), “%2”; é usado o último valor (para “%2”: “%3”).</numerusform>
            <numerusform>O arquivo %1 contém %n chaves mais de uma vez (editado à mão?), a primeira delas, “%2”; para cada uma, é usado o último valor (para “%2”: “%3”).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>O arquivo %1 não podia ser usado como estava, então, antes de ser gravado novamente, o texto dele foi guardado como %2.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Não é possível remover o arquivo %1, deixado por uma gravação interrompida:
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Abrir pasta do perfil (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Recarregar pasta</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Recarregar pasta (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Ferramentas...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Ferramentas (Alt+T)</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Digite o XNAME da predefinição</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Salvar slot</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Salvar predefinição (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Salvar slot como... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Importar predefinição (Ctrl+I)</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Restaurar um backup deste slot (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Onde o Slotmark guarda seus nomes</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>O Slotmark não consegue gravar na pasta a partir da qual foi iniciado:
%1

Em vez disso, ele guarda os nomes das suas predefinições e as últimas pastas usadas na sua pasta de dados de usuário:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Seus nomes são guardados em %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Escolher pasta do perfil</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>Salvar predefinição do NFSMW como...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Importar predefinição</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Abrir predefinição serializada</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Mesclar nomes de um arquivo</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Exportar nomes</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>Sobre o Slotmark</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Nomeia, salva, exporta e importa as predefinições de carros nos slots de um perfil do NFSMW.
Escrito pelos desenvolvedores do Slotmark.

Software livre sob a Licença MIT.</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>&amp;Alterar XNAME em arquivo de predefinição serializada...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>&amp;Mesclar nomes de um arquivo...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>&amp;Exportar nomes...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre o Slotmark</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Salvar slot</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Salvar slot &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>&amp;Importar slot</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Restaurar backup...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Salvar slot como</translation>
    </message>
    <message>
        <source>Waiting for another Slotmark window...</source>
        <translation>Aguardando outra janela do Slotmark...</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Os nomes das suas predefinições e as últimas pastas usadas são guardados em:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Lendo os nomes das suas predefinições...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Lendo os nomes a mesclar...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Fechar esta mensagem</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Lendo os nomes das suas predefinições...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Nomes das suas predefinições</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Mesclar nomes de um arquivo</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Nomes adicionados: %1
Mantidos, porque você já tinha um nome para a predefinição: %2
Inutilizáveis: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>O primeiro inutilizável: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Nomes exportados para %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Pasta do perfil %1 aberta: ela contém a pasta “Presets” escolhida</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>O caminho da pasta selecionada é longo demais para este sistema, por isso a pasta “Presets” dela não pode ser aberta:
%1

Por favor, selecione outra pasta.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>A pasta “Presets” não foi encontrada na pasta selecionada; por favor, selecione outra pasta.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Nenhum slot pode ser exibido até que a pasta possa ser lida; “Recarregar pasta” tenta novamente.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>A pasta %1 não pode mais ser lida (a unidade foi removida?). A lista mostra os slots como estavam; “Recarregar pasta” os lê novamente quando a pasta voltar.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Recarregar pasta</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>O arquivo %1 não é um arquivo de nomes: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>“%1” não é a impressão digital de uma predefinição</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>o nome “%1” tem mais de 32 caracteres ou não é ASCII</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>O Slotmark continua com os nomes que já tem. Antes de salvar o próximo nome, ele guardará este arquivo ao lado, com outro nome.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>O Slotmark continua com os nomes que já tem e não salvará nenhum nome até conseguir ler este arquivo.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>tem mais de %1 MB, e nenhum arquivo de nomes é tão grande</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Abra um perfil do jogo para ver as predefinições dos seus slots.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>Nenhum perfil do NFSMW encontrado</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Nenhuma das pastas onde o jogo guarda seus perfis existe neste computador.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>O Slotmark procurou em %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Escolha a pasta do seu perfil, a que contém “Presets”:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Outro perfil? Escolha a pasta dele, a que contém “Presets”:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Abrir pasta...</translation>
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
        <translation>Proton (app da Steam %1)</translation>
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
        <translation>Abertos recentemente</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Encontrados neste computador</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Nenhum perfil encontrado: escolha a pasta do perfil em “Abrir pasta”</translation>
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
        <translation>ilegível: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, e não o %2 do slot</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>O slot %1 ainda não tem backups. “Importar slot” guarda a predefinição que substitui como backup ao lado do arquivo do slot; esses backups são listados aqui.</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   ilegível: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 bytes</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>não pode ser restaurado: %1</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   lendo...</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>Restaurar o slot %1 a partir de um backup</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>Escolha a predefinição a ser colocada de volta no slot %1. Antes, o arquivo atual do slot é guardado como um novo backup; o backup escolhido continua onde está.</translation>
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
        <translation>O arquivo é curto demais para ser uma predefinição serializada.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>A área de strings do arquivo não contém as strings XNAME, frontend e pvehicle.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>O XNAME, frontend ou pvehicle do arquivo não é um texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>O arquivo foi alterado desde que foi aberto e não é mais uma predefinição serializada.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>O arquivo não tem nada depois da string pvehicle, então não pode ser reescrito.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>O XNAME atual do arquivo não é texto ASCII, então não pode ser substituído.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Os novos XNAME/MODEL, frontend e pvehicle só podem conter caracteres ASCII.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>O campo de tamanho do arquivo (%1) não pode ser aumentado em %2 para um XNAME mais longo.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Outra janela do Slotmark (processo %1 em %2) está gravando os mesmos arquivos e ainda mantinha o arquivo de bloqueio %3 após %4 segundos. Nada foi gravado; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>é um link, não um arquivo</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Outro programa está gravando os mesmos arquivos e ainda mantinha o arquivo de bloqueio %1 após %2 segundos. Nada foi gravado; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Não é possível bloquear os arquivos que o Slotmark grava nesta pasta por causa do arquivo de bloqueio %1:
%2.

Nada foi gravado. Remova ou renomeie %1 e tente novamente.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>O arquivo de bloqueio %1 foi deixado por um programa que já terminou (ninguém o usa há algum tempo), e o Slotmark não consegue removê-lo:
%2.

Nada foi gravado. Remova %1 manualmente (pode ser necessária a ajuda do dono do arquivo ou de um administrador) e tente novamente.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>Nada foi gravado em %1: o Slotmark já não mantinha seu arquivo de bloqueio %2 quando ia gravar. Outro programa removeu esse arquivo ou se apossou dele, o que pode acontecer quando esta janela fica parada por algum tempo (por um depurador ou porque o computador foi suspenso). Tente novamente.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Um nome de predefinição pode ter no máximo 32 caracteres, e apenas caracteres ASCII (letras sem acento nem cedilha, dígitos e pontuação comum).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>A predefinição tem um XNAME diferente do slot; por favor, selecione uma predefinição com o mesmo XNAME do slot.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 é uma pasta. Solte um arquivo de predefinição no slot a que ele se destina.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Solte o arquivo de predefinição na linha do slot a que ele se destina.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>Não é possível ler o slot %1 (%2: %3), então nada pode ser importado para ele.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>O slot %1 está vazio. Só é possível importar uma predefinição para um slot que já tenha uma, com o mesmo XNAME.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>O arquivo escolhido %1 é o próprio arquivo deste slot. Escolha outra predefinição para importar.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1 restaurado no slot %2</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1 importado no slot %2</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>%1 arquivos foram soltos. Solte um arquivo de predefinição por vez no slot a que ele se destina.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Só é possível importar arquivos deste computador; %1 não é um deles.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Os seguintes arquivos de slot não podem ser lidos; por isso, esses slots não podem ser usados:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Alguns slots têm mais de um arquivo:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Não é possível salvar o nome. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>O slot %1 agora contém %2, e não a predefinição para a qual este nome foi digitado (%3). Salvar “%4” nele mesmo assim?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>O slot %1 mudou enquanto o nome era gravado: outro programa (o jogo?) gravou nele no mesmo instante. O nome não foi registrado; a lista agora mostra o slot como ele está.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>Slot %1 salvo</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>Slot %1 salvo em %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>O slot %1 agora contém outra predefinição do mesmo carro, %2, gravada depois que este nome foi digitado. Salvar “%3” nele mesmo assim?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (vazio)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (ilegível: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>O slot %1 tem %2; o arquivo usado é %3.</translation>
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
        <translation>O slot %1 é um link para %2, fora do perfil. O Slotmark não grava nenhum nome através dele; “Importar slot” coloca um arquivo de predefinição no lugar do link.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>O arquivo do slot %1 não é uma predefinição: o campo XNAME dele não contém texto. O Slotmark não grava nenhum nome nele.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>um link para %1, fora do perfil</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>um arquivo que não é uma predefinição</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>O slot %1 está sendo gravado por outro programa neste momento (o jogo?). Nada foi gravado; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>O nome é mantido até o Slotmark ser fechado e será gravado junto com o próximo nome que puder ser salvo.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Nomes das suas predefinições</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>O slot %1 mudou no disco desde que foi listado; agora contém: %2. Nada foi gravado; a lista agora mostra o slot como ele está.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>nenhum arquivo de predefinição</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>As últimas pastas usadas não são lembradas; todo o resto funciona normalmente.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>O Slotmark inicia sem as pastas lembradas. O arquivo será guardado com outro nome na próxima vez que elas forem salvas.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>O slot %1 mudou no disco; o nome que você digitou foi mantido</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Alterar XNAME da predefinição serializada</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>XNAME/MODEL atual: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>frontend atual: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>pvehicle atual: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Novo XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Novo frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Novo pvehicle:</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Salvar predefinição serializada do NFSMW como...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Não é um arquivo .bin de predefinição binária serializada</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>O arquivo não tem nada depois da string pvehicle, então o XNAME dele não pode ser alterado.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1 é o arquivo do slot %2 do perfil aberto. A ferramenta de XNAME grava arquivos de predefinição serializados, nunca o arquivo de um slot; escolha outro nome ou outra pasta.</translation>
    </message>
</context>
</TS>
