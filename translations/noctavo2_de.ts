<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>&amp;Herunterfahren</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Neu starten</translation>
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
        <translation>&amp;Piepton bei jedem Schritt</translation>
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
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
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
        <translation>&amp;Herunterfahren?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Abmelden?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Neu starten?</translation>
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
        <translation>Ü&amp;ber noctavo2 …</translation>
    </message>
    <message>
        <source>Configure Defaults</source>
        <translation>Vorgaben festlegen</translation>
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
</TS>
