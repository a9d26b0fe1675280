"""Reads the running program through the accessibility bus (AT-SPI) the way a screen reader does,
and works it only through what that bus offers: actions, editable text.

Usage: read-as-screen-reader.py RECORD PUBLISHER_HOME SOFTWARES_PAGE TITLE WINDOW_TITLE

RECORD is the file the stand-in for the desktop's URL handler appends to; the two addresses are
the pages the banner link and the exit screen's catalogue link open; TITLE names the result page
and WINDOW_TITLE the program's windows. Prints what it reads; exits
non-zero with the reason on the first thing a screen reader user would miss or should not hear.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "tarvo-viziv-ezezu-ruvera-dezaze"
PROCEED = "Get My Viziv Ezezu Ruvera Dezaze"
AGAIN = "Do It Once Again"
BANNER_START = "The Most Popular Online Quorel Discussion Forum."
CATALOGUE = "Click Here To Visit Quorel Softwares"
record_path, publisher_home, softwares_page, RESULT_PAGE, WINDOW_TITLE = sys.argv[1:6]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(condition, what, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        pump(0.1)
    raise Failure("timed out waiting for " + what)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node, depth=0):
    """Every node reached by going down the children, with its depth."""
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(relation.getTarget(index).name)
    return names


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(index) for index in range(actions.nActions)]


def press(node):
    """Runs the node's default action, the first one, as a screen reader's activate key does."""
    names = action_names(node)
    check(names, "%s %r offers no action" % (node.getRoleName(), node.name))
    check(node.queryAction().doAction(0), "the action of %r failed" % node.name)


def find_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == APPLICATION:
            return application
    return None


def window_with(application, role, name):
    """The showing window holding a showing node of that role and name, and that node."""
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        if window is None or not showing(window):
            continue
        for node, _ in walk(window):
            if node.getRole() == role and node.name == name and showing(node):
                return window, node
    return None


def dump(window, title, node=None, depth=0):
    """What a screen reader can read in the window: the showing nodes, indented by depth."""
    if node is None:
        print("--- " + title)
        node = window
    if not showing(node):
        return
    describe(node, depth)
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            dump(window, title, child, depth + 1)


def describe(node, depth):
    extras = []
    labels = labels_of(node)
    if labels:
        extras.append("labelled by " + "/".join(repr(label) for label in labels))
    names = action_names(node)
    if names and node.getRole() in (pyatspi.ROLE_LINK, pyatspi.ROLE_PUSH_BUTTON):
        extras.append("actions " + "/".join(names))
    line = "  " * depth + "%s %r" % (node.getRoleName(), node.name)
    print(line + ("  [" + "; ".join(extras) + "]" if extras else ""))


def named(window, role, name):
    return [node for node, _ in walk(window) if node.getRole() == role and node.name == name]


def only_showing(window, role, name, stage):
    nodes = named(window, role, name)
    check(nodes, "%s: nothing with role %s named %r" % (stage, role, name))
    check(all(showing(node) for node in nodes), "%s: %r is not showing" % (stage, name))
    return nodes[0]


def check_everything_focusable_is_named(window, stage):
    for node, _ in walk(window):
        states = node.getState()
        if showing(node) and states.contains(pyatspi.STATE_FOCUSABLE):
            if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM):
                continue  # the selector's own list, named by its entries
            check(node.name.strip() or labels_of(node),
                  "%s: a focusable %s has no name" % (stage, node.getRoleName()))


def opened():
    with open(record_path, encoding="utf-8") as record:
        return record.read().splitlines()


def expect_opened(address, count, stage):
    wait_until(lambda: len(opened()) >= count, stage + ": the page to be opened")
    check(opened()[count - 1] == "1 [%s]" % address,
          "%s: opened %r, not %r" % (stage, opened()[count - 1], address))


class ShowingChanges:
    """Records the "showing" changes the program announces, as a screen reader hears them."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        self.events.append((event.source, event.detail1))

    def announced(self, node, value):
        return any(source == node and detail == value for source, detail in self.events)


