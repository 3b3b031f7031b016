<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Blockers</name>
    <message>
        <source>the desktop session</source>
        <translation>сеанс стільниці</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>невідома програма</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>та ще %n</numerusform>
            <numerusform>та ще %n</numerusform>
            <numerusform>та ще %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2 відлічує заданий час, а потім призупиняє, присипляє, вимикає чи перезапускає комп&apos;ютер або виходить із сеансу. Типові параметри: клацання правою кнопкою у вікні або Shift+F10.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>Запитання, ідеї чи проблема? Будемо раді вашому листу.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Про Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введіть ціле число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введіть ціле число від %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>Одиниці:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>Се&amp;кунди</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Хвилини</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>&amp;Години</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>Дія:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>Призупи&amp;нити</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>Приспа&amp;ти</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>&amp;Вимкнути</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>П&amp;ерезапуск</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>При&amp;мусово</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>Зна&amp;чення:</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>Вікно:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>Прозо&amp;рість (%):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>С&amp;игнал під час відліку</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>Згорн&amp;ути</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>&amp;Автозапуск</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>Типові параметри</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>Не вдалося зберегти типові параметри; файл параметрів залишено без змін.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Не вдалося відкрити довідку.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>Посібник розташовано в %1: відкрийте його у веббраузері.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Чекати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>Почати відлік:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>Після «П&amp;очати»</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>Після завершення &amp;програми:</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>Після &amp;бездіяльності (хвилини):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>Коли почати</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>Не запущено ні вашої програми з такою назвою, ні процесу з таким номером.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>Коли &amp;комп&apos;ютер у спокої (хвилини):</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>це блокує %1</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>не вдається зв&apos;язатися із системним керуванням входом</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>системне керування входом не розуміє запиту</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>ця система не може %1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>система відмовила: вам не дозволено робити це тут</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>система відмовила: потрібен пароль, але його не вдалося запитати</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>вже виконується інше вимикання або присипляння</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>система відмовила</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (керування входом повідомило: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>системне керування входом не відповіло вчасно</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>цьому користувачеві не дозволено %1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>потрібне уповноваження, якого не надано</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>система так і не розпочала дію «%1»</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>Не вдалося %1: %2.</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>призупинити</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>Відлік до призупинення о %1</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>приспати</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>Відлік до присипляння о %1</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>вимкнути</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>Відлік до вимикання о %1</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>вийти з сеансу</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>Відлік до виходу із сеансу о %1</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>перезапустити</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>Відлік до перезапуску о %1</translation>
    </message>
    <message>
        <source> &amp;Seconds</source>
        <translation> секу&amp;нди</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> хвили&amp;ни</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> годи&amp;ни</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>Дія &amp;через:</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>При&amp;мусово</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>При&amp;зупинити</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>При&amp;спати</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>&amp;Вимкнути</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>П&amp;ерезапуск</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Очікування…</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>Нічого не виконано: значення відліку було відхилено під час запуску.</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>Відлік дійшов до нуля о %1, коли комп&apos;ютер спав. Після пробудження нічого не виконано; відлік призупинено.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>Нуль о %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>призупинити на нулі</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>приспати на нулі</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>вимкнути на нулі</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>вийти з сеансу на нулі</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>перезапустити на нулі</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>примусово: навіть якщо програма просить зачекати</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>звичайно: нічого не робити, поки програма це блокує</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>хвилини до цього місцевого часу (якщо минув — до завтра)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>почати відлік одразу</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>показати версію і вийти</translation>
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
        <translation>Використання: noctavo2 [ПАРАМЕТР]... [ЗНАЧЕННЯ]
Відлічити час, а потім призупинити, приспати, вимкнути, вийти з сеансу або
перезапустити.

ЗНАЧЕННЯ — від 0 до 3000 з одиницею: 45s, 10m або 2h; число без одиниці
відлічується в типових одиницях. Дві одиниці відлічуються в меншій, у межах
3000: 1h30m — це 90 хвилин, 2m30s — 150 секунд. Чого не задано тут, береться
з типових параметрів; нічого із заданого тут не зберігається.

Параметри:
</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>допустимо: %1</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>ціле число від 0 до 3000 з одиницею s, m або h (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>незрозуміле значення відліку «%1»</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>значення відліку «%1» не може бути від&apos;ємним</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>від 0 до 3000</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>значення відліку «%1» більше за 3000</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>значення відліку «%1» дає %2, більше за 3000</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 не можна поєднувати</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>одна дія</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force і --no-force не можна поєднувати</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>щось одне з них</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>«%1» не є значенням відліку (параметр — %2)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>одне ЗНАЧЕННЯ або одне --at ГГ:ХХ</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>більше одного значення відліку («%1»)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>більше одного --at («%1»)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>значення відліку «%1» і --at %2 не можна поєднувати</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>незрозуміле --at «%1»</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>ГГ:ХХ, від 00:00 до 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 не існує %2: годинник його пропускає</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>місцевий час, який існує</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>запланувати дію за календарем systemd («Mon..Fri 23:30») після хвилинного попередження</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>показати розклади і вийти</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>вилучити цей розклад і вийти</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>показати поточні відліки цього користувача і вийти</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>призупинити поточні відліки цього користувача і вийти</translation>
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
Приклади:
  noctavo2 --suspend 45m --go    призупинити за 45 хвилин
  noctavo2 --shutdown 1h30m --go
                                 вимкнути за півтори години
  noctavo2 --shutdown --at 23:30 --go
                                 вимкнути о пів на дванадцяту
  noctavo2 --reboot --no-force 90s
                                 відкрити вікно з перезапуском за 90 секунд

Файли:
  ~/.config/Quillfern/noctavo2.conf
                                 типові параметри (у $XDG_CONFIG_HOME, якщо
                                 його задано); їх задають у пункті «Типові
                                 параметри» меню вікна (клацання правою
                                 кнопкою у вікні, Shift+F10 або клавіша меню)

Код виходу:
  0  вікно закрито, або виконано --help, --version чи роботу розкладу, або
     --status чи --cancel знайшли відлік
  1  немає дисплея для вікна, роботу розкладу не виконано або відлік
     не триває
  2  хибний аргумент
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 не можна поєднувати ні з чим іншим</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>лише %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>більше одного --every («%1»)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>для --every потрібна дія</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every не можна поєднувати зі значенням відліку, --at або --go</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status або --cancel, без нічого іншого</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 не приймає значення відліку («%2»)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>відлік після завершення цього процесу або всіх ваших із цією назвою</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>почати відлік, коли клавіатури й миші стільки не торкалися</translation>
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
З --after-exit або --after-idle вікно спершу чекає: відлік починається, коли
умову виконано, зі звичайним попередженням (одна хвилина, якщо ЗНАЧЕННЯ не
задано). DURATION записують як ЗНАЧЕННЯ, число без одиниці означає хвилини.
Кілька умов чекають по черзі, кожна після виконання попередньої; «Пауза»
припиняє очікування.
  noctavo2 --shutdown --after-exit firefox
                                 вимкнути за хвилину після завершення firefox
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 коли процес 4242 завершиться і потім 10 хвилин
                                 ніхто не торкатиметься комп&apos;ютера,
                                 призупинити за 5 хвилин
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: процес %1 не запущено</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>PID або назва запущеної програми</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: вашу програму «%1» не запущено</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at не можна поєднувати з умовою очікування</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>ЗНАЧЕННЯ для відліку після виконання умови</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>почати відлік, коли комп&apos;ютер стільки пробуде у спокої</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>спокій: навантаження процесора не вище цього (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>спокій: мережевий трафік не вище цього (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>спокій: запис на диск не вище цього (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>спокій: 0 дозволяє звук (1: без звуку)</translation>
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
--after-quiet так само чекає, доки комп&apos;ютер не пробуде у спокої DURATION без
перерви: навантаження процесора не вище 10% (і менше половини одного
процесора), мережевий трафік не вище 50KB/s, запис на диск не вище 1MB/s,
і звук не грає. Одна секунда понад це після пів хвилини спокою
допускається. RATE — байти за секунду: 800B/s, 50KB/s, 1.5MB/s (K, M, G:
тисячі; Ki, Mi, Gi: по 1024).
  noctavo2 --shutdown --after-quiet 5m
                                 вимкнути, коли завершиться звантаження або
                                 рендеринг і комп&apos;ютер 5 хвилин пробуде
                                 у спокої
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 те саме, але з музикою і жвавішою мережею
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>частка процесора від 0% до 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>байти за секунду, до 100GB/s: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (звук дозволено) або 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 стосується --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>разом із ним --after-quiet DURATION</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>більше одного %1 («%2»)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>по одному кожного</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>незрозуміле %1 «%2»</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
Розклади:
  кожне --every — це таймер серед ваших користувацьких юнітів; він
  лишається й після вилучення noctavo2, доки його не вилучить
  --unschedule NAME: вилучіть їх заздалегідь (--schedules їх перелічує)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR з однією дією, наприклад --shutdown; --force або --no-force можна додати</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>Це вікно не отримало своє ім’я на сеансовій шині (можливо, його займає інша програма), тому --status і --cancel не можуть до нього дістатися. Сам зворотний відлік працює як звичайно.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>Відлік триває: під час відліку можна вибрати іншу дію.</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>За даними керування входом, тут це недоступно.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>За даними керування входом, вам це не дозволено.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>На нулі нічого не буде виконано: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>Позначте «Примусово», щоб обійти блокування.</translation>
    </message>
    <message>
        <source>This system cannot suspend.</source>
        <translation>Ця система не може призупинятися.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>Призупинення зараз блокують:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>Ця система не може присипатися.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>Присипляння зараз блокують:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>Ця система не може вимикатися.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>Вимикання зараз блокують:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>З цього сеансу не можна вийти.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>Вихід із сеансу зараз блокують:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>Ця система не може перезапускатися.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>Перезапуск зараз блокують:</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>«Скасувати» лише призупиняє відлік. «Відкласти»: ще %n хвилина.</numerusform>
            <numerusform>«Скасувати» лише призупиняє відлік. «Відкласти»: ще %n хвилини.</numerusform>
            <numerusform>«Скасувати» лише призупиняє відлік. «Відкласти»: ще %n хвилин.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Відкласти</translation>
    </message>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Призупинення через %n секунду</numerusform>
            <numerusform>Призупинення через %n секунди</numerusform>
            <numerusform>Призупинення через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Примусове призупинення через %n секунду</numerusform>
            <numerusform>Примусове призупинення через %n секунди</numerusform>
            <numerusform>Примусове призупинення через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Присипляння через %n секунду</numerusform>
            <numerusform>Присипляння через %n секунди</numerusform>
            <numerusform>Присипляння через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Примусове присипляння через %n секунду</numerusform>
            <numerusform>Примусове присипляння через %n секунди</numerusform>
            <numerusform>Примусове присипляння через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Вимкнення через %n секунду</numerusform>
            <numerusform>Вимкнення через %n секунди</numerusform>
            <numerusform>Вимкнення через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Примусове вимкнення через %n секунду</numerusform>
            <numerusform>Примусове вимкнення через %n секунди</numerusform>
            <numerusform>Примусове вимкнення через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Вихід із сеансу через %n секунду</numerusform>
            <numerusform>Вихід із сеансу через %n секунди</numerusform>
            <numerusform>Вихід із сеансу через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Примусовий вихід із сеансу через %n секунду</numerusform>
            <numerusform>Примусовий вихід із сеансу через %n секунди</numerusform>
            <numerusform>Примусовий вихід із сеансу через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Перезапуск через %n секунду</numerusform>
            <numerusform>Перезапуск через %n секунди</numerusform>
            <numerusform>Перезапуск через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Примусовий перезапуск через %n секунду</numerusform>
            <numerusform>Примусовий перезапуск через %n секунди</numerusform>
            <numerusform>Примусовий перезапуск через %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll не знайдено (пошук у %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Не вдалося завантажити Shutdown.dll з %1</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>У Shutdown.dll немає %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>без дії</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>лишилася %n секунда</numerusform>
            <numerusform>лишилося %n секунди</numerusform>
            <numerusform>лишилося %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>лишилася %n хвилина</numerusform>
            <numerusform>лишилося %n хвилини</numerusform>
            <numerusform>лишилося %n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>лишилася %n година</numerusform>
            <numerusform>лишилося %n години</numerusform>
            <numerusform>лишилося %n годин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>лишилося %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>примусово</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>звичайно</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, нуль о %5</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>немає сеансової шини, на якій шукати відліки</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 не відповів</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Призупинено %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>Відлік не триває: нічого не призупинено.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>Відлік не триває.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 зайняте процесом %2, який не є вашим зворотним відліком: не опитано</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 не зайняте вашим зворотним відліком: не опитано</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 відхилив запит</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>не вдалося опитати %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>керівний символ</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze не встановлено</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze не відповів вчасно</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, примусово</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, звичайно</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 — %3, наступного разу: %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>не вдається перевірити календарний час: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>незрозумілий календарний час «%1» (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>календарний час systemd, наприклад «Mon..Fri 23:30», «daily» або «Sat 08:00»</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd не може запустити програму за її шляхом %1: у ньому є лапки, зворотна скісна риска або керівний символ</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 — %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 створено не noctavo2: нічого не записано</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>не вдається записати розклад: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Заплановано: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>Менеджер служб користувача запустив його.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>Менеджер служб користувача зараз не працює: розклад почне діяти з наступним входом.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>Менеджер служб користувача не запустив його (%1): він почне діяти з наступним входом.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>Розкладів немає.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>«%1» — не розклад, створений noctavo2</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>назва зі списку --schedules</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>не вдається вилучити %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Вилучено %1.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>Менеджер служб користувача не зупинив його (%1): до наступного входу він ще може спрацювати.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>Менеджер служб користувача не перечитав налаштування (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>Менеджер служб користувача зупинив його.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: не читається (%2); --unschedule %1 вилучить його</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>календарний час «%1» ніколи не настане</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>Він запускає %1, який не встановлено: розклад залежить від того, чи лишиться цей файл на місці.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>«noctavo2 --unschedule %1» вилучить його (зробіть це перед вилученням noctavo2).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>розкладу «%1» немає</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожній</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неповний</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>немає його таймера</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>немає його служби</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>файл параметрів %1 не є звичайним файлом: використано типові параметри, нічого не зберігається</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>файл блокування параметрів %1 не є звичайним файлом: використано типові параметри, нічого не зберігається</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>немає місця для робочої копії</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>новий текст не вдалося записати повністю</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>нові значення не можна додати, не змінивши рядків, записаних вручну</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>не вдається зберегти параметри у %1 (%2); файл залишено без змін</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>зайнято іншою програмою</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>прочитаний текст відрізняється від записаного</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>Показати вікно</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>&amp;Про noctavo2...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>&amp;Типові параметри</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>&amp;Коли почати…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>З&amp;горнути</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>Очікування: завершення процесу %1</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>Очікування: завершення %1</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>Очікування бездіяльності (стільниця не повідомляє її тривалість)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>Очікування: бездіяльність %1 з %2 хв</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>Очікування: бездіяльність %1 з %2 с</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Очікування…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>Очікування спокою (мережа %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>Очікування спокою (запис на диск %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>Очікування спокою (грає звук)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>Очікування: спокій %1 з %2 хв</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>Очікування: спокій %1 з %2 с</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>Очікування спокою (процесор %1 %, понад %2 %)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>Очікування спокою (процесор %1 %, понад половину ядра)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>немає дисплея, на якому можна відкрити вікно (не задано ні DISPLAY, ні WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>у Wayland вікно не може ні залишатися поверх інших, ні бути напівпрозорим</translation>
    </message>
</context>
</TS>
