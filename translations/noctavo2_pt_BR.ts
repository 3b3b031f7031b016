<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>O Noctavo 2 faz a contagem regressiva do tempo definido e então suspende, hiberna ou desliga o computador, encerra a sessão ou o reinicia. Padrões: clique direito na janela ou Shift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Dúvidas, ideias ou um problema? Teremos prazer em falar com você.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Sobre o Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Se&amp;gundos</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutos</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>H&amp;oras</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Ação:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>S&amp;uspender</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>&amp;Hibernar</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>&amp;Desligar</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>&amp;Encerrar sessão</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Forçar</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Janela:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Transparência (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Bipe a cada passo</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>M&amp;inimizar</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>I&amp;nício automático</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Padrões</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> &amp;Segundos</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> Minuto&amp;s</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> Hora&amp;s</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Ação e&amp;m:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>&amp;Forçar?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>S&amp;uspender?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Hibernar?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>&amp;Desligar?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>&amp;Encerrar sessão?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>&amp;Reiniciar?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Sobre o noctavo2…</translation>
    </message>
    <message>
        <source>Configure Defaults</source>
        <translation>Configurar padrões</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
</TS>
