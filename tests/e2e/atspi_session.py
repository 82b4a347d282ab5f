"""A private accessibility session for end-to-end checks: Xvfb, a D-Bus session bus, the AT-SPI
bus launcher (which brings up the accessibility bus and its registry) and the program with
accessibility on, all started here and stopped by their process ids.

    from atspi_session import Session
    with Session() as session:               # Xvfb + session bus + AT-SPI bus
        session.launch([armilo])              # the program, accessibility forced on
        app = session.find_app("armilo")      # its pyatspi accessible, once registered
        table = session.find(app, role="table")
        print("\\n".join(session.dump(app)))

Run with /usr/bin/python3 (pyatspi comes from Debian's python3-pyatspi).

As a command, it runs one program inside such a session, with a client listening to every
object event as a screen reader does, and exits with the program's status:

    /usr/bin/python3 tests/e2e/atspi_session.py [--quiet-client] [--off] -- PROGRAM ARGS...

--quiet-client: no client listens; --off: the program runs with accessibility off (the same
display and buses, for a like-for-like reference).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER_PATHS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def fail(message, session=None):
    """Ends a check: the reason, and the program's own output when a session is given."""
    print("FAIL: " + message)
    if session is not None:
        print(session.log("app.log"))
    sys.exit(1)


def wait_until(condition, seconds=20.0, step=0.1):
    """Polls `condition` until it returns something true, or None once time runs out."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(step)


def _children(pid):
    """Direct children of `pid`, from /proc."""
    found = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as f:
                found += [int(p) for p in f.read().split()]
    except OSError:
        pass
    return found


def _descendants(pid):
    result = []
    for child in _children(pid):
        result += [child] + _descendants(child)
    return result


class Session:
    def __init__(self, window_manager=False):
        self.window_manager = window_manager
        self.work = tempfile.mkdtemp(prefix="atspi-")
        self.processes = []  # started here, stopped in reverse order
        self.env = dict(os.environ)
        self._pyatspi = None

    # -- start-up -------------------------------------------------------------------------
    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def _spawn(self, args, log, **kwargs):
        out = open(os.path.join(self.work, log), "w")
        process = subprocess.Popen(args, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   **kwargs)
        self.processes.append(process)
        return process

    def _read_fd_line(self, args, log):
        """Starts `args`, with "{fd}" in them standing for a pipe's number, and returns the
        first line the program writes to that pipe."""
        read_end, write_end = os.pipe()
        args = [a.replace("{fd}", str(write_end)) for a in args]
        out = open(os.path.join(self.work, log), "w")
        process = subprocess.Popen(args, env=self.env, stdout=out, stderr=subprocess.STDOUT,
                                   pass_fds=(write_end,))
        os.close(write_end)
        self.processes.append(process)
        line = b""
        with os.fdopen(read_end, "rb") as reader:
            while not line.endswith(b"\n"):
                chunk = reader.read(1)
                if not chunk:
                    break
                line += chunk
        if not line:
            raise RuntimeError(f"{args[0]} wrote nothing; see {log}:\n" + self.log(log))
        return line.decode().strip()

    def start(self):
        runtime = os.path.join(self.work, "runtime")
        home = os.path.join(self.work, "home")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(home)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"))

        # -displayfd: the server picks a free display, so parallel runs never collide.
        display = self._read_fd_line(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
             "-noreset"], "xvfb.log")
        self.env["DISPLAY"] = ":" + display

        address = self._read_fd_line(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"],
            "dbus.log")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        launcher = next((p for p in LAUNCHER_PATHS if os.path.exists(p)), None)
        if launcher is None:
            raise RuntimeError("at-spi-bus-launcher not found (package at-spi2-core)")
        self._spawn([launcher, "--launch-immediately"], "at-spi-bus-launcher.log")

        if self.window_manager:
            self._spawn(["openbox", "--sm-disable"], "openbox.log")
            # A window mapped before openbox manages the screen is never framed, and so can
            # never be activated: wait until it owns the WM_S0 selection.
            if not wait_until(self._window_manager_ready, 20):
                raise RuntimeError("openbox did not start:\n" + self.log("openbox.log"))

        # pyatspi reads the buses from the environment when it loads.
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                    "XDG_RUNTIME_DIR", "HOME")})
        if not wait_until(self._accessibility_bus, 20):
            raise RuntimeError("the accessibility bus did not come up:\n" +
                               self.log("at-spi-bus-launcher.log"))

    def _window_manager_ready(self):
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                               capture_output=True, text=True)
        return probe.returncode == 0 and "window id" in probe.stdout

    def _accessibility_bus(self):
        probe = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return probe.returncode == 0 and "unix:" in probe.stdout

    def launch(self, args, log="app.log", extra_env=None):
        """Starts the program with accessibility forced on; returns its Popen."""
        env = dict(self.env)
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb")
        env.update(extra_env or {})
        out = open(os.path.join(self.work, log), "w")
        process = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def run(self, args, listen=True, accessible=True):
        """Runs `args` to its end with accessibility on (unless not `accessible`), its output
        going to ours; with `listen`, a client registered for every object and focus event
        reads them meanwhile. Returns the exit status and the number of events received."""
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM="xcb")
        if accessible:
            env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        else:
            env.update(QT_ACCESSIBILITY="0")
        received = [0]
        context = None
        if listen:
            from gi.repository import GLib

            def count(event):
                received[0] += 1

            for kind in ("object", "focus", "window"):
                self.pyatspi.Registry.registerEventListener(count, kind)
            context = GLib.MainContext.default()
        process = subprocess.Popen(args, env=env)
        self.processes.append(process)
        while process.poll() is None:
            if context is not None:
                while context.iteration(False):
                    pass
            time.sleep(0.002)
        return process.returncode, received[0]

    def log(self, name):
        try:
            with open(os.path.join(self.work, name)) as f:
                return f.read()
        except OSError:
            return ""

    # -- reading --------------------------------------------------------------------------
    @property
    def pyatspi(self):
        if self._pyatspi is None:
            import pyatspi  # after start(): it connects to the buses set up there
            self._pyatspi = pyatspi
        return self._pyatspi

    def listen(self, *kinds):
        """Registers a client for the AT-SPI events `kinds` ("object:children-changed", "focus",
        ...); returns the list that receives (type, role name of the source, detail1) for each,
        filled while spin() runs. The program learns of the client a moment later."""
        events = []

        def record(event):
            source = event.source.getRoleName() if event.source is not None else None
            events.append((event.type, source, event.detail1))

        for kind in kinds:
            self.pyatspi.Registry.registerEventListener(record, kind)
        self.spin(1.0)
        return events

    def spin(self, seconds):
        """Delivers the events that arrive during `seconds`."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.005)

    def find_app(self, name, seconds=30):
        """The registered application called `name` (case ignored), waiting for it to appear."""
        desktop = self.pyatspi.Registry.getDesktop(0)

        def look():
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and (app.name or "").lower() == name.lower():
                    return app
            return None

        app = wait_until(look, seconds)
        if app is None:
            raise RuntimeError(f"no accessible application named {name}")
        return app

    def find(self, root, role=None, name=None, seconds=10, max_children=200):
        """The first accessible under `root` (depth first) with the role name `role` (as
        getRoleName() gives it, e.g. "table", "push button") and, if given, the name `name`."""

        def matches(acc):
            return ((role is None or acc.getRoleName() == role) and
                    (name is None or acc.name == name))

        def walk(acc):
            if acc is None:
                return None
            if matches(acc):
                return acc
            if acc.getRoleName() == "table":  # cells are many; tables are read through Table
                return None
            for i in range(min(acc.childCount, max_children)):
                found = walk(acc.getChildAtIndex(i))
                if found is not None:
                    return found
            return None

        return wait_until(lambda: walk(root), seconds)

    def find_all(self, root, role=None, max_children=200):
        found = []

        def walk(acc):
            if acc is None:
                return
            if role is None or acc.getRoleName() == role:
                found.append(acc)
            if acc.getRoleName() == "table":
                return
            for i in range(min(acc.childCount, max_children)):
                walk(acc.getChildAtIndex(i))

        walk(root)
        return found

    def dump(self, root, max_children=40):
        """One line per accessible: indent, role, name, description and states; a table gives
        its size and headers instead of its cells."""
        lines = []
        state_names = self.pyatspi.stateToString if hasattr(self.pyatspi, "stateToString") else str

        def walk(acc, depth):
            if acc is None:
                return
            states = sorted(state_names(s) for s in acc.getState().getStates())
            line = f"{'  ' * depth}{acc.getRoleName()} '{acc.name}'"
            if acc.description:
                line += f" ({acc.description})"
            lines.append(line + f" [{', '.join(states)}]")
            if acc.getRoleName() == "table":
                table = acc.queryTable()
                headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
                lines.append(f"{'  ' * (depth + 1)}{table.nRows} rows x {table.nColumns} "
                             f"columns: {' | '.join(headers)}")
                return
            for i in range(min(acc.childCount, max_children)):
                walk(acc.getChildAtIndex(i), depth + 1)

        walk(root, 0)
        return lines

    # -- shutdown -------------------------------------------------------------------------
    def stop(self):
        """Stops every process started here, and what they started, by process id."""
        pids = []
        for process in reversed(self.processes):
            pids += _descendants(process.pid)
        for pid in pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for pid in pids:  # children that ignored the request
            if wait_until(lambda: not os.path.exists(f"/proc/{pid}"), 2, 0.05) is None:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        self.processes = []
        shutil.rmtree(self.work, ignore_errors=True)


if __name__ == "__main__":
    import sys

    argv = sys.argv[1:]
    if "--" not in argv or argv.index("--") == len(argv) - 1:
        sys.exit("usage: atspi_session.py [--quiet-client] [--off] -- PROGRAM ARGS...")
    options, program = argv[:argv.index("--")], argv[argv.index("--") + 1:]
    with Session() as session:
        status, events = session.run(program, listen="--quiet-client" not in options,
                                     accessible="--off" not in options)
    print(f"atspi_session: {events} accessibility events received", file=sys.stderr)
    sys.exit(status)
