# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pentaro Team
"""Drives the real game in a desktop session and reads it as a screen reader
does, through the accessibility bus (pyatspi): what each window is called,
what each control says, and the keys a player presses (xdotool)."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=10.0):
    """Polls probe() until it returns something true; fails naming what."""
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        try:
            last = probe()
        except Exception as error:  # the tree changes under our feet
            last = error
        else:
            if last:
                return last
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last: {last!r})")


def walk(node, depth=0):
    if node is None or depth > 20:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


class Game:
    """The real binary with accessibility on, and its tree on the bus."""

    def __init__(self, binary, env_extra=None):
        self.data = tempfile.TemporaryDirectory()
        env = dict(os.environ)
        env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "XDG_DATA_HOME": self.data.name,
            "LANGUAGE": "en",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        env.update(env_extra or {})
        self.process = subprocess.Popen([binary], env=env,
                                        stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.app = wait_for("the game on the accessibility bus", self._find_app, 20)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.data.cleanup()

    def frames(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def showing_frames(self):
        names = []
        for frame in self.frames():
            if frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING):
                names.append(frame.name)
        return names

    def frame(self, name):
        def probe():
            for frame in self.frames():
                if (frame is not None and frame.name == name
                        and frame.getState().contains(pyatspi.STATE_SHOWING)):
                    return frame
            return None
        return wait_for(f"the window {name!r}", probe)

    def wait_active(self, name):
        def probe():
            for frame in self.frames():
                if (frame is not None and frame.name == name
                        and frame.getState().contains(pyatspi.STATE_ACTIVE)):
                    return frame
            return None
        return wait_for(f"the window {name!r} active", probe)

    @staticmethod
    def named(frame, role=None, prefix=""):
        return [n for n in walk(frame)
                if (role is None or n.getRoleName() == role) and n.name.startswith(prefix)]

    def window(self, name):
        """The window of that name, shown or not (the sheet hides after a scoring)."""
        for frame in self.frames():
            if frame is not None and frame.name == name:
                return frame
        raise Failure(f"no window {name!r}")

    def dice(self, frame_name, shown=True):
        """The five dice as their names say them ("Die 1: 5"), die 1 first;
        of a window that may be hidden by now when not shown."""
        frame = self.frame(frame_name) if shown else self.window(frame_name)
        names = [n.name for n in self.named(frame, "image", "Die ")]
        values = {}
        for name in names:
            label, _, value = name.partition(": ")
            values[int(label.split()[1])] = value
        if sorted(values) != [1, 2, 3, 4, 5]:
            raise Failure(f"{frame_name}: dice named {names}")
        return [values[k] for k in range(1, 6)]

    def focused(self, frame_name):
        """The control of the window that has the keyboard, if any."""
        for node in walk(self.frame(frame_name)):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None

    def tab_to(self, frame_name, name, role="push button"):
        """Presses Tab until the named control has the keyboard."""
        for _ in range(20):
            node = self.focused(frame_name)
            if node is not None and node.name == name and node.getRoleName() == role:
                return
            keys("Tab")
        raise Failure(f"{frame_name}: Tab never reached {role} {name!r}")

    def sheet_cells(self):
        """What the score sheet's cells say, by caption ("Ones": "open")."""
        out = {}
        for node in walk(self.frame("Score sheet")):
            if node.getRoleName() == "label" and ": " in node.name:
                caption, _, value = node.name.partition(": ")
                out[caption] = value
        return out

    def press(self, frame_name, role, name):
        node = self.control(frame_name, role, name)
        action = node.queryAction()
        action.doAction(0)

    def control(self, frame_name, role, name):
        frame = self.frame(frame_name)
        matches = [n for n in walk(frame) if n.getRoleName() == role and n.name == name
                   and n.getState().contains(pyatspi.STATE_SHOWING)]
        if len(matches) != 1:
            raise Failure(f"{frame_name}: {len(matches)} {role} named {name!r}")
        return matches[0]


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def run(cases, stop_at_first_failure=False):
    """Runs each named case; prints one line each and the ctest-style total.
    Cases that build on the ones before stop at the first failure."""
    passed = failed = 0
    for name, case in cases:
        try:
            case()
        except Exception as error:
            failed += 1
            print(f"FAIL   {name}: {error}", flush=True)
            if stop_at_first_failure:
                break
        else:
            passed += 1
            print(f"PASS   {name}", flush=True)
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1
