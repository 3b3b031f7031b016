<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2 cuenta atrás el tiempo indicado y luego suspende, hiberna o apaga el equipo, cierra la sesión o lo reinicia. Valores predeterminados: clic derecho en la ventana o Mayús+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>¿Preguntas, ideas o algún problema? Nos encantará saber de usted.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Acerca de Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>&amp;Segundos</translation>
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
        <translation>Acción:</translation>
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
        <translation>&amp;Apagar</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>Cerrar s&amp;esión</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>&amp;Forzar</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Ventana:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Transparencia (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>&amp;Pitido en cada paso</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>M&amp;inimizar</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Autoi&amp;nicio</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Valores predeterminados</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Acción &amp;en:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>¿&amp;Forzar?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>¿S&amp;uspender?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>¿&amp;Hibernar?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>¿&amp;Apagar?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>¿&amp;Cerrar sesión?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>¿&amp;Reiniciar?</translation>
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
        <translation>&amp;Acerca de noctavo2…</translation>
    </message>
    <message>
        <source>Configure Defaults</source>
        <translation>Valores predeterminados</translation>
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
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
