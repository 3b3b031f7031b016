<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Blockers</name>
    <message>
        <source>the desktop session</source>
        <translation>桌面会话</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>某个程序</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>等另外 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2 从您设定的时间开始倒计时，然后将计算机挂起、休眠、关机、注销或重启。右键单击窗口或按 Shift+F10 可设置默认值。</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>有问题、想法或要报告的故障？我们很乐意听取您的意见。</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>关于 Noctavo</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>默认单位：</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>秒(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>分钟(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>小时(&amp;U)</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>默认操作：</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>挂起(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>休眠(&amp;H)</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>关机(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>注销(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>重启(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>强制执行(&amp;F)</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>默认值(&amp;V)：</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>窗口设置：</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>透明度 (%)(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>倒计时时蜂鸣(&amp;B)</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>最小化(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>自动开始(&amp;A)</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>无法保存默认值；设置文件保持原样。</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>无法打开帮助。</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>指南位于 %1：请在网页浏览器中打开。</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>等待(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>开始计数：</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>按下“开始”时(&amp;G)</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>程序结束后(&amp;P)：</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>空闲后（分钟）(&amp;I)：</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>开始时机</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>没有您的同名程序在运行，也没有该编号的进程在运行。</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>安静后（分钟）(&amp;Q)：</translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation>被 %1 阻止</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>无法连接系统的登录管理器</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>系统的登录管理器无法理解该请求</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>此系统无法%1</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>系统拒绝了请求：您无权在此执行该操作</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>系统拒绝了请求：需要密码，但无法询问密码</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>另一个关机或睡眠操作已在进行中</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>系统拒绝了请求</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1（登录管理器称：%2）</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>系统的登录管理器未及时响应</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>此用户无权%1</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>需要授权，但未获得授权</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>系统没有开始%1</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>无法%1：%2。</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>挂起</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>正在倒计时，将于 %1 挂起</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>正在倒计时，将于 %1 休眠</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>正在倒计时，将于 %1 关机</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>正在倒计时，将于 %1 注销</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>正在倒计时，将于 %1 重启</translation>
    </message>
    <message>
        <source> &amp;Seconds</source>
        <translation> 秒(&amp;S)</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> 分钟(&amp;S)</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> 小时(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>开始(&amp;G)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>执行倒计时(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>强制执行(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>挂起(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>休眠(&amp;H)</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>关机(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>注销(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>重启(&amp;R)</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>正在等待…</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>未执行任何操作：开始倒计时时计数被拒绝。</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>计算机睡眠期间，倒计时已于 %1 归零。唤醒时未执行任何操作；倒计时已暂停。</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>%1 归零</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>归零时挂起</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>归零时休眠</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>归零时关机</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>归零时注销</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>归零时重启</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>强制：即使有程序要求推迟也照常执行</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>普通：有程序阻止时不执行任何操作</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>计算到此本地时间的分钟数（若已过则为明天的此时间）</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>立即开始倒计时</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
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
        <translation>用法：noctavo2 [选项]... [COUNT]
倒计时，然后挂起、休眠、关机、注销或重启。

COUNT 为 0 到 3000，带单位：45s、10m 或 2h；不带单位的数字按默认单位计算。
两个单位按较小的单位计算，不超过 3000：1h30m 为 90 分钟，2m30s 为 150 秒。
此处未指定的内容取自默认值；此处指定的内容不会被保存。

选项：
</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>可接受：%1</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>0 到 3000 的整数，以 s、m 或 h 为单位（45s、10m、2h、1h30m）</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>无法理解计数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>计数 &apos;%1&apos; 不能为负数</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 到 3000</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>计数 &apos;%1&apos; 超过 3000</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>计数 &apos;%1&apos; 合计为 %2，超过 3000</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 不能同时使用</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>一个操作</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force 和 --no-force 不能同时使用</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>二者之一</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>&apos;%1&apos; 不是计数（选项为 %2）</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>一个 COUNT 或一个 --at HH:MM</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>计数不止一个（&apos;%1&apos;）</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>--at 不止一个（&apos;%1&apos;）</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>计数 &apos;%1&apos; 和 --at %2 不能同时使用</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>无法理解 --at &apos;%1&apos;</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM，从 00:00 到 23:59</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 在 %2 不存在：时钟会跳过该时间</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>一个存在的本地时间</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>计划在每次到达此 systemd 日历时间（&quot;Mon..Fri 23:30&quot;）时，于警告一分钟后执行操作</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>列出计划并退出</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>删除该计划并退出</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>列出此用户正在运行的倒计时并退出</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>暂停此用户正在运行的倒计时并退出</translation>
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
示例：
  noctavo2 --suspend 45m --go    45 分钟后挂起
  noctavo2 --shutdown 1h30m --go
                                 一个半小时后关机
  noctavo2 --shutdown --at 23:30 --go
                                 在 23:30 关机
  noctavo2 --reboot --no-force 90s
                                 打开窗口，设为 90 秒后重启

文件：
  ~/.config/Quillfern/noctavo2.conf
                                 默认值（若设置了 $XDG_CONFIG_HOME 则在其中）；
                                 在窗口菜单的“配置默认值”中设置（右键单击
                                 窗口、按 Shift+F10 或菜单键）

退出状态：
  0  窗口已关闭，或使用了 --help 或 --version，或计划的工作已完成，
     或 --status 或 --cancel 找到了倒计时
  1  没有可打开窗口的显示器，计划的工作未完成，或没有正在运行的倒计时
  2  参数错误
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 不能与其他任何选项同时使用</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>只能单独使用 %1</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>--every 不止一个（&apos;%1&apos;）</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every 需要一个操作</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every 不能与计数、--at 或 --go 同时使用</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>单独使用 --status 或 --cancel</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 不接受计数（&apos;%2&apos;）</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>在该进程或您所有同名程序结束后开始计数</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>在无人触碰键盘或鼠标达到该时长后开始计数</translation>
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
使用 --after-exit 或 --after-idle 时，窗口会先等待：触发条件满足后，计数连同
警告一起开始（未给出 COUNT 时为一分钟）。DURATION 的写法与 COUNT 相同，只写
数字时以分钟为单位。同时给出的多个触发条件依次等待，每个都在前一个满足后开始；
“暂停”会停止等待。
  noctavo2 --shutdown --after-exit firefox
                                 firefox 结束一分钟后关机
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 进程 4242 结束后，若随后 10 分钟无人触碰
                                 计算机，则在 5 分钟后挂起
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit：没有正在运行的进程 %1</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>正在运行的程序的 PID 或名称</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit：没有您的名为 &apos;%1&apos; 的程序在运行</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at 不能与触发条件同时使用</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>触发条件满足后要计数的 COUNT</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>在计算机安静达到该时长后开始计数</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>安静：处理器占用不超过此值（10%）</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>安静：网络流量不超过此值（50KB/s）</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>安静：磁盘写入不超过此值（1MB/s）</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>安静：0 表示允许播放声音（1：无声音）</translation>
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
--after-quiet 以同样的方式等待，直到计算机连续安静 DURATION：处理器占用
不超过 10%（且少于一个处理器的一半），网络流量不超过 50KB/s，磁盘写入不超过
1MB/s，且没有声音在播放。安静半分钟后超出一秒不算中断。RATE 为每秒字节数：
800B/s、50KB/s、1.5MB/s（K、M、G：以千计；Ki、Mi、Gi：以 1024 计）。
  noctavo2 --shutdown --after-quiet 5m
                                 下载或渲染结束且计算机安静 5 分钟后关机
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 同上，但允许播放音乐且网络更繁忙
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>处理器占用比例，从 0% 到 100%</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>每秒字节数，最高 100GB/s：800B/s、50KB/s、1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0（可以播放声音）或 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 用于 --after-quiet</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>需同时使用 --after-quiet DURATION</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>%1 不止一个（&apos;%2&apos;）</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>每种一个</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>无法理解 %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
计划：
  每个 --every 都是您用户单元中的一个定时器；即使卸载了 noctavo2，
  它也会一直保留，直到 --unschedule NAME 将其删除：请先删除它们
  （--schedules 会列出它们）
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR 加一个操作，例如 --shutdown；可以再加 --force 或 --no-force</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>此窗口未能在会话总线上取得自己的名称（可能被另一个程序占用），因此 --status 和 --cancel 无法连接到它。倒计时本身照常工作。</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>倒计时将继续：您可以在倒计时期间选择其他操作。</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>登录管理器称此处不可用。</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>登录管理器称您无权执行此操作。</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>归零时将不执行任何操作：%1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>勾选“强制执行”即可忽略阻止。</translation>
    </message>
    <message>
        <source>This system cannot suspend.</source>
        <translation>此系统无法挂起。</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>挂起目前被以下程序阻止：</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>此系统无法休眠。</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>休眠目前被以下程序阻止：</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>此系统无法关机。</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>关机目前被以下程序阻止：</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>此会话无法注销。</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>注销目前被以下程序阻止：</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>此系统无法重启。</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>重启目前被以下程序阻止：</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>“取消”只会暂停倒计时。“推迟”：再延长 %n 分钟。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>推迟</translation>
    </message>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>%n 秒后挂起</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>%n 秒后强制挂起</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>%n 秒后休眠</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>%n 秒后强制休眠</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>%n 秒后关机</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>%n 秒后强制关机</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>%n 秒后注销</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>%n 秒后强制注销</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>%n 秒后重启</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>%n 秒后强制重启</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>找不到 Shutdown.dll（查找位置：%1）</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>无法从 %1 加载 Shutdown.dll</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll 中没有 %1</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>无操作</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>剩余 %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>剩余 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>剩余 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>剩余 %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1：%2，%3；%4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1：%2，%3；%4，%5 归零</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>没有可用于查找倒计时的会话总线</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 没有响应</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>已暂停 %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>没有正在运行的倒计时：未暂停任何倒计时。</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>没有正在运行的倒计时。</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 由进程 %2 占用，它不是您的倒计时：未询问</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 不属于您的倒计时：未询问</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 拒绝了请求</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>无法询问 %1</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>控制字符</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>未安装 systemd-analyze</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze 未及时响应</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1，强制</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1，普通</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1：%2，时间 %3，下次 %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>无法检查日历时间：%1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>无法理解日历时间 &apos;%1&apos;（%2）</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>systemd 日历时间，例如 &quot;Mon..Fri 23:30&quot;、&quot;daily&quot; 或 &quot;Sat 08:00&quot;</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd 无法通过路径 %1 启动程序：路径中含有引号、反斜杠或控制字符</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2：%1，时间 %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 不是由 noctavo2 创建的：未写入任何内容</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>无法写入计划：%1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>已创建计划：%1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>用户服务管理器已将其启动。</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>当前没有运行用户服务管理器：计划将在下次登录时开始。</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>用户服务管理器没有将其启动（%1）：它将在下次登录时开始。</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>没有计划。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos; 不是由 noctavo2 创建的计划</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>--schedules 列出的名称</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>已删除 %1。</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>用户服务管理器没有将其停止（%1）：在下次登录之前它可能仍会触发。</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>用户服务管理器没有重新加载（%1）。</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>用户服务管理器已将其停止。</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1：无法读取（%2）；--unschedule %1 可删除它</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>日历时间 &apos;%1&apos; 永远不会到来</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>它启动 %1，但该文件并未安装：此计划依赖该文件留在原处。</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; 可删除它（请在卸载 noctavo2 之前删除）。</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>没有计划 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>缺少其定时器</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>缺少其服务</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>设置文件 %1 不是普通文件：将使用默认值，且不保存任何内容</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>设置锁文件 %1 不是普通文件：将使用默认值，且不保存任何内容</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>没有空间存放临时副本</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>新内容未能完整写入</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>不修改手动编写的行就无法添加新值</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>无法将设置保存到 %1（%2）；文件保持原样</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>被另一个程序占用</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>读回的内容与写入的不一致</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>显示窗口</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>关于 noctavo2(&amp;A)...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>配置默认值(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>开始时机(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>正在等待：进程 %1 结束</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>正在等待：%1 结束</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>正在等待：空闲（桌面未提供空闲时长）</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>正在等待：空闲 %1/%2 分钟</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>正在等待：空闲 %1/%2 秒</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>正在等待…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>正在等待：安静（网络 %1）</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>正在等待：安静（磁盘写入 %1）</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>正在等待：安静（正在播放声音）</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>正在等待：安静 %1/%2 分钟</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>正在等待：安静 %1/%2 秒</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>正在等待：安静（处理器 %1 %，超过 %2 %）</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>正在等待：安静（处理器 %1 %，超过半个核心）</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>没有可打开窗口的显示器（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>在 Wayland 下，窗口既不能保持在最前，也不能半透明</translation>
    </message>
</context>
</TS>