def main():
    application = wait_until(find_application, "the program on the accessibility bus", 30)
    changes = ShowingChanges()
    found = wait_until(lambda: window_with(application, pyatspi.ROLE_TEXT, "First"),
                       "the entry page")
    main_window = found[0]
    pump(0.5)

    stage = "entry page"
    dump(main_window, stage)
    check(main_window.getRole() == pyatspi.ROLE_FRAME and main_window.name == WINDOW_TITLE,
          stage + ": the window is read as %s %r" % (main_window.getRoleName(), main_window.name))
    first = only_showing(main_window, pyatspi.ROLE_TEXT, "First", stage)
    last = only_showing(main_window, pyatspi.ROLE_TEXT, "Last", stage)
    proceed = only_showing(main_window, pyatspi.ROLE_PUSH_BUTTON, PROCEED, stage)
    selector = [node for node, _ in walk(main_window) if node.getRole() == pyatspi.ROLE_COMBO_BOX]
    check(len(selector) == 1 and showing(selector[0]), stage + ": no selector showing")
    check(labels_of(selector[0]) == ["Name"],
          stage + ": the selector is labelled by %r" % labels_of(selector[0]))
    links = [node for node, _ in walk(main_window)
             if node.getRole() == pyatspi.ROLE_LINK and showing(node)]
    check(len(links) == 2, stage + ": %d links showing, not the banner and one offer" % len(links))
    banner = [link for link in links if link.name.startswith(BANNER_START)]
    check(len(banner) == 1, stage + ": the banner is not a showing link")
    check(all(action_names(link)[:1] == ["Press"] for link in links),
          stage + ": a link cannot be pressed")
    # The result page is hidden: neither it nor anything on it is reached.
    check(not named(main_window, pyatspi.ROLE_PUSH_BUTTON, AGAIN),
          stage + ": %r of the hidden page is reachable" % AGAIN)
    check(not named(main_window, pyatspi.ROLE_PANEL, RESULT_PAGE),
          stage + ": the hidden result page is exposed")
    check_everything_focusable_is_named(main_window, stage)

    stage = "banner link"
    press(banner[0])
    expect_opened(publisher_home, 1, stage)

    stage = "message box"
    press(proceed)
    box = wait_until(lambda: window_with(application, pyatspi.ROLE_LABEL,
                                         "Please Enter First Name"), "the message box")
    dump(box[0], stage)
    check(box[0] != main_window, stage + ": the text is not in a window of its own")
    press(only_showing(box[0], pyatspi.ROLE_PUSH_BUTTON, "OK", stage))
    wait_until(lambda: window_with(application, pyatspi.ROLE_LABEL,
                                   "Please Enter First Name") is None, "the message box to close")

    stage = "result page"
    first.queryEditableText().setTextContents("Emma")
    last.queryEditableText().setTextContents("Rodriguez")
    entry_page = proceed.parent
    changes.events.clear()
    press(proceed)
    again = wait_until(lambda: [node for node in named(main_window, pyatspi.ROLE_PUSH_BUTTON, AGAIN)
                                if showing(node)], "the result page")[0]
    pump(0.5)
    dump(main_window, stage)
    result_page = again.parent
    check(result_page.name == RESULT_PAGE, stage + ": the button is on %r" % result_page.name)
    check(not named(main_window, pyatspi.ROLE_TEXT, "First"), stage + ": the name boxes are reachable")
    check(not named(main_window, pyatspi.ROLE_PUSH_BUTTON, PROCEED),
          stage + ": %r of the hidden page is reachable" % PROCEED)
    check(not showing(entry_page) and entry_page.childCount == 0,
          stage + ": the hidden entry page is exposed")
    check_everything_focusable_is_named(main_window, stage)
    wait_until(lambda: changes.announced(result_page, 1),
               stage + ": the announcement that the result page came into view", 5)
    wait_until(lambda: changes.announced(entry_page, 0),
               stage + ": the announcement that the entry page went out of view", 5)

    stage = "back to the entry page"
    press(again)
    wait_until(lambda: [node for node in named(main_window, pyatspi.ROLE_TEXT, "First")
                        if showing(node)], "the entry page again")
    check(not named(main_window, pyatspi.ROLE_PUSH_BUTTON, AGAIN),
          stage + ": %r of the hidden page is reachable" % AGAIN)

    stage = "exit screen"
    menu_exit = [node for node, _ in walk(main_window)
                 if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == "Exit"]
    check(len(menu_exit) == 1, stage + ": no Exit entry in the menu")
    press(menu_exit[0])
    found = wait_until(lambda: window_with(application, pyatspi.ROLE_LINK, CATALOGUE),
                       "the exit screen")
    exit_screen = found[0]
    dump(exit_screen, stage)
    check(exit_screen.getRole() == pyatspi.ROLE_FRAME and exit_screen.name == WINDOW_TITLE,
          stage + ": the screen is read as %s %r" % (exit_screen.getRoleName(), exit_screen.name))
    check_everything_focusable_is_named(exit_screen, stage)
    only_showing(exit_screen, pyatspi.ROLE_PUSH_BUTTON, "Exit", stage)
    check([node for node, _ in walk(exit_screen)
           if node.getRole() == pyatspi.ROLE_CHECK_BOX and node.name.startswith("Click Here To Visit")
           and showing(node)], stage + ": no named check box")
    press(found[1])
    expect_opened(softwares_page, 2, stage)
    press(only_showing(exit_screen, pyatspi.ROLE_PUSH_BUTTON, "Exit", stage))


try:
    main()
except Failure as failure:
    print("FAIL: " + str(failure))
    sys.exit(1)
print("read as a screen reader would: all found")
