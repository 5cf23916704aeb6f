#!/usr/bin/python3
"""Walks Ondulor's tree over AT-SPI and checks the roles, names, values and actions a screen
reader is given, and the events it hears: a date stepped, the chart's day levels read from the
keyboard, in English and in French; opens the seek dialog, reaches its Seek button with Tab and
presses it with Space; opens the People window, uses Anna's birth date from the keyboard and closes
the program, whose settings file (ONDULOR_SETTINGS) must then hold it and both people. Run by
run.sh, which provides the display, the buses and the program, the birth date set to 18 February
1982 (Jean's)."""
import datetime
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from levels import near

APP_NAME = "Ondulor"
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def until(probe, seconds=15):
    """The first true result of probe() within the time, else None."""
    end = time.time() + seconds
    while True:
        result = probe()
        if result or time.time() > end:
            return result or None
        time.sleep(0.2)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    Atspi.Accessible.clear_cache(desktop)  # states and children are cached: ask afresh
    for app in desktop:
        if app is not None and app.name == APP_NAME and app.childCount > 0:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def value_of(node):
    try:
        v = node.queryValue()
        return v.currentValue, v.minimumValue, v.maximumValue
    except NotImplementedError:
        return None


def actions_of(node):
    try:
        a = node.queryAction()
        return [a.getName(i).lower() for i in range(a.nActions)]
    except NotImplementedError:
        return []


def press(node):
    a = node.queryAction()
    names = [a.getName(i).lower() for i in range(a.nActions)]
    return a.doAction(names.index("press"))


heard = []  # (event type, source role, source name, what it carries, detail1), oldest first


def hear(event):
    source = event.source
    heard.append((event.type, source.getRoleName() if source else None,
                  source.name if source else None, event.any_data, event.detail1))


listener = Atspi.EventListener.new(hear)
for kind in ("object:text-changed", "object:text-caret-moved",
             "object:property-change:accessible-description",
             "object:property-change:accessible-value", "object:state-changed:focused",
             "object:state-changed:showing"):
    listener.register(kind)


def pump(seconds):
    """Lets the events of the last seconds arrive."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def heard_from(kind, role, name=None):
    return [e for e in heard if e[0].startswith(kind) and e[1] == role
            and (name is None or e[2] == name)]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True, timeout=20)
    pump(0.5)


def spoken_levels(description, names):
    """The five levels a chart description reads, in the legend's order, or None."""
    levels = []
    for name in names:
        found = re.search(re.escape(name) + r" ([−-]?\d+) %", description or "")
        if not found:
            return None
        levels.append(int(found.group(1).replace("−", "-")))
    return levels


def main_window(app):
    return next((w for w in app if w is not None and w.name.startswith("Ondulor")), None)


def people_window(app):
    return next((w for w in app if w is not None and w.name == "People" and showing(w)), None)


def seek_dialog(app):
    return next((w for w in app if w is not None and w.name == "Seek a day" and showing(w)), None)


app = until(application, 30)
if not app:
    sys.exit("no accessible application named %r" % APP_NAME)
window = main_window(app)
check(window is not None, "the main window is named after the program")

# The main window: the two date fields, the refresh button, the chart, the legend, the status bar.
date = re.compile(r"^\d{1,4}\D\d{1,2}\D\d{1,4}$")
for label in ("Look for", "Birth Date"):
    field = find(window, "spin button", label)
    if check(field is not None, "a spin button named %r" % label):
        check(bool(date.match(text_of(field) or "")),
              "%r shows a date as its text: %r" % (label, text_of(field)))
refresh = find(window, "push button", "Click here to refresh your biorhythm")
if check(refresh is not None, "the refresh button is a push button named by its hint"):
    check("press" in actions_of(refresh), "the refresh button can be pressed")
chart = find(window, "chart", "Biorhythm")
if check(chart is not None, "a chart named 'Biorhythm'"):
    check(bool(chart.description), "the chart describes the viewed day: %r" % chart.description)
for name in ("Physical", "Emotional", "Intellectual", "Intuitional", "Average"):
    check(find(window, "label", name) is not None, "the legend label %r" % name)
bar = find(window, "status bar")
if check(bar is not None, "a status bar"):
    check(bar.childCount == 2 and all(p.getRoleName() == "label" for p in bar),
          "its two panels are labels")
check(find(window, "push button", "Close") is not None, "the title bar's close button")

# The keyboard on the main window: Look for speaks a stepped date, and the chart speaks the levels
# of the day under its keyboard pointer, once per step.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ondulor", "windowactivate",
                "--sync"], check=False, timeout=20)
pump(1)
heard.clear()
key("Up")
check(bool(heard_from("object:text-changed", "spin button", "Look for")),
      "Up on Look for sends a text event from Look for: %r" % heard[:4])
