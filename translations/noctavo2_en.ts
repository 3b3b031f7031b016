<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Blockers</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>the desktop session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>someone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimerDlg</name>
    <message>
        <source>suspend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot suspend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>Suspend in %n second</numerusform>
            <numerusform>Suspend in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>Forced suspend in %n second</numerusform>
            <numerusform>Forced suspend in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>Hibernate in %n second</numerusform>
            <numerusform>Hibernate in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>Forced hibernate in %n second</numerusform>
            <numerusform>Forced hibernate in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>Shut down in %n second</numerusform>
            <numerusform>Shut down in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>Forced shut down in %n second</numerusform>
            <numerusform>Forced shut down in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>Log off in %n second</numerusform>
            <numerusform>Log off in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>Forced log off in %n second</numerusform>
            <numerusform>Forced log off in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>Reboot in %n second</numerusform>
            <numerusform>Reboot in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>Forced reboot in %n second</numerusform>
            <numerusform>Forced reboot in %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>Cancel only pauses the countdown. Postpone: %n more minute.</numerusform>
            <numerusform>Cancel only pauses the countdown. Postpone: %n more minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minute left</numerusform>
            <numerusform>%n minutes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>%n hour left</numerusform>
            <numerusform>%n hours left</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
