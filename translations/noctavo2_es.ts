<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>la sesión de escritorio</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>alguien</translation>
    </message>
</context>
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
        <translation>&amp;Pitido al contar</translation>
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
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>No se pudieron guardar los valores predeterminados; el archivo de configuración queda como estaba.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>La guía está en %1: ábrala en un navegador web.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Esperar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Empezar a contar:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Al pulsar &amp;Iniciar</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Cuando termine un &amp;programa:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Tras inacti&amp;vidad (minutos):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Empezar cuando</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>No hay ningún programa suyo con ese nombre ni ningún proceso con ese número en ejecución.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Tras &amp;quietud (minutos):</translation>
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
    <message>
        <source>suspend</source>
        <translation>suspender</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>hibernar</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>apagar</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>cerrar la sesión</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>retenido por %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>este usuario no tiene permiso para %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>hace falta una autorización que no se dio</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>el sistema no empezó a %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>No se pudo %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>No se hizo nada: el número se rechazó al iniciar la cuenta atrás.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>no se puede contactar con el gestor de sesiones del sistema</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>el gestor de sesiones del sistema no entiende la petición</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>este sistema no puede %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>el sistema lo rechazó: aquí usted no puede hacerlo</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>el sistema lo rechazó: hace falta una contraseña y no se pudo pedir</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>ya hay otro apagado o suspensión en curso</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>el sistema lo rechazó</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (el gestor de sesiones dijo: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>el gestor de sesiones del sistema no respondió a tiempo</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Cuenta atrás para suspender a las %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Cuenta atrás para hibernar a las %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Cuenta atrás para apagar a las %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Cuenta atrás para cerrar la sesión a las %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Cuenta atrás para reiniciar a las %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>El cero llegó a las %1 mientras el equipo estaba suspendido. No se hizo nada al despertar; la cuenta atrás está en pausa.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Cero a las %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>suspender al llegar a cero</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>hibernar al llegar a cero</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>apagar al llegar a cero</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>cerrar la sesión al llegar a cero</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>reiniciar al llegar a cero</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>forzado: seguir aunque un programa pida retenerlo</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>normal: no ocurre nada mientras un programa lo retenga</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>contar los minutos hasta esta hora local (la de mañana si ya pasó)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>empezar a contar en seguida</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>se admite: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 no se pueden combinar</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>una sola acción</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force y --no-force no se pueden combinar</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>una de las dos</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>más de una cuenta («%1»)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>una CUENTA o un --at HH:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>cuenta «%1» no entendida</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>la cuenta «%1» pasa de 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 a 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at «%1» no entendido</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 no existe el %2: el reloj se lo salta</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>una hora local que exista</translation>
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
        <translation>Uso: noctavo2 [OPCIÓN]... [CUENTA]
Cuenta atrás y luego suspende, hiberna, apaga, cierra la sesión o reinicia.

CUENTA va de 0 a 3000 con su unidad: 45s, 10m o 2h; un número solo cuenta en la
unidad predeterminada. Dos unidades cuentan en la menor, hasta 3000: 1h30m son
90 minutos y 2m30s, 150 segundos. Lo que no se indica aquí sale de los valores
predeterminados; nada de lo indicado aquí se guarda.

Opciones:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>un número entero de 0 a 3000, con s, m o h como unidad (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>la cuenta «%1» no puede ser negativa</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>la cuenta «%1» da %2, más de 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>«%1» no es una cuenta (la opción es %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>más de un --at («%1»)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>la cuenta «%1» y --at %2 no se pueden combinar</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>programar la acción, un minuto después de un aviso, cada vez que llegue esta hora de calendario de systemd (&quot;Mon..Fri 23:30&quot;)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>listar las programaciones y salir</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>quitar esa programación y salir</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 no se puede combinar con nada más</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 solo</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>más de un --every (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every necesita una acción</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every no se puede combinar con una cuenta, --at ni --go</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>listar las cuentas atrás en curso de este usuario y salir</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>pausar las cuentas atrás en curso de este usuario y salir</translation>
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
Ejemplos:
  noctavo2 --suspend 45m --go    suspender dentro de 45 minutos
  noctavo2 --shutdown 1h30m --go
                                 apagar dentro de una hora y media
  noctavo2 --shutdown --at 23:30 --go
                                 apagar a las once y media de la noche
  noctavo2 --reboot --no-force 90s
                                 abrir la ventana lista para reiniciar dentro
                                 de 90 segundos

Archivos:
  ~/.config/Quillfern/noctavo2.conf
                                 los valores predeterminados (en
                                 $XDG_CONFIG_HOME si está definido); se fijan en
                                 «Valores predeterminados» del menú de la
                                 ventana (clic derecho en la ventana, Mayús+F10
                                 o la tecla Menú)

Estado de salida:
  0  la ventana se cerró, o --help, --version o el trabajo de una programación hecho,
     o --status o --cancel encontró una cuenta atrás
  1  no hay pantalla donde abrir la ventana, el trabajo de una programación sin hacer,
     o ninguna cuenta atrás en curso
  2  un argumento incorrecto
</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status o --cancel, solos</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 no admite cuenta («%2»)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>contar cuando ese proceso, o todos los suyos con ese nombre, hayan terminado</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>contar cuando nadie haya tocado el teclado ni el ratón durante ese tiempo</translation>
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
Con --after-exit o --after-idle la ventana espera primero: la cuenta empieza
cuando salta el disparador, con su aviso (un minuto si no se da COUNT).
DURATION se escribe como COUNT, en minutos si va sin unidad. Varios disparadores
esperan por turno, cada uno cuando el anterior ha saltado; Pausa deja de esperar.
  noctavo2 --shutdown --after-exit firefox
                                 apagar un minuto después de que termine firefox
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 cuando el proceso 4242 haya terminado y luego
                                 nadie haya tocado el equipo en 10 minutos,
                                 suspender en 5 minutos
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: no hay ningún proceso %1 en ejecución</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>el pid o el nombre de un programa en ejecución</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: no hay ningún programa suyo llamado &apos;%1&apos; en ejecución</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at no se puede combinar con un disparador</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>un COUNT que se cuenta cuando salta el disparador</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>contar cuando el equipo haya estado en calma durante ese tiempo</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>en calma: uso del procesador como mucho esto (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>en calma: tráfico de red como mucho esto (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>en calma: escritura en disco como mucho esto (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>en calma: 0 deja sonar el sonido (1: sin sonido)</translation>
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
--after-quiet espera del mismo modo hasta que el equipo haya estado en calma
DURATION sin interrupción: uso del procesador como mucho 10% (y menos de medio
procesador), tráfico de red como mucho 50KB/s, escritura en disco como mucho
1MB/s, y ningún sonido. Un segundo por encima tras medio minuto de calma no
cuenta. RATE son bytes por segundo: 800B/s, 50KB/s, 1.5MB/s (K, M, G: miles;
Ki, Mi, Gi: de 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 apagar cuando la descarga o el renderizado
                                 haya terminado y el equipo lleve 5 minutos
                                 en calma
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 lo mismo con música y una red más activa
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>una parte del procesador de 0% a 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>bytes por segundo hasta 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (el sonido puede sonar) o 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 es para --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION con él</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>más de un %1 («%2»)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>uno de cada</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 «%2» no entendido</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Programaciones:
  cada --every es un temporizador entre sus unidades de usuario; sigue ahí,
  aun desinstalado noctavo2, hasta que --unschedule NAME lo quita:
  quítelas antes (--schedules las lista)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDARIO con una acción, como --shutdown; se puede añadir --force o --no-force</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Esta ventana no obtuvo su nombre en el bus de sesión (quizá otro programa lo tiene), así que --status y --cancel no pueden llegar a ella. La cuenta atrás en sí funciona como siempre.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Este sistema no puede suspenderse.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>La suspensión está retenida ahora por:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Este sistema no puede hibernar.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>La hibernación está retenida ahora por:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Este sistema no puede apagarse.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>El apagado está retenido ahora por:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Este sistema no puede reiniciarse.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>El reinicio está retenido ahora por:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>No se puede cerrar esta sesión.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>El cierre de sesión está retenido ahora por:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>El gestor de sesiones dice que aquí no está disponible.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>El gestor de sesiones dice que usted no puede hacerlo.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>La cuenta atrás continúa: puede elegir otra acción mientras cuenta.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Marque «¿Forzar?» para pasarlo por alto.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>No se hará nada al llegar a cero: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Suspensión en %n segundo</numerusform>
            <numerusform>Suspensión en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Suspensión forzada en %n segundo</numerusform>
            <numerusform>Suspensión forzada en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernación en %n segundo</numerusform>
            <numerusform>Hibernación en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernación forzada en %n segundo</numerusform>
            <numerusform>Hibernación forzada en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Apagado en %n segundo</numerusform>
            <numerusform>Apagado en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Apagado forzado en %n segundo</numerusform>
            <numerusform>Apagado forzado en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Cierre de sesión en %n segundo</numerusform>
            <numerusform>Cierre de sesión en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Cierre de sesión forzado en %n segundo</numerusform>
            <numerusform>Cierre de sesión forzado en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Reinicio en %n segundo</numerusform>
            <numerusform>Reinicio en %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Reinicio forzado en %n segundo</numerusform>
            <numerusform>Reinicio forzado en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Aplazar</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>«Cancelar» solo pausa la cuenta atrás. «Aplazar»: %n minuto más.</numerusform>
            <numerusform>«Cancelar» solo pausa la cuenta atrás. «Aplazar»: %n minutos más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>no se encontró Shutdown.dll (buscado en %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>no se pudo cargar Shutdown.dll desde %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll no tiene %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>ninguna acción</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>queda %n minuto</numerusform>
            <numerusform>quedan %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>queda %n hora</numerusform>
            <numerusform>quedan %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>quedan %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forzado</translation>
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
        <translation>%1: %2, %3; %4, cero a las %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>no hay bus de sesión donde buscar cuentas atrás</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 no respondió</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>En pausa: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>No hay ninguna cuenta atrás en curso: no se pausó nada.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>No hay ninguna cuenta atrás en curso.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 pertenece al proceso %2, que no es una cuenta atrás suya: no se le preguntó</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 no pertenece a ninguna cuenta atrás suya: no se le preguntó</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 rechazó la petición</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>no se pudo preguntar a %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>un carácter de control</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze no está instalado</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze no respondió a tiempo</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, forzado</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, simple</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 a las %3, la próxima %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>no se puede comprobar la hora de calendario: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>hora de calendario &apos;%1&apos; no entendida (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>una hora de calendario de systemd, como &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; o &quot;Sat 08:00&quot;</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd no puede iniciar el programa por su ruta, %1: contiene una comilla, una barra invertida o un carácter de control</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 a las %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 no lo creó noctavo2: no se escribió nada</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>no se puede escribir la programación: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Programado: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>El gestor de servicios del usuario la ha iniciado.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Ahora no funciona ningún gestor de servicios del usuario: la programación empieza con el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>El gestor de servicios del usuario no la inició (%1): empieza con el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>No hay programaciones.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos; no es una programación creada por noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>un nombre que lista --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>no se puede quitar %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 quitada.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>El gestor de servicios del usuario no recargó (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>El gestor de servicios del usuario la ha detenido.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>El gestor de servicios del usuario no la detuvo (%1): aún puede dispararse hasta el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: no se puede leer (%2); --unschedule %1 la quita</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>la hora de calendario &apos;%1&apos; nunca llega</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Inicia %1, que no está instalado: la programación depende de que ese archivo siga donde está.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; la quita (hágalo antes de desinstalar noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>no hay ninguna programación &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleta</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>falta su temporizador</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>falta su servicio</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>el archivo de configuración %1 no es un archivo normal: se usan los valores predeterminados y no se guarda nada</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>el bloqueo de la configuración %1 no es un archivo normal: se usan los valores predeterminados y no se guarda nada</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>no hay espacio para una copia temporal</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>el texto nuevo no se escribió entero</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>no se puede guardar la configuración en %1 (%2); el archivo queda como estaba</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>lo tiene otro programa</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>el texto leído no coincide con el escrito</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>los valores nuevos no se pueden añadir sin cambiar líneas escritas a mano</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Mostrar la ventana</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Acerca de noctavo2…</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>&amp;Valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Empezar cuando…</translation>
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
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Esperando: fin del proceso %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Esperando: fin de %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Esperando: inactividad (el escritorio no dice cuánto tiempo)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Esperando: inactivo %1 de %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Esperando: inactivo %1 de %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Esperando…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Esperando: calma (red %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Esperando: calma (escritura en disco %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Esperando: calma (suena sonido)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Esperando: calma %1 de %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Esperando: calma %1 de %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Esperando: calma (procesador %1 %, por encima del %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Esperando: calma (procesador %1 %, más de medio núcleo)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no hay pantalla donde abrir la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>en Wayland la ventana no puede quedarse encima ni ser translúcida</translation>
    </message>
</context>
</TS>
