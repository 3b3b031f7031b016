<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>&amp;Bip a ogni passo</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Mi&amp;nimizza</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Avvio a&amp;utomatico</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Impostazioni predefinite</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossibile aprire la guida.</translation>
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
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Informazioni su noctavo2…</translation>
    </message>
    <message>
        <source>Configure Defaults</source>
        <translation>Impostazioni predefinite</translation>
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
</TS>
