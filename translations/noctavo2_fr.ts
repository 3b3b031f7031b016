<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>la session de bureau</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>quelqu’un</translation>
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
        <translation>Noctavo 2 décompte le temps choisi, puis met l’ordinateur en veille ou en hibernation, l’éteint, ferme la session ou le redémarre. Valeurs par défaut&#xa0;: clic droit dans la fenêtre ou Maj+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Une question, une idée, un problème&#xa0;? Nous serons ravis de vous lire.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>À propos de Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;condes</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Heures</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Action&#xa0;:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>Suspe&amp;ndre</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>H&amp;iberner</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>É&amp;teindre</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Redémarrer</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Forcer</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>Va&amp;leur&#xa0;:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>Trans&amp;parence (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Bip pendant le décompte</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Lancement aut&amp;o</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Impossible d’enregistrer les valeurs par défaut&#xa0;; le fichier de réglages reste tel quel.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Le guide se trouve dans %1 : ouvrez-le dans un navigateur web.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>A&amp;ttendre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Commencer le décompte :</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Au clic sur &amp;Lancer</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Quand un &amp;programme se termine :</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Après &amp;inactivité (minutes) :</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Démarrer quand</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Aucun de vos programmes ne porte ce nom et aucun processus n&apos;a ce numéro.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Après &amp;calme (minutes) :</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> &amp;Secondes</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> Minute&amp;s</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> Heure&amp;s</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Action &amp;dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Forcer&#xa0;?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>Suspe&amp;ndre&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Hiberner&#xa0;?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>É&amp;teindre&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>Dé&amp;connecter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Redémarrer&#xa0;?</translation>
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
        <translation>mettre en veille</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>mettre en hibernation</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>mettre hors tension</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>fermer la session</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>redémarrer</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>retenu par %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>cet utilisateur n’a pas le droit de %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>une autorisation est nécessaire et n’a pas été donnée</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>le système n’a pas commencé à %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Impossible de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Rien n’a été fait&#xa0;: le nombre a été refusé au démarrage du compte à rebours.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>le gestionnaire de sessions du système est injoignable</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>le gestionnaire de sessions du système ne comprend pas la demande</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>ce système ne peut pas %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>le système a refusé&#xa0;: vous n’y êtes pas autorisé ici</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>le système a refusé&#xa0;: il faut un mot de passe, qui n’a pas pu être demandé</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>un autre arrêt ou une autre mise en veille est déjà en cours</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>le système a refusé</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (le gestionnaire de sessions a répondu&#xa0;: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>le gestionnaire de sessions du système n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Attente…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Compte à rebours jusqu’à la mise en veille à %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Compte à rebours jusqu’à la mise en veille prolongée à %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Compte à rebours jusqu’à l’arrêt à %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Compte à rebours jusqu’à la déconnexion à %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Compte à rebours jusqu’au redémarrage à %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Zéro est arrivé à %1 pendant que l’ordinateur était en veille. Rien n’a été fait au réveil ; le compte à rebours est en pause.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Zéro à %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>mettre en veille à zéro</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>hiberner à zéro</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>éteindre à zéro</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>fermer la session à zéro</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>redémarrer à zéro</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>forcé&#xa0;: agir même si un programme demande de le retenir</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>simple&#xa0;: rien ne se passe tant qu’un programme le retient</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>compter les minutes jusqu’à cette heure locale (celle de demain si elle est passée)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>commencer le décompte tout de suite</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>accepté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>une seule action</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force et --no-force ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>l’une des deux</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>plus d’un compte («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>un seul COMPTE ou un seul --at HH:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>compte «&#xa0;%1&#xa0;» incompris</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>le compte «&#xa0;%1&#xa0;» dépasse 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 à 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at «&#xa0;%1&#xa0;» incompris</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, de 00:00 à 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 n’existe pas le %2&#xa0;: l’horloge le saute</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>une heure locale qui existe</translation>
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
        <translation>Utilisation : noctavo2 [OPTION]... [COMPTE]
Décompter, puis mettre en veille ou en hibernation, éteindre, fermer la session
ou redémarrer.

