<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>%1 dosyası okunamıyor:
%2.</translation>
    </message>
    <message>
        <source>Cannot open file %1 for writing:
%2.</source>
        <translation>%1 dosyası yazmak için açılamıyor:
%2.</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>%1 dosyasına yazılamıyor:
%2.</translation>
    </message>
    <message>
        <source>Cannot put file %1 in place of %2:
%3.</source>
        <translation>%1 dosyası, %2 dosyasının yerine konamıyor:
%3.</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>NFSMW Binary Preset</source>
        <translation>NFSMW ikili ön ayarı</translation>
    </message>
    <message>
        <source>NFSMW Binary preset</source>
        <translation>NFSMW ikili ön ayarı</translation>
    </message>
    <message>
        <source>Slotmark names</source>
        <translation>Slotmark adları</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket</source>
        <translation>normal bir dosya değil, bir aygıt, kanal ya da soket</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no preset file is</source>
        <translation>%1 MB&apos;tan büyük; hiçbir ön ayar dosyası bu kadar büyük olmaz</translation>
    </message>
</context>
<context>
    <name>FolderListing</name>
    <message>
        <source>Cannot list folder %1:
%2.</source>
        <translation>%1 klasörünün içeriği okunamıyor:
%2.</translation>
    </message>
</context>
<context>
    <name>HeadReader</name>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>JsonMap</name>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>bir JSON nesnesi içermiyor</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>at line %1, column %2, the value of &quot;%3&quot; is not a text in quotes</source>
        <translation>%1. satır, %2. sütunda “%3” değeri tırnak içinde bir metin değil</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text has no closing quote</source>
        <translation>%1. satır, %2. sütunda bir metnin kapanış tırnağı yok</translation>
    </message>
    <message>
        <source>at line %1, column %2, the file ends before its closing brace</source>
        <translation>%1. satır, %2. sütunda dosya, kapanış süslü parantezinden önce bitiyor</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text in quotes is expected</source>
        <translation>%1. satır, %2. sütunda tırnak içinde bir metin bekleniyor</translation>
    </message>
    <message>
        <source>at line %1, column %2, a colon is expected after &quot;%3&quot;</source>
        <translation>%1. satır, %2. sütunda “%3” sonrasında iki nokta üst üste bekleniyor</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma or the closing brace is expected</source>
        <translation>%1. satır, %2. sütunda virgül ya da kapanış süslü parantezi bekleniyor</translation>
    </message>
    <message>
        <source>at line %1, column %2, a comma follows the last entry, which JSON does not allow</source>
        <translation>%1. satır, %2. sütunda son kaydın ardından virgül geliyor; JSON buna izin vermez</translation>
    </message>
    <message>
        <source>at line %1, column %2, something follows the closing brace</source>
        <translation>%1. satır, %2. sütunda kapanış süslü parantezinden sonra başka bir şey var</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds a control character, which must be written as an escape</source>
        <translation>%1. satır, %2. sütunda bir metin, kaçış dizisi olarak yazılması gereken bir denetim karakteri içeriyor</translation>
    </message>
    <message>
        <source>at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written \\)</source>
        <translation>%1. satır, %2. sütunda bir ters eğik çizgi, JSON&apos;ın tanımadığı bir kaçış dizisi başlatıyor (ters eğik çizginin kendisi \\ olarak yazılır)</translation>
    </message>
    <message>
        <source>at line %1, column %2, a text holds bytes that are not UTF-8</source>
        <translation>%1. satır, %2. sütunda bir metin UTF-8 olmayan baytlar içeriyor</translation>
    </message>
    <message>
        <source>at line %1, column %2, there is a NUL byte, which no text file holds</source>
        <translation>%1. satır, %2. sütunda bir NUL baytı var; hiçbir metin dosyası bunu içermez</translation>
    </message>