key("Down")
key("Tab", "Tab", "Tab")
window = main_window(application())
chart = find(window, "chart", "Biorhythm")
if check(chart is not None and focused(chart), "Tab reaches the chart"):
    heard.clear()
    key("Right")
    pump(1)
    changes = [e for e in heard_from("object:state-changed:focused", "list item") if e[4] == 1]
    check(len(changes) == 1, "one step is told once, as the focus of a day: %r" % changes)
    pointed = datetime.date.today() + datetime.timedelta(days=1)
    english = ("Physical", "Emotional", "Intellectual", "Intuitional", "Average")
    spoken = changes[-1][2] if changes else ""
    whole = "%s %d %s" % (pointed.strftime("%A"), pointed.day, pointed.strftime("%B %Y"))
    check(near(spoken_levels(spoken, english), pointed) and spoken.startswith(whole + ": "),
          "the pointed day reads %s's levels: %r" % (pointed, spoken))

    def pointed_day():
        chart = find(main_window(application()), "chart")
        return chart and next((n for n in chart if n is not None and focused(n)), None)

    french_item = find(main_window(application()), "menu item", "French")
    if check(french_item is not None, "the menu item French"):
        french_item.queryAction().doAction(0)
        pump(1)
        chart = find(main_window(application()), "chart")
        day = pointed_day()
        french = ("Physique", "Emotivité", "Intelligence", "Intuition", "Moyenne")
        levels = day and spoken_levels(day.name, french)
        check(chart is not None and chart.name == "Biorythme" and near(levels, pointed),
              "in French the chart is %r and reads %r" % (chart and chart.name,
                                                          day and day.name))
        english_item = find(main_window(application()), "menu item", "Anglais")
        if check(english_item is not None, "the menu item Anglais"):
            english_item.queryAction().doAction(0)
            pump(1)

# File > Seek, through the menu item's own action.
menu = find(window, "menu item", "Seek")
if not check(menu is not None, "the menu item Seek"):
    sys.exit("failed: " + "; ".join(failures))
menu.queryAction().doAction(0)
dialog = until(lambda: seek_dialog(application()))
if not check(dialog is not None, "File > Seek shows the seek dialog"):
    sys.exit("failed: " + "; ".join(failures))

knob = find(dialog, "dial", "Precision")
if check(knob is not None, "a dial named 'Precision'"):
    check(value_of(knob) == (15, 0, 30), "the knob reports 15 in 0..30: %r" % (value_of(knob),))
for name in ("Physical", "Emotional", "Intellectual", "Intuitional"):
    scroll = find(dialog, "scroll bar", name)
    if check(scroll is not None, "a scroll bar named %r" % name):
        check(value_of(scroll) == (0, -100, 100),
              "%r reports 0 in -100..100: %r" % (name, value_of(scroll)))
physical = find(dialog, "scroll bar", "Physical")
if physical is not None:
    physical.queryValue().currentValue = -35
    check(until(lambda: find(seek_dialog(application()), "label", "-35 %"), 5) is not None,
          "a value set through the scroll bar shows in its label")
    physical.queryValue().currentValue = 0
for name in ("Seek", "Finish"):
    button = find(dialog, "push button", name)
    if check(button is not None, "a push button named %r" % name):
        check("press" in actions_of(button), "%r can be pressed" % name)

# The keyboard: Tab reaches Seek, and Space on it moves the chart.
subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Seek a day$", "windowactivate",
                "--sync"], check=False, timeout=20)
reached = None
for _ in range(8):
    key("Tab")
    dialog = seek_dialog(application())
    node = dialog and next((n for n in walk(dialog) if focused(n)), None)
    if node is not None and node.getRoleName() == "push button" and node.name == "Seek":
        reached = node
        break
if check(reached is not None, "Tab reaches the push button 'Seek'"):
    before = find(main_window(application()), "chart", "Biorhythm").description
    heard.clear()
    key("space")
    after = until(lambda: (lambda d: d if d != before else None)(
        find(main_window(application()), "chart", "Biorhythm").description), 10)
    check(after is not None, "Space on Seek moves the chart: %r -> %r" % (before, after))
    pump(1)
    told = [e for e in heard_from("object:state-changed:showing", "notification")
            if e[4] == 1 and (e[2] or "").startswith("Found ")]
    check(len(told) == 1, "the day found is told once, as a notification: %r" % told)
    key("Escape")
    check(until(lambda: seek_dialog(application()) is None, 5) is not None,
          "Esc closes the seek dialog")

# File > People...: the people of the settings file, Anna's birth date used from the keyboard.
menu = find(main_window(application()), "menu item", "People...")
if check(menu is not None, "the menu item People..."):
    menu.queryAction().doAction(0)
    people = until(lambda: people_window(application()))
    if check(people is not None, "File > People... shows a window named 'People'"):
        names = [item.name for item in walk(people) if item.getRoleName() == "list item"]
        for person in ("Anna Lindqvist", "Jean = Pierre; [x]"):
            check(any(name.startswith(person) for name in names),
                  "the list names %r: %r" % (person, names))
        for button in ("Add", "Remove", "Use"):
            check(find(people, "push button", button) is not None, "a push button %r" % button)
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^People$",
                        "windowactivate", "--sync"], check=False, timeout=20)
        key("alt+p")
        key("Home")
        key("Return")
        birth = find(main_window(application()), "spin button", "Birth Date")
        parts = sorted(re.findall(r"\d+", text_of(birth) or ""))
        check(parts == ["12", "15", "1974"],
              "Use sets Birth Date to 15 December 1974: %r" % text_of(birth))
        key("Escape")
        check(until(lambda: people_window(application()) is None, 5) is not None,
              "Esc closes the People window")
close = find(main_window(application()), "push button", "Close")
if close is not None:
    press(close)
    settings = os.environ["ONDULOR_SETTINGS"]
    saved = until(lambda: (lambda t: t if "Last Use" in t else None)(
        open(settings, encoding="utf-8", errors="replace", newline="").read()), 10) or ""
    check("Last BirthDate=27378\r\n" in saved, "the close saves Last BirthDate=27378")
    check("Person1=27378,Anna Lindqvist\r\nPerson2=30000,Jean = Pierre; [x]\r\n" in saved,
          "both people are in the file after the close: %r" % saved)

if failures:
    sys.exit("failed: " + "; ".join(failures))
print("all checks passed")