COMPTE va de 0 à 3000 avec son unité : 45s, 10m ou 2h ; un nombre seul compte
dans l’unité par défaut. Deux unités comptent dans la plus petite, jusqu’à
3000 : 1h30m fait 90 minutes, 2m30s 150 secondes. Ce qui n’est pas donné ici
vient des valeurs par défaut ; rien de ce qui est donné ici n’est enregistré.

Options :
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>un nombre entier de 0 à 3000, avec s, m ou h pour l’unité (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>le compte «&#xa0;%1&#xa0;» ne peut pas être négatif</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>le compte «&#xa0;%1&#xa0;» fait %2, plus de 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un compte (l’option est %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>plus d’un --at («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>le compte «&#xa0;%1&#xa0;» et --at %2 ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>planifier l&apos;action, une minute après un avertissement, chaque fois que vient cette heure de calendrier systemd (« Mon..Fri 23:30 »)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>lister les planifications et quitter</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>supprimer cette planification et quitter</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 ne peut être combiné avec rien d&apos;autre</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 seul</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>plus d&apos;un --every (« %1 »)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every demande une action</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every ne peut être combiné avec un compte, --at ou --go</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>lister les comptes à rebours en cours de cet utilisateur et quitter</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>mettre en pause les comptes à rebours en cours de cet utilisateur et quitter</translation>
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
Exemples :
  noctavo2 --suspend 45m --go    mettre en veille dans 45 minutes
  noctavo2 --shutdown 1h30m --go
                                 éteindre dans une heure et demie
  noctavo2 --shutdown --at 23:30 --go
                                 éteindre à vingt-trois heures trente
  noctavo2 --reboot --no-force 90s
                                 ouvrir la fenêtre réglée pour redémarrer dans
                                 90 secondes

Fichiers :
  ~/.config/Quillfern/noctavo2.conf
                                 les valeurs par défaut (dans $XDG_CONFIG_HOME
                                 s’il est défini) ; à régler sous « Valeurs par
                                 défaut » dans le menu de la fenêtre (clic droit
                                 dans la fenêtre, Maj+F10 ou la touche Menu)

Code de sortie :
  0  la fenêtre a été fermée, ou --help, --version ou le travail d&apos;une planification
     fait, ou --status ou --cancel a trouvé un compte à rebours
  1  aucun écran où ouvrir la fenêtre, le travail d&apos;une planification non fait,
     ou aucun compte à rebours en cours
  2  un argument incorrect
</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status ou --cancel, seuls</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 ne prend pas de durée («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>compter une fois ce processus, ou chacun des vôtres portant ce nom, terminé</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>compter une fois que personne n&apos;a touché le clavier ni la souris pendant ce temps</translation>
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
Avec --after-exit ou --after-idle, la fenêtre attend d&apos;abord : le décompte
commence quand le déclencheur survient, avec son avertissement (une minute sans COUNT).
DURATION s&apos;écrit comme COUNT, en minutes sans unité. Plusieurs déclencheurs
attendent tour à tour, chacun une fois le précédent survenu ; Pause arrête l&apos;attente.
  noctavo2 --shutdown --after-exit firefox
                                 éteindre une minute après la fin de firefox
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 une fois le processus 4242 terminé, puis personne
                                 n&apos;ayant touché la machine pendant 10 minutes,
                                 mettre en veille dans 5 minutes
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit : aucun processus %1 n&apos;est en cours</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>le pid ou le nom d&apos;un programme en cours</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit : aucun de vos programmes nommé &apos;%1&apos; n&apos;est en cours</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at ne peut pas être combiné avec un déclencheur</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>un COUNT à compter une fois le déclencheur survenu</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>compter une fois la machine calme pendant ce temps</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>calme&#xa0;: charge du processeur au plus ceci (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>calme&#xa0;: trafic réseau au plus ceci (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>calme&#xa0;: écritures disque au plus ceci (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>calme&#xa0;: 0 laisse jouer le son (1&#xa0;: aucun son)</translation>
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
--after-quiet attend de même que la machine soit calme DURATION sans
interruption&#xa0;: charge du processeur au plus 10% (et moins d’un demi
processeur), trafic réseau au plus 50KB/s, écritures disque au plus 1MB/s, et
aucun son. Une seconde au-dessus après une demi-minute de calme ne compte pas.
RATE est en octets par seconde&#xa0;: 800B/s, 50KB/s, 1.5MB/s (K, M, G&#xa0;: milliers&#xa0;;
Ki, Mi, Gi&#xa0;: de 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 éteindre une fois le téléchargement ou le
                                 rendu fini et la machine calme depuis 5
                                 minutes
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 de même, avec musique et réseau plus actif
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>une part du processeur de 0% à 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>octets par seconde jusqu’à 100GB/s&#xa0;: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (le son peut jouer) ou 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 va avec --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION avec</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>plus d’un %1 («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>un de chaque</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 «&#xa0;%2&#xa0;» incompris</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Planifications :
  chaque --every est un minuteur parmi vos unités utilisateur ; il reste,
  même noctavo2 désinstallé, jusqu&apos;à ce que --unschedule NAME le retire :
  retirez-les d&apos;abord (--schedules les liste)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDRIER avec une action, comme --shutdown ; --force ou --no-force peuvent s&apos;y ajouter</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Cette fenêtre n&apos;a pas obtenu son nom sur le bus de session (un autre programme le détient peut-être) : --status et --cancel ne peuvent donc pas l&apos;atteindre. Le compte à rebours lui-même fonctionne comme d&apos;habitude.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Ce système ne peut pas se mettre en veille.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>La mise en veille est retenue en ce moment par&#xa0;:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Ce système ne peut pas hiberner.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>L’hibernation est retenue en ce moment par&#xa0;:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Ce système ne peut pas s’éteindre.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>L’extinction est retenue en ce moment par&#xa0;:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Ce système ne peut pas redémarrer.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Le redémarrage est retenu en ce moment par&#xa0;:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Cette session ne peut pas être fermée.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>La fermeture de session est retenue en ce moment par&#xa0;:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>Selon le gestionnaire de sessions, ce n’est pas disponible ici.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>Selon le gestionnaire de sessions, vous n’y êtes pas autorisé.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Le décompte continue&#xa0;: vous pouvez choisir une autre action pendant ce temps.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Cochez «&#xa0;Forcer&#xa0;?&#xa0;» pour passer outre.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Rien ne sera fait à zéro&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Mise en veille dans %n seconde</numerusform>
            <numerusform>Mise en veille dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Mise en veille forcée dans %n seconde</numerusform>
            <numerusform>Mise en veille forcée dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernation dans %n seconde</numerusform>
            <numerusform>Hibernation dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernation forcée dans %n seconde</numerusform>
            <numerusform>Hibernation forcée dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Extinction dans %n seconde</numerusform>
            <numerusform>Extinction dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Extinction forcée dans %n seconde</numerusform>
            <numerusform>Extinction forcée dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Déconnexion dans %n seconde</numerusform>
            <numerusform>Déconnexion dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Déconnexion forcée dans %n seconde</numerusform>
            <numerusform>Déconnexion forcée dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Redémarrage dans %n seconde</numerusform>
            <numerusform>Redémarrage dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Redémarrage forcé dans %n seconde</numerusform>
            <numerusform>Redémarrage forcé dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Reporter</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>«&#xa0;Annuler&#xa0;» ne fait que suspendre le décompte. «&#xa0;Reporter&#xa0;»&#xa0;: %n minute de plus.</numerusform>
            <numerusform>«&#xa0;Annuler&#xa0;» ne fait que suspendre le décompte. «&#xa0;Reporter&#xa0;»&#xa0;: %n minutes de plus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll est introuvable (cherché dans %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll n’a pas pu être chargé depuis %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll n’a pas de %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>aucune action</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>encore %n seconde</numerusform>
            <numerusform>encore %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>encore %n minute</numerusform>
            <numerusform>encore %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>encore %n heure</numerusform>
            <numerusform>encore %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>encore %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forcé</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1&#xa0;: %2, %3&#xa0;; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1&#xa0;: %2, %3&#xa0;; %4, zéro à %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>aucun bus de session où trouver des comptes à rebours</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>En pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Aucun compte à rebours en cours&#xa0;: rien n&apos;a été mis en pause.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Aucun compte à rebours en cours.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 est détenu par le processus %2, qui n&apos;est pas l&apos;un de vos comptes à rebours : pas interrogé</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 n&apos;est détenu par aucun de vos comptes à rebours : pas interrogé</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 a refusé la demande</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>impossible d&apos;interroger %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze n&apos;est pas installé</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, forcé</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, simple</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1 : %2 à %3, prochaine fois %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>impossible de vérifier l&apos;heure de calendrier : %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>heure de calendrier « %1 » non comprise (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>une heure de calendrier systemd, comme « Mon..Fri 23:30 », « daily » ou « Sat 08:00 »</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd ne peut pas lancer le programme par son chemin, %1 : il contient un guillemet, une barre oblique inverse ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2 : %1 à %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 n&apos;a pas été créé par noctavo2 : rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>impossible d&apos;écrire la planification : %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Planifié : %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Le gestionnaire de services de l&apos;utilisateur l&apos;a démarrée.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Aucun gestionnaire de services de l&apos;utilisateur ne tourne maintenant : la planification commence à la prochaine connexion.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Le gestionnaire de services de l&apos;utilisateur ne l&apos;a pas démarrée (%1) : elle commence à la prochaine connexion.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Aucune planification.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>« %1 » n&apos;est pas une planification créée par noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>un nom que liste --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 supprimée.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Le gestionnaire de services de l&apos;utilisateur n&apos;a pas rechargé (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Le gestionnaire de services de l&apos;utilisateur l&apos;a arrêtée.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Le gestionnaire de services de l&apos;utilisateur ne l&apos;a pas arrêtée (%1) : elle peut encore se déclencher jusqu&apos;à la prochaine connexion.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1 : illisible (%2) ; --unschedule %1 la retire</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>l&apos;heure de calendrier « %1 » n&apos;arrive jamais</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Elle lance %1, qui n&apos;est pas installé : la planification dépend de ce que ce fichier reste où il est.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>« noctavo2 --unschedule %1 » la retire (faites-le avant de désinstaller noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>il n&apos;y a pas de planification « %1 »</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incomplète</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>son minuteur manque</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>son service manque</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>le fichier de réglages %1 n’est pas un fichier ordinaire&#xa0;: les valeurs par défaut s’appliquent et rien n’est enregistré</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>le verrou des réglages %1 n’est pas un fichier ordinaire&#xa0;: les valeurs par défaut s’appliquent et rien n’est enregistré</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>pas de place pour une copie de travail</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>le nouveau texte n’a pas été écrit en entier</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>impossible d’enregistrer les réglages dans %1 (%2)&#xa0;; le fichier reste tel quel</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>tenu par un autre programme</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>le texte relu ne correspond pas à ce qui a été écrit</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>les nouvelles valeurs ne peuvent pas être ajoutées sans modifier des lignes écrites à la main</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>À &amp;propos de noctavo2…</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>&amp;Valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Démarrer quand…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>En attente : fin du processus %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>En attente : fin de %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>En attente : inactivité (le bureau ne dit pas depuis combien de temps)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>En attente : inactif %1 sur %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>En attente : inactif %1 sur %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>En attente&#xa0;: calme (réseau %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>En attente&#xa0;: calme (écritures disque %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>En attente&#xa0;: calme (son en cours)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>En attente&#xa0;: calme %1 sur %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>En attente&#xa0;: calme %1 sur %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>En attente&#xa0;: calme (processeur %1 %, au-dessus de %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>En attente&#xa0;: calme (processeur %1 %, plus d’un demi-cœur)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>aucun écran où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>sous Wayland, la fenêtre ne peut ni rester au premier plan ni être translucide</translation>
    </message>
</context>
</TS>
