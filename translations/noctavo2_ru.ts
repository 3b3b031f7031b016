<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation>сеанс рабочего стола</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>кто-то</translation>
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
        <translation>Noctavo 2 отсчитывает заданное время, а затем переводит компьютер в режим сна или гибернацию, выключает, перезагружает его или завершает сеанс. Умолчания: правый щелчок в окне или Shift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Вопросы, идеи или проблема? Будем рады вашему письму.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>О программе Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Единицы:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Се&amp;кунды</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Минуты</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Часы</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Действие:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>&amp;Режим сна</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>&amp;Гибернация</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>&amp;Выключить</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>Вы&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>П&amp;ерезапуск</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>Пр&amp;инудить</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>Зн&amp;ачение:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Окно:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>&amp;Прозрачность, %:</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>Зв&amp;ук при отсчёте</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Свер&amp;нуть</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>Ав&amp;тозапуск</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Настройки по умолчанию</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Не удалось сохранить настройки по умолчанию; файл настроек оставлен без изменений.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не удалось открыть справку.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Руководство находится в %1: откройте его в веб-браузере.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Ждать</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Начать отсчёт:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>По кнопке «П&amp;уск»</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>После завершения &amp;программы:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>После &amp;бездействия (минуты):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Когда начать</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Не запущено ни вашей программы с таким именем, ни процесса с таким номером.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Когда компьютер &amp;спокоен (минуты):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source> &amp;Seconds</source>
        <translation> &amp;Секунды</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> &amp;Минуты</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> &amp;Часы</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>&amp;Действие через:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>Пр&amp;инудить?</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>&amp;Режим сна?</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>&amp;Гибернация?</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>&amp;Выключить?</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>Вы&amp;йти?</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>П&amp;ерезапуск?</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>перейти в режим сна</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>перейти в гибернацию</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>выключить компьютер</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>завершить сеанс</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>перезагрузить компьютер</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>мешает %1</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>этому пользователю нельзя %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>нужно разрешение, которое не было дано</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>системе так и не удалось %1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Не удалось %1: %2.</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Ничего не сделано: значение было отклонено при запуске отсчёта.</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>диспетчер входа в систему недоступен</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>диспетчер входа в систему не понимает запрос</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>эта система не может %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>система отказала: здесь вам это не разрешено</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>система отказала: нужен пароль, а запросить его не удалось</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>уже идёт другое выключение или переход в режим сна</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>система отказала</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (ответ диспетчера входа: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>диспетчер входа в систему не ответил вовремя</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Отсчёт до перехода в режим сна в %1</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Отсчёт до перехода в гибернацию в %1</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Отсчёт до выключения в %1</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Отсчёт до завершения сеанса в %1</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Отсчёт до перезагрузки в %1</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Ноль наступил в %1, когда компьютер спал. После пробуждения ничего не сделано; отсчёт приостановлен.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Ноль в %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>на нуле перейти в режим сна</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>на нуле перейти в гибернацию</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>на нуле выключить компьютер</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>на нуле завершить сеанс</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>на нуле перезагрузить компьютер</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>принудительно: выполнить, даже если программа просит подождать</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>обычно: ничего не происходит, пока программа этому мешает</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>отсчитывать минуты до этого местного времени (завтрашнего, если оно прошло)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>сразу начать отсчёт</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>допустимо: %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>нельзя сочетать %1</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>одно действие</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>нельзя сочетать --force и --no-force</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>что-то одно</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>больше одного значения («%1»)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>одно ЗНАЧЕНИЕ или одно --at ЧЧ:ММ</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>значение «%1» не распознано</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>значение «%1» больше 3000</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>от 0 до 3000</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at «%1» не распознано</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>ЧЧ:ММ, от 00:00 до 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 не наступает %2: часы его пропускают</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>местное время, которое наступает</translation>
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
        <translation>Использование: noctavo2 [ПАРАМЕТР]... [ЗНАЧЕНИЕ]
Отсчитать время, затем перейти в режим сна или гибернацию, выключить компьютер,
завершить сеанс или перезагрузить компьютер.

ЗНАЧЕНИЕ от 0 до 3000 с единицей: 45s, 10m или 2h; просто число считается
в единицах по умолчанию. Две единицы считаются в меньшей, не больше 3000:
1h30m это 90 минут, 2m30s 150 секунд. Что не задано здесь, берётся из
настроек по умолчанию; ничего из заданного здесь не сохраняется.

Параметры:
</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>целое число от 0 до 3000 с единицей s, m или h (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>значение «%1» не может быть отрицательным</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>значение «%1» даёт %2, больше 3000</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>«%1» не является значением (параметр %2)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>больше одного --at («%1»)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>нельзя сочетать значение «%1» и --at %2</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>запланировать действие по календарю systemd («Mon..Fri 23:30») после минутного предупреждения</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>показать расписания и выйти</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>удалить это расписание и выйти</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>показать идущие отсчёты этого пользователя и выйти</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>приостановить идущие отсчёты этого пользователя и выйти</translation>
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
Примеры:
  noctavo2 --suspend 45m --go    перейти в режим сна через 45 минут
  noctavo2 --shutdown 1h30m --go
                                 выключить компьютер через полтора часа
  noctavo2 --shutdown --at 23:30 --go
                                 выключить компьютер в половине двенадцатого
  noctavo2 --reboot --no-force 90s
                                 открыть окно с перезагрузкой через 90 секунд

Файлы:
  ~/.config/Quillfern/noctavo2.conf
                                 настройки по умолчанию (в $XDG_CONFIG_HOME,
                                 если задан); меняются в пункте «Настройки по
                                 умолчанию» меню окна (правый щелчок в окне,
                                 Shift+F10 или клавиша меню)

Код возврата:
  0  окно закрыто, или выполнены --help, --version или работа расписания,
     или --status либо --cancel нашли отсчёт
  1  нет дисплея для окна, работа расписания не выполнена или отсчёт
     не идёт
  2  неверный аргумент
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 нельзя сочетать ни с чем другим</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>только %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>больше одного --every («%1»)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>для --every нужно действие</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every нельзя сочетать со значением, --at или --go</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status или --cancel, без всего остального</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 не принимает значение («%2»)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>отсчёт после завершения этого процесса или всех ваших с этим именем</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>начать отсчёт, когда клавиатуры и мыши столько не касались</translation>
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
С --after-exit или --after-idle окно сначала ждёт: отсчёт начинается, когда
выполнено условие, с обычным предупреждением (одна минута, если ЗНАЧЕНИЕ не
задано). DURATION пишется как ЗНАЧЕНИЕ, просто число означает минуты.
Несколько условий ждут по очереди, каждое после выполнения предыдущего;
«Пауза» прекращает ожидание.
  noctavo2 --shutdown --after-exit firefox
                                 выключить компьютер через минуту после
                                 завершения firefox
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 когда процесс 4242 завершится и затем 10 минут
                                 никто не коснётся компьютера, перейти в режим
                                 сна через 5 минут
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: процесс %1 не запущен</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>PID или имя запущенной программы</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: ваша программа «%1» не запущена</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at нельзя сочетать с условием ожидания</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>ЗНАЧЕНИЕ для отсчёта после выполнения условия</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>начать отсчёт, когда компьютер столько пробудет в покое</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>покой: загрузка процессора не выше этой (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>покой: сетевой трафик не выше этого (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>покой: запись на диск не выше этой (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>покой: 0 разрешает звук (1: без звука)</translation>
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
--after-quiet так же ждёт, пока компьютер не пробудет в покое DURATION без
перерыва: загрузка процессора не выше 10% (и меньше половины одного
процессора), сетевой трафик не выше 50KB/s, запись на диск не выше 1MB/s,
и звук не играет. Одна секунда сверх этого после полуминуты покоя
допускается. RATE — байты в секунду: 800B/s, 50KB/s, 1.5MB/s (K, M, G:
тысячи; Ki, Mi, Gi: по 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 выключить компьютер, когда закончится загрузка
                                 или рендеринг и компьютер 5 минут пробудет
                                 в покое
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 то же, но с музыкой и более занятой сетью
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>доля процессора от 0% до 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>байты в секунду, до 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (звук разрешён) или 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 относится к --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>вместе с ним --after-quiet DURATION</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>больше одного %1 («%2»)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>по одному каждого</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 «%2» не распознано</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Расписания:
  каждое --every — это таймер среди ваших пользовательских юнитов; он
  остаётся и после удаления noctavo2, пока его не удалит --unschedule NAME:
  удалите их заранее (--schedules их перечисляет)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR с одним действием, например --shutdown; --force или --no-force можно добавить</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Это окно не получило своё имя на сеансовой шине (возможно, его занимает другая программа), поэтому --status и --cancel не могут до него достучаться. Сам обратный отсчёт работает как обычно.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Эта система не может перейти в режим сна.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Переходу в режим сна сейчас мешает:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Эта система не может перейти в гибернацию.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Переходу в гибернацию сейчас мешает:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Эта система не может выключиться.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Выключению сейчас мешает:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Эта система не может перезагрузиться.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Перезагрузке сейчас мешает:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>Этот сеанс нельзя завершить.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Завершению сеанса сейчас мешает:</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>По словам диспетчера входа, здесь это недоступно.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>По словам диспетчера входа, вам это не разрешено.</translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Отсчёт продолжается: тем временем можно выбрать другое действие.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Отметьте «Принудить?», чтобы обойти это.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>На нуле ничего не будет сделано: %1.</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Режим сна через %n секунду</numerusform>
            <numerusform>Режим сна через %n секунды</numerusform>
            <numerusform>Режим сна через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Принудительный режим сна через %n секунду</numerusform>
            <numerusform>Принудительный режим сна через %n секунды</numerusform>
            <numerusform>Принудительный режим сна через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Гибернация через %n секунду</numerusform>
            <numerusform>Гибернация через %n секунды</numerusform>
            <numerusform>Гибернация через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Принудительная гибернация через %n секунду</numerusform>
            <numerusform>Принудительная гибернация через %n секунды</numerusform>
            <numerusform>Принудительная гибернация через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Выключение через %n секунду</numerusform>
            <numerusform>Выключение через %n секунды</numerusform>
            <numerusform>Выключение через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Принудительное выключение через %n секунду</numerusform>
            <numerusform>Принудительное выключение через %n секунды</numerusform>
            <numerusform>Принудительное выключение через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Завершение сеанса через %n секунду</numerusform>
            <numerusform>Завершение сеанса через %n секунды</numerusform>
            <numerusform>Завершение сеанса через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Принудительное завершение сеанса через %n секунду</numerusform>
            <numerusform>Принудительное завершение сеанса через %n секунды</numerusform>
            <numerusform>Принудительное завершение сеанса через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Перезагрузка через %n секунду</numerusform>
            <numerusform>Перезагрузка через %n секунды</numerusform>
            <numerusform>Перезагрузка через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Принудительная перезагрузка через %n секунду</numerusform>
            <numerusform>Принудительная перезагрузка через %n секунды</numerusform>
            <numerusform>Принудительная перезагрузка через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Отложить</translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>«Отмена» только приостанавливает отсчёт. «Отложить»: ещё %n минута.</numerusform>
            <numerusform>«Отмена» только приостанавливает отсчёт. «Отложить»: ещё %n минуты.</numerusform>
            <numerusform>«Отмена» только приостанавливает отсчёт. «Отложить»: ещё %n минут.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll не найден (поиск в %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>не удалось загрузить Shutdown.dll из %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>в Shutdown.dll нет %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>без действия</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>осталась %n секунда</numerusform>
            <numerusform>осталось %n секунды</numerusform>
            <numerusform>осталось %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>осталась %n минута</numerusform>
            <numerusform>осталось %n минуты</numerusform>
            <numerusform>осталось %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>остался %n час</numerusform>
            <numerusform>осталось %n часа</numerusform>
            <numerusform>осталось %n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>осталось %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>принудительно</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>обычно</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, ноль в %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>нет сеансовой шины, на которой искать отсчёты</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 не ответил</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Приостановлен %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Отсчёт не идёт: ничего не приостановлено.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Отсчёт не идёт.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 занято процессом %2, который не является вашим обратным отсчётом: не опрошено</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 не занято вашим обратным отсчётом: не опрошено</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 отклонил запрос</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>не удалось опросить %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>управляющий символ</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze не установлен</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze не ответил вовремя</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, принудительно</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, обычно</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 — %3, следующий раз: %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>не удаётся проверить календарное время: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>календарное время «%1» не распознано (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>календарное время systemd, например «Mon..Fri 23:30», «daily» или «Sat 08:00»</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd не может запустить программу по её пути %1: в нём есть кавычка, обратная косая черта или управляющий символ</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 — %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 создан не noctavo2: ничего не записано</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>не удаётся записать расписание: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Запланировано: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Диспетчер служб пользователя запустил его.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Диспетчер служб пользователя сейчас не работает: расписание начнёт действовать при следующем входе.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Диспетчер служб пользователя не запустил его (%1): оно начнёт действовать при следующем входе.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Расписаний нет.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>«%1» — не расписание, созданное noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>имя из списка --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>не удаётся удалить %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Удалено: %1.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Диспетчер служб пользователя не остановил его (%1): до следующего входа оно ещё может сработать.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Диспетчер служб пользователя не перечитал настройки (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Диспетчер служб пользователя остановил его.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: не читается (%2); --unschedule %1 удалит его</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>календарное время «%1» никогда не наступит</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Оно запускает %1, который не установлен: расписание зависит от того, останется ли этот файл на месте.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>«noctavo2 --unschedule %1» удалит его (сделайте это перед удалением noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>расписания «%1» нет</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неполон</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>нет его таймера</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>нет его службы</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>файл настроек %1 не является обычным файлом: действуют умолчания, и ничего не сохраняется</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>файл блокировки настроек %1 не является обычным файлом: действуют умолчания, и ничего не сохраняется</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>нет места для рабочей копии</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>новый текст записан не полностью</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>не удаётся сохранить настройки в %1 (%2); файл оставлен без изменений</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>занят другой программой</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>прочитанный текст отличается от записанного</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>новые значения нельзя добавить, не изменив строки, написанные вручную</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Показать окно</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;О программе noctavo2...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>&amp;Настройки по умолчанию</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Когда начать…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Ожидание: завершение процесса %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Ожидание: завершение %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Ожидание бездействия (рабочий стол не сообщает его длительность)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Ожидание: бездействие %1 из %2 мин</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Ожидание: бездействие %1 из %2 с</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Ожидание покоя (сеть %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Ожидание покоя (запись на диск %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Ожидание покоя (играет звук)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Ожидание: покой %1 из %2 мин</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Ожидание: покой %1 из %2 с</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Ожидание покоя (процессор %1 %, выше %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Ожидание покоя (процессор %1 %, больше половины ядра)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>нет дисплея, на котором можно открыть окно (не задан ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>в Wayland окно не может ни оставаться поверх других, ни быть прозрачным</translation>
    </message>
</context>
</TS>
