"""A private system and session bus, with python-dbusmock's logind on the
system bus as the stand-in login manager. Whatever the benchmark runs against
it cannot reach the real machine's power controls."""

import os
import subprocess
import sys
import time
from pathlib import Path

import dbus

LOGIND = "org.freedesktop.login1"
LOGIND_PATH = "/org/freedesktop/login1"
MANAGER = "org.freedesktop.login1.Manager"
MOCK = "org.freedesktop.DBus.Mock"

CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{type}</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""


class PrivateBuses:
    def __init__(self, folder: Path):
        self.folder = folder
        self.processes = []

    def __enter__(self):
        self.folder.mkdir(parents=True)
        self.system = self._bus("system")
        self.session = self._bus("session")
        self.log = self.folder / "logind.log"
        # The python3 first on PATH may lack the D-Bus bindings the mock needs.
        self._start(["/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "logind",
                     "-l", str(self.log)], env=self.environment(os.environ))
        connection = dbus.bus.BusConnection(self.system)
        for _ in range(200):
            if connection.name_has_owner(LOGIND):
                break
            time.sleep(0.02)
        else:
            sys.exit("bench: the stand-in login manager did not start")
        self.mock = dbus.Interface(connection.get_object(LOGIND, LOGIND_PATH), MOCK)
        # The template predates the *WithFlags requests.
        for method in ("SuspendWithFlags", "HibernateWithFlags", "PowerOffWithFlags", "RebootWithFlags"):
            self.mock.AddMethod(MANAGER, method, "t", "", "")
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()

    def _bus(self, kind):
        socket = self.folder / f"{kind}_bus_socket"
        config = self.folder / f"{kind}.conf"
        config.write_text(CONFIG.format(type=kind, socket=socket))
        self._start(["dbus-daemon", "--nofork", f"--config-file={config}"])
        for _ in range(200):
            if socket.exists():
                return f"unix:path={socket}"
            time.sleep(0.01)
        sys.exit(f"bench: the private {kind} bus did not start")

    def _start(self, command, env=None):
        self.processes.append(subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))

    def environment(self, base):
        env = dict(base)
        env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system
        env["DBUS_SESSION_BUS_ADDRESS"] = self.session
        return env

    def require_own(self, env):
        """Refuses to go on unless env points both buses at these private ones,
        with the stand-in login manager answering on the system bus."""
        if env.get("DBUS_SYSTEM_BUS_ADDRESS") != self.system or \
                env.get("DBUS_SESSION_BUS_ADDRESS") != self.session:
            sys.exit("bench: refusing to run a power action: the buses are not the benchmark's own")
        if any(p.poll() is not None for p in self.processes):
            sys.exit("bench: refusing to run a power action: a private bus or the stand-in has ended")
        if not dbus.bus.BusConnection(self.system).name_has_owner(LOGIND):
            sys.exit("bench: refusing to run a power action: no stand-in login manager on the private bus")

    def clear_calls(self):
        self.seen = self.log.stat().st_size

    def calls(self, method):
        """The times (realtime, seconds) at which the stand-in received method
        since clear_calls()."""
        times = []
        for line in self.log.read_bytes()[self.seen:].decode().splitlines():
            stamp, _, call = line.partition(" ")
            if call.split(" ")[0] == method:
                times.append(float(stamp))
        return times
