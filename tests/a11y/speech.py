#!/usr/bin/python3
"""What a blind user hears: presses keys as a user of the Orca screen reader would and checks what
Orca hands to speech after each, from its debug log (ORCA_LOG). Run by run.sh with "orca", which
starts the program born 18 February 1982 (Jean's) with two people kept. Prints the transcript."""
import datetime
import os
import re
import subprocess
import sys
import time

from levels import near

LOG = os.environ["ORCA_LOG"]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{'established'.*)?$")
failures = []


def log_lines():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return log.read().splitlines()


def spoken_since(start):
    lines = log_lines()
    said = []
    for line in lines[start:]:
        found = SPOKEN.search(line)
        if found:
            said.append(found.group(1))
    return said, lines[start:]


def settle(start, quiet=0.6, longest=6):
    """Waits until Orca has said nothing new for a while, and returns what it said."""
    end = time.time() + longest
    count, since = -1, time.time()
    while time.time() < end:
        now = len(log_lines())
        if now != count:
            count, since = now, time.time()
        elif time.time() - since > quiet:
            break
        time.sleep(0.1)
    return spoken_since(start)


def press(key):
    start = len(log_lines())
    subprocess.run(["xdotool", "key", key], check=True, timeout=20)
    said, lines = settle(start)
    # Orca echoes the keys themselves ("tab", "left shift"): only what the program gave it counts.
    said = [s for s in said if s.strip().lower() not in KEY_ECHOES]
    print("## %s" % key)
    for s in said:
        print("   %s" % s)
    if any("bad content sent to speak" in line for line in lines):
        failures.append("%s: the program sent something Orca could not say" % key)
        print("   ORCA-ERROR: bad content sent to speak()")
    return said


KEY_ECHOES = {"tab", "left shift", "escape", "return", "space", "page down", "f4", "f10",
              "left alt", "left control", "up", "down", "left", "right", "home", "b", "o", "1",
              "5"}


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def keys(*names):
    return [press(name) for name in names]


ENGLISH = ("Physical", "Emotional", "Intellectual", "Intuitional", "Average")
FRENCH = ("Physique", "Emotivité", "Intelligence", "Intuition", "Moyenne")
FRENCH_DAYS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")
FRENCH_MONTHS = ("janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
                 "septembre", "octobre", "novembre", "décembre")


def whole(day, french=False):
    if french:
        return "%s %d %s %d" % (FRENCH_DAYS[day.weekday()], day.day, FRENCH_MONTHS[day.month - 1],
                                day.year)
    return "%s %d %s" % (day.strftime("%A"), day.day, day.strftime("%B %Y"))


def reads_day(said, day, french=False):
    """Whether the last words read the day whole, then its five levels near the model's."""
    text = said[-1] if said else ""
    names = FRENCH if french else ENGLISH
    levels = []
    for name in names:
        found = re.search(re.escape(name) + r" ([−-]?\d+) %", text)
        levels.append(int(found.group(1).replace("−", "-")) if found else None)
    ok = text.startswith(whole(day, french) + ": ") and None not in levels and near(levels, day)
    return check(ok, "%s is read with its levels: %r" % (whole(day, french), text))


def shown(day):
    return day.strftime("%d/%m/%Y")


today = datetime.date.today()
days = datetime.timedelta

# Orca has read the window and the look-for field, which has the keyboard.
said, _ = settle(0, quiet=1.5, longest=20)
check(any(s.startswith("Look for ") for s in said), "the window opens on Look for: %r" % said)

# The chart, from the keyboard: each step is heard once, with its day and its five levels.
said = keys("Tab", "Tab", "Tab")
reads_day(said[-1], today)
for step, offset in (("Right", 1), ("Right", 2), ("Left", 1), ("Next", 8)):
    said = press(step)
    check(len(said) == 1, "%s is heard once: %r" % (step, said))
    reads_day(said, today + days(offset))

# F10 opens the first menu, Right names the next, Esc gives the keyboard back to the chart.
check(press("F10")[-1:] == ["File."], "F10 opens File")
said = press("Right")
check(said == ["Options."], "Right names the next menu: %r" % said)
said = press("Escape")
reads_day(said, today + days(8))

# Look for: Up steps the day, a typed date is confirmed, and coming back reads name and date.
# The chart moved a week, the pointer a day beside its viewed day, which Look for shows.
said = press("Tab")
check(said[:1] == ["Look for %s spin button." % shown(today + days(7))],
      "Tab reads Look for and the chart's viewed day: %r" % said)
said = press("Up")
check(said == [shown(today + days(8))], "Up reads the new date: %r" % said)
typed = (today + days(8)).replace(day=15)
said = keys("Home", "1", "5")[-1]
check(said[-1:] == [shown(typed)], "the typed date is confirmed: %r" % said)
press("Tab")
said = press("shift+Tab")
check(said[:1] == ["Look for %s spin button." % shown(typed)],
      "coming back reads its name and the typed date: %r" % said)

# The calendar opens on the selected day.
said = press("F4")
check(any(typed.strftime("%B") in s and str(typed.year) in s and re.search(r"\b15\b", s)
          for s in said), "the calendar opens on %s: %r" % (typed, said))
press("Escape")

# Seek: the day found is heard while the keyboard stays on Seek.
keys("F10", "Down", "Return", "Tab", "Tab", "Tab", "Tab", "Tab")
said = press("Return")
check(len(said) == 1 and re.match(r"notification Found \w+ \d{1,2} \w+ \d{4}\.$", said[0]),
      "Seek tells the day found: %r" % said)
press("Escape")

# People: the selected person with the compatibility, then Add and Use told.
keys("F10", "Down", "Down", "Down")
said = press("Return")
check(any(s.startswith("Anna Lindqvist") for s in said)
      and any(re.match(r"Compatibility: Physical -?\d+ %, Emotional -?\d+ %, Intellectual -?\d+ %,"
                       r" Intuitional -?\d+ %, Average -?\d+ %$", s) for s in said),
      "the list reads the selected person with the compatibility: %r" % said)
keys("Tab", "B", "o", "b", "Tab", "Tab")
said = press("space")
check(said == ["notification Added Bob  18/02/1982."], "Add is told: %r" % said)
keys("Tab", "Tab")
said = press("space")
check(said == ["notification Birth Date of Bob  18/02/1982 used."], "Use is told: %r" % said)
said = press("Tab")
check("Compatibility: Physical 100 %, Emotional 100 %, Intellectual 100 %, Intuitional 100 %, "
      "Average 100 %" in said, "the compatibility of the selected person, Bob: %r" % said)
press("Escape")

# In French, the chart's days in French words.
keys("F10", "Right", "Down", "Right", "Down")
press("Return")
said = []
for _ in range(4):
    said = press("Tab")
    if said and said[-1].split(" ")[0] in FRENCH_DAYS:
        break
# The chart shows the day Seek found: the day read is taken from the words, then checked.
words = re.match(r"(\w+) (\d+) (\w+) (\d+):", said[-1] if said else "")
pointed = words and words.group(3) in FRENCH_MONTHS and datetime.date(
    int(words.group(4)), FRENCH_MONTHS.index(words.group(3)) + 1, int(words.group(2)))
if check(bool(pointed), "Tab reaches the chart in French: %r" % said):
    reads_day(said, pointed, french=True)
    reads_day(press("Right"), pointed + days(1), french=True)

if failures:
    sys.exit("failed: " + "; ".join(failures))
print("all checks passed")