</context>
<context>
    <name>JsonMapFile</name>
    <message>
        <source>The file %1 cannot be used: %2.</source>
        <translation>%1 dosyası kullanılamıyor: %2.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than Slotmark ever writes into it</source>
        <translation>%1 MB&apos;tan büyük; Slotmark&apos;ın ona yazdığından çok daha fazla</translation>
    </message>
    <message>
        <source>Cannot keep the unusable file %1 as %2:
%3.</source>
        <translation>Kullanılamayan %1 dosyası %2 olarak saklanamıyor:
%3.</translation>
    </message>
    <message>
        <source>Before the file is next written, its text as it is now is kept beside it under another name.</source>
        <translation>Dosya bir sonraki kez yazılmadan önce şimdiki içeriği başka bir adla yanında saklanır.</translation>
    </message>
    <message>
        <source>The file %1 gives &quot;%2&quot; more than once (edited by hand?); the last one, &quot;%3&quot;, is used.</source>
        <translation>%1 dosyası “%2” anahtarını birden fazla kez içeriyor (elle mi düzenlendi?); sonuncusu, yani “%3” kullanılıyor.</translation>
    </message>
    <message numerus="yes">
        <source>The file %1 gives %n keys more than once (edited by hand?), the first of them &quot;%2&quot;; for each, the last one is used (for &quot;%2&quot;: &quot;%3&quot;).</source>
        <translation>
            <numerusform>%1 dosyasında %n anahtar birden fazla kez geçiyor (elle mi düzenlendi?), ilki “%2”; her birinde sonuncusu kullanılıyor (“%2” için: “%3”).</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be used as it was, so before it was written again its text was kept as %2.</source>
        <translation>%1 dosyası olduğu haliyle kullanılamadığından, yeniden yazılmadan önce içeriği %2 olarak saklandı.</translation>
    </message>
</context>
<context>
    <name>Leftovers</name>
    <message>
        <source>Cannot remove the file %1, which an interrupted write left behind:
