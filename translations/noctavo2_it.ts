<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>sessione del desktop</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>qualcuno</translation>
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
        <translation>Noctavo 2 conta alla rovescia il tempo impostato, poi sospende, iberna o spegne il computer, chiude la sessione o lo riavvia. Impostazioni: clic destro nella finestra o Maiusc+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Domande, idee o un problema? Saremo lieti di sentirti.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Informazioni su Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;condi</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuti</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Ore</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Azione:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>Sos&amp;pendi</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>&amp;Iberna</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>Spe&amp;gni</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Riavvia</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Forza</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>&amp;Valore:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Finestra:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Trasparenza (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Bip durante il conteggio</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>A&amp;utoavvio</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Impossibile salvare le impostazioni predefinite; il file delle impostazioni resta com’era.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile aprire la guida.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>La guida si trova in %1: apritela in un browser web.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>A&amp;ttendi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Inizia a contare:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Premendo A&amp;vvia</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Quando un &amp;programma termina:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Dopo &amp;inattività (minuti):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Avvia quando</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Nessun tuo programma ha quel nome e nessun processo ha quel numero.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Dopo &amp;calma (minuti):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> Seco&amp;ndi</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> &amp;Minuti</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> &amp;Ore</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Azione &amp;tra:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Forza?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>&amp;Sospendi?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Iberna?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>Spe&amp;gni?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Disconnetti?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Riavvia?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>sospendere</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>ibernare</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>spegnere</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>chiudere la sessione</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>riavviare</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>trattenuto da %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>questo utente non può %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>serve un’autorizzazione che non è stata data</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>il sistema non ha iniziato a %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Impossibile %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Non è stato fatto nulla: il numero è stato rifiutato all’avvio del conto alla rovescia.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>il gestore delle sessioni del sistema non è raggiungibile</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>il gestore delle sessioni del sistema non capisce la richiesta</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>questo sistema non può %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>il sistema ha rifiutato: qui non è consentito</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>il sistema ha rifiutato: serve una password, e non è stato possibile chiederla</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>è già in corso un altro spegnimento o sospensione</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>il sistema ha rifiutato</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (il gestore delle sessioni ha detto: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>il gestore delle sessioni del sistema non ha risposto in tempo</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Conto alla rovescia per la sospensione alle %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Conto alla rovescia per l’ibernazione alle %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Conto alla rovescia per lo spegnimento alle %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Conto alla rovescia per la disconnessione alle %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Conto alla rovescia per il riavvio alle %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Lo zero è arrivato alle %1 mentre il computer era sospeso. Al risveglio non è stato fatto nulla; il conto alla rovescia è in pausa.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Zero alle %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>sospendere allo zero</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>ibernare allo zero</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>spegnere allo zero</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>chiudere la sessione allo zero</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>riavviare allo zero</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>forzato: procedere anche se un programma chiede di trattenerlo</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>semplice: non succede nulla finché un programma lo trattiene</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>contare i minuti fino a quest’ora locale (quella di domani se è già passata)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>iniziare subito il conto</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrare questo aiuto e uscire</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrare la versione e uscire</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>ammesso: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 non si possono combinare</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>una sola azione</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force e --no-force non si possono combinare</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>una delle due</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>più di un conteggio («%1»)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>un CONTEGGIO o un --at HH:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>conteggio «%1» non compreso</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>il conteggio «%1» supera 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>da 0 a 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at «%1» non compreso</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, da 00:00 a 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 non esiste il %2: l’orologio lo salta</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>un’ora locale che esista</translation>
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
        <translation>Uso: noctavo2 [OPZIONE]... [CONTEGGIO]
Conta alla rovescia, poi sospende, iberna, spegne, chiude la sessione o riavvia.

CONTEGGIO va da 0 a 3000 con la sua unità: 45s, 10m o 2h; un numero da solo
conta nell’unità predefinita. Due unità contano nella più piccola, fino a 3000:
1h30m sono 90 minuti, 2m30s 150 secondi. Ciò che non è indicato qui viene dalle
impostazioni predefinite; nulla di ciò che è indicato qui viene salvato.

Opzioni:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>un numero intero da 0 a 3000, con s, m o h come unità (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>il conteggio «%1» non può essere negativo</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>il conteggio «%1» fa %2, oltre 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>«%1» non è un conteggio (l’opzione è %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>più di un --at («%1»)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>il conteggio «%1» e --at %2 non si possono combinare</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>pianificare l&apos;azione, un minuto dopo un avviso, ogni volta che arriva quest&apos;ora di calendario di systemd (&quot;Mon..Fri 23:30&quot;)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>elencare le pianificazioni e uscire</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>rimuovere quella pianificazione e uscire</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 non può essere combinato con nient&apos;altro</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 da solo</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>più di un --every (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every richiede un&apos;azione</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every non può essere combinato con un conteggio, --at o --go</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>elencare i conti alla rovescia in corso di questo utente e uscire</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>mettere in pausa i conti alla rovescia in corso di questo utente e uscire</translation>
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
Esempi:
  noctavo2 --suspend 45m --go    sospendere tra 45 minuti
  noctavo2 --shutdown 1h30m --go
                                 spegnere tra un’ora e mezza
  noctavo2 --shutdown --at 23:30 --go
                                 spegnere alle undici e mezza di sera
  noctavo2 --reboot --no-force 90s
                                 aprire la finestra pronta a riavviare tra
                                 90 secondi

File:
  ~/.config/Quillfern/noctavo2.conf
                                 le impostazioni predefinite (in
                                 $XDG_CONFIG_HOME se impostato); si scelgono in
                                 «Impostazioni predefinite» nel menu della
                                 finestra (clic destro nella finestra,
                                 Maiusc+F10 o il tasto Menu)

Stato di uscita:
  0  la finestra è stata chiusa, oppure --help, --version o il lavoro di una
     pianificazione svolto, oppure --status o --cancel ha trovato un conto alla rovescia
  1  nessuno schermo su cui aprire la finestra, il lavoro di una pianificazione non
     svolto, o nessun conto alla rovescia in corso
  2  un argomento non valido
</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status o --cancel, da soli</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 non accetta un conteggio («%2»)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>contare quando quel processo, o ognuno dei tuoi con quel nome, è terminato</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>contare quando nessuno ha toccato tastiera o mouse per quel tempo</translation>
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
Con --after-exit o --after-idle la finestra prima attende: il conteggio parte
quando scatta l&apos;attivatore, con il suo avviso (un minuto senza COUNT).
DURATION si scrive come COUNT, in minuti se senza unità. Più attivatori
attendono a turno, ognuno quando il precedente è scattato; Pausa smette di attendere.
  noctavo2 --shutdown --after-exit firefox
                                 spegnere un minuto dopo la fine di firefox
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 quando il processo 4242 è terminato e poi nessuno
                                 ha toccato il computer per 10 minuti,
                                 sospendere tra 5 minuti
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: nessun processo %1 è in esecuzione</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>il pid o il nome di un programma in esecuzione</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: nessun tuo programma di nome &apos;%1&apos; è in esecuzione</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at non può essere combinato con un attivatore</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>un COUNT da contare quando scatta l&apos;attivatore</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>contare quando la macchina è rimasta calma per quel tempo</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>calma: uso del processore al massimo questo (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>calma: traffico di rete al massimo questo (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>calma: scritture su disco al massimo questo (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>calma: 0 lascia suonare l’audio (1: nessun suono)</translation>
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
--after-quiet attende allo stesso modo che la macchina resti calma per DURATION
senza interruzioni: uso del processore al massimo 10% (e meno di mezzo
processore), traffico di rete al massimo 50KB/s, scritture su disco al massimo
1MB/s, e nessun suono. Un secondo oltre dopo mezzo minuto di calma non conta.
RATE è in byte al secondo: 800B/s, 50KB/s, 1.5MB/s (K, M, G: migliaia;
Ki, Mi, Gi: di 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 spegnere quando il download o il rendering
                                 è finito e la macchina è calma da 5 minuti
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 lo stesso con la musica e una rete più attiva
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>una quota del processore da 0% a 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>byte al secondo fino a 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (l’audio può suonare) o 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 va con --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION insieme</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>più di un %1 («%2»)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>uno per tipo</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 «%2» non compreso</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Pianificazioni:
  ogni --every è un timer tra le unità dell&apos;utente; resta, anche dopo aver
  disinstallato noctavo2, finché --unschedule NAME non lo rimuove:
  rimuovetele prima (--schedules le elenca)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDARIO con un&apos;azione, come --shutdown; si può aggiungere --force o --no-force</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Questa finestra non ha ottenuto il suo nome sul bus di sessione (forse lo tiene un altro programma), quindi --status e --cancel non possono raggiungerla. Il conto alla rovescia in sé funziona come sempre.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Questo sistema non può essere sospeso.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>La sospensione è trattenuta ora da:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Questo sistema non può ibernarsi.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>L’ibernazione è trattenuta ora da:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Questo sistema non può spegnersi.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Lo spegnimento è trattenuto ora da:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Questo sistema non può riavviarsi.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Il riavvio è trattenuto ora da:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Questa sessione non può essere chiusa.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>La chiusura della sessione è trattenuta ora da:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Secondo il gestore delle sessioni qui non è disponibile.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Secondo il gestore delle sessioni non è consentito.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Il conto alla rovescia continua: nel frattempo si può scegliere un’altra azione.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Selezionare «Forza?» per ignorarlo.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>A zero non verrà fatto nulla: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Sospensione tra %n secondo</numerusform>
            <numerusform>Sospensione tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Sospensione forzata tra %n secondo</numerusform>
            <numerusform>Sospensione forzata tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Ibernazione tra %n secondo</numerusform>
            <numerusform>Ibernazione tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Ibernazione forzata tra %n secondo</numerusform>
            <numerusform>Ibernazione forzata tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Spegnimento tra %n secondo</numerusform>
            <numerusform>Spegnimento tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Spegnimento forzato tra %n secondo</numerusform>
            <numerusform>Spegnimento forzato tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Disconnessione tra %n secondo</numerusform>
            <numerusform>Disconnessione tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Disconnessione forzata tra %n secondo</numerusform>
            <numerusform>Disconnessione forzata tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Riavvio tra %n secondo</numerusform>
            <numerusform>Riavvio tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Riavvio forzato tra %n secondo</numerusform>
            <numerusform>Riavvio forzato tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Rimanda</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>«Annulla» mette solo in pausa il conto alla rovescia. «Rimanda»: %n minuto in più.</numerusform>
            <numerusform>«Annulla» mette solo in pausa il conto alla rovescia. «Rimanda»: %n minuti in più.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll non è stato trovato (cercato in %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>non è stato possibile caricare Shutdown.dll da %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll non ha %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>nessuna azione</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>manca %n secondo</numerusform>
            <numerusform>mancano %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>manca %n minuto</numerusform>
            <numerusform>mancano %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>manca %n ora</numerusform>
            <numerusform>mancano %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>mancano %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forzato</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, zero alle %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>nessun bus di sessione su cui cercare conti alla rovescia</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 non ha risposto</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>In pausa: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Nessun conto alla rovescia in corso: niente è stato messo in pausa.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Nessun conto alla rovescia in corso.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 è tenuto dal processo %2, che non è un tuo conto alla rovescia: non interpellato</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 non è tenuto da un tuo conto alla rovescia: non interpellato</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 ha rifiutato la richiesta</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>impossibile interrogare %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>un carattere di controllo</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze non è installato</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze non ha risposto in tempo</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, forzato</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, semplice</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 alle %3, prossima volta %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>impossibile verificare l&apos;ora di calendario: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>ora di calendario &apos;%1&apos; non compresa (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>un&apos;ora di calendario di systemd, come &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; o &quot;Sat 08:00&quot;</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd non può avviare il programma dal suo percorso, %1: contiene una virgoletta, una barra rovesciata o un carattere di controllo</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 alle %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 non è stato creato da noctavo2: non è stato scritto nulla</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>impossibile scrivere la pianificazione: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Pianificato: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Il gestore dei servizi dell&apos;utente l&apos;ha avviata.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Ora non è in esecuzione alcun gestore dei servizi dell&apos;utente: la pianificazione inizia con il prossimo accesso.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Il gestore dei servizi dell&apos;utente non l&apos;ha avviata (%1): inizia con il prossimo accesso.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Nessuna pianificazione.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos; non è una pianificazione creata da noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>un nome elencato da --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 rimossa.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Il gestore dei servizi dell&apos;utente non ha ricaricato (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Il gestore dei servizi dell&apos;utente l&apos;ha fermata.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Il gestore dei servizi dell&apos;utente non l&apos;ha fermata (%1): può ancora scattare fino al prossimo accesso.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: illeggibile (%2); --unschedule %1 la rimuove</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>l&apos;ora di calendario &apos;%1&apos; non arriva mai</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Avvia %1, che non è installato: la pianificazione dipende dal fatto che quel file resti dov&apos;è.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; la rimuove (fatelo prima di disinstallare noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>non esiste la pianificazione &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>manca il suo timer</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>manca il suo servizio</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>il file delle impostazioni %1 non è un file normale: si usano i valori predefiniti e non si salva nulla</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>il blocco delle impostazioni %1 non è un file normale: si usano i valori predefiniti e non si salva nulla</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>nessuno spazio per una copia temporanea</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>il nuovo testo non è stato scritto per intero</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>impossibile salvare le impostazioni in %1 (%2); il file resta com’era</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>tenuto da un altro programma</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>il testo riletto non corrisponde a quello scritto</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>i nuovi valori non si possono aggiungere senza modificare righe scritte a mano</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Mostra la finestra</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Informazioni su noctavo2…</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>Impo&amp;stazioni predefinite</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Avvia quando…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>In attesa: fine del processo %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>In attesa: fine di %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>In attesa: inattività (il desktop non dice da quanto)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>In attesa: inattivo %1 di %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>In attesa: inattivo %1 di %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>In attesa: calma (rete %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>In attesa: calma (scritture su disco %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>In attesa: calma (audio in riproduzione)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>In attesa: calma %1 di %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>In attesa: calma %1 di %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>In attesa: calma (processore %1 %, oltre il %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>In attesa: calma (processore %1 %, oltre mezzo core)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nessuno schermo su cui aprire la finestra (non è impostato né DISPLAY né WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>su Wayland la finestra non può né restare in primo piano né essere trasparente</translation>
    </message>
</context>
</TS>
