<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>skrivbordssessionen</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>någon</translation>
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
        <translation>Noctavo 2 räknar ned den valda tiden och försätter sedan datorn i vänteläge eller viloläge, stänger av, loggar ut eller startar om. Standardvärden: högerklicka i fönstret eller tryck Skift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Frågor, idéer eller ett problem att rapportera? Vi hör gärna av dig.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Om Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Ange ett heltal.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Ange ett heltal mellan %1 och %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;kunder</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuter</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Timmar</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Åtgärd:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>&amp;Vänteläge</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>V&amp;iloläge</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>Stän&amp;g av</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Logga ut</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>Starta &amp;om</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>Tvi&amp;nga</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>Stan&amp;dardvärde:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Fönster:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>T&amp;ransparens (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Pip vid nedräkning</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Minim&amp;era</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>A&amp;utostart</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Standardinställningar</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Standardvärdena kunde inte sparas; inställningsfilen lämnades som den var.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Hjälpen kunde inte startas.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Guiden finns i %1: öppna den i en webbläsare.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Vänta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Börja räkna:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Vid &amp;Starta</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>När ett &amp;program har avslutats:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Efter &amp;inaktivitet (minuter):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Starta när</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Inget program av dig med det namnet, och ingen process med det numret, körs.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Efter &amp;lugn (minuter):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> Se&amp;kunder</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> &amp;Minuter</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> &amp;Timmar</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>&amp;Åtgärd om:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>Tvi&amp;nga?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>&amp;Vänteläge?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>V&amp;iloläge?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>Stän&amp;g av?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Logga ut?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>Starta &amp;om?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>gå till vänteläge</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>gå till viloläge</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>stänga av</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>logga ut</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>starta om</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>hindras av %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>denna användare får inte %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>det kräver en behörighet som inte gavs</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>systemet lyckades inte %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Kunde inte %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Ingenting gjordes: värdet avvisades när nedräkningen startade.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>systemets inloggningshanterare kan inte nås</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>systemets inloggningshanterare förstår inte begäran</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>detta system kan inte %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>systemet vägrade: du får inte göra detta här</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>systemet vägrade: det krävs ett lösenord, och inget kunde efterfrågas</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>en annan avstängning eller viloläge pågår redan</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>systemet vägrade</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (inloggningshanteraren svarade: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>systemets inloggningshanterare svarade inte i tid</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Väntar…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Räknar ned till vänteläge klockan %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Räknar ned till viloläge klockan %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Räknar ned till avstängning klockan %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Räknar ned till utloggning klockan %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Räknar ned till omstart klockan %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Noll inföll klockan %1 medan datorn sov. Ingenting gjordes vid uppvaknandet; nedräkningen är pausad.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Noll klockan %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>gå till vänteläge vid noll</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>gå till viloläge vid noll</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>stäng av vid noll</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>logga ut vid noll</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>starta om vid noll</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>tvingat: genomför även om ett program ber om att hindra det</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>vanligt: ingenting händer så länge ett program hindrar det</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>räkna minuterna till denna lokala tid (morgondagens om den har passerat)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>börja räkna genast</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>visa denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>visa versionen och avsluta</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>tillåtet: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 kan inte kombineras</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>en åtgärd</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force och --no-force kan inte kombineras</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>en av dem</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>mer än ett värde (”%1”)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>ett VÄRDE eller ett --at TT:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>värdet ”%1” förstods inte</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>värdet ”%1” är över 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 till 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at ”%1” förstods inte</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>TT:MM, från 00:00 till 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 inträffar inte den %2: klockan hoppar över den</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>en lokal tid som inträffar</translation>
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
        <translation>Användning: noctavo2 [FLAGGA]... [VÄRDE]
Räkna ned, gå sedan till vänteläge eller viloläge, stäng av, logga ut eller
starta om.

VÄRDE är 0 till 3000 med enhet: 45s, 10m eller 2h; ett ensamt tal räknas i
standardenheten. Två enheter räknas i den mindre, upp till 3000: 1h30m är 90
minuter, 2m30s 150 sekunder. Det som inte anges här tas från standardvärdena;
inget som anges här sparas.

Flaggor:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>ett heltal från 0 till 3000, med s, m eller h som enhet (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>värdet ”%1” kan inte vara negativt</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>värdet ”%1” blir %2, över 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>”%1” är inget värde (flaggan är %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>mer än ett --at (”%1”)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>värdet ”%1” och --at %2 kan inte kombineras</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>schemalägg åtgärden, en minut efter en varning, varje gång denna systemd-kalendertid infaller (”Mon..Fri 23:30”)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>lista scheman och avsluta</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>ta bort det schemat och avsluta</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>lista denna användares pågående nedräkningar och avsluta</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>pausa denna användares pågående nedräkningar och avsluta</translation>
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
Exempel:
  noctavo2 --suspend 45m --go    gå till vänteläge om 45 minuter
  noctavo2 --shutdown 1h30m --go
                                 stäng av om en och en halv timme
  noctavo2 --shutdown --at 23:30 --go
                                 stäng av klockan halv tolv
  noctavo2 --reboot --no-force 90s
                                 öppna fönstret inställt på omstart om 90
                                 sekunder

Filer:
  ~/.config/Quillfern/noctavo2.conf
                                 standardvärdena (i $XDG_CONFIG_HOME om den är
                                 satt); ställ in dem under ”Ställ in
                                 standardvärden” i fönstrets meny (högerklicka
                                 på fönstret, Skift+F10 eller menytangenten)

Slutstatus:
  0  fönstret stängdes, eller --help, --version eller ett schemas arbete
     gjordes, eller --status eller --cancel hittade en nedräkning
  1  ingen skärm att öppna fönstret på, ett schemas arbete gjordes inte, eller
     ingen nedräkning pågår
  2  ett ogiltigt argument
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 kan inte kombineras med något annat</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>endast %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>mer än ett --every (”%1”)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every kräver en åtgärd</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every kan inte kombineras med ett värde, --at eller --go</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status eller --cancel, ensamt</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 tar inget värde (”%2”)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>räkna när den processen, eller alla dina med det namnet, har avslutats</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>räkna när ingen har rört tangentbord eller mus så länge</translation>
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
Med --after-exit eller --after-idle väntar fönstret först: nedräkningen börjar
när utlösaren inträffar, med sin varning (en minut när inget VÄRDE anges).
DURATION skrivs som VÄRDE, i minuter utan enhet. Utlösare som anges tillsammans
väntar i tur och ordning, var och en när den föregående har inträffat; Paus
avbryter väntandet.
  noctavo2 --shutdown --after-exit firefox
                                 stäng av en minut efter att firefox har
                                 avslutats
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 när process 4242 har avslutats och sedan
                                 ingen har rört datorn på 10 minuter, gå till
                                 vänteläge om 5 minuter
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: ingen process %1 körs</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>pid eller namn för ett program som körs</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: inget program av dig med namnet ”%1” körs</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at kan inte kombineras med en utlösare</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>ett VÄRDE att räkna när utlösaren inträffar</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>räkna när datorn har varit lugn så länge</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>lugn: processoranvändning högst så här (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>lugn: nätverkstrafik högst så här (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>lugn: diskskrivningar högst så här (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>lugn: 0 låter ljud spelas (1: inget ljud)</translation>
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
--after-quiet väntar på samma sätt tills datorn har varit lugn i DURATION utan
avbrott: processoranvändning högst 10% (och under hälften av en processor),
nätverkstrafik högst 50KB/s, diskskrivningar högst 1MB/s och inget ljud som
spelas. En sekund över gränserna efter en halv minuts lugn släpps igenom. RATE
är byte per sekund: 800B/s, 50KB/s, 1.5MB/s (K, M, G: tusental; Ki, Mi, Gi:
av 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 stäng av när nedladdningen eller renderingen
                                 är klar och datorn är lugn i 5 minuter
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 samma sak med musik på och ett livligare
                                 nätverk
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>en andel av processorn från 0% till 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>byte per sekund upp till 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (ljud får spelas) eller 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 hör till --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION tillsammans med det</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>mer än ett %1 (”%2”)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>en av varje</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 ”%2” förstods inte</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Scheman:
  varje --every är en timer bland dina användarenheter; den finns kvar,
  även när noctavo2 är avinstallerat, tills --unschedule NAME tar bort den:
  ta bort dem först (--schedules listar dem)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR med en åtgärd, till exempel --shutdown; --force eller --no-force får läggas till</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Det här fönstret fick inte sitt namn på sessionsbussen (kanske håller ett annat program det), så --status och --cancel kan inte nå det. Själva nedräkningen fungerar som vanligt.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Detta system kan inte gå till vänteläge.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Vänteläget hindras nu av:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Detta system kan inte gå till viloläge.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Viloläget hindras nu av:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Detta system kan inte stängas av.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Avstängningen hindras nu av:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Detta system kan inte startas om.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Omstarten hindras nu av:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Denna session kan inte loggas ut.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Utloggningen hindras nu av:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Enligt inloggningshanteraren är det inte tillgängligt här.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Enligt inloggningshanteraren får du inte göra det.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Nedräkningen fortsätter: du kan välja en annan åtgärd under tiden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Kryssa i ”Tvinga?” för att åsidosätta det.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Ingenting görs vid noll: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Vänteläge om %n sekund</numerusform>
            <numerusform>Vänteläge om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Tvingat vänteläge om %n sekund</numerusform>
            <numerusform>Tvingat vänteläge om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Viloläge om %n sekund</numerusform>
            <numerusform>Viloläge om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Tvingat viloläge om %n sekund</numerusform>
            <numerusform>Tvingat viloläge om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Avstängning om %n sekund</numerusform>
            <numerusform>Avstängning om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Tvingad avstängning om %n sekund</numerusform>
            <numerusform>Tvingad avstängning om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Utloggning om %n sekund</numerusform>
            <numerusform>Utloggning om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Tvingad utloggning om %n sekund</numerusform>
            <numerusform>Tvingad utloggning om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Omstart om %n sekund</numerusform>
            <numerusform>Omstart om %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Tvingad omstart om %n sekund</numerusform>
            <numerusform>Tvingad omstart om %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Skjut upp</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>”Avbryt” pausar bara nedräkningen. ”Skjut upp”: %n minut till.</numerusform>
            <numerusform>”Avbryt” pausar bara nedräkningen. ”Skjut upp”: %n minuter till.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll hittades inte (sökte i %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll kunde inte läsas in från %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll saknar %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>ingen åtgärd</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n sekund kvar</numerusform>
            <numerusform>%n sekunder kvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minut kvar</numerusform>
            <numerusform>%n minuter kvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>%n timme kvar</numerusform>
            <numerusform>%n timmar kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>%1 %2 kvar</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>tvingad</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>vanlig</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, noll klockan %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>ingen sessionsbuss att hitta nedräkningar på</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 svarade inte</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Pausade %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Ingen nedräkning pågår: ingenting pausades.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Ingen nedräkning pågår.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 hålls av process %2, som inte är en nedräkning av dina: inte tillfrågad</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 hålls inte av någon nedräkning av dina: inte tillfrågad</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 avvisade begäran</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>%1 kunde inte tillfrågas</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>ett styrtecken</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze är inte installerat</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze svarade inte i tid</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, tvingat</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, vanligt</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 klockan %3, nästa %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>kan inte kontrollera kalendertiden: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>kalendertiden ”%1” förstods inte (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>en systemd-kalendertid, till exempel ”Mon..Fri 23:30”, ”daily” eller ”Sat 08:00”</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd kan inte starta programmet via dess sökväg, %1: den innehåller ett citattecken, ett omvänt snedstreck eller ett styrtecken</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 klockan %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 är inte skapad av noctavo2: ingenting skrevs</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>kan inte skriva schemat: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Schemalagt: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Användarens tjänsthanterare har startat det.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Ingen tjänsthanterare för användaren körs nu: schemat startar vid nästa inloggning.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Användarens tjänsthanterare startade det inte (%1): det startar vid nästa inloggning.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Inga scheman.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>”%1” är inget schema skapat av noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>ett namn som --schedules listar</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>kan inte ta bort %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Tog bort %1.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Användarens tjänsthanterare stoppade det inte (%1): det kan fortfarande utlösas fram till nästa inloggning.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Användarens tjänsthanterare läste inte om konfigurationen (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Användarens tjänsthanterare har stoppat det.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: kan inte läsas (%2); --unschedule %1 tar bort det</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>kalendertiden ”%1” kommer aldrig</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Det startar %1, som inte är installerat: schemat beror på att filen ligger kvar där den är.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>”noctavo2 --unschedule %1” tar bort det (gör det innan du avinstallerar noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>det finns inget schema ”%1”</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tomt</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>ofullständigt</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>dess timer saknas</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>dess tjänst saknas</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>inställningsfilen %1 är ingen vanlig fil: standardvärdena används och ingenting sparas</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>inställningarnas låsfil %1 är ingen vanlig fil: standardvärdena används och ingenting sparas</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>inget utrymme för en arbetskopia</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>den nya texten skrevs inte fullständigt</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>kan inte spara inställningarna i %1 (%2); filen lämnades som den var</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ingen vanlig fil</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>används av ett annat program</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>den lästa texten skiljer sig från den skrivna</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>de nya värdena kan inte läggas till utan att ändra rader som skrivits för hand</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Visa fönstret</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Om noctavo2...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>Ställ in stan&amp;dardvärden</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>Starta &amp;när…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Väntar: process %1 avslutas</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Väntar: %1 avslutas</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Väntar: inaktiv (skrivbordet anger inte hur länge)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Väntar: inaktiv %1 av %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Väntar: inaktiv %1 av %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Väntar…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Väntar: lugn (nätverk %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Väntar: lugn (diskskrivningar %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Väntar: lugn (ljud spelas)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Väntar: lugn %1 av %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Väntar: lugn %1 av %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Väntar: lugn (processor %1 %, över %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Väntar: lugn (processor %1 %, mer än en halv kärna)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>ingen skärm att öppna ett fönster på (varken DISPLAY eller WAYLAND_DISPLAY är satt)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>under Wayland kan fönstret varken ligga överst eller vara genomskinligt</translation>
    </message>
</context>
</TS>
