<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>sessão da área de trabalho</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>alguém</translation>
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
        <translation>S&amp;air</translation>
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
        <translation>&amp;Bipe ao contar</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>M&amp;inimizar</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>I&amp;nício auto</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Não foi possível salvar os padrões; o arquivo de configurações fica como estava.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Não foi possível abrir a ajuda.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>O guia está em %1: abra-o em um navegador da web.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Aguardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Começar a contar:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Ao clicar em &amp;Iniciar</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Quando um &amp;programa terminar:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Após i&amp;natividade (minutos):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Iniciar quando</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Nenhum programa seu tem esse nome e nenhum processo tem esse número.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Após ca&amp;lma (minutos):</translation>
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
        <translation>S&amp;air?</translation>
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
        <translation>desligar</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>encerrar a sessão</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>impedido por %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>este usuário não tem permissão para %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>é preciso uma autorização que não foi dada</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>o sistema não começou a %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Não foi possível %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Nada foi feito: o número foi recusado quando a contagem começou.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>não foi possível contatar o gerenciador de sessões do sistema</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>o gerenciador de sessões do sistema não entende o pedido</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>este sistema não pode %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>o sistema recusou: você não tem permissão para isso aqui</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>o sistema recusou: é preciso uma senha, e não foi possível pedi-la</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>outro desligamento ou suspensão já está em andamento</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>o sistema recusou</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (o gerenciador de sessões disse: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>o gerenciador de sessões do sistema não respondeu a tempo</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Contagem regressiva para suspender às %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Contagem regressiva para hibernar às %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Contagem regressiva para desligar às %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Contagem regressiva para encerrar a sessão às %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Contagem regressiva para reiniciar às %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>O zero chegou às %1 enquanto o computador estava suspenso. Nada foi feito ao despertar; a contagem regressiva está pausada.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Zero às %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>suspender ao chegar a zero</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>hibernar ao chegar a zero</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>desligar ao chegar a zero</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>encerrar a sessão ao chegar a zero</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>reiniciar ao chegar a zero</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>forçado: prosseguir mesmo que um programa peça para impedir</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>simples: nada acontece enquanto um programa o impedir</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>contar os minutos até este horário local (o de amanhã, se já passou)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>começar a contar imediatamente</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostrar a versão e sair</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>aceito: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 não podem ser combinados</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>uma única ação</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force e --no-force não podem ser combinados</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>uma delas</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>mais de uma contagem (“%1”)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>uma CONTAGEM ou um --at HH:MM</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>contagem “%1” não entendida</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>a contagem “%1” passa de 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 a 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at “%1” não entendido</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, de 00:00 a 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 não existe em %2: o relógio o pula</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>um horário local que exista</translation>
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
        <translation>Uso: noctavo2 [OPÇÃO]... [CONTAGEM]
Faz a contagem regressiva e então suspende, hiberna, desliga, encerra a sessão
ou reinicia.

CONTAGEM vai de 0 a 3000 com sua unidade: 45s, 10m ou 2h; um número sozinho
conta na unidade padrão. Duas unidades contam na menor, até 3000: 1h30m são 90
minutos, 2m30s são 150 segundos. O que não for informado aqui vem dos padrões;
nada do que for informado aqui é salvo.

Opções:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>um número inteiro de 0 a 3000, com s, m ou h como unidade (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>a contagem “%1” não pode ser negativa</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>a contagem “%1” dá %2, acima de 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>“%1” não é uma contagem (a opção é %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>mais de um --at (“%1”)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>a contagem “%1” e --at %2 não podem ser combinados</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>agendar a ação, um minuto após um aviso, sempre que chegar este horário de calendário do systemd (&quot;Mon..Fri 23:30&quot;)</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>listar os agendamentos e sair</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>remover esse agendamento e sair</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 não pode ser combinado com mais nada</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 sozinho</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>mais de um --every (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every precisa de uma ação</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every não pode ser combinado com uma contagem, --at ou --go</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>listar as contagens regressivas em andamento deste usuário e sair</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>pausar as contagens regressivas em andamento deste usuário e sair</translation>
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
Exemplos:
  noctavo2 --suspend 45m --go    suspender em 45 minutos
  noctavo2 --shutdown 1h30m --go
                                 desligar em uma hora e meia
  noctavo2 --shutdown --at 23:30 --go
                                 desligar às onze e meia da noite
  noctavo2 --reboot --no-force 90s
                                 abrir a janela pronta para reiniciar em
                                 90 segundos

Arquivos:
  ~/.config/Quillfern/noctavo2.conf
                                 os padrões (em $XDG_CONFIG_HOME, quando
                                 definido); defina-os em “Configurar padrões”
                                 no menu da janela (clique direito na janela,
                                 Shift+F10 ou a tecla Menu)

Status de saída:
  0  a janela foi fechada, ou --help, --version ou o trabalho de um agendamento
     feito, ou --status ou --cancel encontrou uma contagem regressiva
  1  nenhuma tela onde abrir a janela, o trabalho de um agendamento não feito,
     ou nenhuma contagem regressiva em andamento
  2  um argumento inválido
</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status ou --cancel, sozinhos</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 não aceita contagem (“%2”)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>contar quando esse processo, ou todos os seus com esse nome, tiverem terminado</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>contar quando ninguém tiver tocado no teclado ou no mouse por esse tempo</translation>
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
Com --after-exit ou --after-idle a janela espera primeiro: a contagem começa
quando o gatilho dispara, com seu aviso (um minuto sem CONTAGEM). DURATION é
escrito como CONTAGEM, em minutos quando sem unidade. Vários gatilhos esperam
em sequência, cada um depois que o anterior disparou; Pausar para de esperar.
  noctavo2 --shutdown --after-exit firefox
                                 desligar um minuto depois que o firefox
                                 terminar
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 quando o processo 4242 terminar e depois
                                 ninguém tocar no computador por 10 minutos,
                                 suspender em 5 minutos
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: nenhum processo %1 está em execução</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>o pid ou o nome de um programa em execução</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: nenhum programa seu chamado &apos;%1&apos; está em execução</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at não pode ser combinado com um gatilho</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>um COUNT a contar quando o gatilho disparar</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>contar quando a máquina tiver ficado calma por esse tempo</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>calma: uso do processador no máximo isto (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>calma: tráfego de rede no máximo isto (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>calma: gravação em disco no máximo isto (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>calma: 0 deixa o som tocar (1: sem som)</translation>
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
--after-quiet espera da mesma forma até a máquina ficar calma por DURATION
sem interrupção: uso do processador no máximo 10% (e menos de meio
processador), tráfego de rede no máximo 50KB/s, gravação em disco no máximo
1MB/s, e nenhum som tocando. Um segundo acima após meio minuto de calma não
conta. RATE é em bytes por segundo: 800B/s, 50KB/s, 1.5MB/s (K, M, G: milhares;
Ki, Mi, Gi: de 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 desligar quando o download ou a renderização
                                 terminar e a máquina estiver calma há 5
                                 minutos
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 o mesmo com música e uma rede mais ativa
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>uma parte do processador de 0% a 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>bytes por segundo até 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (o som pode tocar) ou 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 é para --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION junto</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>mais de um %1 (“%2”)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>um de cada</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 “%2” não entendido</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Agendamentos:
  cada --every é um temporizador entre suas unidades de usuário; ele fica,
  mesmo com o noctavo2 desinstalado, até --unschedule NAME removê-lo:
  remova-os antes (--schedules lista todos)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDÁRIO com uma ação, como --shutdown; --force ou --no-force podem ser acrescentados</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Esta janela não obteve seu nome no barramento de sessão (talvez outro programa o esteja segurando), então --status e --cancel não conseguem alcançá-la. A contagem regressiva em si funciona normalmente.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Este sistema não pode ser suspenso.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>A suspensão está sendo impedida agora por:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Este sistema não pode hibernar.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>A hibernação está sendo impedida agora por:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Este sistema não pode ser desligado.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>O desligamento está sendo impedido agora por:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Este sistema não pode ser reiniciado.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>A reinicialização está sendo impedida agora por:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Esta sessão não pode ser encerrada.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>O encerramento da sessão está sendo impedido agora por:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>O gerenciador de sessões diz que isso não está disponível aqui.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>O gerenciador de sessões diz que você não tem permissão para isso.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>A contagem continua: você pode escolher outra ação enquanto ela corre.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Marque “Forçar?” para ignorá-lo.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>Nada será feito no zero: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Suspensão em %n segundo</numerusform>
            <numerusform>Suspensão em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Suspensão forçada em %n segundo</numerusform>
            <numerusform>Suspensão forçada em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernação em %n segundo</numerusform>
            <numerusform>Hibernação em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernação forçada em %n segundo</numerusform>
            <numerusform>Hibernação forçada em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Desligamento em %n segundo</numerusform>
            <numerusform>Desligamento em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Desligamento forçado em %n segundo</numerusform>
            <numerusform>Desligamento forçado em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Encerramento da sessão em %n segundo</numerusform>
            <numerusform>Encerramento da sessão em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Encerramento forçado da sessão em %n segundo</numerusform>
            <numerusform>Encerramento forçado da sessão em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Reinicialização em %n segundo</numerusform>
            <numerusform>Reinicialização em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Reinicialização forçada em %n segundo</numerusform>
            <numerusform>Reinicialização forçada em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Adiar</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>“Cancelar” só pausa a contagem regressiva. “Adiar”: mais %n minuto.</numerusform>
            <numerusform>“Cancelar” só pausa a contagem regressiva. “Adiar”: mais %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll não foi encontrado (procurado em %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>não foi possível carregar Shutdown.dll de %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll não tem %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>nenhuma ação</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>falta %n segundo</numerusform>
            <numerusform>faltam %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>falta %n minuto</numerusform>
            <numerusform>faltam %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>falta %n hora</numerusform>
            <numerusform>faltam %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>faltam %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forçado</translation>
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
        <translation>%1: %2, %3; %4, zero às %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>nenhum barramento de sessão onde procurar contagens regressivas</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 não respondeu</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Pausada: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Nenhuma contagem regressiva em andamento: nada foi pausado.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Nenhuma contagem regressiva em andamento.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 pertence ao processo %2, que não é uma contagem regressiva sua: não consultado</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 não pertence a uma contagem regressiva sua: não consultado</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 recusou o pedido</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>não foi possível perguntar a %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>um caractere de controle</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze não está instalado</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze não respondeu a tempo</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, forçado</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, simples</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 às %3, próxima vez %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>não é possível verificar o horário de calendário: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>horário de calendário &apos;%1&apos; não entendido (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>um horário de calendário do systemd, como &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; ou &quot;Sat 08:00&quot;</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>o systemd não pode iniciar o programa pelo seu caminho, %1: ele contém uma aspa, uma barra invertida ou um caractere de controle</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 às %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 não foi criado pelo noctavo2: nada foi escrito</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>não é possível gravar o agendamento: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Agendado: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>O gerenciador de serviços do usuário o iniciou.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Nenhum gerenciador de serviços do usuário está rodando agora: o agendamento começa no próximo login.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>O gerenciador de serviços do usuário não o iniciou (%1): ele começa no próximo login.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Nenhum agendamento.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos; não é um agendamento criado pelo noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>um nome que --schedules lista</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>não é possível remover %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 removido.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>O gerenciador de serviços do usuário não recarregou (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>O gerenciador de serviços do usuário o parou.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>O gerenciador de serviços do usuário não o parou (%1): ele ainda pode disparar até o próximo login.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: não pode ser lido (%2); --unschedule %1 o remove</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>o horário de calendário &apos;%1&apos; nunca chega</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Ele inicia %1, que não está instalado: o agendamento depende de esse arquivo continuar onde está.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; o remove (faça isso antes de desinstalar o noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>não há agendamento &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>falta o seu temporizador</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>falta o seu serviço</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>o arquivo de configurações %1 não é um arquivo comum: os padrões são usados e nada é salvo</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>a trava das configurações %1 não é um arquivo comum: os padrões são usados e nada é salvo</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>sem espaço para uma cópia temporária</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>o novo texto não foi gravado por inteiro</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>não é possível salvar as configurações em %1 (%2); o arquivo fica como estava</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>em uso por outro programa</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>o texto lido não corresponde ao que foi gravado</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>os novos valores não podem ser adicionados sem alterar linhas escritas à mão</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Mostrar a janela</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Sobre o noctavo2…</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>Configurar &amp;padrões</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Iniciar quando…</translation>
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
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Aguardando: fim do processo %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Aguardando: fim de %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Aguardando: inatividade (a área de trabalho não informa há quanto tempo)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Aguardando: inativo %1 de %2 min</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Aguardando: inativo %1 de %2 s</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Aguardando: calma (rede %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Aguardando: calma (gravação em disco %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Aguardando: calma (som tocando)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Aguardando: calma %1 de %2 min</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Aguardando: calma %1 de %2 s</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Aguardando: calma (processador %1 %, acima de %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Aguardando: calma (processador %1 %, mais de meio núcleo)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nenhuma tela onde abrir a janela (nem DISPLAY nem WAYLAND_DISPLAY está definido)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>no Wayland a janela não pode ficar por cima nem ser translúcida</translation>
    </message>
</context>
</TS>
