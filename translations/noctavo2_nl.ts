<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en %n andere</numerusform>
            <numerusform>en %n andere</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>de bureaubladsessie</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>iemand</translation>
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
        <translation>Noctavo 2 telt de gekozen tijd af en zet de computer dan in de pauze- of slaapstand, schakelt uit, meldt af of herstart. Standaardwaarden: rechtsklik in het venster of Shift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Vragen, ideeën of een probleem te melden? We horen graag van u.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Over Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Voer een geheel getal tussen %1 en %2 in.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;conden</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>Ur&amp;en</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Actie:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>Pau&amp;zestand</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>S&amp;laapstand</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>&amp;Uitschakelen</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>A&amp;fmelden</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Herstarten</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>Fo&amp;rceren</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>&amp;Waarde:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Venster:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Transparantie (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Piepen bij aftellen</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Verkle&amp;inen</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Aut&amp;ostart</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>De standaardwaarden konden niet worden opgeslagen; het instellingenbestand is ongewijzigd gelaten.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>De hulp kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>De handleiding staat in %1: open deze in een webbrowser.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Wachten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Beginnen met aftellen:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Bij &amp;Start</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Nadat een &amp;programma is beëindigd:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Na &amp;inactiviteit (minuten):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Beginnen wanneer</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Er draait geen programma van u met die naam en geen proces met dat nummer.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Na &amp;rust (minuten):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> Se&amp;conden</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> &amp;Minuten</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> Ur&amp;en</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Actie &amp;over:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Forceren?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>Pau&amp;zestand?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>S&amp;laapstand?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>&amp;Uitschakelen?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Afmelden?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Herstarten?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>in de pauzestand gaan</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>in de slaapstand gaan</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>uitschakelen</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>afmelden</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>herstarten</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>tegengehouden door %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>deze gebruiker mag niet %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>er is een machtiging nodig die niet is gegeven</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>het systeem is niet begonnen met %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Kon niet %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Er is niets gedaan: de waarde werd bij het begin van het aftellen geweigerd.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>de aanmeldbeheerder van het systeem is niet bereikbaar</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>de aanmeldbeheerder van het systeem begrijpt het verzoek niet</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>dit systeem kan niet %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>het systeem weigerde: u mag dit hier niet doen</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>het systeem weigerde: er is een wachtwoord nodig, en daar kon niet om worden gevraagd</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>er is al een andere uitschakeling of slaapstand bezig</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>het systeem weigerde</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (de aanmeldbeheerder zei: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>de aanmeldbeheerder van het systeem antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Wachten…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Aftellen tot de pauzestand om %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Aftellen tot de slaapstand om %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Aftellen tot het uitschakelen om %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Aftellen tot het afmelden om %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Aftellen tot het herstarten om %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Nul werd om %1 bereikt terwijl de computer sliep. Bij het ontwaken is niets gedaan; het aftellen is gepauzeerd.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Nul om %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>bij nul in de pauzestand gaan</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>bij nul in de slaapstand gaan</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>bij nul uitschakelen</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>bij nul afmelden</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>bij nul herstarten</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>geforceerd: doorgaan, ook als een programma vraagt het tegen te houden</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>gewoon: er gebeurt niets zolang een programma het tegenhoudt</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>de minuten tot deze lokale tijd aftellen (morgen, als die voorbij is)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>meteen beginnen met aftellen</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>toegestaan: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>één actie</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force en --no-force kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>een van beide</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>meer dan één waarde (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>één WAARDE of één --at UU:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>waarde &apos;%1&apos; niet begrepen</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>waarde &apos;%1&apos; is groter dan 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 tot 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at &apos;%1&apos; niet begrepen</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>UU:MM, van 00:00 tot 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 bestaat niet op %2: de klok slaat die tijd over</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>een lokale tijd die bestaat</translation>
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
        <translation>Gebruik: noctavo2 [OPTIE]... [WAARDE]
Aftellen, dan pauzestand, slaapstand, uitschakelen, afmelden of herstarten.

WAARDE is 0 tot 3000 met de eenheid: 45s, 10m of 2h; een los getal telt in de
standaardeenheid. Twee eenheden tellen in de kleinste, tot 3000: 1h30m is 90
minuten, 2m30s 150 seconden. Wat hier niet wordt opgegeven, komt uit de
standaardwaarden; niets wat hier wordt opgegeven, wordt opgeslagen.

Opties:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>een geheel getal van 0 tot 3000, met s, m of h als eenheid (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>waarde &apos;%1&apos; kan niet negatief zijn</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>waarde &apos;%1&apos; komt op %2, meer dan 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>&apos;%1&apos; is geen waarde (de optie is %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>meer dan één --at (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>waarde &apos;%1&apos; en --at %2 kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>de actie inplannen, een minuut na een waarschuwing, telkens wanneer deze systemd-kalendertijd aanbreekt (&quot;Mon..Fri 23:30&quot;)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>de schema&apos;s tonen en afsluiten</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>dat schema verwijderen en afsluiten</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>de lopende aftellingen van deze gebruiker tonen en afsluiten</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>de lopende aftellingen van deze gebruiker pauzeren en afsluiten</translation>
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
Voorbeelden:
  noctavo2 --suspend 45m --go    over 45 minuten in de pauzestand gaan
  noctavo2 --shutdown 1h30m --go
                                 over anderhalf uur uitschakelen
  noctavo2 --shutdown --at 23:30 --go
                                 om half twaalf uitschakelen
  noctavo2 --reboot --no-force 90s
                                 het venster openen, ingesteld op herstarten
                                 over 90 seconden

Bestanden:
  ~/.config/Quillfern/noctavo2.conf
                                 de standaardwaarden (in $XDG_CONFIG_HOME als
                                 die is ingesteld); in te stellen via
                                 ‘Standaardwaarden instellen’ in het
                                 venstermenu (rechtsklik in het venster,
                                 Shift+F10 of de menutoets)

Afsluitstatus:
  0  het venster is gesloten, of --help, --version of het werk van een schema
     is gedaan, of --status of --cancel vond een aftelling
  1  geen beeldscherm om het venster op te openen, het werk van een schema is
     niet gedaan, of er loopt geen aftelling
  2  een ongeldig argument
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 kan niet samen met iets anders worden gebruikt</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>alleen %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>meer dan één --every (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every heeft een actie nodig</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every kan niet samen met een waarde, --at of --go worden gebruikt</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status of --cancel, alleen</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 neemt geen waarde (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>aftellen zodra dat proces, of elk van uw processen met die naam, is beëindigd</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>aftellen zodra niemand zo lang toetsenbord of muis heeft aangeraakt</translation>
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
Met --after-exit of --after-idle wacht het venster eerst: het aftellen begint
wanneer de trigger afgaat, met de bijbehorende waarschuwing (een minuut als er
geen WAARDE is opgegeven). DURATION wordt geschreven zoals WAARDE, in minuten
zonder eenheid. Triggers die samen zijn opgegeven wachten om de beurt, elk
zodra de vorige is afgegaan; Pauze stopt het wachten.
  noctavo2 --shutdown --after-exit firefox
                                 een minuut nadat firefox is beëindigd
                                 uitschakelen
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 zodra proces 4242 is beëindigd en daarna
                                 niemand de computer 10 minuten heeft
                                 aangeraakt, over 5 minuten in de pauzestand
                                 gaan
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: er draait geen proces %1</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>de pid of naam van een draaiend programma</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: er draait geen programma van u met de naam &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at kan niet samen met een trigger worden gebruikt</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>een WAARDE om af te tellen zodra de trigger afgaat</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>aftellen zodra de computer zo lang rustig is geweest</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>rustig: processorgebruik hoogstens dit (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>rustig: netwerkverkeer hoogstens dit (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>rustig: schrijven naar schijf hoogstens dit (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>rustig: 0 laat geluid toe (1: geen geluid)</translation>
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
--after-quiet wacht op dezelfde manier tot de computer DURATION lang zonder
onderbreking rustig is geweest: processorgebruik hoogstens 10% (en minder dan
de helft van één processor), netwerkverkeer hoogstens 50KB/s, schrijven naar
schijf hoogstens 1MB/s, en er speelt geen geluid. Eén seconde erboven na een
halve minuut rust wordt doorgelaten. RATE is bytes per seconde: 800B/s,
50KB/s, 1.5MB/s (K, M, G: duizendtallen; Ki, Mi, Gi: van 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 uitschakelen zodra de download of de render
                                 klaar is en de computer 5 minuten rustig is
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 hetzelfde met muziek aan en een drukker
                                 netwerk
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>een deel van de processor van 0% tot 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>bytes per seconde tot 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (geluid mag spelen) of 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 hoort bij --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION erbij</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>meer dan één %1 (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>van elk één</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 &apos;%2&apos; niet begrepen</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Schema&apos;s:
  elke --every is een timer onder uw gebruikerseenheden; die blijft, ook
  als noctavo2 verwijderd is, tot --unschedule NAME hem verwijdert:
  verwijder ze eerst (--schedules toont ze)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR met één actie, zoals --shutdown; --force of --no-force mag erbij</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Dit venster heeft zijn naam op de sessiebus niet gekregen (misschien houdt een ander programma hem vast), dus --status en --cancel kunnen het niet bereiken. De aftelling zelf werkt zoals gewoonlijk.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Dit systeem kan niet in de pauzestand.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>De pauzestand wordt nu tegengehouden door:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Dit systeem kan niet in de slaapstand.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>De slaapstand wordt nu tegengehouden door:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Dit systeem kan niet uitschakelen.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Het uitschakelen wordt nu tegengehouden door:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Dit systeem kan niet herstarten.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Het herstarten wordt nu tegengehouden door:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Deze sessie kan niet worden afgemeld.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Het afmelden wordt nu tegengehouden door:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Volgens de aanmeldbeheerder is dit hier niet beschikbaar.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Volgens de aanmeldbeheerder mag u dit niet doen.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Het aftellen gaat door: u kunt intussen een andere actie kiezen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Vink ‘Forceren?’ aan om het te negeren.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Bij nul wordt niets gedaan: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Pauzestand over %n seconde</numerusform>
            <numerusform>Pauzestand over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Geforceerde pauzestand over %n seconde</numerusform>
            <numerusform>Geforceerde pauzestand over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Slaapstand over %n seconde</numerusform>
            <numerusform>Slaapstand over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Geforceerde slaapstand over %n seconde</numerusform>
            <numerusform>Geforceerde slaapstand over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Uitschakelen over %n seconde</numerusform>
            <numerusform>Uitschakelen over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Geforceerd uitschakelen over %n seconde</numerusform>
            <numerusform>Geforceerd uitschakelen over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Afmelden over %n seconde</numerusform>
            <numerusform>Afmelden over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Geforceerd afmelden over %n seconde</numerusform>
            <numerusform>Geforceerd afmelden over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Herstarten over %n seconde</numerusform>
            <numerusform>Herstarten over %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Geforceerd herstarten over %n seconde</numerusform>
            <numerusform>Geforceerd herstarten over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Uitstellen</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>Annuleren pauzeert alleen het aftellen. Uitstellen: %n minuut erbij.</numerusform>
            <numerusform>Annuleren pauzeert alleen het aftellen. Uitstellen: %n minuten erbij.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll is niet gevonden (gezocht in %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll kon niet worden geladen uit %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll heeft geen %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>geen actie</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>nog %n seconde</numerusform>
            <numerusform>nog %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>nog %n minuut</numerusform>
            <numerusform>nog %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>nog %n uur</numerusform>
            <numerusform>nog %n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>nog %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>geforceerd</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>gewoon</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, nul om %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>geen sessiebus om aftellingen op te vinden</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 antwoordde niet</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Gepauzeerd: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Er loopt geen aftelling: er is niets gepauzeerd.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Er loopt geen aftelling.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 is in handen van proces %2, dat geen aftelling van u is: niet gevraagd</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 is niet in handen van een aftelling van u: niet gevraagd</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 weigerde het verzoek</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>%1 kon niet worden gevraagd</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>een stuurteken</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, geforceerd</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, gewoon</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 om %3, volgende keer %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>kan de kalendertijd niet controleren: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>kalendertijd &apos;%1&apos; niet begrepen (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>een systemd-kalendertijd, zoals &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; of &quot;Sat 08:00&quot;</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd kan het programma niet starten via het pad %1: het bevat een aanhalingsteken, een backslash of een stuurteken</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 om %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 is niet door noctavo2 gemaakt: er is niets geschreven</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>kan het schema niet schrijven: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Ingepland: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>De servicebeheerder van de gebruiker heeft het gestart.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Er draait nu geen servicebeheerder van de gebruiker: het schema begint bij de volgende aanmelding.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>De servicebeheerder van de gebruiker heeft het niet gestart (%1): het begint bij de volgende aanmelding.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Geen schema&apos;s.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos; is geen schema dat door noctavo2 is gemaakt</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>een naam die --schedules toont</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 verwijderd.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>De servicebeheerder van de gebruiker heeft het niet gestopt (%1): het kan tot de volgende aanmelding nog afgaan.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>De servicebeheerder van de gebruiker heeft niet opnieuw geladen (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>De servicebeheerder van de gebruiker heeft het gestopt.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: niet te lezen (%2); --unschedule %1 verwijdert het</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>kalendertijd &apos;%1&apos; komt nooit</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Het start %1, dat niet geïnstalleerd is: het schema hangt ervan af dat dat bestand blijft waar het is.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; verwijdert het (doe dat voordat u noctavo2 verwijdert).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>er is geen schema &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>onvolledig</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>de timer ontbreekt</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>de service ontbreekt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>het instellingenbestand %1 is geen gewoon bestand: de standaardwaarden gelden en er wordt niets opgeslagen</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>het vergrendelbestand %1 van de instellingen is geen gewoon bestand: de standaardwaarden gelden en er wordt niets opgeslagen</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>geen ruimte voor een werkkopie</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>de nieuwe tekst is niet volledig geschreven</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>kan de instellingen niet opslaan in %1 (%2); het bestand is ongewijzigd gelaten</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>de teruggelezen tekst wijkt af van wat is geschreven</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>de nieuwe waarden kunnen niet worden toegevoegd zonder met de hand geschreven regels te wijzigen</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Venster tonen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Over noctavo2...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>Standaard&amp;waarden instellen</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Beginnen wanneer…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimaliseren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Wachten: proces %1 eindigt</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Wachten: %1 eindigt</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Wachten: inactief (het bureaublad meldt niet hoe lang)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Wachten: inactief %1 van %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Wachten: inactief %1 van %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Wachten…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Wachten: rust (netwerk %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Wachten: rust (schrijven naar schijf %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Wachten: rust (geluid speelt)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Wachten: rust %1 van %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Wachten: rust %1 van %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Wachten: rust (processor %1 %, boven %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Wachten: rust (processor %1 %, meer dan een halve kern)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>geen beeldscherm om een venster op te openen (DISPLAY noch WAYLAND_DISPLAY is ingesteld)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>onder Wayland kan het venster niet bovenop blijven en niet doorschijnend zijn</translation>
    </message>
</context>
</TS>
