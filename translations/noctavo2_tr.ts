<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Blockers</name>
    <message>
        <source>the desktop session</source>
        <translation>masaüstü oturumu</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>bilinmeyen bir program</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2 belirlediğiniz süreden geriye sayar, ardından bilgisayarı askıya alır, hazırda bekletir, kapatır, oturumu kapatır ya da yeniden başlatır. Varsayılanları ayarlamak için pencereye sağ tıklayın veya Shift+F10&apos;a basın.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Sorunuz, fikriniz ya da bir sorun mu var? Yazarsanız seviniriz.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Noctavo Hakkında</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>Kayd&amp;et</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Birim:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Sa&amp;niye</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Dakika</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Saat</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Eylem:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>Askıya &amp;Al</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>&amp;Hazırda Beklet</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>Kapa&amp;t</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>Çı&amp;kış Yap</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Yeniden Başlat</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Zorla</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>&amp;Varsayılan değer:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Pencere:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>Sayda&amp;mlık (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>Sayarken &amp;bip sesi</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Küçü&amp;lt</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Otomat&amp;ik başlat</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Varsayılan Ayarlar</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Varsayılanlar kaydedilemedi; ayar dosyası olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Yardım başlatılamadı.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Kılavuz %1 konumunda: bir web tarayıcısında açın.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>Be&amp;kle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Saymaya başla:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>“Başla&amp;t” ile</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Bir p&amp;rogram bitince:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>&amp;Boşta kalınca (dakika):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Ne Zaman Başlasın</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Bu adda bir programınız da bu numarada bir süreç de çalışmıyor.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>&amp;Sakinleşince (dakika):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>%1 tarafından engelleniyor</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>sistemin oturum yöneticisine ulaşılamıyor</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>sistemin oturum yöneticisi isteği anlamıyor</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>bu sistem %1 işlemini desteklemiyor</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>sistem reddetti: bunu burada yapma izniniz yok</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>sistem reddetti: parola gerekiyor, ancak parola sorulamadı</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>başka bir kapatma ya da uyku işlemi zaten sürüyor</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>sistem reddetti</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (oturum yöneticisinin yanıtı: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>sistemin oturum yöneticisi zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>bu kullanıcının %1 yetkisi yok</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>gereken yetki verilmedi</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>sistem %1 işlemini başlatmadı</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>%1 işlemi yapılamadı: %2.</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>askıya alma</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>%1 saatinde askıya almak için geri sayılıyor</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>hazırda bekletme</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>%1 saatinde hazırda bekletmek için geri sayılıyor</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>kapatma</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>%1 saatinde kapatmak için geri sayılıyor</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>oturumu kapatma</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>%1 saatinde oturumu kapatmak için geri sayılıyor</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>yeniden başlatma</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>%1 saatinde yeniden başlatmak için geri sayılıyor</translation>
    </message>
    <message>
        <source> &amp;Seconds</source>
        <translation> S&amp;aniye</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> D&amp;akika</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> S&amp;aat</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>&amp;Geri sayım:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Zorla</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>As&amp;kıya Al</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Hazırda Beklet</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Çıkış Yap</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Yeniden Başlat</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Bekleniyor…</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Hiçbir şey yapılmadı: geri sayım başlarken sayı reddedildi.</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Bilgisayar uykudayken %1 saatinde sıfıra ulaşıldı. Uyanınca hiçbir şey yapılmadı; geri sayım duraklatıldı.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Sıfır: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>sıfırda askıya al</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>sıfırda hazırda beklet</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>sıfırda kapat</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>sıfırda oturumu kapat</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>sıfırda yeniden başlat</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>zorla: bir program ertelenmesini istese de devam et</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>normal: bir program engellerken hiçbir şey yapılmaz</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>bu yerel saate kadar dakikaları say (geçtiyse yarınki)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>saymaya hemen başla</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>sürümü göster ve çık</translation>
    </message>
    <message>
        <source>Usage: noctavo2 [OPTION]... [COUNT]
Count down, then suspend, hibernate, shut down, log off or reboot.

COUNT is 0 to 3000 with its unit: 45s, 10m or 2h; a bare number counts in the
default unit. Two units count in the smaller one, within 3000: 1h30m is 90
minutes, 2m30s 150 seconds. What is not given here comes from the defaults;
nothing given here is saved.

Options:
</source>
        <translation>Kullanım: noctavo2 [SEÇENEK]... [SAYI]
Geri say, ardından askıya al, hazırda beklet, kapat, oturumu kapat ya da
yeniden başlat.

SAYI, birimiyle birlikte 0 ile 3000 arasıdır: 45s, 10m ya da 2h; birimsiz bir
sayı varsayılan birimle sayılır. İki birim, küçük olanda ve 3000 içinde
sayılır: 1h30m 90 dakika, 2m30s 150 saniyedir. Burada verilmeyen her şey
varsayılanlardan alınır; burada verilen hiçbir şey kaydedilmez.

Seçenekler:
</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>kabul edilen: %1</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>0 ile 3000 arasında bir tam sayı, birimi olarak s, m ya da h ile (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>&apos;%1&apos; sayısı anlaşılamadı</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>&apos;%1&apos; sayısı negatif olamaz</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 ile 3000 arası</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>&apos;%1&apos; sayısı 3000&apos;i aşıyor</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>&apos;%1&apos; sayısı %2 ediyor, 3000&apos;i aşıyor</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>tek bir eylem</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force ve --no-force birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>yalnızca biri</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>&apos;%1&apos; bir sayı değil (seçenek %2)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>tek bir SAYI ya da tek bir --at SS:DD</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>birden çok sayı (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>birden çok --at (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>&apos;%1&apos; sayısı ve --at %2 birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at &apos;%1&apos; anlaşılamadı</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>SS:DD, 00:00 ile 23:59 arası</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1, %2 tarihinde yok: saat bu zamanı atlıyor</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>gerçekten var olan bir yerel saat</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>eylemi bu systemd takvim zamanlarına, bir dakikalık uyarıyla zamanla (&quot;Mon..Fri 23:30&quot;)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>zamanlamaları listele ve çık</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>o zamanlamayı kaldır ve çık</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>bu kullanıcının süren geri sayımlarını listele ve çık</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>bu kullanıcının süren geri sayımlarını duraklat ve çık</translation>
    </message>
    <message>
        <source>
Examples:
  noctavo2 --suspend 45m --go    suspend in 45 minutes
  noctavo2 --shutdown 1h30m --go
                                 shut down in an hour and a half
  noctavo2 --shutdown --at 23:30 --go
                                 shut down at half past eleven
  noctavo2 --reboot --no-force 90s
                                 open the window set to reboot in 90 seconds

Files:
  ~/.config/Quillfern/noctavo2.conf
                                 the defaults (in $XDG_CONFIG_HOME when that is
                                 set); set them under Configure Defaults in the
                                 window&apos;s menu (right-click the window,
                                 Shift+F10 or the Menu key)

Exit status:
  0  the window closed, or --help, --version or a schedule&apos;s work done, or
     --status or --cancel found a countdown
  1  no display to open the window on, a schedule&apos;s work not done, or no
     countdown running
  2  a bad argument
</source>
        <translation>
Örnekler:
  noctavo2 --suspend 45m --go    45 dakika sonra askıya al
  noctavo2 --shutdown 1h30m --go
                                 bir buçuk saat sonra kapat
  noctavo2 --shutdown --at 23:30 --go
                                 saat on bir buçukta kapat
  noctavo2 --reboot --no-force 90s
                                 pencereyi 90 saniye sonra yeniden başlatmaya
                                 ayarlı olarak aç

Dosyalar:
  ~/.config/Quillfern/noctavo2.conf
                                 varsayılanlar ($XDG_CONFIG_HOME ayarlıysa
                                 onun içinde); pencere menüsündeki
                                 “Varsayılanları Ayarla” ile ayarlanır
                                 (pencereye sağ tıklayın, Shift+F10 ya da Menü
                                 tuşu)

Çıkış durumu:
  0  pencere kapandı ya da --help, --version veya bir zamanlamanın işi
     yapıldı ya da --status veya --cancel bir geri sayım buldu
  1  pencerenin açılacağı ekran yok, bir zamanlamanın işi yapılmadı ya da
     süren geri sayım yok
  2  hatalı bir argüman
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 başka hiçbir şeyle birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>yalnızca %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>birden çok --every (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every bir eylem gerektirir</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every bir sayı, --at ya da --go ile birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>tek başına --status ya da --cancel</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 sayı almaz (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>o süreç ya da o adlı süreçlerinizin tümü bitince say</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>bu süre klavyeye ve fareye dokunulmayınca saymaya başla</translation>
    </message>
    <message>
        <source>
With --after-exit or --after-idle the window waits first: the count starts
when the trigger fires, with its warning (one minute when no COUNT is given).
DURATION is written as COUNT is, in minutes when bare. Triggers given together
wait in turn, each once the one before has fired; Pause stops waiting.
  noctavo2 --shutdown --after-exit firefox
                                 shut down a minute after firefox has ended
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 once process 4242 has ended and then nobody
                                 has touched the machine for 10 minutes,
                                 suspend in 5 minutes
</source>
        <translation>
--after-exit ya da --after-idle ile pencere önce bekler: tetikleyici
gerçekleşince sayım, uyarısıyla birlikte başlar (SAYI verilmezse bir dakika).
DURATION, SAYI gibi yazılır; birimsizse dakikadır. Birlikte verilen
tetikleyiciler sırayla bekler, her biri bir öncekinin gerçekleşmesinden sonra;
“Duraklat” beklemeyi durdurur.
  noctavo2 --shutdown --after-exit firefox
                                 firefox bittikten bir dakika sonra kapat
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 4242 numaralı süreç bitip ardından 10 dakika
                                 kimse bilgisayara dokunmayınca, 5 dakika
                                 sonra askıya al
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: %1 numaralı süreç çalışmıyor</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>çalışan bir programın PID’i ya da adı</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: &apos;%1&apos; adında çalışan bir programınız yok</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at bir tetikleyiciyle birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>tetikleyici gerçekleşince sayılacak bir SAYI</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>bilgisayar bu süre boyunca sakin kalınca saymaya başla</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>sakin: işlemci kullanımı en çok bu kadar (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>sakin: ağ trafiği en çok bu kadar (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>sakin: diske yazma en çok bu kadar (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>sakin: 0 ses çalmasına izin verir (1: ses yok)</translation>
    </message>
    <message>
        <source>
--after-quiet waits in the same way until the machine has been quiet for
DURATION without a break: processor use at most 10% (and under half of one
processor), network traffic at most 50KB/s, disk writes at most 1MB/s, and
no sound playing. One second over them after half a minute of quiet is let
pass. RATE is bytes a second: 800B/s, 50KB/s, 1.5MB/s (K, M, G: thousands;
Ki, Mi, Gi: of 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 shut down once the download or the render
                                 has ended and the machine is quiet for 5
                                 minutes
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 the same with music on and a busier network
</source>
        <translation>
--after-quiet de aynı biçimde, bilgisayar DURATION boyunca kesintisiz sakin
kalana dek bekler: işlemci kullanımı en çok 10% (ve tek bir işlemcinin
yarısından az), ağ trafiği en çok 50KB/s, diske yazma en çok 1MB/s ve hiç ses
çalmıyor. Yarım dakikalık sakinlikten sonra bunları bir saniye aşmak göz ardı
edilir. RATE saniyedeki bayttır: 800B/s, 50KB/s, 1.5MB/s (K, M, G: binler;
Ki, Mi, Gi: 1024&apos;ler).
  noctavo2 --shutdown --after-quiet 5m
                                 indirme ya da işleme bitip bilgisayar
                                 5 dakika sakin kalınca kapat
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 aynısı, müzik çalarken ve daha yoğun bir ağda
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>işlemcinin 0% ile 100% arası bir payı</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>100GB/s’ye kadar saniyedeki bayt: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (ses çalabilir) ya da 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1, --after-quiet içindir</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>onunla birlikte --after-quiet DURATION</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>birden çok %1 (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>her birinden bir tane</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 &apos;%2&apos; anlaşılamadı</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Zamanlamalar:
  her --every, kullanıcı birimleriniz arasında bir zamanlayıcıdır; noctavo2
  kaldırılsa bile --unschedule NAME onu silene kadar kalır: önce onları
  silin (--schedules listeler)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--shutdown gibi tek bir eylemle --every CALENDAR; --force ya da --no-force eklenebilir</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Bu pencere oturum veri yolunda adını alamadı (başka bir program tutuyor olabilir), bu yüzden --status ve --cancel ona ulaşamaz. Geri sayımın kendisi her zamanki gibi çalışır.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Geri sayım sürüyor: sayarken başka bir eylem seçebilirsiniz.</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Oturum yöneticisine göre bu işlem burada kullanılamıyor.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Oturum yöneticisine göre bunu yapma izniniz yok.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Sıfırda hiçbir şey yapılmayacak: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Engeli aşmak için “Zorla” kutusunu işaretleyin.</translation>
    </message>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Bu sistem askıya alınamıyor.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Askıya almayı şu anda engelleyenler:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Bu sistem hazırda bekletilemiyor.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Hazırda bekletmeyi şu anda engelleyenler:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Bu sistem kapatılamıyor.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Kapatmayı şu anda engelleyenler:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Bu oturum kapatılamıyor.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Oturumu kapatmayı şu anda engelleyenler:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Bu sistem yeniden başlatılamıyor.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Yeniden başlatmayı şu anda engelleyenler:</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>“İptal” yalnızca geri sayımı duraklatır. “Ertele”: %n dakika daha.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Ertele</translation>
    </message>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra askıya alınacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra zorla askıya alınacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra hazırda bekletilecek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra zorla hazırda bekletilecek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra kapatılacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra zorla kapatılacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra oturum kapatılacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra oturum zorla kapatılacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra yeniden başlatılacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra zorla yeniden başlatılacak</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll bulunamadı (bakılan yer: %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll %1 konumundan yüklenemedi</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll içinde %1 yok</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>eylem yok</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n dakika kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>%n saat kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>%1 %2 kaldı</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>zorla</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>olağan</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, sıfır: %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>geri sayımların aranacağı bir oturum veri yolu yok</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 yanıt vermedi</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Duraklatıldı: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Süren geri sayım yok: hiçbir şey duraklatılmadı.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Süren geri sayım yok.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1, sizin geri sayımınız olmayan %2 işlemine ait: sorulmadı</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 sizin geri sayımlarınızdan birine ait değil: sorulmadı</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 isteği reddetti</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>%1 sorgulanamadı</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>bir denetim karakteri</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze kurulu değil</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, zorla</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, olağan</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2, %3; sonraki: %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>takvim zamanı denetlenemiyor: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>&apos;%1&apos; takvim zamanı anlaşılamadı (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>&quot;Mon..Fri 23:30&quot;, &quot;daily&quot; ya da &quot;Sat 08:00&quot; gibi bir systemd takvim zamanı</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd programı %1 yolundan başlatamaz: yolda tırnak, ters eğik çizgi ya da denetim karakteri var</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1, %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 noctavo2 tarafından oluşturulmamış: hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>zamanlama yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Zamanlandı: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Kullanıcı hizmet yöneticisi onu başlattı.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Şu an çalışan bir kullanıcı hizmet yöneticisi yok: zamanlama bir sonraki oturum açılışında başlar.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Kullanıcı hizmet yöneticisi onu başlatmadı (%1): bir sonraki oturum açılışında başlar.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Zamanlama yok.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos;, noctavo2 tarafından oluşturulmuş bir zamanlama değil</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>--schedules’ın listelediği bir ad</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 kaldırılamıyor</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Kaldırıldı: %1.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Kullanıcı hizmet yöneticisi onu durdurmadı (%1): bir sonraki oturum açılışına dek yine de tetiklenebilir.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Kullanıcı hizmet yöneticisi yeniden yüklenmedi (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Kullanıcı hizmet yöneticisi onu durdurdu.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: okunamıyor (%2); --unschedule %1 onu siler</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>&apos;%1&apos; takvim zamanı hiç gelmiyor</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Kurulu olmayan %1 dosyasını başlatır: zamanlama, o dosyanın yerinde kalmasına bağlıdır.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; onu siler (bunu noctavo2&apos;yi kaldırmadan önce yapın).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>&apos;%1&apos; adında bir zamanlama yok</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>eksik</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>zamanlayıcısı yok</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>hizmeti yok</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>%1 ayar dosyası normal bir dosya değil: varsayılanlar kullanılıyor ve hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>%1 ayar kilidi normal bir dosya değil: varsayılanlar kullanılıyor ve hiçbir şey kaydedilmiyor</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>geçici kopya için yer yok</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>yeni metin tam olarak yazılamadı</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>elle yazılmış satırlar değiştirilmeden yeni değerler eklenemiyor</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>ayarlar %1 dosyasına kaydedilemiyor (%2); dosya olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>geri okunan metin yazılanla aynı değil</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Pencereyi göster</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>noctavo2 &amp;Hakkında...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>&amp;Varsayılanları Ayarla</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Ne Zaman Başlasın…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri Yükle</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Küçült</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Bekleniyor: %1 numaralı sürecin bitmesi</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Bekleniyor: %1 programının bitmesi</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Bekleniyor: boşta kalma (masaüstü süresini bildirmiyor)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Bekleniyor: boşta %1 / %2 dk</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Bekleniyor: boşta %1 / %2 sn</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Bekleniyor…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Bekleniyor: sakinlik (ağ %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Bekleniyor: sakinlik (diske yazma %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Bekleniyor: sakinlik (ses çalıyor)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Bekleniyor: sakin %1 / %2 dk</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Bekleniyor: sakin %1 / %2 sn</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Bekleniyor: sakinlik (işlemci %%1, %%2 üzerinde)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Bekleniyor: sakinlik (işlemci %%1, yarım çekirdeğin üzerinde)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>pencerenin açılacağı bir ekran yok (ne DISPLAY ne de WAYLAND_DISPLAY ayarlı)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>Wayland&apos;de pencere ne üstte kalabilir ne de yarı saydam olabilir</translation>
    </message>
</context>
</TS>
