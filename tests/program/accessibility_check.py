"""Operates the running noctavo2 window over AT-SPI, as a screen reader would."""
import sys
import time

import pyatspi

ACTION_BOXES = ["Suspend?", "Hibernate?", "Shut Down?", "Logoff?", "Reboot?"]


def wait_for(predicate, what, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "noctavo2":
            return app
    return None


def controls(window):
    found = {}
    for child in window:
        found[(child.getRoleName(), child.name)] = child
    return found


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def do_action(accessible, *names):
    actions = accessible.queryAction()
    available = [actions.getName(i) for i in range(actions.nActions)]
    for i, name in enumerate(available):
        if name in names:
            actions.doAction(i)
            return
    sys.exit(f"{accessible.name!r} offers none of {names}: {available}")


def main():
    app = wait_for(application, "the application on the accessibility bus")
    window = wait_for(lambda: next((w for w in app if w.name == "Noctavo 2"), None), "the window")
    found = controls(window)
    expected = [("check box", name) for name in ["Force Close?"] + ACTION_BOXES]
    expected += [("text", "Shutdown In:"), ("push button", " Minutes"), ("push button", "Go")]
    missing = [e for e in expected if e not in found]
    if missing:
        sys.exit(f"missing controls {missing}; found {sorted(found)}")

    count = found[("text", "Shutdown In:")].queryText()
    if count.getText(0, -1) != "60":
        sys.exit(f"count reads {count.getText(0, -1)!r}")
    boxes = {name: found[("check box", name)] for name in ACTION_BOXES}
    if [n for n, b in boxes.items() if checked(b)] != ["Shut Down?"]:
        sys.exit("the stored action is not the one checked")

    do_action(boxes["Reboot?"], "Toggle", "Press")
    wait_for(lambda: checked(boxes["Reboot?"]), "Reboot? to be checked")
    wait_for(lambda: not checked(boxes["Shut Down?"]), "Shut Down? to be cleared")
    if [n for n, b in boxes.items() if checked(b)] != ["Reboot?"]:
        sys.exit("more than one action is checked")

    do_action(found[("push button", "Go")], "Press")
    wait_for(lambda: any(c.name == "Pause" for c in window), "the Go button to read Pause")
    wait_for(lambda: window.name == "60 Minutes", "the caption to show the count")
    print("accessible: controls named, one-of-five held, Go pressed")


main()
