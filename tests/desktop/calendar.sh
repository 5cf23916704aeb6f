#!/bin/bash
# The critical days as a calendar, read back by a standard iCalendar library and imported into a
# real calendar program (khal): every event on a day the program names critical for its person,
# all-day, and the same UIDs at a second export.
# Usage: calendar.sh PROGRAM
set -eu
PROGRAM=$(readlink -f "${1:?usage: calendar.sh PROGRAM}")
RUN=$(mktemp -d /tmp/ondulor-calendar.XXXXXX)
trap 'rm -rf "$RUN"' EXIT
export HOME=$RUN XDG_CONFIG_HOME=$RUN/config XDG_DATA_HOME=$RUN/data
mkdir -p "$RUN/program" "$RUN/config/khal" "$RUN/calendar"
cp "$PROGRAM" "$RUN/program/"
printf '[Options]\r\nLast BirthDate=30000\r\n[People]\r\nPerson1=27378,Anna Lindqvist\r\nPerson2=31000,Bo; Ek, \303\205sa\r\n' \
  >"$RUN/program/ondulor.ini"
cd "$RUN/program"
./ondulor --export "$RUN/a.ics" --days 365 --people
./ondulor --export "$RUN/b.ics" --days 365 --people
./ondulor --critical-days --days 365 --people >"$RUN/days.txt"

/usr/bin/python3 - "$RUN" <<'PY'
import sys, datetime, icalendar
run = sys.argv[1]
def events(name):
    raw = open(f"{run}/{name}", "rb").read()
    assert b"\n" not in raw.replace(b"\r\n", b""), "a line not ended by CR LF"
    assert all(len(line) <= 75 for line in raw.split(b"\r\n")), "a line over 75 octets"
    calendar = icalendar.Calendar.from_ical(raw)
    found = []
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        assert type(start) is datetime.date, f"not an all-day event: {start!r}"
        assert event["DTSTART"].params.get("VALUE") == "DATE"
        assert event.decoded("DTEND") == start + datetime.timedelta(days=1)
        found.append((str(event["UID"]), start.isoformat(), str(event["SUMMARY"])))
    return found
a, b = events("a.ics"), events("b.ics")
assert a, "no events"
assert [e[0] for e in a] == [e[0] for e in b], "the UIDs changed between two exports"
assert len({e[0] for e in a}) == len(a), "two events share a UID"
told = set()
for line in open(f"{run}/days.txt", encoding="utf-8"):
    date, name, cycles = line.rstrip("\n").split("\t")
    told.add((date, name))
named = {(date, summary.split(": ")[0]) for _, date, summary in a}
assert named == told, f"the calendar and the critical days differ: {sorted(named ^ told)[:5]}"
assert any(s.startswith("Bo; Ek, \u00c5sa: ") for _, _, s in a), "a name with ; and , lost"
print(f"ok   {len(a)} events, all-day, on the critical days, the same UIDs twice")
PY

cat >"$RUN/config/khal/config" <<KHAL
[calendars]
[[critical]]
path = $RUN/calendar
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
KHAL
khal import --batch -a critical "$RUN/a.ics" >"$RUN/khal.log" 2>&1 || { cat "$RUN/khal.log"; exit 1; }
# A second import of the same UIDs updates the events: the calendar holds one file per event.
khal import --batch -a critical "$RUN/b.ics" >>"$RUN/khal.log" 2>&1 || { cat "$RUN/khal.log"; exit 1; }
imported=$(ls "$RUN/calendar" | wc -l)
expected=$(grep -c '^BEGIN:VEVENT' "$RUN/a.ics")
[ "$imported" = "$expected" ] || { echo "FAIL khal holds $imported events, not $expected"; exit 1; }
echo "ok   khal imported $imported events, twice without doubling them"
