<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Blockers</name>
    <message>
        <source>the desktop session</source>
        <translation>デスクトップセッション</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>不明なプログラム</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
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
        <translation>Noctavo 2 は設定した時間をカウントダウンし、その後コンピューターのサスペンド、休止状態への移行、シャットダウン、ログアウト、または再起動を行います。既定値を設定するには、ウィンドウを右クリックするか Shift+F10 を押してください。</translation>
    </message>
    <message>
        <source>Questions, ideas or a problem to report? We would be glad to hear from you.</source>
        <translation>ご質問やご意見、不具合の報告をお待ちしています。</translation>
    </message>
    <message>
        <source>About Noctavo</source>
        <translation>Noctavo について</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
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
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Default Units:</source>
        <translation>既定の単位:</translation>
    </message>
    <message>
        <source>S&amp;econds</source>
        <translation>秒(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>分(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;urs</source>
        <translation>時間(&amp;U)</translation>
    </message>
    <message>
        <source>Default Mode:</source>
        <translation>既定の動作:</translation>
    </message>
    <message>
        <source>Sus&amp;pend</source>
        <translation>サスペンド(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hibernate</source>
        <translation>休止状態(&amp;H)</translation>
    </message>
    <message>
        <source>Shut&amp;down</source>
        <translation>電源オフ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Logoff</source>
        <translation>ログアウト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>再起動(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Force Close</source>
        <translation>強制実行(&amp;F)</translation>
    </message>
    <message>
        <source>Default &amp;Value:</source>
        <translation>既定値(&amp;V):</translation>
    </message>
    <message>
        <source>GUI Settings:</source>
        <translation>ウィンドウの設定:</translation>
    </message>
    <message>
        <source>&amp;Transparency (%):</source>
        <translation>透明度 (%)(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Beep on countdown</source>
        <translation>カウント中にビープ音(&amp;B)</translation>
    </message>
    <message>
        <source>M&amp;inimize</source>
        <translation>最小化(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;AutoStart</source>
        <translation>自動開始(&amp;A)</translation>
    </message>
    <message>
        <source>Default Settings.</source>
        <translation>既定の設定</translation>
    </message>
    <message>
        <source>The defaults could not be saved; the settings file is left as it was.</source>
        <translation>既定値を保存できませんでした。設定ファイルは変更されていません。</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>ヘルプを起動できませんでした。</translation>
    </message>
    <message>
        <source>The guide is in %1: open it in a web browser.</source>
        <translation>ガイドは %1 にあります。Web ブラウザーで開いてください。</translation>
    </message>
</context>
<context>
    <name>CStartWhenDlg</name>
    <message>
        <source>&amp;Wait</source>
        <translation>待機(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Start counting:</source>
        <translation>カウントの開始:</translation>
    </message>
    <message>
        <source>At &amp;Go</source>
        <translation>「開始」を押したとき(&amp;G)</translation>
    </message>
    <message>
        <source>After a &amp;program ends:</source>
        <translation>プログラムの終了後(&amp;P):</translation>
    </message>
    <message>
        <source>After &amp;idle (minutes):</source>
        <translation>アイドルになった後 (分)(&amp;I):</translation>
    </message>
    <message>
        <source>Start When</source>
        <translation>開始のタイミング</translation>
    </message>
    <message>
        <source>No program of yours by that name, and no process with that number, is running.</source>
        <translation>その名前のあなたのプログラムも、その番号のプロセスも実行されていません。</translation>
    </message>
    <message>
        <source>After &amp;quiet (minutes):</source>
        <translation>静かになった後 (分)(&amp;Q):</translation>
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
        <translation>%1 によって保留されています</translation>
    </message>
    <message>
        <source>cannot reach the system&apos;s login manager</source>
        <translation>システムのログインマネージャーに接続できません</translation>
    </message>
    <message>
        <source>the system&apos;s login manager does not understand the request</source>
        <translation>システムのログインマネージャーが要求を理解できません</translation>
    </message>
    <message>
        <source>this system cannot %1</source>
        <translation>このシステムは%1できません</translation>
    </message>
    <message>
        <source>the system refused it: you may not do this here</source>
        <translation>システムに拒否されました: ここでは実行する権限がありません</translation>
    </message>
    <message>
        <source>the system refused it: it needs a password, and none could be asked for</source>
        <translation>システムに拒否されました: パスワードが必要ですが、入力を求めることができませんでした</translation>
    </message>
    <message>
        <source>another shutdown or sleep is already under way</source>
        <translation>別のシャットダウンまたはスリープがすでに進行中です</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>システムに拒否されました</translation>
    </message>
    <message>
        <source>%1 (the login manager said: %2)</source>
        <translation>%1 (ログインマネージャーの応答: %2)</translation>
    </message>
    <message>
        <source>the system&apos;s login manager did not answer in time</source>
        <translation>システムのログインマネージャーが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>this user may not %1</source>
        <translation>このユーザーには%1する権限がありません</translation>
    </message>
    <message>
        <source>it needs an authorisation that was not given</source>
        <translation>必要な認証が得られませんでした</translation>
    </message>
    <message>
        <source>the system did not start to %1</source>
        <translation>システムは%1しませんでした</translation>
    </message>
    <message>
        <source>Could not %1: %2.</source>
        <translation>%1できませんでした: %2。</translation>
    </message>
    <message>
        <source>suspend</source>
        <translation>サスペンド</translation>
    </message>
    <message>
        <source>Counting down to suspend at %1</source>
        <translation>%1 のサスペンドに向けてカウントダウン中</translation>
    </message>
    <message>
        <source>hibernate</source>
        <translation>休止状態に移行</translation>
    </message>
    <message>
        <source>Counting down to hibernate at %1</source>
        <translation>%1 の休止状態への移行に向けてカウントダウン中</translation>
    </message>
    <message>
        <source>shut down</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Counting down to shut down at %1</source>
        <translation>%1 のシャットダウンに向けてカウントダウン中</translation>
    </message>
    <message>
        <source>log off</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Counting down to log off at %1</source>
        <translation>%1 のログアウトに向けてカウントダウン中</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Counting down to reboot at %1</source>
        <translation>%1 の再起動に向けてカウントダウン中</translation>
    </message>
    <message>
        <source> &amp;Seconds</source>
        <translation> 秒(&amp;S)</translation>
    </message>
    <message>
        <source> Minute&amp;s</source>
        <translation> 分(&amp;S)</translation>
    </message>
    <message>
        <source> Hour&amp;s</source>
        <translation> 時間(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>開始(&amp;G)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Shutdown &amp;In:</source>
        <translation>実行までの時間(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Force Close?</source>
        <translation>強制実行(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;uspend?</source>
        <translation>サスペンド(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hibernate?</source>
        <translation>休止状態(&amp;H)</translation>
    </message>
    <message>
        <source>Shut &amp;Down?</source>
        <translation>電源オフ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Logoff?</source>
        <translation>ログアウト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Reboot?</source>
        <translation>再起動(&amp;R)</translation>
    </message>
    <message>
        <source>Noctavo 2</source>
        <translation>Noctavo 2</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Nothing was done: the count was refused when counting started.</source>
        <translation>何も実行されませんでした: カウント開始時にカウント値が拒否されました。</translation>
    </message>
    <message>
        <source>Zero came at %1 while the computer was asleep. Nothing was done on waking; the countdown is paused.</source>
        <translation>コンピューターのスリープ中の %1 にゼロになりました。復帰時には何も実行されず、カウントダウンは一時停止しています。</translation>
    </message>
    <message>
        <source>Zero at %1</source>
        <translation>%1 にゼロ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>suspend at zero</source>
        <translation>ゼロでサスペンドする</translation>
    </message>
    <message>
        <source>hibernate at zero</source>
        <translation>ゼロで休止状態に移行する</translation>
    </message>
    <message>
        <source>shut down at zero</source>
        <translation>ゼロでシャットダウンする</translation>
    </message>
    <message>
        <source>log off at zero</source>
        <translation>ゼロでログアウトする</translation>
    </message>
    <message>
        <source>reboot at zero</source>
        <translation>ゼロで再起動する</translation>
    </message>
    <message>
        <source>forced: go ahead even if a program asks to hold it off</source>
        <translation>強制: プログラムが保留を求めても実行する</translation>
    </message>
    <message>
        <source>plain: nothing happens while a program holds it off</source>
        <translation>通常: プログラムが保留している間は何もしない</translation>
    </message>
    <message>
        <source>count the minutes to this local time (tomorrow&apos;s if it has passed)</source>
        <translation>このローカル時刻までの分数を数える (過ぎていれば明日)</translation>
    </message>
    <message>
        <source>start counting at once</source>
        <translation>すぐにカウントを開始する</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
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
        <translation>使い方: noctavo2 [オプション]... [COUNT]
カウントダウンの後、サスペンド、休止状態への移行、シャットダウン、
ログアウト、または再起動を行います。

COUNT は 0 から 3000 の数に単位を付けたものです: 45s、10m、2h。数だけの
場合は既定の単位で数えます。2 つの単位は小さい方の単位で 3000 以内に数えます:
1h30m は 90 分、2m30s は 150 秒です。ここで指定しないものは既定値から取られ、
ここで指定したものは保存されません。

オプション:
</translation>
    </message>
    <message>
        <source>accepted: %1</source>
        <translation>使用可能: %1</translation>
    </message>
    <message>
        <source>a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)</source>
        <translation>0 から 3000 までの整数に単位 s、m、h を付けたもの (45s、10m、2h、1h30m)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; not understood</source>
        <translation>カウント &apos;%1&apos; を解釈できません</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; cannot be negative</source>
        <translation>カウント &apos;%1&apos; は負の値にできません</translation>
    </message>
    <message>
        <source>0 to 3000</source>
        <translation>0 から 3000</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; is beyond 3000</source>
        <translation>カウント &apos;%1&apos; が 3000 を超えています</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; comes to %2, beyond 3000</source>
        <translation>カウント &apos;%1&apos; は %2 となり、3000 を超えます</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 は同時に指定できません</translation>
    </message>
    <message>
        <source>one action</source>
        <translation>動作は 1 つ</translation>
    </message>
    <message>
        <source>--force and --no-force cannot be combined</source>
        <translation>--force と --no-force は同時に指定できません</translation>
    </message>
    <message>
        <source>one of them</source>
        <translation>どちらか一方</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count (the option is %2)</source>
        <translation>&apos;%1&apos; はカウントではありません (オプションは %2)</translation>
    </message>
    <message>
        <source>one COUNT or one --at HH:MM</source>
        <translation>COUNT を 1 つ、または --at HH:MM を 1 つ</translation>
    </message>
    <message>
        <source>more than one count (&apos;%1&apos;)</source>
        <translation>カウントが複数あります (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>more than one --at (&apos;%1&apos;)</source>
        <translation>--at が複数あります (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>count &apos;%1&apos; and --at %2 cannot be combined</source>
        <translation>カウント &apos;%1&apos; と --at %2 は同時に指定できません</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; not understood</source>
        <translation>--at &apos;%1&apos; を解釈できません</translation>
    </message>
    <message>
        <source>HH:MM, from 00:00 to 23:59</source>
        <translation>HH:MM、00:00 から 23:59 まで</translation>
    </message>
    <message>
        <source>--at %1 does not occur on %2: the clock skips it</source>
        <translation>--at %1 は %2 には存在しません: 時計がその時刻を飛ばします</translation>
    </message>
    <message>
        <source>a local time that occurs</source>
        <translation>実在するローカル時刻</translation>
    </message>
    <message>
        <source>schedule the action, a minute after a warning, whenever this systemd calendar time comes (&quot;Mon..Fri 23:30&quot;)</source>
        <translation>この systemd カレンダー時刻 (&quot;Mon..Fri 23:30&quot;) が来るたびに、警告の 1 分後に動作を実行するようスケジュールする</translation>
    </message>
    <message>
        <source>list the schedules and exit</source>
        <translation>スケジュールを一覧表示して終了する</translation>
    </message>
    <message>
        <source>remove that schedule and exit</source>
        <translation>そのスケジュールを削除して終了する</translation>
    </message>
    <message>
        <source>list the countdowns running for this user and exit</source>
        <translation>自分の実行中のカウントダウンを一覧表示して終了する</translation>
    </message>
    <message>
        <source>pause the countdowns running for this user and exit</source>
        <translation>自分の実行中のカウントダウンを一時停止して終了する</translation>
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
例:
  noctavo2 --suspend 45m --go    45 分後にサスペンド
  noctavo2 --shutdown 1h30m --go
                                 1 時間半後にシャットダウン
  noctavo2 --shutdown --at 23:30 --go
                                 23 時 30 分にシャットダウン
  noctavo2 --reboot --no-force 90s
                                 90 秒後に再起動する設定でウィンドウを開く

ファイル:
  ~/.config/Quillfern/noctavo2.conf
                                 既定値 ($XDG_CONFIG_HOME が設定されていれば
                                 その中)。ウィンドウのメニュー (ウィンドウを
                                 右クリック、Shift+F10 またはメニューキー) の
                                 「既定値の設定」で設定します

終了ステータス:
  0  ウィンドウが閉じられた、--help か --version、スケジュールの処理が
     完了した、または --status か --cancel がカウントダウンを見つけた
  1  ウィンドウを開くディスプレイがない、スケジュールの処理が完了しなかった、
     または実行中のカウントダウンがない
  2  不正な引数
</translation>
    </message>
    <message>
        <source>%1 cannot be combined with anything else</source>
        <translation>%1 は他のものと同時に指定できません</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 のみ</translation>
    </message>
    <message>
        <source>more than one --every (&apos;%1&apos;)</source>
        <translation>--every が複数あります (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>--every needs an action</source>
        <translation>--every には動作が必要です</translation>
    </message>
    <message>
        <source>--every cannot be combined with a count, --at or --go</source>
        <translation>--every はカウント、--at、--go と同時に指定できません</translation>
    </message>
    <message>
        <source>--status or --cancel, alone</source>
        <translation>--status または --cancel のみ</translation>
    </message>
    <message>
        <source>%1 takes no count (&apos;%2&apos;)</source>
        <translation>%1 はカウントを取りません (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>count once that process, or every one of yours by that name, has ended</source>
        <translation>そのプロセス、またはその名前のあなたのプログラムすべてが終了したらカウントする</translation>
    </message>
    <message>
        <source>count once nobody has touched keyboard or mouse for that long</source>
        <translation>キーボードにもマウスにもその間だれも触れなかったらカウントする</translation>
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
--after-exit や --after-idle を使うと、ウィンドウはまず待機します: トリガーが
発生するとカウントが警告とともに始まります (COUNT がなければ 1 分)。
DURATION は COUNT と同じ書き方で、数だけなら分です。複数のトリガーは順に
待機し、それぞれ前のものが発生してから待ちます。「一時停止」で待機をやめます。
  noctavo2 --shutdown --after-exit firefox
                                 firefox の終了から 1 分後にシャットダウン
  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m
                                 プロセス 4242 が終了し、その後 10 分間
                                 だれもマシンに触れなかったら、5 分後に
                                 サスペンド
</translation>
    </message>
    <message>
        <source>--after-exit: no process %1 is running</source>
        <translation>--after-exit: プロセス %1 は実行されていません</translation>
    </message>
    <message>
        <source>a running program&apos;s pid or name</source>
        <translation>実行中のプログラムの PID または名前</translation>
    </message>
    <message>
        <source>--after-exit: no program of yours named &apos;%1&apos; is running</source>
        <translation>--after-exit: &apos;%1&apos; という名前のあなたのプログラムは実行されていません</translation>
    </message>
    <message>
        <source>--at cannot be combined with a trigger</source>
        <translation>--at はトリガーと同時に指定できません</translation>
    </message>
    <message>
        <source>a COUNT to count once the trigger fires</source>
        <translation>トリガーの発生後に数える COUNT</translation>
    </message>
    <message>
        <source>count once the machine has been quiet for that long</source>
        <translation>マシンがその間静かだったらカウントする</translation>
    </message>
    <message>
        <source>quiet: processor use at most this (10%)</source>
        <translation>静か: プロセッサー使用率がこの値以下 (10%)</translation>
    </message>
    <message>
        <source>quiet: network traffic at most this (50KB/s)</source>
        <translation>静か: ネットワーク通信量がこの値以下 (50KB/s)</translation>
    </message>
    <message>
        <source>quiet: disk writes at most this (1MB/s)</source>
        <translation>静か: ディスク書き込みがこの値以下 (1MB/s)</translation>
    </message>
    <message>
        <source>quiet: 0 lets sound play (1: no sound)</source>
        <translation>静か: 0 なら音の再生を許す (1: 音なし)</translation>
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
--after-quiet も同じように、マシンが DURATION の間途切れずに静かになるまで
待機します: プロセッサー使用率 10% 以下 (かつプロセッサー 1 個の半分未満)、
ネットワーク通信量 50KB/s 以下、ディスク書き込み 1MB/s 以下、音の再生なし。
30 秒静かだった後の 1 秒の超過は見逃されます。RATE は 1 秒あたりのバイト数
です: 800B/s、50KB/s、1.5MB/s (K、M、G: 1000 倍単位、Ki、Mi、Gi: 1024 倍)。
  noctavo2 --shutdown --after-quiet 5m
                                 ダウンロードやレンダリングが終わり、マシンが
                                 5 分間静かになったらシャットダウン
  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0
                                 同じことを、音楽をかけたまま、より多い
                                 ネットワーク通信量で
</translation>
    </message>
    <message>
        <source>a share of the processor from 0% to 100%</source>
        <translation>0% から 100% までのプロセッサーの割合</translation>
    </message>
    <message>
        <source>bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s</source>
        <translation>100GB/s までの 1 秒あたりのバイト数: 800B/s、50KB/s、1.5MB/s</translation>
    </message>
    <message>
        <source>0 (sound may play) or 1</source>
        <translation>0 (音を再生してよい) または 1</translation>
    </message>
    <message>
        <source>%1 is for --after-quiet</source>
        <translation>%1 は --after-quiet 用です</translation>
    </message>
    <message>
        <source>--after-quiet DURATION with it</source>
        <translation>--after-quiet DURATION と一緒に</translation>
    </message>
    <message>
        <source>more than one %1 (&apos;%2&apos;)</source>
        <translation>%1 が複数あります (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>one of each</source>
        <translation>それぞれ 1 つ</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; not understood</source>
        <translation>%1 &apos;%2&apos; を解釈できません</translation>
    </message>
    <message>
        <source>
Schedules:
  each --every is a timer among your user units; it stays, even after
  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them
  first (--schedules lists them)
</source>
        <translation>
スケジュール:
  --every はそれぞれユーザーユニットのタイマーになり、noctavo2 を
  アンインストールしても --unschedule NAME で削除するまで残ります。
  先に削除してください (一覧は --schedules)
</translation>
    </message>
    <message>
        <source>--every CALENDAR with one action, such as --shutdown; --force or --no-force may be added</source>
        <translation>--every CALENDAR と --shutdown などの動作を 1 つ。--force か --no-force は付けても付けなくてもよい</translation>
    </message>
</context>
<context>
    <name>CountdownService</name>
    <message>
        <source>This window did not get its name on the session bus (another program may be holding it), so --status and --cancel cannot reach it. The countdown itself works as usual.</source>
        <translation>このウィンドウはセッションバス上で自分の名前を取得できませんでした（別のプログラムが保持している可能性があります）。そのため --status と --cancel からは届きません。カウントダウン自体は通常どおり動作します。</translation>
    </message>
</context>
<context>
    <name>EarlyWord</name>
    <message>
        <source>The countdown goes on: you may choose another action while it counts.</source>
        <translation>カウントダウンは続きます。カウント中に別の動作を選ぶこともできます。</translation>
    </message>
    <message>
        <source>The login manager says it is not available here.</source>
        <translation>ログインマネージャーによると、ここでは利用できません。</translation>
    </message>
    <message>
        <source>The login manager says you may not do it.</source>
        <translation>ログインマネージャーによると、実行する権限がありません。</translation>
    </message>
    <message>
        <source>Nothing will be done at zero: %1.</source>
        <translation>ゼロになっても何も実行されません: %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check Force Close? to override it.</source>
        <translation>無視して実行するには「強制実行」にチェックを入れてください。</translation>
    </message>
    <message>
        <source>This system cannot suspend.</source>
        <translation>このシステムはサスペンドできません。</translation>
    </message>
    <message>
        <source>Suspending is held back now by:</source>
        <translation>現在、次のプログラムがサスペンドを保留しています:</translation>
    </message>
    <message>
        <source>This system cannot hibernate.</source>
        <translation>このシステムは休止状態に移行できません。</translation>
    </message>
    <message>
        <source>Hibernating is held back now by:</source>
        <translation>現在、次のプログラムが休止状態への移行を保留しています:</translation>
    </message>
    <message>
        <source>This system cannot shut down.</source>
        <translation>このシステムはシャットダウンできません。</translation>
    </message>
    <message>
        <source>Shutting down is held back now by:</source>
        <translation>現在、次のプログラムがシャットダウンを保留しています:</translation>
    </message>
    <message>
        <source>This session cannot be logged off.</source>
        <translation>このセッションはログアウトできません。</translation>
    </message>
    <message>
        <source>Logging off is held back now by:</source>
        <translation>現在、次のプログラムがログアウトを保留しています:</translation>
    </message>
    <message>
        <source>This system cannot reboot.</source>
        <translation>このシステムは再起動できません。</translation>
    </message>
    <message>
        <source>Rebooting is held back now by:</source>
        <translation>現在、次のプログラムが再起動を保留しています:</translation>
    </message>
</context>
<context>
    <name>LastWarning</name>
    <message numerus="yes">
        <source>Cancel only pauses the countdown. Postpone: %n more minutes.</source>
        <translation>
            <numerusform>「キャンセル」はカウントダウンを一時停止するだけです。「延期」: さらに %n 分。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>延期</translation>
    </message>
    <message numerus="yes">
        <source>Suspend in %n seconds</source>
        <translation>
            <numerusform>%n 秒後にサスペンド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced suspend in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に強制サスペンド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hibernate in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に休止状態に移行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced hibernate in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に強制的に休止状態に移行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shut down in %n seconds</source>
        <translation>
            <numerusform>%n 秒後にシャットダウン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced shut down in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に強制シャットダウン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Log off in %n seconds</source>
        <translation>
            <numerusform>%n 秒後にログアウト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced log off in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に強制ログアウト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reboot in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に再起動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forced reboot in %n seconds</source>
        <translation>
            <numerusform>%n 秒後に強制再起動</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerModule</name>
    <message>
        <source>Shutdown.dll was not found (looked in %1)</source>
        <translation>Shutdown.dll が見つかりません (検索場所: %1)</translation>
    </message>
    <message>
        <source>Shutdown.dll could not be loaded from %1</source>
        <translation>Shutdown.dll を %1 から読み込めませんでした</translation>
    </message>
    <message>
        <source>Shutdown.dll has no %1</source>
        <translation>Shutdown.dll に %1 がありません</translation>
    </message>
</context>
<context>
    <name>RunningCountdowns</name>
    <message>
        <source>no action</source>
        <translation>動作なし</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>残り %n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>残り %n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>残り %n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>残り %1 %2</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>強制</translation>
    </message>
    <message>
        <source>plain</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4</source>
        <translation>%1: %2、%3、%4</translation>
    </message>
    <message>
        <source>%1: %2, %3; %4, zero at %5</source>
        <translation>%1: %2、%3、%4、%5 にゼロ</translation>
    </message>
    <message>
        <source>no session bus to find countdowns on</source>
        <translation>カウントダウンを探すためのセッションバスがありません</translation>
    </message>
    <message>
        <source>%1 did not answer</source>
        <translation>%1 が応答しませんでした</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>一時停止しました: %1</translation>
    </message>
    <message>
        <source>No countdown is running: nothing was paused.</source>
        <translation>実行中のカウントダウンはありません: 何も一時停止しませんでした。</translation>
    </message>
    <message>
        <source>No countdown is running.</source>
        <translation>実行中のカウントダウンはありません。</translation>
    </message>
    <message>
        <source>%1 is held by process %2, which is not a countdown of yours: not asked</source>
        <translation>%1 はプロセス %2 が保持していますが、これはあなたのカウントダウンではありません: 問い合わせませんでした</translation>
    </message>
    <message>
        <source>%1 is not held by a countdown of yours: not asked</source>
        <translation>%1 はあなたのカウントダウンが保持していません: 問い合わせませんでした</translation>
    </message>
    <message>
        <source>%1 refused the request</source>
        <translation>%1 が要求を拒否しました</translation>
    </message>
    <message>
        <source>%1 could not be asked</source>
        <translation>%1 に問い合わせできませんでした</translation>
    </message>
</context>
<context>
    <name>Schedules</name>
    <message>
        <source>a control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>systemd-analyze is not installed</source>
        <translation>systemd-analyze がインストールされていません</translation>
    </message>
    <message>
        <source>systemd-analyze did not answer in time</source>
        <translation>systemd-analyze が時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>%1, forced</source>
        <translation>%1、強制</translation>
    </message>
    <message>
        <source>%1, plain</source>
        <translation>%1、通常</translation>
    </message>
    <message>
        <source>%1: %2 at %3, next %4</source>
        <translation>%1: %2 (%3)、次回 %4</translation>
    </message>
    <message>
        <source>cannot check the calendar time: %1</source>
        <translation>カレンダー時刻を確認できません: %1</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; not understood (%2)</source>
        <translation>カレンダー時刻 &apos;%1&apos; を解釈できません (%2)</translation>
    </message>
    <message>
        <source>a systemd calendar time, such as &quot;Mon..Fri 23:30&quot;, &quot;daily&quot; or &quot;Sat 08:00&quot;</source>
        <translation>systemd のカレンダー時刻 (&quot;Mon..Fri 23:30&quot;、&quot;daily&quot;、&quot;Sat 08:00&quot; など)</translation>
    </message>
    <message>
        <source>systemd cannot start the program by its path, %1: it holds a quote, a backslash or a control character</source>
        <translation>systemd はこのプログラムをパス %1 で起動できません: 引用符、バックスラッシュ、または制御文字が含まれています</translation>
    </message>
    <message>
        <source>noctavo2: %1 at %2</source>
        <translation>noctavo2: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not of noctavo2&apos;s making: nothing was written</source>
        <translation>%1 は noctavo2 が作成したものではありません: 何も書き込みませんでした</translation>
    </message>
    <message>
        <source>cannot write the schedule: %1</source>
        <translation>スケジュールを書き込めません: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>スケジュールしました: %1</translation>
    </message>
    <message>
        <source>The user service manager has started it.</source>
        <translation>ユーザーサービスマネージャーが開始しました。</translation>
    </message>
    <message>
        <source>No user service manager runs now: the schedule starts with the next login.</source>
        <translation>ユーザーサービスマネージャーが実行されていません: スケジュールは次回のログインから始まります。</translation>
    </message>
    <message>
        <source>The user service manager did not start it (%1): it starts with the next login.</source>
        <translation>ユーザーサービスマネージャーが開始しませんでした (%1): 次回のログインから始まります。</translation>
    </message>
    <message>
        <source>No schedules.</source>
        <translation>スケジュールはありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a schedule of noctavo2&apos;s making</source>
        <translation>&apos;%1&apos; は noctavo2 が作成したスケジュールではありません</translation>
    </message>
    <message>
        <source>a name that --schedules lists</source>
        <translation>--schedules が一覧表示する名前</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 を削除しました。</translation>
    </message>
    <message>
        <source>The user service manager did not stop it (%1): it may still fire until the next login.</source>
        <translation>ユーザーサービスマネージャーが停止しませんでした (%1): 次回のログインまで実行される可能性があります。</translation>
    </message>
    <message>
        <source>The user service manager did not reload (%1).</source>
        <translation>ユーザーサービスマネージャーが再読み込みしませんでした (%1)。</translation>
    </message>
    <message>
        <source>The user service manager has stopped it.</source>
        <translation>ユーザーサービスマネージャーが停止しました。</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); --unschedule %1 removes it</source>
        <translation>%1: 読めません (%2)。--unschedule %1 で削除できます</translation>
    </message>
    <message>
        <source>calendar time &apos;%1&apos; never comes</source>
        <translation>カレンダー時刻 &apos;%1&apos; は決して来ません</translation>
    </message>
    <message>
        <source>It starts %1, which is not installed: the schedule depends on that file staying where it is.</source>
        <translation>%1 を起動しますが、これはインストールされていません。スケジュールはこのファイルが今の場所にあることに依存します。</translation>
    </message>
    <message>
        <source>&quot;noctavo2 --unschedule %1&quot; removes it (do so before uninstalling noctavo2).</source>
        <translation>&quot;noctavo2 --unschedule %1&quot; で削除できます (noctavo2 をアンインストールする前に削除してください)。</translation>
    </message>
    <message>
        <source>there is no schedule &apos;%1&apos;</source>
        <translation>スケジュール &apos;%1&apos; はありません</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>不完全</translation>
    </message>
    <message>
        <source>its timer is missing</source>
        <translation>タイマーがありません</translation>
    </message>
    <message>
        <source>its service is missing</source>
        <translation>サービスがありません</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>設定ファイル %1 は通常のファイルではありません: 既定値を使い、何も保存しません</translation>
    </message>
    <message>
        <source>the settings lock %1 is not a regular file: defaults are used and nothing is saved</source>
        <translation>設定のロックファイル %1 は通常のファイルではありません: 既定値を使い、何も保存しません</translation>
    </message>
    <message>
        <source>no room for a scratch copy</source>
        <translation>作業用コピーの領域がありません</translation>
    </message>
    <message>
        <source>the new text did not come out whole</source>
        <translation>新しい内容を完全に書き込めませんでした</translation>
    </message>
    <message>
        <source>the new values cannot be added without changing lines written by hand</source>
        <translation>手で書かれた行を変更せずに新しい値を追加できません</translation>
    </message>
    <message>
        <source>cannot save the settings in %1 (%2); the file is left as it was</source>
        <translation>設定を %1 に保存できません (%2)。ファイルは変更されていません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>held by another program</source>
        <translation>別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>the text did not read back as written</source>
        <translation>読み戻した内容が書き込んだ内容と一致しません</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Show the window</source>
        <translation>ウィンドウを表示</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About noctavo2...</source>
        <translation>noctavo2 について(&amp;A)...</translation>
    </message>
    <message>
        <source>Configure &amp;Defaults</source>
        <translation>既定値の設定(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Start When…</source>
        <translation>開始のタイミング(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>元のサイズに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>WaitingText</name>
    <message>
        <source>Waiting: process %1 ends</source>
        <translation>待機中: プロセス %1 の終了</translation>
    </message>
    <message>
        <source>Waiting: %1 ends</source>
        <translation>待機中: %1 の終了</translation>
    </message>
    <message>
        <source>Waiting: idle (the desktop does not tell how long)</source>
        <translation>待機中: アイドル (デスクトップが時間を知らせません)</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 min</source>
        <translation>待機中: アイドル %1/%2 分</translation>
    </message>
    <message>
        <source>Waiting: idle %1 of %2 s</source>
        <translation>待機中: アイドル %1/%2 秒</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Waiting: quiet (network %1)</source>
        <translation>待機中: 静か (ネットワーク %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (disk writes %1)</source>
        <translation>待機中: 静か (ディスク書き込み %1)</translation>
    </message>
    <message>
        <source>Waiting: quiet (sound playing)</source>
        <translation>待機中: 静か (音を再生中)</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 min</source>
        <translation>待機中: 静か %1/%2 分</translation>
    </message>
    <message>
        <source>Waiting: quiet %1 of %2 s</source>
        <translation>待機中: 静か %1/%2 秒</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over %2 %)</source>
        <translation>待機中: 静か (プロセッサー %1 %、上限 %2 % を超過)</translation>
    </message>
    <message>
        <source>Waiting: quiet (processor %1 %, over half a core)</source>
        <translation>待機中: 静か (プロセッサー %1 %、コア 1 個の半分を超過)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)</translation>
    </message>
    <message>
        <source>on Wayland the window can neither stay on top nor be translucent</source>
        <translation>Wayland ではウィンドウを最前面に保つことも半透明にすることもできません</translation>
    </message>
</context>
</TS>
