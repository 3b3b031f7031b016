<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>relace pracovního prostředí</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>někdo</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2 odpočítá nastavený čas a pak počítač uspí, uvede do hibernace, vypne, odhlásí nebo restartuje. Výchozí nastavení: pravé tlačítko v okně nebo Shift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Dotazy, nápady nebo problém k nahlášení? Rádi se vám ozveme.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>O aplikaci Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>Ul&amp;ožit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Jednotka:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;kundy</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuty</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Hodiny</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Akce:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>&amp;Uspání</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>H&amp;ibernace</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>Vyp&amp;nutí</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>O&amp;dhlášení</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Vynutit</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>Hodno&amp;ta:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Okno:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>Průh&amp;lednost (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Pípat při odpočtu</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Minimaliz&amp;ace</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Auto&amp;start</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Výchozí nastavení</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Výchozí nastavení nelze uložit; soubor nastavení zůstal beze změny.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nápovědu se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Příručka je v %1: otevřete ji ve webovém prohlížeči.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Čekat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Začít odpočítávat:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Po stisknutí &amp;Start</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Po skončení &amp;programu:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Po &amp;nečinnosti (minuty):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Spustit, až</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Neběží žádný váš program s tímto názvem ani žádný proces s tímto číslem.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Po z&amp;klidnění (minuty):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> Se&amp;kundy</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> &amp;Minuty</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> &amp;Hodiny</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Akce &amp;za:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Vynutit?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>&amp;Uspání?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>H&amp;ibernace?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>Vyp&amp;nutí?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Odhlášení?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Restart?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pozastavit</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>uspat počítač</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>uvést počítač do hibernace</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>vypnout počítač</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>odhlásit</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>restartovat počítač</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>brání tomu %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>tento uživatel nesmí %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>je potřeba oprávnění, které nebylo uděleno</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>systém nedokázal %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Nepodařilo se %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Nic se nestalo: hodnota byla při spuštění odpočtu odmítnuta.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>správce přihlášení systému není dostupný</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>správce přihlášení systému požadavku nerozumí</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>tento systém neumí %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>systém to odmítl: zde to nesmíte</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>systém to odmítl: je potřeba heslo a nebylo možné se na ně zeptat</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>už probíhá jiné vypínání nebo uspávání</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>systém to odmítl</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (správce přihlášení uvedl: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>správce přihlášení systému neodpověděl včas</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Čekání…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Odpočet do uspání v %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Odpočet do hibernace v %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Odpočet do vypnutí v %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Odpočet do odhlášení v %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Odpočet do restartu v %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Nula nastala v %1, když počítač spal. Po probuzení se nic nestalo; odpočet je pozastaven.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Nula v %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>při nule uspat</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>při nule hibernovat</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>při nule vypnout</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>při nule odhlásit</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>při nule restartovat</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>vynuceně: provést, i když program žádá o odklad</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>běžně: nic se nestane, dokud tomu program brání</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>odpočítávat minuty do tohoto místního času (zítřejšího, pokud už minul)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>začít odpočítávat hned</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>zobrazit tuto nápovědu a skončit</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>zobrazit verzi a skončit</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>povoleno: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 nelze kombinovat</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>jedna akce</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force a --no-force nelze kombinovat</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>jedna z nich</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>více než jedna hodnota („%1“)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>jedna HODNOTA nebo jedno --at HH:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>hodnotě „%1“ nelze rozumět</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>hodnota „%1“ je nad 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 až 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at „%1“ nelze rozumět</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, od 00:00 do 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 dne %2 nenastane: hodiny ho přeskočí</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>místní čas, který nastane</translation>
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
        <translation>Použití: noctavo2 [VOLBA]... [HODNOTA]
Odpočítá čas, pak uspí, uvede do hibernace, vypne, odhlásí nebo restartuje.

HODNOTA je 0 až 3000 s jednotkou: 45s, 10m nebo 2h; samotné číslo se počítá
ve výchozí jednotce. Dvě jednotky se počítají v menší z nich, do 3000: 1h30m
je 90 minut, 2m30s 150 sekund. Co zde není zadáno, se bere z výchozího
nastavení; nic, co je zde zadáno, se neukládá.

Volby:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>celé číslo od 0 do 3000 s jednotkou s, m nebo h (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>hodnota „%1“ nesmí být záporná</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>hodnota „%1“ dává %2, víc než 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>„%1“ není hodnota (volba je %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>více než jedno --at („%1“)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>hodnotu „%1“ a --at %2 nelze kombinovat</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>naplánovat akci, minutu po varování, kdykoli nastane tento kalendářní čas systemd („Mon..Fri 23:30“)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>vypsat plány a skončit</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>odstranit tento plán a skončit</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>vypsat odpočty běžící pro tohoto uživatele a skončit</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>pozastavit odpočty běžící pro tohoto uživatele a skončit</translation>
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
Příklady:
  noctavo2 --suspend 45m --go    uspat za 45 minut
  noctavo2 --shutdown 1h30m --go
                                 vypnout za hodinu a půl
  noctavo2 --shutdown --at 23:30 --go
                                 vypnout v půl dvanácté večer
  noctavo2 --reboot --no-force 90s
                                 otevřít okno nastavené na restart za 90
                                 sekund

Soubory:
  ~/.config/Quillfern/noctavo2.conf
                                 výchozí nastavení (v $XDG_CONFIG_HOME, je-li
                                 nastaveno); mění se v „Nastavit výchozí“
                                 v nabídce okna (pravé tlačítko myši na okně,
                                 Shift+F10 nebo klávesa Menu)

Návratový kód:
  0  okno bylo zavřeno, nebo --help, --version či práce plánu hotova, nebo
     --status či --cancel našlo odpočet
  1  žádná obrazovka, na které otevřít okno, práce plánu nehotova, nebo
     neběží žádný odpočet
  2  chybný argument
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 nelze kombinovat s ničím jiným</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>samotné %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>více než jedno --every („%1“)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every potřebuje akci</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every nelze kombinovat s hodnotou, --at ani --go</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>samotné --status nebo --cancel</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 nebere hodnotu („%2“)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>odpočítávat, až skončí tento proces nebo každý váš proces s tímto názvem</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>odpočítávat, až se nikdo tak dlouho nedotkne klávesnice ani myši</translation>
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
S --after-exit nebo --after-idle okno nejdřív čeká: odpočet začne, až se
spouštěč aktivuje, i s varováním (minuta, není-li zadána HODNOTA).
DURATION se zapisuje jako HODNOTA, samotné číslo jsou minuty. Více spouštěčů
čeká postupně, každý až po aktivaci předchozího; Pozastavit čekání ukončí.
  noctavo2 --shutdown --after-exit firefox
                                 vypnout minutu po skončení firefoxu
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 až skončí proces 4242 a pak se nikdo
                                 10 minut nedotkne počítače, uspat za
                                 5 minut
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: neběží žádný proces %1</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>PID nebo název běžícího programu</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: neběží žádný váš program s názvem „%1“</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at nelze kombinovat se spouštěčem</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>HODNOTA k odpočítání po aktivaci spouštěče</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>odpočítávat, až bude počítač tak dlouho v klidu</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>klid: vytížení procesoru nejvýše tolik (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>klid: síťový provoz nejvýše tolik (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>klid: zápis na disk nejvýše tolik (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>klid: 0 nechá hrát zvuk (1: žádný zvuk)</translation>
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
--after-quiet čeká stejně, dokud počítač nebude po dobu DURATION bez
přerušení v klidu: vytížení procesoru nejvýše 10% (a méně než polovina jednoho
procesoru), síťový provoz nejvýše 50KB/s, zápis na disk nejvýše 1MB/s
a nehraje žádný zvuk. Jedna sekunda nad limity po půl minutě klidu se
promine. RATE je v bajtech za sekundu: 800B/s, 50KB/s, 1.5MB/s (K, M, G:
tisíce; Ki, Mi, Gi: po 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 vypnout, až skončí stahování nebo
                                 renderování a počítač bude 5 minut v klidu
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 totéž s hudbou a rušnější sítí
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>podíl procesoru od 0% do 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>bajty za sekundu až do 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (zvuk smí hrát) nebo 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 patří k --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>spolu s --after-quiet DURATION</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>více než jedno %1 („%2“)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>od každého jedno</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 „%2“ nelze rozumět</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Plány:
  každé --every je časovač mezi vašimi uživatelskými jednotkami; zůstává,
  i po odinstalování noctavo2, dokud jej neodstraní --unschedule NAME:
  odstraňte je předem (vypíše je --schedules)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR s jednou akcí, například --shutdown; lze přidat --force nebo --no-force</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Toto okno nezískalo svůj název na sběrnici sezení (možná jej drží jiný program), takže --status a --cancel se k němu nedostanou. Samotný odpočet funguje jako obvykle.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Tento systém neumí uspání.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Uspání nyní brání:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Tento systém neumí hibernaci.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Hibernaci nyní brání:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Tento systém se neumí vypnout.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Vypnutí nyní brání:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Tento systém se neumí restartovat.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Restartu nyní brání:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Z této relace se nelze odhlásit.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Odhlášení nyní brání:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Podle správce přihlášení to zde není k dispozici.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Podle správce přihlášení to nesmíte.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Odpočet pokračuje: mezitím můžete zvolit jinou akci.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Zaškrtněte „Vynutit?“, chcete-li to obejít.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Při nule se nic nestane: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Uspání za %n sekundu</numerusform>
            <numerusform>Uspání za %n sekundy</numerusform>
            <numerusform>Uspání za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Vynucené uspání za %n sekundu</numerusform>
            <numerusform>Vynucené uspání za %n sekundy</numerusform>
            <numerusform>Vynucené uspání za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernace za %n sekundu</numerusform>
            <numerusform>Hibernace za %n sekundy</numerusform>
            <numerusform>Hibernace za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Vynucená hibernace za %n sekundu</numerusform>
            <numerusform>Vynucená hibernace za %n sekundy</numerusform>
            <numerusform>Vynucená hibernace za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Vypnutí za %n sekundu</numerusform>
            <numerusform>Vypnutí za %n sekundy</numerusform>
            <numerusform>Vypnutí za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Vynucené vypnutí za %n sekundu</numerusform>
            <numerusform>Vynucené vypnutí za %n sekundy</numerusform>
            <numerusform>Vynucené vypnutí za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Odhlášení za %n sekundu</numerusform>
            <numerusform>Odhlášení za %n sekundy</numerusform>
            <numerusform>Odhlášení za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Vynucené odhlášení za %n sekundu</numerusform>
            <numerusform>Vynucené odhlášení za %n sekundy</numerusform>
            <numerusform>Vynucené odhlášení za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Restart za %n sekundu</numerusform>
            <numerusform>Restart za %n sekundy</numerusform>
            <numerusform>Restart za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Vynucený restart za %n sekundu</numerusform>
            <numerusform>Vynucený restart za %n sekundy</numerusform>
            <numerusform>Vynucený restart za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Odložit</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>„Zrušit“ odpočet jen pozastaví. „Odložit“: o %n minutu víc.</numerusform>
            <numerusform>„Zrušit“ odpočet jen pozastaví. „Odložit“: o %n minuty víc.</numerusform>
            <numerusform>„Zrušit“ odpočet jen pozastaví. „Odložit“: o %n minut víc.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll nebyl nalezen (hledáno v %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll nelze načíst z %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll nemá %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>žádná akce</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>zbývá %n sekunda</numerusform>
            <numerusform>zbývají %n sekundy</numerusform>
            <numerusform>zbývá %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>zbývá %n minuta</numerusform>
            <numerusform>zbývají %n minuty</numerusform>
            <numerusform>zbývá %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>zbývá %n hodina</numerusform>
            <numerusform>zbývají %n hodiny</numerusform>
            <numerusform>zbývá %n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>zbývá %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>vynuceně</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>běžně</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, nula v %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>žádná sběrnice sezení, na které hledat odpočty</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 neodpověděl</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Pozastaveno %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Neběží žádný odpočet: nic nebylo pozastaveno.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Neběží žádný odpočet.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 drží proces %2, který není vaším odpočtem: nedotázáno</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 nedrží žádný váš odpočet: nedotázáno</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 žádost odmítl</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>Dotaz na %1 nešlo odeslat</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>řídicí znak</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze není nainstalován</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze neodpověděl včas</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, vynuceně</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, běžně</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 v %3, příště %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>kalendářní čas nelze ověřit: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>kalendářnímu času „%1“ nelze rozumět (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>kalendářní čas systemd, například „Mon..Fri 23:30“, „daily“ nebo „Sat 08:00“</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd nemůže spustit program podle jeho cesty %1: obsahuje uvozovku, zpětné lomítko nebo řídicí znak</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 v %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 nevytvořil noctavo2: nic nebylo zapsáno</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>plán nelze zapsat: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Naplánováno: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Správce uživatelských služeb jej spustil.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Správce uživatelských služeb teď neběží: plán začne platit při příštím přihlášení.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Správce uživatelských služeb jej nespustil (%1): začne platit při příštím přihlášení.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Žádné plány.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>„%1“ není plán vytvořený programem noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>název, který vypíše --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 nelze odstranit</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Odstraněno %1.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Správce uživatelských služeb jej nezastavil (%1): do příštího přihlášení se ještě může spustit.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Správce uživatelských služeb nenačetl nastavení znovu (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Správce uživatelských služeb jej zastavil.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: nelze přečíst (%2); odstraní jej --unschedule %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>kalendářní čas „%1“ nikdy nenastane</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Spouští %1, který není nainstalován: plán závisí na tom, že tento soubor zůstane, kde je.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>„noctavo2 --unschedule %1“ jej odstraní (udělejte to před odinstalováním noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>plán „%1“ neexistuje</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdný</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>neúplný</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>chybí jeho časovač</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>chybí jeho služba</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>soubor nastavení %1 není běžný soubor: platí výchozí nastavení a nic se neukládá</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>zámek nastavení %1 není běžný soubor: platí výchozí nastavení a nic se neukládá</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>není místo na pracovní kopii</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>nový text se nezapsal celý</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>nastavení nelze uložit do %1 (%2); soubor zůstal beze změny</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>používá ho jiný program</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>přečtený text se liší od zapsaného</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>nové hodnoty nelze přidat bez změny ručně psaných řádků</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Zobrazit okno</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;O aplikaci noctavo2...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>Nastavit &amp;výchozí</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Spustit, až…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>O&amp;bnovit</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimalizovat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Čekání: konec procesu %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Čekání: konec %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Čekání: nečinnost (pracovní prostředí neudává, jak dlouho)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Čekání: nečinnost %1 z %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Čekání: nečinnost %1 z %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Čekání…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Čekání: klid (síť %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Čekání: klid (zápis na disk %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Čekání: klid (hraje zvuk)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Čekání: klid %1 z %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Čekání: klid %1 z %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Čekání: klid (procesor %1 %, nad %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Čekání: klid (procesor %1 %, nad polovinou jádra)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>není displej, na kterém by šlo otevřít okno (není nastaveno DISPLAY ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>pod Waylandem nemůže okno zůstat navrchu ani být průhledné</translation>
    </message>
</context>
</TS>