%2.</source>
        <translation>Yarıda kalan bir yazma işleminden kalan %1 dosyası kaldırılamıyor:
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
        <translation>Başka bir Slotmark penceresi bekleniyor...</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasör aç</translation>
    </message>
    <message>
        <source>Open profile folder (Ctrl+O)</source>
        <translation>Profil klasörünü aç (Ctrl+O)</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Klasörü yeniden yükle</translation>
    </message>
    <message>
        <source>Reload folder (Ctrl+R)</source>
        <translation>Klasörü yeniden yükle (Ctrl+R)</translation>
    </message>
    <message>
        <source>Tools...</source>
        <translation>Araçlar...</translation>
    </message>
    <message>
        <source>Tools (Alt+T)</source>
        <translation>Araçlar (Alt+T)</translation>
    </message>
    <message>
        <source>&amp;Change XNAME in serialized preset file...</source>
        <translation>Serileştirilmiş ön ayar dosyasında &amp;XNAME değerini değiştir...</translation>
    </message>
    <message>
        <source>Ctrl-Shift-C</source>
        <comment>the keys of the XNAME tool, as its menu entry shows them</comment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Merge names from file...</source>
        <translation>Adları dosyadan &amp;birleştir...</translation>
    </message>
    <message>
        <source>&amp;Export names...</source>
        <translation>Adları &amp;dışa aktar...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Slotmark &amp;hakkında</translation>
    </message>
    <message>
        <source>Enter XNAME for the preset</source>
        <translation>Ön ayar için XNAME girin</translation>
    </message>
    <message>
        <source>&amp;Save slot</source>
        <translation>&amp;Slotu kaydet</translation>
    </message>
    <message>
        <source>Save preset (Ctrl+S)</source>
        <translation>Ön ayarı kaydet (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save slot &amp;as...</source>
        <translation>Slotu &amp;farklı kaydet...</translation>
    </message>
    <message>
        <source>Save slot as... (Ctrl+Shift+S)</source>
        <translation>Slotu farklı kaydet... (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>&amp;Import slot</source>
        <translation>Slotu içe &amp;aktar</translation>
    </message>
    <message>
        <source>Import preset (Ctrl+I)</source>
        <translation>Ön ayarı içe aktar (Ctrl+I)</translation>
    </message>
    <message>
        <source>&amp;Restore backup...</source>
        <translation>&amp;Yedekten geri yükle...</translation>
    </message>
    <message>
        <source>Restore a backup of this slot (Ctrl+B)</source>
        <translation>Bu slotun bir yedeğini geri yükle (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Where Slotmark keeps your names</source>
        <translation>Slotmark adlarınızı nerede saklıyor</translation>
    </message>
    <message>
        <source>Slotmark cannot write in the folder it was started from:
%1

It keeps your preset names and the last folders used in your own data folder instead:
%2</source>
        <translation>Slotmark, başlatıldığı klasöre yazamıyor:
%1

Bu yüzden ön ayar adlarınızı ve son kullanılan klasörleri kendi veri klasörünüzde saklıyor:
%2</translation>
    </message>
    <message>
        <source>Your names are kept in %1</source>
        <translation>Adlarınız şurada saklanıyor: %1</translation>
    </message>
    <message>
        <source>Choose profile folder</source>
        <translation>Profil klasörünü seçin</translation>
    </message>
    <message>
        <source>Save slot</source>
        <translation>Slotu kaydet</translation>
    </message>
    <message>
        <source>Save slot as</source>
        <translation>Slotu farklı kaydet</translation>
    </message>
    <message>
        <source>Save NFSMW preset as...</source>
        <translation>NFSMW ön ayarını farklı kaydet...</translation>
    </message>
    <message>
        <source>Import preset</source>
        <translation>Ön ayarı içe aktar</translation>
    </message>
    <message>
        <source>Open your serialized preset</source>
        <translation>Serileştirilmiş ön ayarınızı açın</translation>
    </message>
    <message>
        <source>Merge names from file</source>
        <translation>Adları dosyadan birleştir</translation>
    </message>
    <message>
        <source>Export names</source>
        <translation>Adları dışa aktar</translation>
    </message>
    <message>
        <source>About Slotmark</source>
        <translation>Slotmark hakkında</translation>
    </message>
    <message>
        <source>Slotmark v%1 
Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.
Written by the Slotmark developers.

Free software under the MIT License.</source>
        <translation>Slotmark v%1 
Bir NFSMW profilinin slotlarındaki araba ön ayarlarını adlandırır, kaydeder, dışa ve içe aktarır.
Slotmark geliştiricileri tarafından yazılmıştır.

MIT Lisansı altında özgür yazılım.</translation>
    </message>
    <message>
        <source>Your preset names and the last folders used are kept in:
%1</source>
        <translation>Ön ayar adlarınız ve son kullanılan klasörler şurada tutulur:
%1</translation>
    </message>
    <message>
        <source>Reading your preset names...</source>
        <translation>Ön ayar adlarınız okunuyor...</translation>
    </message>
    <message>
        <source>Reading the names to merge...</source>
        <translation>Birleştirilecek adlar okunuyor...</translation>
    </message>
</context>
<context>
    <name>MessageBar</name>
    <message>
        <source>Close this message</source>
        <translation>Bu iletiyi kapat</translation>
    </message>
</context>
<context>
    <name>NamesFreshness</name>
    <message>
        <source>Reading your preset names...</source>
        <translation>Ön ayar adlarınız okunuyor...</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Ön ayar adlarınız</translation>
    </message>
</context>
<context>
    <name>NamesTools</name>
    <message>
        <source>Merge names from file</source>
        <translation>Adları dosyadan birleştir</translation>
    </message>
    <message>
        <source>Names added: %1
Kept, because you already had a name for the preset: %2
Not usable: %3</source>
        <translation>Eklenen adlar: %1
Ön ayarın zaten bir adı olduğu için korunanlar: %2
Kullanılamayanlar: %3</translation>
    </message>
    <message>
        <source>The first one not usable: %1.</source>
        <translation>Kullanılamayan ilk kayıt: %1.</translation>
    </message>
    <message>
        <source>Names exported to %1</source>
        <translation>Adlar dışa aktarıldı: %1</translation>
    </message>
</context>
<context>
    <name>OpenProfile</name>
    <message>
        <source>Opened %1, the profile folder that holds the chosen &quot;Presets&quot; folder</source>
        <translation>Seçilen “Presets” klasörünü içeren %1 profil klasörü açıldı</translation>
    </message>
    <message>
        <source>The path of the selected folder is too long for this system, so its &quot;Presets&quot; folder cannot be opened:
%1

Please select another folder.</source>
        <translation>Seçilen klasörün yolu bu sistem için çok uzun, bu yüzden “Presets” klasörü açılamıyor:
%1

Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>&quot;Presets&quot; folder not found in selected folder, please select another folder.</source>
        <translation>Seçilen klasörde “Presets” klasörü yok. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>No slot can be shown until the folder can be read; Reload folder tries again.</source>
        <translation>Klasör okunamadığı sürece hiçbir slot gösterilemez; “Klasörü yeniden yükle” yeniden dener.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as they were; Reload folder reads them again once the folder is back.</source>
        <translation>%1 klasörü artık okunamıyor (sürücü çıkarıldı mı?). Liste slotları son halleriyle gösteriyor; klasör dönünce “Klasörü yeniden yükle” onları yeniden okur.</translation>
    </message>
    <message>
        <source>Reload folder</source>
        <translation>Klasörü yeniden yükle</translation>
    </message>
</context>
<context>
    <name>PresetRegistry</name>
    <message>
        <source>Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file beside it under another name.</source>
        <translation>Slotmark elindeki adlarla devam ediyor. Bir sonraki adı kaydetmeden önce bu dosyayı başka bir adla yanında saklayacak.</translation>
    </message>
    <message>
        <source>Slotmark goes on with the names it already has, and saves no name until it can read this file.</source>
        <translation>Slotmark elindeki adlarla devam ediyor ve bu dosyayı okuyabilene kadar hiçbir ad kaydetmeyecek.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, which no names file is</source>
        <translation>%1 MB&apos;tan büyük; hiçbir ad dosyası bu kadar büyük olmaz</translation>
    </message>
    <message>
        <source>The file %1 is not a names file: %2.</source>
        <translation>%1 dosyası bir ad dosyası değil: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a preset&apos;s fingerprint</source>
        <translation>“%1” bir ön ayarın parmak izi değil</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is longer than 32 characters or not ASCII</source>
        <translation>“%1” adı 32 karakterden uzun ya da ASCII değil</translation>
    </message>
</context>
<context>
    <name>ProfileChooserView</name>
    <message>
        <source>Open a game profile to see the presets in its slots.</source>
        <translation>Slotlarındaki ön ayarları görmek için bir oyun profili açın.</translation>
    </message>
    <message>
        <source>No NFSMW profile found</source>
        <translation>NFSMW profili bulunamadı</translation>
    </message>
    <message>
        <source>None of the folders where the game keeps its profiles is on this computer.</source>
        <translation>Oyunun profillerini tuttuğu klasörlerin hiçbiri bu bilgisayarda yok.</translation>
    </message>
    <message>
        <source>Slotmark looked in %1.</source>
        <translation>Slotmark şuralara baktı: %1.</translation>
    </message>
    <message>
        <source>Choose your profile folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Profil klasörünüzü, yani “Presets” klasörünü içeren klasörü seçin:</translation>
    </message>
    <message>
        <source>Another profile? Choose its folder, the one that holds &quot;Presets&quot;:</source>
        <translation>Başka bir profil mi? Onun klasörünü, yani “Presets” klasörünü içeren klasörü seçin:</translation>
    </message>
    <message>
        <source>Open folder...</source>
        <translation>Klasör aç...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>ProfileFinder</name>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Proton (Steam app %1)</source>
        <translation>Proton (Steam uygulaması %1)</translation>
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
        <translation>Son açılanlar</translation>
    </message>
    <message>
        <source>Found on this computer</source>
        <translation>Bu bilgisayarda bulunanlar</translation>
    </message>
    <message>
        <source>No profile found: choose one with Open folder</source>
        <translation>Profil bulunamadı: profil klasörünüzü “Klasör aç” ile seçin</translation>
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
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>XNAME %1, not the slot&apos;s %2</source>
        <translation>XNAME %1, slotunki ise %2</translation>
    </message>
    <message>
        <source>Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup beside the slot file; those backups are listed here.</source>
        <translation>%1 numaralı slotun henüz yedeği yok. “Slotu içe aktar”, yerine koyduğu ön ayarı slot dosyasının yanında yedek olarak saklar; bu yedekler burada listelenir.</translation>
    </message>
    <message>
        <source>%1   being read...</source>
        <translation>%1   okunuyor...</translation>
    </message>
    <message>
        <source>%1   unreadable: %2</source>
        <translation>%1   okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1   %2 (%3)   %4 bytes</source>
        <translation>%1   %2 (%3)   %4 bayt</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>geri yüklenemez: %1</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restore slot %1 from a backup</source>
        <translation>%1 numaralı slotu bir yedekten geri yükle</translation>
    </message>
    <message>
        <source>Choose the preset to put back into slot %1. The slot&apos;s current file is kept as a new backup first; the chosen backup stays where it is.</source>
        <translation>%1 numaralı slota geri konacak ön ayarı seçin. Slotun şimdiki dosyası önce yeni bir yedek olarak saklanır; seçilen yedek olduğu yerde kalır.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
</context>
<context>
    <name>SerPreset</name>
    <message>
        <source>The file is too short to be a serialized preset.</source>
        <translation>Dosya, serileştirilmiş bir ön ayar olamayacak kadar kısa.</translation>
    </message>
    <message>
        <source>The file&apos;s string area does not hold the XNAME, frontend and pvehicle strings.</source>
        <translation>Dosyanın dize alanı XNAME, frontend ve pvehicle dizelerini içermiyor.</translation>
    </message>
    <message>
        <source>The file&apos;s XNAME, frontend or pvehicle is not valid UTF-8 text.</source>
        <translation>Dosyanın XNAME, frontend veya pvehicle değeri geçerli bir UTF-8 metni değil.</translation>
    </message>
    <message>
        <source>The file has changed since it was opened and is no longer a serialized preset.</source>
        <translation>Dosya açıldığından beri değişti ve artık serileştirilmiş bir ön ayar değil.</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so it cannot be rewritten.</source>
        <translation>Dosyada pvehicle dizesinden sonra hiçbir şey yok, bu yüzden yeniden yazılamaz.</translation>
    </message>
    <message>
        <source>The file&apos;s current XNAME is not ASCII text, so it cannot be replaced.</source>
        <translation>Dosyanın mevcut XNAME değeri ASCII metni değil, bu yüzden değiştirilemez.</translation>
    </message>
    <message>
        <source>The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters.</source>
        <translation>Yeni XNAME/MODEL, frontend ve pvehicle yalnızca ASCII karakterleri içerebilir.</translation>
    </message>
    <message>
        <source>The file&apos;s size field (%1) cannot be raised by %2 for a longer XNAME.</source>
        <translation>Dosyanın boyut alanı (%1), daha uzun bir XNAME için %2 artırılamıyor.</translation>
    </message>
</context>
<context>
    <name>SharedLock</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>bu bir kanal (pipe), dosya değil</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>bu bir aygıt, dosya değil</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>bu bir soket, dosya değil</translation>
    </message>
    <message>
        <source>it is a link, not a file</source>
        <translation>bu bir bağlantı, dosya değil</translation>
    </message>
    <message>
        <source>Another program is writing the same files and still held the lock file %1 after %2 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Başka bir program aynı dosyalara yazıyor: %1 kilit dosyası %2 saniye sonra hâlâ meşguldü. Hiçbir şey yazılmadı; lütfen biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Another Slotmark window (process %1 on %2) is writing the same files and still held the lock file %3 after %4 seconds. Nothing was written; please try again in a moment.</source>
        <translation>Başka bir Slotmark penceresi (%2 üzerindeki %1 numaralı işlem) aynı dosyalara yazıyor: %3 kilit dosyası %4 saniye sonra hâlâ meşguldü. Hiçbir şey yazılmadı; lütfen biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot lock the files Slotmark writes in this folder, because of the lock file %1:
%2.

Nothing was written. Please remove or rename %1, then try again.</source>
        <translation>Slotmark&apos;ın bu klasörde yazdığı dosyalar, %1 kilit dosyası yüzünden kilitlenemiyor:
%2.

Hiçbir şey yazılmadı. Lütfen %1 öğesini silin ya da yeniden adlandırın, sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The lock file %1 was left behind by a program that has ended (nobody has used it for a while), and Slotmark cannot remove it:
%2.

Nothing was written. Please remove %1 yourself (it may take its owner or an administrator), then try again.</source>
        <translation>%1 kilit dosyası, sona ermiş bir programdan kalmış (bir süredir kimse kullanmıyor) ve Slotmark onu kaldıramıyor:
%2.

Hiçbir şey yazılmadı. Lütfen %1 öğesini kendiniz kaldırın (bunun için dosyanın sahibi ya da bir yönetici gerekebilir), sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nothing was written to %1: Slotmark no longer held its lock file %2 when it was about to write. Another program removed that file or took it over, as one may while this window is stopped for a while (by a debugger or a suspended computer). Please try again.</source>
        <translation>%1 dosyasına hiçbir şey yazılmadı: Slotmark, yazmak üzereyken %2 kilit dosyasını artık elinde tutmuyordu. Başka bir program bu dosyayı kaldırdı ya da devraldı; bu pencere bir süre durdurulduğunda (bir hata ayıklayıcı yüzünden ya da bilgisayar uyku moduna geçtiğinde) bu olabilir. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>A preset name can hold at most 32 characters, and only ASCII characters (English letters, digits and common punctuation).</source>
        <translation>Bir ön ayar adı en fazla 32 karakter olabilir ve yalnızca ASCII karakterleri içerebilir (Türkçe karakterler olmadan harfler, rakamlar ve yaygın noktalama işaretleri).</translation>
    </message>
</context>
<context>
    <name>SlotFileOps</name>
    <message>
        <source>Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.</source>
        <translation>Ön ayarın XNAME değeri slotunkinden farklı; lütfen slotla aynı XNAME değerine sahip bir ön ayar seçin.</translation>
    </message>
</context>
<context>
    <name>SlotImporter</name>
    <message>
        <source>%1 is a folder. Drop one preset file on the slot it is for.</source>
        <translation>%1 bir klasör. Tek bir ön ayar dosyasını ait olduğu slotun üzerine bırakın.</translation>
    </message>
    <message>
        <source>Drop the preset file on the line of the slot it is for.</source>
        <translation>Ön ayar dosyasını ait olduğu slotun satırına bırakın.</translation>
    </message>
    <message>
        <source>Slot %1 cannot be read (%2: %3), so nothing can be imported into it.</source>
        <translation>%1 numaralı slot okunamıyor (%2: %3), bu yüzden ona hiçbir şey içe aktarılamaz.</translation>
    </message>
    <message>
        <source>Slot %1 is empty. A preset can only be imported into a slot that holds one, with the same XNAME.</source>
        <translation>%1 numaralı slot boş. Bir ön ayar yalnızca aynı XNAME değerine sahip bir ön ayar içeren slota içe aktarılabilir.</translation>
    </message>
    <message>
        <source>The chosen file %1 is this slot&apos;s own file. Choose another preset to import.</source>
        <translation>Seçilen %1 dosyası bu slotun kendi dosyası. İçe aktarmak için başka bir ön ayar seçin.</translation>
    </message>
    <message>
        <source>%1 restored to slot %2</source>
        <translation>%1, %2 numaralı slota geri yüklendi</translation>
    </message>
    <message>
        <source>%1 imported to slot %2</source>
        <translation>%1, %2 numaralı slota içe aktarıldı</translation>
    </message>
    <message>
        <source>%1 files were dropped. Drop one preset file at a time on the slot it is for.</source>
        <translation>%1 dosya bırakıldı. Her seferinde tek bir ön ayar dosyasını ait olduğu slotun üzerine bırakın.</translation>
    </message>
    <message>
        <source>Only a file on this computer can be imported; %1 is not one.</source>
        <translation>Yalnızca bu bilgisayardaki bir dosya içe aktarılabilir; %1 böyle bir dosya değil.</translation>
    </message>
</context>
<context>
    <name>SlotListing</name>
    <message>
        <source>These slot files cannot be read, so their slots cannot be used:
%1</source>
        <translation>Aşağıdaki slot dosyaları okunamıyor, bu yüzden bu slotlar kullanılamaz:
%1</translation>
    </message>
    <message>
        <source>Some slots have more than one file:
%1</source>
        <translation>Bazı slotların birden fazla dosyası var:
%1</translation>
    </message>
</context>
<context>
    <name>SlotSaver</name>
    <message>
        <source>The name cannot be saved. </source>
        <translation>Ad kaydedilemiyor. </translation>
    </message>
    <message>
        <source>Slot %1 now holds %2, not the preset this name was typed for (%3). Save &quot;%4&quot; into it?</source>
        <translation>%1 numaralı slotta artık %2 var, bu adın yazıldığı ön ayar (%3) değil. “%4” yine de bu slota kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Slot %1 changed while the name was being written: another program (the game?) wrote it at the same moment. The name was not recorded; the list now shows the slot as it is.</source>
        <translation>%1 numaralı slot, ad yazılırken değişti: başka bir program (oyun mu?) aynı anda ona yazdı. Ad kaydedilmedi; liste artık slotu şimdiki haliyle gösteriyor.</translation>
    </message>
    <message>
        <source>Slot %1 saved</source>
        <translation>%1 numaralı slot kaydedildi</translation>
    </message>
    <message>
        <source>Slot %1 saved to %2</source>
        <translation>%1 numaralı slot şuraya kaydedildi: %2</translation>
    </message>
    <message>
        <source>Slot %1 now holds another preset of the same car, %2, written since this name was typed. Save &quot;%3&quot; into it?</source>
        <translation>%1 numaralı slotta artık aynı arabanın, bu ad yazıldıktan sonra kaydedilmiş başka bir ön ayarı var: %2. “%3” yine de bu slota kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>SlotTable</name>
    <message>
        <source>%1 - (empty)</source>
        <translation>%1 - (boş)</translation>
    </message>
    <message>
        <source>%1 - (unreadable: %2)</source>
        <translation>%1 - (okunamıyor: %2)</translation>
    </message>
    <message>
        <source>Slot %1 has %2; %3 is used.</source>
        <translation>%1 numaralı slotun dosyaları: %2; %3 kullanılıyor.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Slot %1 is a link to %2, outside the profile. Slotmark writes no name through it; Import slot puts a preset file in the link&apos;s place.</source>
        <translation>%1 numaralı slot, profilin dışındaki %2 dosyasına giden bir bağlantı. Slotmark bu bağlantı üzerinden hiçbir ad yazmaz; “Slotu içe aktar” bağlantının yerine bir ön ayar dosyası koyar.</translation>
    </message>
    <message>
        <source>Slot %1&apos;s file is not a preset: its XNAME field holds no text. Slotmark writes no name into it.</source>
        <translation>%1 numaralı slotun dosyası bir ön ayar değil: XNAME alanında metin yok. Slotmark bu dosyaya hiçbir ad yazmaz.</translation>
    </message>
    <message>
        <source>a link to %1, outside the profile</source>
        <translation>profilin dışındaki %1 dosyasına giden bir bağlantı</translation>
    </message>
    <message>
        <source>a file that is not a preset</source>
        <translation>ön ayar olmayan bir dosya</translation>
    </message>
</context>
<context>
    <name>SlotWriteRules</name>
    <message>
        <source>Slot %1 is being written by another program at this moment (the game?). Nothing was written; please try again in a moment.</source>
        <translation>Başka bir program (oyun mu?) şu anda %1 numaralı slota yazıyor. Hiçbir şey yazılmadı; lütfen biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The name is kept until Slotmark closes and is written with the next name that can be saved.</source>
        <translation>Ad, Slotmark kapanana kadar saklanır ve kaydedilebilen bir sonraki adla birlikte yazılır.</translation>
    </message>
    <message>
        <source>Your preset names</source>
        <translation>Ön ayar adlarınız</translation>
    </message>
    <message>
        <source>Slot %1 changed on disk since it was listed: it now holds %2. Nothing was written; the list now shows the slot as it is.</source>
        <translation>%1 numaralı slot, liste okunduğundan beri diskte değişti; şimdiki içeriği: %2. Hiçbir şey yazılmadı; liste artık slotu şimdiki haliyle gösteriyor.</translation>
    </message>
    <message>
        <source>no preset file</source>
        <translation>ön ayar dosyası yok</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>The last used folders are not remembered; everything else works as usual.</source>
        <translation>Son kullanılan klasörler hatırlanmıyor; geri kalan her şey her zamanki gibi çalışıyor.</translation>
    </message>
    <message>
        <source>Slotmark starts without the remembered folders. The file will be kept under another name the next time they are saved.</source>
        <translation>Slotmark hatırlanan klasörler olmadan başlıyor. Klasörler bir sonraki kez kaydedildiğinde bu dosya başka bir adla saklanacak.</translation>
    </message>
</context>
<context>
    <name>TextLocale</name>
    <message>
        <source>en</source>
        <comment>The locale of this translation: de, fr, es, pt_BR, ru, pl. Dates and numbers are written as it writes them.</comment>
        <translation>tr</translation>
    </message>
</context>
<context>
    <name>WindowState</name>
    <message>
        <source>Slot %1 changed on disk; the name you typed is kept</source>
        <translation>%1 numaralı slot diskte değişti; yazdığınız ad korunuyor</translation>
    </message>
</context>
<context>
    <name>XnameDialog</name>
    <message>
        <source>Change serialized preset XNAME</source>
        <translation>Serileştirilmiş ön ayarın XNAME değerini değiştir</translation>
    </message>
    <message>
        <source>Current XNAME/MODEL: %1</source>
        <translation>Mevcut XNAME/MODEL: %1</translation>
    </message>
    <message>
        <source>Current frontend: %1</source>
        <translation>Mevcut frontend: %1</translation>
    </message>
    <message>
        <source>Current pvehicle: %1</source>
        <translation>Mevcut pvehicle: %1</translation>
    </message>
    <message>
        <source>New XNAME/MODEL:</source>
        <translation>Yeni XNAME/MODEL:</translation>
    </message>
    <message>
        <source>New frontend:</source>
        <translation>Yeni frontend:</translation>
    </message>
    <message>
        <source>New pvehicle:</source>
        <translation>Yeni pvehicle:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Save NFSMW serialized preset as...</source>
        <translation>Serileştirilmiş NFSMW ön ayarını farklı kaydet...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>XnameTool</name>
    <message>
        <source>Not a serialized Binary preset .bin file</source>
        <translation>Serileştirilmiş ikili ön ayar içeren bir .bin dosyası değil</translation>
    </message>
    <message>
        <source>The file has nothing after its pvehicle string, so its XNAME cannot be changed.</source>
        <translation>Dosyada pvehicle dizesinden sonra hiçbir şey yok, bu yüzden XNAME değeri değiştirilemez.</translation>
    </message>
    <message>
        <source>%1 is the file of slot %2 of the open profile. The XNAME tool writes serialized preset files, never a slot&apos;s file; choose another name or folder.</source>
        <translation>%1, açık profilin %2 numaralı slotunun dosyasıdır. XNAME aracı serileştirilmiş ön ayar dosyaları yazar, asla bir slotun dosyasını yazmaz; başka bir ad veya klasör seçin.</translation>
    </message>
</context>
</TS>
