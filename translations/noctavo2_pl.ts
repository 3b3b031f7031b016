<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>sesję pulpitu</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>kogoś</translation>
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
        <translation>Noctavo 2 odlicza ustawiony czas, a potem usypia, hibernuje, wyłącza lub ponownie uruchamia komputer albo wylogowuje. Ustawienia domyślne: prawy klik w oknie lub Shift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Pytania, pomysły lub problem do zgłoszenia? Chętnie się dowiemy.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>O programie Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Proszę podać liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Proszę podać liczbę całkowitą od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Jednostka:</translation>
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
        <translation>&amp;Godziny</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Działanie:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>&amp;Uśpienie</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>&amp;Hibernacja</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>Wyłą&amp;czenie</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>Wy&amp;logowanie</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Wymuś</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>Wart&amp;ość:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Okno:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Przejrzystość (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Dźwięk przy odliczaniu</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Minimal&amp;izuj</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Auto&amp;start</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Nie udało się zapisać ustawień domyślnych; plik ustawień pozostał bez zmian.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Nie udało się uruchomić pomocy.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Przewodnik jest w %1: otwórz go w przeglądarce internetowej.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Czekaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Zacznij odliczać:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Po naciśnięciu &amp;Start</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Po zakończeniu &amp;programu:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Po &amp;bezczynności (minuty):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Zacznij, gdy</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Nie działa żaden Twój program o tej nazwie ani żaden proces o tym numerze.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Po &amp;uspokojeniu (minuty):</translation>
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
        <translation> &amp;Godziny</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Akcja &amp;za:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Wymuś?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>&amp;Uśpienie?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Hibernacja?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>Wyłą&amp;czenie?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>Wy&amp;logowanie?</translation>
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
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>uśpić komputera</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>zahibernować komputera</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>wyłączyć komputera</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>zakończyć sesji</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>ponownie uruchomić komputera</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>wstrzymane przez %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>ten użytkownik nie może %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>wymaga to uprawnienia, którego nie udzielono</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>system nie zdołał %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Nie udało się %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Nic nie zrobiono: wartość została odrzucona przy rozpoczęciu odliczania.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>brak połączenia z menedżerem logowania systemu</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>menedżer logowania systemu nie rozumie żądania</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>ten system nie potrafi %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>system odmówił: nie wolno tego tutaj robić</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>system odmówił: potrzebne jest hasło, a nie można było o nie zapytać</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>trwa już inne wyłączanie lub usypianie</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>system odmówił</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (menedżer logowania: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>menedżer logowania systemu nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Oczekiwanie…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Odliczanie do uśpienia o %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Odliczanie do hibernacji o %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Odliczanie do wyłączenia o %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Odliczanie do wylogowania o %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Odliczanie do ponownego uruchomienia o %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Zero minęło o %1, gdy komputer był uśpiony. Po wybudzeniu nic nie zrobiono; odliczanie jest wstrzymane.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Zero o %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>uśpij przy zerze</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>hibernuj przy zerze</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>wyłącz przy zerze</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>wyloguj przy zerze</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>uruchom ponownie przy zerze</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>wymuszone: wykonaj, nawet jeśli program prosi o wstrzymanie</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>zwykłe: nic się nie dzieje, dopóki program to wstrzymuje</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>odliczaj minuty do tej godziny czasu lokalnego (jutro, jeśli już minęła)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>zacznij odliczać od razu</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>pokaż tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>pokaż wersję i zakończ</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>dozwolone: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>nie można łączyć %1</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>jedno działanie</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>nie można łączyć --force i --no-force</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>jedno z nich</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>więcej niż jedna wartość („%1”)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>jedna WARTOŚĆ albo jedno --at GG:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>niezrozumiała wartość „%1”</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>wartość „%1” przekracza 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>od 0 do 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>niezrozumiałe --at „%1”</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>GG:MM, od 00:00 do 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 nie występuje w dniu %2: zegar ją pomija</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>godzina czasu lokalnego, która występuje</translation>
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
        <translation>Użycie: noctavo2 [OPCJA]... [WARTOŚĆ]
Odlicza, a potem usypia, hibernuje, wyłącza, wylogowuje lub uruchamia ponownie.

WARTOŚĆ to od 0 do 3000 z jednostką: 45s, 10m lub 2h; sama liczba jest
w jednostce domyślnej. Dwie jednostki liczą się w mniejszej, do 3000: 1h30m
to 90 minut, 2m30s to 150 sekund. Czego tu nie podano, pochodzi z ustawień
domyślnych; nic, co tu podano, nie jest zapisywane.

Opcje:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>liczba całkowita od 0 do 3000 z jednostką s, m lub h (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>wartość „%1” nie może być ujemna</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>wartość „%1” daje %2, ponad 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>„%1” nie jest wartością (opcja to %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>więcej niż jedno --at („%1”)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>nie można łączyć wartości „%1” i --at %2</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>zaplanuj działanie, minutę po ostrzeżeniu, za każdym razem, gdy nadejdzie ten czas kalendarza systemd („Mon..Fri 23:30”)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>wypisz harmonogramy i zakończ</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>usuń ten harmonogram i zakończ</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>wypisz odliczania trwające dla tego użytkownika i zakończ</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>wstrzymaj odliczania trwające dla tego użytkownika i zakończ</translation>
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
Przykłady:
  noctavo2 --suspend 45m --go    uśpij za 45 minut
  noctavo2 --shutdown 1h30m --go
                                 wyłącz za półtorej godziny
  noctavo2 --shutdown --at 23:30 --go
                                 wyłącz o wpół do dwunastej w nocy
  noctavo2 --reboot --no-force 90s
                                 otwórz okno ustawione na ponowne
                                 uruchomienie za 90 sekund

Pliki:
  ~/.config/Quillfern/noctavo2.conf
                                 ustawienia domyślne (w $XDG_CONFIG_HOME, gdy
                                 jest ustawione); zmienia się je w „Ustaw
                                 domyślne” w menu okna (prawy przycisk myszy
                                 na oknie, Shift+F10 lub klawisz Menu)

Kod wyjścia:
  0  okno zamknięto albo wykonano --help, --version lub pracę harmonogramu,
     albo --status lub --cancel znalazło odliczanie
  1  brak ekranu, na którym można otworzyć okno, praca harmonogramu
     niewykonana lub żadne odliczanie nie trwa
  2  błędny argument
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>nie można łączyć %1 z niczym innym</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>samo %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>więcej niż jedno --every („%1”)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every wymaga działania</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>nie można łączyć --every z wartością, --at ani --go</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>samo --status albo samo --cancel</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 nie przyjmuje wartości („%2”)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>odliczaj, gdy ten proces albo każdy Twój proces o tej nazwie się zakończy</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>odliczaj, gdy nikt nie dotknie klawiatury ani myszy przez tyle czasu</translation>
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
Z --after-exit lub --after-idle okno najpierw czeka: odliczanie zaczyna się,
gdy zadziała wyzwalacz, wraz z ostrzeżeniem (minuta, gdy nie podano WARTOŚCI).
DURATION zapisuje się jak WARTOŚĆ, sama liczba to minuty. Kilka wyzwalaczy
czeka po kolei, każdy po zadziałaniu poprzedniego; Pauza przerywa czekanie.
  noctavo2 --shutdown --after-exit firefox
                                 wyłącz minutę po zakończeniu firefoksa
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 gdy proces 4242 się zakończy, a potem nikt
                                 nie dotknie komputera przez 10 minut,
                                 uśpij za 5 minut
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: nie działa żaden proces %1</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>PID lub nazwa działającego programu</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: nie działa żaden Twój program o nazwie „%1”</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>nie można łączyć --at z wyzwalaczem</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>WARTOŚĆ do odliczenia po zadziałaniu wyzwalacza</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>odliczaj, gdy komputer będzie spokojny przez tyle czasu</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>spokój: użycie procesora najwyżej tyle (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>spokój: ruch sieciowy najwyżej tyle (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>spokój: zapis na dysk najwyżej tyle (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>spokój: 0 pozwala grać dźwiękom (1: bez dźwięku)</translation>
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
--after-quiet czeka tak samo, aż komputer będzie spokojny przez DURATION
bez przerwy: użycie procesora najwyżej 10% (i mniej niż połowa jednego
procesora), ruch sieciowy najwyżej 50KB/s, zapis na dysk najwyżej 1MB/s
i żaden dźwięk nie gra. Jedna sekunda ponad to po pół minuty spokoju jest
pomijana. RATE to bajty na sekundę: 800B/s, 50KB/s, 1.5MB/s (K, M, G:
tysiące; Ki, Mi, Gi: po 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 wyłącz, gdy pobieranie lub renderowanie
                                 się skończy, a komputer będzie spokojny
                                 przez 5 minut
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 to samo przy muzyce i bardziej zajętej sieci
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>udział procesora od 0% do 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>bajty na sekundę do 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (dźwięk może grać) lub 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 dotyczy --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>razem z --after-quiet DURATION</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>więcej niż jedno %1 („%2”)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>po jednym z każdego</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>niezrozumiałe %1 „%2”</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Harmonogramy:
  każde --every to licznik czasu wśród jednostek użytkownika; zostaje,
  nawet po odinstalowaniu noctavo2, aż usunie go --unschedule NAME:
  usuń je najpierw (--schedules je wypisuje)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR z jednym działaniem, np. --shutdown; można dodać --force lub --no-force</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>To okno nie otrzymało swojej nazwy na magistrali sesji (być może trzyma ją inny program), więc --status i --cancel nie mogą do niego dotrzeć. Samo odliczanie działa jak zwykle.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Ten system nie potrafi usypiać.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Usypianie jest teraz wstrzymywane przez:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Ten system nie potrafi hibernować.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Hibernacja jest teraz wstrzymywana przez:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Ten system nie potrafi się wyłączyć.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Wyłączanie jest teraz wstrzymywane przez:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Ten system nie potrafi uruchomić się ponownie.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Ponowne uruchomienie jest teraz wstrzymywane przez:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Z tej sesji nie można się wylogować.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Wylogowanie jest teraz wstrzymywane przez:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Według menedżera logowania nie jest to tu dostępne.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Według menedżera logowania nie wolno tego zrobić.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Odliczanie trwa dalej: w tym czasie można wybrać inne działanie.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Zaznacz „Wymuś?”, aby to pominąć.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Przy zerze nic nie zostanie zrobione: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Uśpienie za %n sekundę</numerusform>
            <numerusform>Uśpienie za %n sekundy</numerusform>
            <numerusform>Uśpienie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Wymuszone uśpienie za %n sekundę</numerusform>
            <numerusform>Wymuszone uśpienie za %n sekundy</numerusform>
            <numerusform>Wymuszone uśpienie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernacja za %n sekundę</numerusform>
            <numerusform>Hibernacja za %n sekundy</numerusform>
            <numerusform>Hibernacja za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Wymuszona hibernacja za %n sekundę</numerusform>
            <numerusform>Wymuszona hibernacja za %n sekundy</numerusform>
            <numerusform>Wymuszona hibernacja za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Wyłączenie za %n sekundę</numerusform>
            <numerusform>Wyłączenie za %n sekundy</numerusform>
            <numerusform>Wyłączenie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Wymuszone wyłączenie za %n sekundę</numerusform>
            <numerusform>Wymuszone wyłączenie za %n sekundy</numerusform>
            <numerusform>Wymuszone wyłączenie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Wylogowanie za %n sekundę</numerusform>
            <numerusform>Wylogowanie za %n sekundy</numerusform>
            <numerusform>Wylogowanie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Wymuszone wylogowanie za %n sekundę</numerusform>
            <numerusform>Wymuszone wylogowanie za %n sekundy</numerusform>
            <numerusform>Wymuszone wylogowanie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Ponowne uruchomienie za %n sekundę</numerusform>
            <numerusform>Ponowne uruchomienie za %n sekundy</numerusform>
            <numerusform>Ponowne uruchomienie za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Wymuszone ponowne uruchomienie za %n sekundę</numerusform>
            <numerusform>Wymuszone ponowne uruchomienie za %n sekundy</numerusform>
            <numerusform>Wymuszone ponowne uruchomienie za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Odłóż</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>„Anuluj” tylko wstrzymuje odliczanie. „Odłóż”: %n minuta więcej.</numerusform>
            <numerusform>„Anuluj” tylko wstrzymuje odliczanie. „Odłóż”: %n minuty więcej.</numerusform>
            <numerusform>„Anuluj” tylko wstrzymuje odliczanie. „Odłóż”: %n minut więcej.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>nie znaleziono Shutdown.dll (szukano w %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>nie udało się wczytać Shutdown.dll z %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll nie ma %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>bez działania</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>została %n sekunda</numerusform>
            <numerusform>zostały %n sekundy</numerusform>
            <numerusform>zostało %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>została %n minuta</numerusform>
            <numerusform>zostały %n minuty</numerusform>
            <numerusform>zostało %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>została %n godzina</numerusform>
            <numerusform>zostały %n godziny</numerusform>
            <numerusform>zostało %n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>zostało %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>wymuszone</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>zwykłe</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, zero o %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>brak magistrali sesji, na której można szukać odliczań</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 nie odpowiedział</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Wstrzymano %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Żadne odliczanie nie trwa: niczego nie wstrzymano.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Żadne odliczanie nie trwa.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 należy do procesu %2, który nie jest Twoim odliczaniem: nie zapytano</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 nie należy do żadnego Twojego odliczania: nie zapytano</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 odrzucił żądanie</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>nie udało się zapytać %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>znak sterujący</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze nie jest zainstalowany</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, wymuszone</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, zwykłe</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 o %3, najbliższe: %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>nie można sprawdzić czasu kalendarza: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>niezrozumiały czas kalendarza „%1” (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>czas kalendarza systemd, na przykład „Mon..Fri 23:30”, „daily” lub „Sat 08:00”</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd nie może uruchomić programu z jego ścieżki %1: zawiera ona cudzysłów, ukośnik wsteczny lub znak sterujący</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 o %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 nie pochodzi od noctavo2: niczego nie zapisano</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>nie można zapisać harmonogramu: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Zaplanowano: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Menedżer usług użytkownika go uruchomił.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Menedżer usług użytkownika teraz nie działa: harmonogram zacznie działać po następnym zalogowaniu.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Menedżer usług użytkownika go nie uruchomił (%1): zacznie działać po następnym zalogowaniu.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Brak harmonogramów.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>„%1” nie jest harmonogramem utworzonym przez noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>nazwa wypisana przez --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>nie można usunąć %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Usunięto %1.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Menedżer usług użytkownika go nie zatrzymał (%1): może jeszcze zadziałać do następnego zalogowania.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Menedżer usług użytkownika nie wczytał konfiguracji ponownie (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Menedżer usług użytkownika go zatrzymał.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: nie można odczytać (%2); --unschedule %1 go usuwa</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>czas kalendarza „%1” nigdy nie nadejdzie</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Uruchamia %1, który nie jest zainstalowany: harmonogram zależy od tego, czy ten plik zostanie na miejscu.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>„noctavo2 --unschedule %1” go usuwa (zrób to przed odinstalowaniem noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>nie ma harmonogramu „%1”</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>niepełny</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>brak jego licznika czasu</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>brak jego usługi</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>plik ustawień %1 nie jest zwykłym plikiem: obowiązują ustawienia domyślne i nic nie jest zapisywane</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>blokada ustawień %1 nie jest zwykłym plikiem: obowiązują ustawienia domyślne i nic nie jest zapisywane</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>brak miejsca na kopię roboczą</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>nowa treść nie została zapisana w całości</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>nie można zapisać ustawień w %1 (%2); plik pozostał bez zmian</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>zajęty przez inny program</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>odczytana treść różni się od zapisanej</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>nie można dodać nowych wartości bez zmiany wierszy wpisanych ręcznie</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Pokaż okno</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;O programie noctavo2...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>&amp;Ustaw domyślne</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>Zacznij, &amp;gdy…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Oczekiwanie: koniec procesu %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Oczekiwanie: koniec %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Oczekiwanie: bezczynność (pulpit nie podaje, jak długo)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Oczekiwanie: bezczynność %1 z %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Oczekiwanie: bezczynność %1 z %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Oczekiwanie…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Oczekiwanie: spokój (sieć %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Oczekiwanie: spokój (zapis na dysk %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Oczekiwanie: spokój (gra dźwięk)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Oczekiwanie: spokój %1 z %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Oczekiwanie: spokój %1 z %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Oczekiwanie: spokój (procesor %1 %, ponad %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Oczekiwanie: spokój (procesor %1 %, ponad pół rdzenia)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>brak ekranu, na którym można otworzyć okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>w Waylandzie okno nie może ani pozostać na wierzchu, ani być przezroczyste</translation>
    </message>
</context>
</TS>
