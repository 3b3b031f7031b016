<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>der Desktop-Sitzung</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>jemandem</translation>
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
        <translation>Noctavo 2 zählt die gewählte Zeit herunter und schaltet den Rechner dann in Bereitschaft, Ruhezustand oder aus, meldet ab oder startet neu. Vorgaben: Rechtsklick ins Fenster oder Umschalt+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Fragen, Ideen oder ein Problem? Wir freuen uns auf Ihre Nachricht.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Über Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;kunden</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>St&amp;unden</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>&amp;Bereitschaft</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>&amp;Ruhezustand</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>Aussc&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Erzwingen</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Fenster:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Transparenz (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Piepton beim Zählen</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>M&amp;inimieren</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Aut&amp;ostart</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Die Vorgaben konnten nicht gespeichert werden; die Einstellungsdatei bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Die Anleitung liegt in %1: Öffnen Sie sie in einem Webbrowser.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Warten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Zählung beginnen:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Bei &amp;Start</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Wenn ein &amp;Programm endet:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Nach &amp;Leerlauf (Minuten):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Beginnen, wenn</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Kein Programm von Ihnen mit diesem Namen und kein Prozess mit dieser Nummer läuft.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Nach &amp;Ruhe (Minuten):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> Sek&amp;unden</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> Min&amp;uten</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> St&amp;unden</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Aktion &amp;in:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Erzwingen?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>&amp;Bereitschaft?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Ruhezustand?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>Aussc&amp;halten?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Abmelden?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Neustart?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>in Bereitschaft gehen</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>herunterfahren</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>abmelden</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>neu starten</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>aufgehalten von %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>dieser Benutzer darf nicht %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>dafür ist eine Berechtigung nötig, die nicht erteilt wurde</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>das System hat „%1“ nicht begonnen</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Konnte nicht %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Es wurde nichts ausgeführt: Die Zahl wurde beim Start des Countdowns abgelehnt.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>die Anmeldeverwaltung des Systems ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>die Anmeldeverwaltung des Systems versteht die Anfrage nicht</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>dieses System kann nicht %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>das System hat es abgelehnt: Sie dürfen das hier nicht</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>das System hat es abgelehnt: es braucht ein Passwort, und keines konnte erfragt werden</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>ein anderes Herunterfahren oder Schlafen ist schon im Gange</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>das System hat es abgelehnt</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (die Anmeldeverwaltung sagte: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>die Anmeldeverwaltung des Systems hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Warten…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Countdown bis zum Bereitschaftsmodus um %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Countdown bis zum Ruhezustand um %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Countdown bis zum Herunterfahren um %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Countdown bis zum Abmelden um %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Countdown bis zum Neustart um %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Null war um %1 erreicht, während der Computer schlief. Beim Aufwachen wurde nichts ausgeführt; der Countdown ist angehalten.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Null um %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>bei null in Bereitschaft gehen</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>bei null in den Ruhezustand gehen</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>bei null herunterfahren</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>bei null abmelden</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>bei null neu starten</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>erzwungen: auch wenn ein Programm es aufhalten will</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>einfach: nichts geschieht, solange ein Programm es aufhält</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>die Minuten bis zu dieser Ortszeit zählen (morgen, wenn sie vorbei ist)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>sofort zu zählen beginnen</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>erlaubt: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>eine Aktion</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force und --no-force lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>eines davon</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>mehr als eine Anzahl („%1“)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>eine ANZAHL oder ein --at HH:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>Anzahl „%1“ nicht verstanden</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>Anzahl „%1“ liegt über 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 bis 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at „%1“ nicht verstanden</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, von 00:00 bis 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 gibt es am %2 nicht: die Uhr überspringt es</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>eine Ortszeit, die es gibt</translation>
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
        <translation>Aufruf: noctavo2 [OPTION]... [ANZAHL]
Herunterzählen, dann Bereitschaft, Ruhezustand, Herunterfahren, Abmelden oder
Neustart.

ANZAHL ist 0 bis 3000 mit Einheit: 45s, 10m oder 2h; eine bloße Zahl zählt in
der Standardeinheit. Zwei Einheiten zählen in der kleineren, bis 3000: 1h30m
sind 90 Minuten, 2m30s 150 Sekunden. Was hier fehlt, kommt aus den Vorgaben;
nichts, was hier angegeben wird, wird gespeichert.

Optionen:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>eine ganze Zahl von 0 bis 3000, mit s, m oder h als Einheit (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>Anzahl „%1“ kann nicht negativ sein</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>Anzahl „%1“ ergibt %2, über 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>„%1“ ist keine Anzahl (die Option heißt %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>mehr als ein --at („%1“)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>Anzahl „%1“ und --at %2 lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>die Aktion planen, eine Minute nach einer Warnung, immer wenn diese systemd-Kalenderzeit kommt („Mon..Fri 23:30“)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>die Zeitpläne auflisten und beenden</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>diesen Zeitplan entfernen und beenden</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 lässt sich mit nichts anderem kombinieren</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 allein</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>mehr als ein --every („%1“)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every braucht eine Aktion</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every lässt sich nicht mit einer Zählung, --at oder --go kombinieren</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>die laufenden Countdowns dieses Benutzers auflisten und beenden</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>die laufenden Countdowns dieses Benutzers anhalten und beenden</translation>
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
Beispiele:
  noctavo2 --suspend 45m --go    in 45 Minuten in Bereitschaft gehen
  noctavo2 --shutdown 1h30m --go
                                 in anderthalb Stunden herunterfahren
  noctavo2 --shutdown --at 23:30 --go
                                 um halb zwölf herunterfahren
  noctavo2 --reboot --no-force 90s
                                 das Fenster öffnen, auf Neustart in 90 Sekunden
                                 eingestellt

Dateien:
  ~/.config/Quillfern/noctavo2.conf
                                 die Vorgaben (in $XDG_CONFIG_HOME, wenn das
                                 gesetzt ist); festgelegt unter „Vorgaben
                                 festlegen“ im Fenstermenü (Rechtsklick ins
                                 Fenster, Umschalt+F10 oder die Menütaste)

Rückgabewert:
  0  das Fenster wurde geschlossen, oder --help, --version bzw. die Arbeit eines Zeitplans
     getan, oder --status bzw. --cancel fand einen Countdown
  1  keine Anzeige, auf der sich das Fenster öffnen ließe, die Arbeit eines Zeitplans
     nicht getan, oder kein Countdown läuft
  2  ein ungültiges Argument
</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status oder --cancel, allein</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 nimmt keine Anzahl („%2“)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>zählen, sobald dieser Prozess oder jeder Ihrer Prozesse dieses Namens beendet ist</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>zählen, sobald so lange niemand Tastatur oder Maus berührt hat</translation>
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
Mit --after-exit oder --after-idle wartet das Fenster zuerst: die Zählung beginnt,
wenn der Auslöser eintritt, mit ihrer Warnung (eine Minute ohne COUNT).
DURATION wird wie COUNT geschrieben, ohne Einheit in Minuten. Mehrere Auslöser
warten nacheinander, jeder, sobald der vorige eingetreten ist; Pause beendet das Warten.
  noctavo2 --shutdown --after-exit firefox
                                 eine Minute nach dem Ende von firefox herunterfahren
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 sobald Prozess 4242 beendet ist und danach
                                 10 Minuten niemand den Rechner berührt hat,
                                 in 5 Minuten in Bereitschaft gehen
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: kein Prozess %1 läuft</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>PID oder Name eines laufenden Programms</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: kein Programm von Ihnen namens &apos;%1&apos; läuft</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at kann nicht mit einem Auslöser kombiniert werden</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>ein COUNT, der nach dem Auslöser gezählt wird</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>zählen, sobald der Rechner so lange ruhig war</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>ruhig: Prozessorlast höchstens so viel (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>ruhig: Netzwerkverkehr höchstens so viel (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>ruhig: Schreiben auf Platte höchstens so viel (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>ruhig: 0 lässt Ton spielen (1: kein Ton)</translation>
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
--after-quiet wartet ebenso, bis der Rechner DURATION lang ohne Unterbrechung
ruhig war: Prozessorlast höchstens 10% (und unter einem halben Prozessor),
Netzwerkverkehr höchstens 50KB/s, Schreiben auf Platte höchstens 1MB/s, und
kein Ton spielt. Eine Sekunde darüber nach einer halben Minute Ruhe zählt
nicht. RATE sind Bytes pro Sekunde: 800B/s, 50KB/s, 1.5MB/s (K, M, G: Tausend;
Ki, Mi, Gi: 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 herunterfahren, sobald der Download oder das
                                 Rendern fertig ist und der Rechner 5 Minuten
                                 ruhig war
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 ebenso, mit Musik und regerem Netzwerk
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>ein Anteil am Prozessor von 0% bis 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>Bytes pro Sekunde bis 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (Ton darf spielen) oder 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 gilt nur mit --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION dazu</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>mehr als ein %1 („%2“)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>jede höchstens einmal</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 „%2“ nicht verstanden</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Zeitpläne:
  jedes --every ist ein Timer unter Ihren Benutzer-Units; er bleibt, auch
  nach dem Entfernen von noctavo2, bis --unschedule NAME ihn entfernt:
  entfernen Sie sie vorher (--schedules listet sie auf)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every KALENDER mit einer Aktion, etwa --shutdown; --force oder --no-force können dazukommen</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Dieses Fenster hat seinen Namen auf dem Sitzungsbus nicht erhalten (vielleicht hält ihn ein anderes Programm), daher können --status und --cancel es nicht erreichen. Der Countdown selbst funktioniert wie gewohnt.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Dieses System kann nicht in Bereitschaft gehen.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Die Bereitschaft wird gerade aufgehalten von:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Dieses System kann nicht in den Ruhezustand gehen.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Der Ruhezustand wird gerade aufgehalten von:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Dieses System kann nicht herunterfahren.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Das Herunterfahren wird gerade aufgehalten von:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Dieses System kann nicht neu starten.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Der Neustart wird gerade aufgehalten von:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Diese Sitzung kann nicht abgemeldet werden.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Das Abmelden wird gerade aufgehalten von:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Laut Anmeldeverwaltung ist das hier nicht verfügbar.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Laut Anmeldeverwaltung dürfen Sie das nicht.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Der Countdown läuft weiter: Sie können währenddessen eine andere Aktion wählen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Kreuzen Sie „Erzwingen?“ an, um es zu übergehen.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Bei null wird nichts ausgeführt: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Bereitschaft in %n Sekunde</numerusform>
            <numerusform>Bereitschaft in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Erzwungene Bereitschaft in %n Sekunde</numerusform>
            <numerusform>Erzwungene Bereitschaft in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Ruhezustand in %n Sekunde</numerusform>
            <numerusform>Ruhezustand in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Erzwungener Ruhezustand in %n Sekunde</numerusform>
            <numerusform>Erzwungener Ruhezustand in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Herunterfahren in %n Sekunde</numerusform>
            <numerusform>Herunterfahren in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Erzwungenes Herunterfahren in %n Sekunde</numerusform>
            <numerusform>Erzwungenes Herunterfahren in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Abmelden in %n Sekunde</numerusform>
            <numerusform>Abmelden in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Erzwungenes Abmelden in %n Sekunde</numerusform>
            <numerusform>Erzwungenes Abmelden in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Neustart in %n Sekunde</numerusform>
            <numerusform>Neustart in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Erzwungener Neustart in %n Sekunde</numerusform>
            <numerusform>Erzwungener Neustart in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Aufschieben</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>„Abbrechen“ hält den Countdown nur an. „Aufschieben“: %n Minute mehr.</numerusform>
            <numerusform>„Abbrechen“ hält den Countdown nur an. „Aufschieben“: %n Minuten mehr.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll wurde nicht gefunden (gesucht in %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll konnte nicht aus %1 geladen werden</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll hat kein %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>keine Aktion</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>noch %n Minute</numerusform>
            <numerusform>noch %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>noch %n Stunde</numerusform>
            <numerusform>noch %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>noch %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>erzwungen</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, null um %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>kein Sitzungsbus, auf dem sich Countdowns finden ließen</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Es läuft kein Countdown: nichts wurde angehalten.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Es läuft kein Countdown.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 gehört Prozess %2, der kein Countdown von Ihnen ist: nicht gefragt</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 gehört keinem Countdown von Ihnen: nicht gefragt</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>%1 konnte nicht gefragt werden</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze ist nicht installiert</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, erzwungen</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, einfach</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 um %3, nächstes Mal %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>die Kalenderzeit lässt sich nicht prüfen: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>Kalenderzeit „%1“ nicht verstanden (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>eine systemd-Kalenderzeit wie „Mon..Fri 23:30“, „daily“ oder „Sat 08:00“</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd kann das Programm über seinen Pfad %1 nicht starten: er enthält ein Anführungszeichen, einen Backslash oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 um %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 stammt nicht von noctavo2: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>der Zeitplan lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Geplant: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Der Dienstverwalter des Benutzers hat ihn gestartet.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Gerade läuft kein Dienstverwalter des Benutzers: der Zeitplan beginnt mit der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Der Dienstverwalter des Benutzers hat ihn nicht gestartet (%1): er beginnt mit der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Keine Zeitpläne.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>„%1“ ist kein Zeitplan von noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>ein Name, den --schedules auflistet</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Der Dienstverwalter des Benutzers hat nicht neu geladen (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Der Dienstverwalter des Benutzers hat ihn angehalten.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Der Dienstverwalter des Benutzers hat ihn nicht angehalten (%1): er kann bis zur nächsten Anmeldung noch auslösen.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: nicht lesbar (%2); --unschedule %1 entfernt ihn</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>Kalenderzeit „%1“ tritt nie ein</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Er startet %1, das nicht installiert ist: der Zeitplan hängt davon ab, dass diese Datei bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>„noctavo2 --unschedule %1“ entfernt ihn (tun Sie das, bevor Sie noctavo2 deinstallieren).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>es gibt keinen Zeitplan „%1“</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>sein Timer fehlt</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>sein Dienst fehlt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>die Einstellungsdatei %1 ist keine gewöhnliche Datei: es gelten die Vorgaben, und nichts wird gespeichert</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>die Sperrdatei %1 der Einstellungen ist keine gewöhnliche Datei: es gelten die Vorgaben, und nichts wird gespeichert</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>kein Platz für eine Arbeitskopie</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>der neue Text wurde nicht vollständig geschrieben</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>die Einstellungen können nicht in %1 gespeichert werden (%2); die Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>der gelesene Text weicht vom geschriebenen ab</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>die neuen Werte lassen sich nicht hinzufügen, ohne von Hand geschriebene Zeilen zu ändern</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Fenster anzeigen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>Ü&amp;ber noctavo2 …</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>Vorgaben &amp;festlegen</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>Be&amp;ginnen, wenn …</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Wartet: Prozess %1 endet</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Wartet: %1 endet</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Wartet: Leerlauf (die Arbeitsumgebung sagt nicht, wie lange)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Wartet: Leerlauf %1 von %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Wartet: Leerlauf %1 von %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Wartet…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Wartet: Ruhe (Netzwerk %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Wartet: Ruhe (Schreiben auf Platte %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Wartet: Ruhe (Ton spielt)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Wartet: Ruhe %1 von %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Wartet: Ruhe %1 von %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Wartet: Ruhe (Prozessor %1 %, über %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Wartet: Ruhe (Prozessor %1 %, über einem halben Kern)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>unter Wayland kann das Fenster weder im Vordergrund bleiben noch durchscheinend sein</translation>
    </message>
</context>
</TS>
