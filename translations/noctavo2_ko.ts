<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Blockers</name>
    <message>
        <source>the desktop session</source>
        <translation>데스크톱 세션</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>알 수 없는 프로그램</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Noctavo 2 counts down from the time you set, then suspends, hibernates, shuts down, logs off or reboots the computer. Right-click its window, or press Shift+F10, to set your defaults.</source>
        <translation>Noctavo 2는 설정한 시간부터 카운트다운한 다음 컴퓨터를 대기 모드나 최대 절전 모드로 전환하거나, 종료, 로그아웃 또는 다시 시작합니다. 기본값을 설정하려면 창을 마우스 오른쪽 단추로 누르거나 Shift+F10을 누르십시오.</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>질문이나 아이디어, 알릴 문제가 있으신가요? 언제든지 연락해 주십시오.</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Noctavo 정보</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>정수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1에서 %2 사이의 정수를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>CDefaultsDlg</name>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>기본 단위:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>초(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>분(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>시간(&amp;U)</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>기본 동작:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>대기 모드(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>최대 절전(&amp;H)</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>전원 끄기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>로그아웃(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>다시 시작(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>강제 실행(&amp;F)</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>기본값(&amp;V):</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>창 설정:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>투명도 (%)(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>카운트다운 중 삑 소리(&amp;B)</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>최소화(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>자동 시작(&amp;A)</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>기본값을 저장할 수 없습니다. 설정 파일은 그대로 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>도움말을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>안내서는 %1에 있습니다. 웹 브라우저에서 여십시오.</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>기다리기(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>카운트 시작:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>&apos;시작&apos;을 누를 때(&amp;G)</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>프로그램이 끝난 뒤(&amp;P):</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>유휴 상태가 된 뒤 (분)(&amp;I):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>시작 조건</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>그 이름의 내 프로그램도, 그 번호의 프로세스도 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>조용해진 뒤 (분)(&amp;Q):</translation>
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
        <translation>%1이(가) 막고 있음</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>시스템 로그인 관리자에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>시스템 로그인 관리자가 요청을 이해하지 못합니다</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>이 시스템은 %1 기능을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>시스템이 거부했습니다: 여기서는 이 작업을 할 권한이 없습니다</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>시스템이 거부했습니다: 암호가 필요하지만 암호를 물어볼 수 없었습니다</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>다른 종료 또는 절전 작업이 이미 진행 중입니다</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>시스템이 거부했습니다</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (로그인 관리자의 응답: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>시스템 로그인 관리자가 제시간에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>이 사용자에게는 %1 권한이 없습니다</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>필요한 인증을 받지 못했습니다</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>시스템이 %1을(를) 시작하지 않았습니다</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>%1에 실패했습니다: %2.</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>대기 모드 전환</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>%1에 대기 모드로 전환하도록 카운트다운 중</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>최대 절전 모드 전환</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>%1에 최대 절전 모드로 전환하도록 카운트다운 중</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>%1에 시스템을 종료하도록 카운트다운 중</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>%1에 로그아웃하도록 카운트다운 중</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>%1에 다시 시작하도록 카운트다운 중</translation>
    </message>
    <message>
        <source> &amp;Seconds</source>
        <translation> 초(&amp;S)</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> 분(&amp;S)</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> 시간(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>시작(&amp;G)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>남은 시간(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>강제 실행(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>대기 모드(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>최대 절전(&amp;H)</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>전원 끄기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>로그아웃(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>다시 시작(&amp;R)</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>일시 정지(&amp;P)</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>기다리는 중…</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>아무것도 하지 않았습니다: 카운트다운을 시작할 때 값이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>컴퓨터가 절전 중이던 %1에 0이 되었습니다. 깨어날 때 아무것도 하지 않았으며 카운트다운은 일시 정지되었습니다.</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>%1에 0</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>0이 되면 대기 모드로 전환</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>0이 되면 최대 절전 모드로 전환</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>0이 되면 시스템 종료</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>0이 되면 로그아웃</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>0이 되면 다시 시작</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>강제: 프로그램이 미뤄 달라고 해도 실행</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>일반: 프로그램이 막고 있는 동안에는 아무것도 하지 않음</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>이 현지 시각까지의 분을 셈 (지났으면 내일의 시각)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>바로 카운트다운 시작</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>이 도움말을 표시하고 끝냄</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>버전을 표시하고 끝냄</translation>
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
        <translation>사용법: noctavo2 [옵션]... [COUNT]
카운트다운한 다음 대기 모드, 최대 절전 모드, 시스템 종료, 로그아웃 또는
다시 시작을 합니다.

COUNT는 0에서 3000까지의 수와 단위입니다: 45s, 10m 또는 2h. 단위 없는 수는
기본 단위로 셉니다. 단위 두 개는 작은 단위로 3000 이내에서 셉니다: 1h30m은
90분, 2m30s는 150초입니다. 여기서 주지 않은 것은 기본값을 따르며, 여기서 준
것은 저장되지 않습니다.

옵션:
</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>허용되는 값: %1</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>0에서 3000까지의 정수와 단위 s, m 또는 h (45s, 10m, 2h, 1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>값 &apos;%1&apos;을(를) 알 수 없습니다</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>값 &apos;%1&apos;은(는) 음수일 수 없습니다</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0에서 3000</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>값 &apos;%1&apos;이(가) 3000을 넘습니다</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>값 &apos;%1&apos;은(는) %2(으)로 3000을 넘습니다</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1은(는) 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>동작 하나</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force와 --no-force는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>둘 중 하나</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>&apos;%1&apos;은(는) 값이 아닙니다 (옵션은 %2)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>COUNT 하나 또는 --at HH:MM 하나</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>값이 둘 이상입니다 (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>--at이 둘 이상입니다 (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>값 &apos;%1&apos;과(와) --at %2은(는) 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at &apos;%1&apos;을(를) 알 수 없습니다</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM, 00:00부터 23:59까지</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1은(는) %2에 없는 시각입니다: 시계가 건너뜁니다</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>실제로 있는 현지 시각</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>이 systemd 달력 시각(&quot;Mon..Fri 23:30&quot;)이 올 때마다 경고 1분 뒤에 동작을 실행하도록 예약</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>예약 목록을 표시하고 끝냄</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>그 예약을 지우고 끝냄</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>이 사용자의 실행 중인 카운트다운 목록을 표시하고 끝냄</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>이 사용자의 실행 중인 카운트다운을 일시 정지하고 끝냄</translation>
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
예:
  noctavo2 --suspend 45m --go    45분 뒤에 대기 모드로 전환
  noctavo2 --shutdown 1h30m --go
                                 1시간 30분 뒤에 시스템 종료
  noctavo2 --shutdown --at 23:30 --go
                                 23시 30분에 시스템 종료
  noctavo2 --reboot --no-force 90s
                                 90초 뒤에 다시 시작하도록 설정된 창을 엶

파일:
  ~/.config/Quillfern/noctavo2.conf
                                 기본값 ($XDG_CONFIG_HOME이 설정되어 있으면
                                 그 안). 창 메뉴(창을 마우스 오른쪽 단추로
                                 누르거나 Shift+F10 또는 메뉴 키)의
                                 &quot;기본값 설정&quot;에서 설정합니다

종료 상태:
  0  창이 닫힘, --help나 --version, 예약 작업을 마침, 또는 --status나
     --cancel이 카운트다운을 찾음
  1  창을 열 디스플레이가 없음, 예약 작업을 마치지 못함, 또는 실행 중인
     카운트다운이 없음
  2  잘못된 인자
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1은(는) 다른 어떤 것과도 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1만 단독으로</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>--every가 둘 이상입니다 (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every에는 동작이 필요합니다</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every는 값, --at 또는 --go와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status 또는 --cancel만 단독으로</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1은(는) 값을 받지 않습니다 (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>그 프로세스, 또는 그 이름의 내 프로그램이 모두 끝나면 카운트</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>그 시간 동안 아무도 키보드나 마우스를 건드리지 않으면 카운트</translation>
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
--after-exit나 --after-idle을 쓰면 창은 먼저 기다립니다: 트리거가 발생하면
경고와 함께 카운트가 시작됩니다 (COUNT가 없으면 1분). DURATION은 COUNT와
같은 방식으로 쓰며, 숫자만 쓰면 분입니다. 함께 준 트리거는 차례로 기다리며,
각각 앞의 것이 발생한 뒤에 기다립니다. 일시 정지하면 기다리기를 멈춥니다.
  noctavo2 --shutdown --after-exit firefox
                                 firefox가 끝나고 1분 뒤에 시스템 종료
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 프로세스 4242가 끝나고 그 뒤 10분 동안
                                 아무도 컴퓨터를 건드리지 않으면 5분 뒤에
                                 대기 모드로 전환
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: 실행 중인 프로세스 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>실행 중인 프로그램의 PID 또는 이름</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: &apos;%1&apos;(이)라는 이름의 내 프로그램이 실행 중이 아닙니다</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at은 트리거와 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>트리거가 발생한 뒤에 셀 COUNT</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>그 시간 동안 컴퓨터가 조용하면 카운트</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>조용함: 프로세서 사용률이 이 값 이하 (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>조용함: 네트워크 트래픽이 이 값 이하 (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>조용함: 디스크 쓰기가 이 값 이하 (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>조용함: 0이면 소리 재생을 허용 (1: 소리 없음)</translation>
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
--after-quiet도 같은 방식으로, 컴퓨터가 DURATION 동안 끊김 없이 조용해질
때까지 기다립니다: 프로세서 사용률 10% 이하 (그리고 프로세서 하나의 절반
미만), 네트워크 트래픽 50KB/s 이하, 디스크 쓰기 1MB/s 이하, 그리고 재생 중인
소리 없음. 30초 동안 조용한 뒤 1초 넘는 것은 봐줍니다. RATE는 초당
바이트입니다: 800B/s, 50KB/s, 1.5MB/s (K, M, G: 1000 단위, Ki, Mi, Gi: 1024
단위).
  noctavo2 --shutdown --after-quiet 5m
                                 다운로드나 렌더링이 끝나고 컴퓨터가 5분
                                 동안 조용하면 시스템 종료
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 같은 동작을 음악을 켠 채, 더 바쁜
                                 네트워크에서
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>0%에서 100%까지의 프로세서 비율</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>100GB/s까지의 초당 바이트: 800B/s, 50KB/s, 1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (소리를 재생해도 됨) 또는 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1은(는) --after-quiet용입니다</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION과 함께</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>%1이(가) 둘 이상입니다 (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>각각 하나씩</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 &apos;%2&apos;을(를) 알 수 없습니다</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
예약:
  --every 하나하나가 사용자 유닛의 타이머가 되며, noctavo2를 제거해도
  --unschedule NAME으로 지울 때까지 남습니다. 먼저 지우십시오
  (--schedules가 목록을 보여 줍니다)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR와 --shutdown 같은 동작 하나, --force 또는 --no-force는 붙여도 됩니다</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>이 창은 세션 버스에서 자기 이름을 얻지 못했습니다(다른 프로그램이 가지고 있을 수 있습니다). 그래서 --status와 --cancel이 이 창에 닿지 못합니다. 카운트다운 자체는 평소대로 동작합니다.</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>카운트다운은 계속됩니다. 카운트다운 중에 다른 동작을 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>로그인 관리자에 따르면 여기서는 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>로그인 관리자에 따르면 이 작업을 할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>0이 되어도 아무것도 하지 않습니다: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>무시하고 실행하려면 &quot;강제 실행&quot;을 선택하십시오.</translation>
    </message>
    <message>
        <source>This system cannot suspend.</source>
        <translation>이 시스템은 대기 모드를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>지금 다음 프로그램이 대기 모드 전환을 막고 있습니다:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>이 시스템은 최대 절전 모드를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>지금 다음 프로그램이 최대 절전 모드 전환을 막고 있습니다:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>이 시스템은 종료할 수 없습니다.</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>지금 다음 프로그램이 시스템 종료를 막고 있습니다:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>이 세션은 로그아웃할 수 없습니다.</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>지금 다음 프로그램이 로그아웃을 막고 있습니다:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>이 시스템은 다시 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>지금 다음 프로그램이 다시 시작을 막고 있습니다:</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>&quot;취소&quot;는 카운트다운을 일시 정지할 뿐입니다. &quot;미루기&quot;: %n분 더.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>미루기</translation>
    </message>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 대기 모드</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 강제 대기 모드</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 최대 절전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 강제 최대 절전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 시스템 종료</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 강제 시스템 종료</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 로그아웃</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 강제 로그아웃</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 다시 시작</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>%n초 뒤 강제 다시 시작</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll을 찾을 수 없습니다 (찾은 위치: %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>%1에서 Shutdown.dll을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll에 %1이(가) 없습니다</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>동작 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n초 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n분 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>%n시간 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>%1 %2 남음</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>강제</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2, %3; %4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2, %3; %4, %5에 0</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>카운트다운을 찾을 세션 버스가 없습니다</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1이(가) 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>일시 정지함: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>실행 중인 카운트다운이 없습니다: 아무것도 일시 정지하지 않았습니다.</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>실행 중인 카운트다운이 없습니다.</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1은(는) 프로세스 %2이(가) 가지고 있으며, 이는 사용자의 카운트다운이 아닙니다: 묻지 않음</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1은(는) 사용자의 카운트다운이 가지고 있지 않습니다: 묻지 않음</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1이(가) 요청을 거부했습니다</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>%1에 요청을 보낼 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>제어 문자</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze가 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze가 제시간에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1, 강제</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1, 일반</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2, 시각 %3, 다음 %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>달력 시각을 확인할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>달력 시각 &apos;%1&apos;을(를) 알 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>systemd 달력 시각, 예: &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; 또는 &quot;Sat 08:00&quot;</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd는 경로 %1(으)로 프로그램을 시작할 수 없습니다: 따옴표, 백슬래시 또는 제어 문자가 들어 있습니다</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1, 시각 %2</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1은(는) noctavo2가 만든 것이 아닙니다: 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>예약을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>예약함: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>사용자 서비스 관리자가 시작했습니다.</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>지금 실행 중인 사용자 서비스 관리자가 없습니다: 예약은 다음 로그인 때 시작됩니다.</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>사용자 서비스 관리자가 시작하지 않았습니다 (%1): 다음 로그인 때 시작됩니다.</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>예약이 없습니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos;은(는) noctavo2가 만든 예약이 아닙니다</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>--schedules가 보여 주는 이름</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1을(를) 지울 수 없습니다</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1을(를) 지웠습니다.</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>사용자 서비스 관리자가 멈추지 않았습니다 (%1): 다음 로그인 때까지 계속 실행될 수 있습니다.</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>사용자 서비스 관리자가 다시 읽어 들이지 않았습니다 (%1).</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>사용자 서비스 관리자가 멈췄습니다.</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: 읽을 수 없습니다 (%2). --unschedule %1로 지울 수 있습니다</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>달력 시각 &apos;%1&apos;은(는) 오지 않습니다</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>%1을(를) 시작하지만 설치된 것이 아닙니다. 예약은 그 파일이 지금 자리에 있어야 동작합니다.</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot;로 지울 수 있습니다 (noctavo2를 제거하기 전에 지우십시오).</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 예약이 없습니다</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>불완전함</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>타이머가 없음</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>서비스가 없음</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>설정 파일 %1은(는) 일반 파일이 아닙니다: 기본값을 쓰며 아무것도 저장하지 않습니다</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>설정 잠금 파일 %1은(는) 일반 파일이 아닙니다: 기본값을 쓰며 아무것도 저장하지 않습니다</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>임시 사본을 만들 공간이 없습니다</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>새 내용을 모두 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>직접 쓴 줄을 바꾸지 않고는 새 값을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>%1에 설정을 저장할 수 없습니다 (%2). 파일은 그대로 남아 있습니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>다른 프로그램이 사용 중</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>다시 읽은 내용이 쓴 내용과 다릅니다</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>창 보기</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>noctavo2 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>기본값 설정(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>시작 조건(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>기다리는 중: 프로세스 %1 끝남</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>기다리는 중: %1 끝남</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>기다리는 중: 유휴 (데스크톱이 시간을 알려 주지 않음)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>기다리는 중: 유휴 %1/%2분</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>기다리는 중: 유휴 %1/%2초</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>기다리는 중…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>기다리는 중: 조용함 (네트워크 %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>기다리는 중: 조용함 (디스크 쓰기 %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>기다리는 중: 조용함 (소리 재생 중)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>기다리는 중: 조용함 %1/%2분</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>기다리는 중: 조용함 %1/%2초</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>기다리는 중: 조용함 (프로세서 %1 %, %2 % 초과)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>기다리는 중: 조용함 (프로세서 %1 %, 코어 절반 초과)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>창을 열 디스플레이가 없습니다 (DISPLAY와 WAYLAND_DISPLAY 모두 설정되지 않음)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>Wayland에서는 창을 항상 위에 두거나 반투명하게 할 수 없습니다</translation>
    </message>
</context>
</TS>
