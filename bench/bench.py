"""Measures the program and its module against references run alongside, and
prints one table. Run by bench/run after the release build; never by the tests."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path


COUNTDOWN = 60  # seconds
LOADED_COUNTDOWN = 30  # seconds, with every core busy twice over
# A wake-up from idle: a 10 ms sample in which the process's threads switched
# after one in which none did. A tick and the X traffic it sets off are one.
SAMPLING = ["--sample-ms", "10"]
STORE = Path("Quillfern/noctavo2.conf")  # the program's settings, within XDG_CONFIG_HOME
# Stored codes (src/settings/SettingCodes.h); no "ShutdownMode" code is 0,
# so that zero does nothing.
SECONDS = 1
NO_ACTION = 0
STEADY_SETTINGS = {  # every key present: a start as on any day but the first
    "TimeValue": 60, "TimeUnits": SECONDS, "ShutdownMode": NO_ACTION, "ForceClose": 0,
    "AutoStart": 0, "Beep": 0, "Minimize": 0, "Transparency": 170, "WarnBefore": 60,
    "KeepAwake": 1,
}



def countdown_settings(seconds, **more):
    """A count in seconds, no beep, no last warning. "AutoStart" is left out on
    purpose, and the count is started with --go: the start stores its default
    just before Go, which marks it; every other key is there, so that nothing
    else is stored."""
    return dict(dict(TimeValue=seconds, TimeUnits=SECONDS, ShutdownMode=NO_ACTION, ForceClose=0,
                     Beep=0, Minimize=0, Transparency=170, WarnBefore=0, KeepAwake=1, Tray=1,
                     RemindBefore="1800,300"), **more)


@dataclass
class Stats:
    cpu_ms: float
    run_ns: int
    switches: int
    threads: int
    hwm_kb: int


@dataclass
class Watch:
    """What windowwatch saw of one run; times in ms since the launch."""
    launch_realtime: float = 0.0
    settings: list = field(default_factory=list)
    mapped: float | None = None
    captions: list = field(default_factory=list)  # (t, text)
    stats: dict = field(default_factory=dict)  # label -> Stats
    perf: dict = field(default_factory=dict)  # event -> count
    wakes: int | None = None
    exit: str = ""

    def realtime(self, t_ms):
        return self.launch_realtime + t_ms / 1000.0


class Bench:
    def __init__(self, build: Path, scratch: Path, display: str, countdown_s: int):
        self.build = build
        self.countdown_s = countdown_s
        self.scratch = scratch
        self.display = display
        runtime = scratch / "runtime"
        runtime.mkdir(mode=0o700)
        self.base_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(scratch),
            "LANG": "C.UTF-8",
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_RUNTIME_DIR": str(runtime),
            # Nothing here can reach the real machine's buses or sound server.
            "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=/nonexistent/noctavo2-bench-system-bus",
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/noctavo2-bench-session-bus",
            "PULSE_SERVER": "unix:/nonexistent/noctavo2-bench-pulse",
        }
        self.program = build / "bin" / "noctavo2"
        self.coarse_program = build / "coarse" / "noctavo2"
        self.reference = build / "bare_dialog"
        self.watcher = build / "windowwatch"
        self.runs = 0

    def config(self, values) -> Path:
        """A fresh settings folder holding values; returns XDG_CONFIG_HOME."""
        self.runs += 1
        home = self.scratch / f"config{self.runs}"
        (home / STORE).parent.mkdir(parents=True)
        lines = "".join(f"{k}={v}\n" for k, v in values.items())
        (home / STORE).write_text("[Settings]\n" + lines)
        return home

    def watch(self, command, config=None, env=None, options=()) -> Watch:
        run_env = dict(env or self.base_env)
        args = [str(self.watcher), *options]
        if config:
            run_env["XDG_CONFIG_HOME"] = str(config)
            args += ["--settings", str((config / STORE).parent)]
        out = subprocess.run([*args, "--", *map(str, command)], env=run_env, capture_output=True,
                             text=True, timeout=self.countdown_s * 3, check=True).stdout
        return parse_watch(out)

    # start-up and peak memory

    def startup(self, runs):
        config = self.config(STEADY_SETTINGS)
        results = {"program": [], "reference": []}
        hold = ["--hold", "300", "--timeout", "10000"]
        for n in range(runs + 1):  # the first of each warms the caches and is not counted
            for name, command in (("program", [self.program]), ("reference", [self.reference])):
                w = self.watch(command, config=config if name == "program" else None, options=hold)
                if w.mapped is None:
                    sys.exit(f"bench: the {name} showed no window ({w.exit})")
                if n:
                    results[name].append((w.mapped, w.stats["end"].hwm_kb))
        return results

    def status_service(self, runs):
        """Start-up and peak memory with the status service and with a build
        that leaves it out, taken in turns."""
        config = self.config(STEADY_SETTINGS)
        results = {"program": [], "noservice": []}
        hold = ["--hold", "300", "--timeout", "10000"]
        without = self.build / "noservice" / "noctavo2"
        for n in range(runs + 1):  # the first of each warms the caches and is not counted
            for name, program in (("program", self.program), ("noservice", without)):
                w = self.watch([program], config=config, options=hold)
                if w.mapped is None:
                    sys.exit(f"bench: the {name} showed no window ({w.exit})")
                if n:
                    results[name].append((w.mapped, w.stats["end"].hwm_kb))
        return results

    # tick accuracy and cost while counting

    def countdown(self, program, perf=False, seconds=None) -> dict:
        seconds = seconds or self.countdown_s
        config = self.config(countdown_settings(seconds))
        options = ["--until-caption", "0 Seconds", "--timeout", str((seconds + 20) * 1000), *SAMPLING]
        w = self.watch([program, "--go"], config=config,
                       options=options + (["--perf"] if perf else []))
        return tick_report(w, seconds) | cost_report(w)

    def idle(self, seconds, perf=False) -> dict:
        options = ["--hold", str(seconds * 1000), "--timeout", str((seconds + 20) * 1000), *SAMPLING]
        w = self.watch([self.reference], options=options + (["--perf"] if perf else []))
        return cost_report(w)

    def waiting(self, seconds, trigger, perf=False) -> dict:
        """The program waiting to count, for the trigger given on its command line."""
        config = self.config(countdown_settings(60))
        options = ["--hold", str(seconds * 1000), "--timeout", str((seconds + 20) * 1000), *SAMPLING]
        w = self.watch([self.program, *trigger], config=config,
                       options=options + (["--perf"] if perf else []))
        return cost_report(w)

    # zero to request

    def zero_to_request(self, runs):
        """From the zero on the caption to the request at the stand-in login
        manager, and the module's Suspend called directly, on the tests'
        private buses (request_latency refuses any other)."""
        out = subprocess.run([self.build / "request_latency", self.watcher, self.program,
                              self.build / "bin" / "Shutdown.dll", str(runs)], env=self.base_env,
                             capture_output=True, text=True, timeout=60 + 10 * runs)
        if out.returncode:
            sys.exit(f"bench: zero to request failed: {out.stderr.strip()}")
        figures = {"program": [], "direct": []}
        for line in out.stdout.splitlines():
            kind, value = line.split()
            figures[kind].append(float(value))
        return figures["program"], figures["direct"]


    def zero_connections(self, runs):
        """The connections opened to each private bus before zero and from zero
        on, counted by the buses, for a plain shut down and a plain log off on
        GNOME (zero_connections refuses any other bus)."""
        out = subprocess.run([self.build / "zero_connections", self.watcher, self.program, str(runs)],
                             env=self.base_env, capture_output=True, text=True, timeout=60 + 30 * runs)
        if out.returncode:
            sys.exit(f"bench: zero connections failed: {out.stderr.strip()}")
        figures = {}
        for line in out.stdout.splitlines():
            action, span, system, session = line.split()
            figures.setdefault((action, span), []).append((int(system), int(session)))
        return figures

    # Go with the early word, and the last warning

    def go_and_warning(self, runs):
        """From Go to the first caption, with the early word and without it
        (a build that leaves it out), the stand-in login manager answering or
        silent; and the last warning's error against its deadline beside the
        tick due at the same moment. On the tests' private buses (go_and_warning
        refuses any other)."""
        out = subprocess.run([self.build / "go_and_warning", self.watcher, self.program,
                              self.build / "nocheck" / "noctavo2", str(runs)], env=self.base_env,
                             capture_output=True, text=True, timeout=120 + 30 * runs)
        if out.returncode:
            sys.exit(f"bench: go and warning failed: {out.stderr.strip()}")
        figures = {}
        for line in out.stdout.splitlines():
            *kind, value = line.split()
            figures.setdefault(" ".join(kind), []).append(float(value))
        return figures


def parse_watch(text) -> Watch:
    w = Watch()
    for line in text.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "clock":
            w.launch_realtime = float(rest.split()[1])
        elif kind == "settings":
            w.settings.append(float(rest))
        elif kind == "map":
            w.mapped = float(rest.split()[0])
        elif kind == "caption":
            t, _, caption = rest.partition(" ")
            w.captions.append((float(t), caption))
        elif kind == "stats":
            f = rest.split()
            w.stats[f[1]] = Stats(float(f[2]), int(f[3]), int(f[4]) + int(f[5]), int(f[7]), int(f[6]))
        elif kind == "perf":
            label, event, count = rest.split(maxsplit=2)
            w.perf[event] = count
        elif kind == "wakes":
            w.wakes = int(rest)
        elif kind == "exit":
            w.exit = line
    return w


def caption_time(w, text):
    return next((t for t, c in w.captions if c == text), None)


def tick_report(w, seconds) -> dict:
    """Each tick's caption change against Go + k periods. Go is the end of the
    last settings save before the window shows (see countdown_settings); the
    countdown runs from Go."""
    before_map = [t for t in w.settings if w.mapped is not None and t <= w.mapped]
    if not before_map:
        sys.exit("bench: saw no settings save before the window showed, so cannot tell when Go was")
    go = before_map[-1]
    errors = []
    for k in range(1, seconds + 1):
        t = caption_time(w, f"{seconds - k} Seconds")
        if t is None:
            sys.exit(f"bench: tick {k} never showed ({w.exit})")
        errors.append(t - (go + 1000.0 * k))
    return {"worst": max(errors, key=abs), "median": statistics.median(errors), "zero": errors[-1],
            "drift": drift(errors)}


def drift(errors):
    """How far the error moved over the countdown, in ms: the median of its
    last third against that of its first, so that a late tick or two do not
    count. A timer that loses time a little on every tick drifts."""
    third = max(1, len(errors) // 3)
    return statistics.median(errors[-third:]) - statistics.median(errors[:third])


class BusyLoad:
    """Busy loops at normal priority, two for every core, for the time of a
    with-block; started and stopped here."""

    def __enter__(self):
        self.loops = [subprocess.Popen([sys.executable, "-c", "while True: pass"])
                      for _ in range(2 * os.cpu_count())]
        return self

    def __exit__(self, *exc):
        for loop in self.loops:
            loop.kill()
        for loop in self.loops:
            loop.wait()


def cost_report(w) -> dict:
    start, end = w.stats.get("shown"), w.stats.get("end")
    if not start or not end:
        sys.exit(f"bench: the run ended before it was measured ({w.exit})")
    perf = w.perf.get("context-switches", "")
    return {
        "cpu_ms": end.cpu_ms - start.cpu_ms,
        "run_ms": (end.run_ns - start.run_ns) / 1e6,
        "switches": end.switches - start.switches,
        "perf_switches": int(perf) if perf.isdigit() else None,
        "threads": end.threads,
        "wakes": w.wakes,
    }


class Xvfb:
    def __init__(self, build: Path):
        self.prompt = build / "prompt"

    def __enter__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            [self.prompt, "Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            sys.exit("bench: Xvfb did not start")
        self.display = f":{number}"
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


def ratio(value, reference):
    return f"{value / reference:.2f}x" if reference else "n/a"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path)
    parser.add_argument("--runs", type=int, default=12)
    parser.add_argument("--request-runs", type=int, default=5)
    parser.add_argument("--warning-runs", type=int, default=5)
    parser.add_argument("--countdown", type=int, default=COUNTDOWN, help="seconds (a shorter trial run)")
    parser.add_argument("--only", default=",".join(SECTIONS),
                        help=f"the figures to take, a comma-separated choice of {', '.join(SECTIONS)} "
                             "(for trying a change; the README's table takes them all)")
    args = parser.parse_args()

    scratch = Path(tempfile.mkdtemp(prefix="noctavo2-bench-"))
    try:
        rows = run(args, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print_table(rows)


def waiting_rows(bench, side, seconds):
    """The program waiting for a trigger on one X server while the bare dialog
    idles on the other, in the same minute."""
    print(f"waiting {seconds} s for an hour idle, beside the bare dialog, then {seconds} s for a "
          f"program's end and {seconds} s for an hour quiet", file=sys.stderr)
    # The idle trigger polls (here the X server's screen saver: no desktop
    # service runs); a program's end is told by a pidfd.
    with ThreadPoolExecutor(2) as pool:
        idle_trigger_job = pool.submit(bench.waiting, seconds, ["--after-idle", "60m"], True)
        idle_job = pool.submit(side.idle, seconds, True)
        idle_trigger, idle = idle_trigger_job.result(), idle_job.result()
    sleeper = subprocess.Popen(["sleep", str(seconds * 3)])
    try:
        exit_trigger = bench.waiting(seconds, ["--after-exit", str(sleeper.pid)], True)
    finally:
        sleeper.kill()
        sleeper.wait()
    # The quiet trigger reads /proc once a second; the sound server, where
    # one runs, tells of its streams by itself.
    quiet_trigger = bench.waiting(seconds, ["--after-quiet", "60m"], True)
    per_minute = 60 / seconds
    rows = []
    for what, waiting, bound in (("idle", idle_trigger, 60), ("a program's end", exit_trigger, 0),
                                 ("a quiet machine", quiet_trigger, 60)):
        rows.append((f"CPU time a minute waiting for {what}", f"{waiting['cpu_ms'] * per_minute:.0f} ms",
                     f"{idle['cpu_ms'] * per_minute:.0f} ms (idle)", ratio(waiting["cpu_ms"], idle["cpu_ms"]),
                     "", None))
        wakes = waiting["wakes"] * per_minute
        rows.append((f"wake-ups from idle a minute waiting for {what}", f"{wakes:.0f}",
                     f"{idle['wakes'] * per_minute:.0f} (idle)", ratio(waiting["wakes"], idle["wakes"]),
                     f"<= {bound} + a handful", wakes <= bound + 10))
    return rows


SECTIONS = ("startup", "service", "ticks", "waiting", "zero", "connections", "go")


def run(args, scratch):
    rows = []
    wanted = set(args.only.split(","))
    if wanted - set(SECTIONS):
        sys.exit(f"bench: no such figures: {', '.join(sorted(wanted - set(SECTIONS)))}")
    with Xvfb(args.build) as main_x, Xvfb(args.build) as side_x:
        bench = Bench(args.build.resolve(), scratch, main_x.display, args.countdown)
        (scratch / "side").mkdir()
        side = Bench(args.build.resolve(), scratch / "side", side_x.display, args.countdown)
        if "startup" in wanted:
            print(f"start-up: {args.runs} runs each of the program and the bare dialog", file=sys.stderr)
            starts = bench.startup(args.runs)
            t_prog = statistics.median(t for t, _ in starts["program"])
            t_ref = statistics.median(t for t, _ in starts["reference"])
            m_prog = statistics.median(m for _, m in starts["program"])
            m_ref = statistics.median(m for _, m in starts["reference"])
            rows.append(("start-up, launch to window shown (median)", f"{t_prog:.1f} ms", f"{t_ref:.1f} ms",
                         ratio(t_prog, t_ref), "<= 1.00x", t_prog <= t_ref))
            rows.append(("peak resident memory (median VmHWM)", f"{m_prog / 1024:.1f} MiB", f"{m_ref / 1024:.1f} MiB",
                         ratio(m_prog, m_ref), "<= 1.03x", m_prog <= 1.03 * m_ref))

        if "service" in wanted:
            print(f"the status service: {args.runs} runs each of the program and a build without it",
                  file=sys.stderr)
            service = bench.status_service(args.runs)
            t_on, m_on = (statistics.median(v) for v in zip(*service["program"]))
            t_off, m_off = (statistics.median(v) for v in zip(*service["noservice"]))
            rows.append(("  start-up with the status service (median)", f"{t_on:.1f} ms",
                         f"{t_off:.1f} ms (without it)", ratio(t_on, t_off), "", None))
            rows.append(("  peak memory with the status service (median)", f"{m_on / 1024:.1f} MiB",
                         f"{m_off / 1024:.1f} MiB (without it)", ratio(m_on, m_off), "", None))

        if "ticks" in wanted:
            print(f"countdown of {args.countdown} s: the program alone, then the coarse-timer build "
                  "beside the bare dialog left idle", file=sys.stderr)
            precise = bench.countdown(bench.program, perf=True)
            with ThreadPoolExecutor(2) as pool:
                coarse_job = pool.submit(bench.countdown, bench.coarse_program)
                idle_job = pool.submit(side.idle, args.countdown, True)
                coarse, idle = coarse_job.result(), idle_job.result()
            # Qt's coarse timer may fire up to 5 % of a period early or late: a
            # build that ticks as exactly as the program did not get its timer.
            if abs(coarse["zero"]) < 10 * max(1.0, abs(precise["zero"])):
                sys.exit(f"the coarse-timer build is off by only {coarse['zero']:+.2f} ms at zero: "
                         "its wrap of QTimer::setTimerType did not take, so it is no reference")
            rows.append(("tick error against Go + k s, worst (median)",
                         f"{precise['worst']:+.2f} ({precise['median']:+.2f}) ms",
                         f"{coarse['worst']:+.2f} ({coarse['median']:+.2f}) ms (coarse)",
                         ratio(abs(precise['worst']), abs(coarse['worst'])), "within 1 ms", abs(precise["worst"]) <= 1))
            rows.append(("error at zero", f"{precise['zero']:+.2f} ms", f"{coarse['zero']:+.2f} ms (coarse)",
                         ratio(abs(precise['zero']), abs(coarse['zero'])), "within 5 ms", abs(precise["zero"]) <= 5))
            rows.append(("drift of the tick error over the countdown", f"{precise['drift']:+.2f} ms",
                         f"{coarse['drift']:+.2f} ms (coarse)", ratio(abs(precise['drift']), abs(coarse['drift'])),
                         "within 1 ms", abs(precise["drift"]) <= 1))

            cores = os.cpu_count()
            loaded_s = min(LOADED_COUNTDOWN, args.countdown)  # a trial run shortens both
            print(f"countdown of {loaded_s} s with {2 * cores} busy loops on {cores} cores", file=sys.stderr)
            with BusyLoad():
                loaded = bench.countdown(bench.program, seconds=loaded_s)
            rows.append((f"tick error, every core busy twice over, worst (median)",
                         f"{loaded['worst']:+.2f} ({loaded['median']:+.2f}) ms",
                         f"{precise['worst']:+.2f} ({precise['median']:+.2f}) ms (idle)",
                         ratio(abs(loaded['worst']), abs(precise['worst'])), "within 5 ms", abs(loaded["worst"]) <= 5))
            rows.append(("drift under that load", f"{loaded['drift']:+.2f} ms", f"{precise['drift']:+.2f} ms (idle)",
                         ratio(abs(loaded['drift']), abs(precise['drift'])), "within 1 ms", abs(loaded["drift"]) <= 1))
            rows.append((f"CPU time over the countdown (utime+stime)", f"{precise['cpu_ms']:.0f} ms",
                         f"{idle['cpu_ms']:.0f} ms (idle)", ratio(precise["cpu_ms"], idle["cpu_ms"]), "", None))
            rows.append((f"CPU run time over the countdown (schedstat)", f"{precise['run_ms']:.1f} ms",
                         f"{idle['run_ms']:.1f} ms (idle)", ratio(precise["run_ms"], idle["run_ms"]), "", None))
            handful = 10
            rows.append(("wake-ups from idle over the countdown", f"{precise['wakes']}", f"{idle['wakes']} (idle)",
                         ratio(precise["wakes"], idle["wakes"]), f"<= {args.countdown} ticks + {handful}",
                         precise["wakes"] <= args.countdown + handful))
            per_tick = precise["switches"] / args.countdown
            rows.append(("context switches over the countdown, all threads", f"{precise['switches']} ({per_tick:.1f}/tick)",
                         f"{idle['switches']} (idle)", ratio(precise["switches"], idle["switches"]), "", None))
            if precise["perf_switches"] is not None and idle["perf_switches"] is not None:
                rows.append(("context switches, perf stat", f"{precise['perf_switches']}",
                             f"{idle['perf_switches']} (idle)", ratio(precise["perf_switches"], idle["perf_switches"]),
                             "", None))

        if "waiting" in wanted:
            rows += waiting_rows(bench, side, args.countdown)

        if "zero" in wanted:
            print(f"zero to request: {args.request_runs} runs against the stand-in login manager", file=sys.stderr)
            latencies, direct = bench.zero_to_request(args.request_runs)
            worst, median, median_direct = max(latencies), statistics.median(latencies), statistics.median(direct)
            rows.append(("zero to request (median; worst)", f"{median:.1f}; {worst:.1f} ms",
                         f"{median_direct:.1f} ms (module called directly)", ratio(median, median_direct),
                         "worst <= 3 ms", worst <= 3))

        if "connections" in wanted:
            print(f"connections: {args.request_runs} runs each of a plain shut down and a plain log off",
                  file=sys.stderr)
            opened = bench.zero_connections(args.request_runs)
            for action, what in (("shutdown", "plain shut down"), ("logoff", "plain log off on GNOME")):
                # The most of any run: one extra connection in one run is a fault.
                system, session = (max(v) for v in zip(*opened[(action, "zero")]))
                before = tuple(max(v) for v in zip(*opened[(action, "before")]))
                rows.append((f"connections opened from zero on, {what} (system + session, most)",
                             f"{system} + {session}", f"{before[0]} + {before[1]} (launch to zero)", "",
                             "<= 1 + 1", system <= 1 and session <= 1))

        if "go" in wanted:
            print(f"Go and the last warning: {args.warning_runs} runs against the stand-ins", file=sys.stderr)
            f = bench.go_and_warning(args.warning_runs)
            # The program against a build that leaves the early word out, and
            # against itself with "KeepAwake" 0.
            comparisons = (("early word asked", "reference", "not asked"),
                           ("keeping awake", "program-asleep", "KeepAwake=0"))
            for what, reference, ref_label in comparisons:
                for label, suffix in (("", ""), (", login manager silent", "-silent")):
                    prog = statistics.median(f[f"go program{suffix}"])
                    ref = statistics.median(f[f"go {reference}{suffix}"])
                    rows.append((f"Go to first caption, {what}{label} (median)", f"{prog:.1f} ms",
                                 f"{ref:.1f} ms ({ref_label})", ratio(prog, ref), "<= 1.10x",
                                 prog <= 1.10 * ref))
            prog, notray = statistics.median(f["go program"]), statistics.median(f["go program-notray"])
            rows.append(("Go to first caption, status item shown (median)", f"{prog:.1f} ms",
                         f"{notray:.1f} ms (Tray=0)", ratio(prog, notray), "<= 1.10x", prog <= 1.10 * notray))
            item = f["item"]
            rows.append(("status item registered, after the window showed (earliest; median)",
                         f"{min(item):+.1f}; {statistics.median(item):+.1f} ms", "", "",
                         "after the map", min(item) > 0))
            warning, tick, direct = f["warning"], f["tick"], f["direct"]
            worst = max(warning, key=abs)
            rows.append(("last warning at the notification server against its deadline, worst (median)",
                         f"{worst:+.2f} ({statistics.median(warning):+.2f}) ms",
                         f"{max(tick, key=abs):+.2f} ({statistics.median(tick):+.2f}) ms (the tick due then)",
                         ratio(abs(worst), abs(max(tick, key=abs))), "within 5 ms", abs(worst) <= 5))
            rows.append(("  of which the stand-in's own Notify latency (median)", "",
                         f"{statistics.median(direct):.2f} ms (a Notify sent directly)", "", "", None))
    return rows


def print_table(rows):
    header = ("figure", "program", "reference", "ratio", "target", "met")
    cells = [header] + [(*r[:5], "" if r[5] is None else ("yes" if r[5] else "NO")) for r in rows]
    widths = [max(len(str(row[i])) for row in cells) for i in range(len(header))]
    for n, row in enumerate(cells):
        print("  ".join(str(c).ljust(w) for c, w in zip(row, widths)).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))


if __name__ == "__main__":
    main()
