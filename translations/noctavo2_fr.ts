<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2 décompte le temps choisi, puis met l’ordinateur en veille ou en hibernation, l’éteint, ferme la session ou le redémarre. Valeurs par défaut : clic droit dans la fenêtre ou Maj+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Une question, une idée, un problème ? Nous serons ravis de vous lire.</translation>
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
        <translation>&amp;Veille</translation>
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
        <translation>&amp;Déconnexion</translation>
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
        <translation>&amp;Bip à chaque pas</translation>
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
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible d’ouvrir l’aide.</translation>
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
        <translation>&amp;Veille&#xa0;?</translation>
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
        <translation>Dé&amp;connexion&#xa0;?</translation>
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
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>À &amp;propos de noctavo2…</translation>
    </message>
    <message>
        <source>Configure Defaults</source>
        <translation>Valeurs par défaut</translation>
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
</TS>
