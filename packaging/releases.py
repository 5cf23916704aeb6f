#!/usr/bin/env python3
"""The release history, written once in whatsnew.txt, in the two forms a distribution reads.

releases.py <whatsnew.txt> <version> <maintainer> <metainfo releases> <changelog.gz>

whatsnew.txt has a line "<version> (<yyyy-mm-dd>)" per release, newest first, each followed by
its items, one "- " line each with indented continuation lines. The newest release must be the
version being built, so that notes are never left behind. Writes the <release> elements of the
AppStream metainfo and the package's changelog (Debian's format, compressed without a time
stamp so that the same notes always give the same file). A release date must not be newer than
the one above it.
"""

import datetime
import gzip
import re
import sys
import textwrap
from xml.sax.saxutils import escape

HEADING = re.compile(r"^(\d+(?:\.\d+)*) \((\d{4}-\d{2}-\d{2})\)$")


def read_releases(path):
    releases = []
    with open(path, encoding="utf-8") as notes:
        for number, line in enumerate(notes, 1):
            line = line.rstrip()
            heading = HEADING.match(line)
            if heading:
                day = datetime.date.fromisoformat(heading.group(2))
                releases.append((heading.group(1), day, []))
            elif line.startswith("- ") and releases:
                releases[-1][2].append(line[2:].strip())
            elif line.startswith("  ") and releases and releases[-1][2]:
                releases[-1][2][-1] += " " + line.strip()
            elif line and releases:
                sys.exit(f"{path}:{number}: neither a release, an item nor its continuation")
    if not releases or any(not items for _, _, items in releases):
        sys.exit(f"{path}: a release without items, or no release")
    if any(newer[1] < older[1] for newer, older in zip(releases, releases[1:])):
        sys.exit(f"{path}: the releases are not newest first")
    return releases


def metainfo(releases):
    lines = []
    for version, day, items in releases:
        lines.append(f'    <release version="{version}" date="{day.isoformat()}">')
        lines.append("      <description>")
        lines.append("        <ul>")
        lines.extend(f"          <li>{escape(item)}</li>" for item in items)
        lines.append("        </ul>")
        lines.append("      </description>")
        lines.append("    </release>")
    return "\n".join(lines) + "\n"


def wrapped(item, indent, mark):
    return textwrap.fill(item, width=78, initial_indent=indent + mark,
                         subsequent_indent=indent + "  ")


def changelog(releases, maintainer):
    """One entry per day, as Debian's format wants each entry newer than the one below it: the
    releases of one day go under the newest of them, each with its own items."""
    days = []
    for version, day, items in releases:
        if days and days[-1][1] == day:
            days[-1][2].append((version, items))
        else:
            days.append((version, day, [(version, items)]))
    entries = []
    for version, day, gathered in days:
        if len(gathered) == 1:
            body = "\n".join(wrapped(item, "  ", "* ") for item in gathered[0][1])
        else:
            body = "\n".join(
                f"  * {release}:\n" + "\n".join(wrapped(item, "    ", "- ") for item in items)
                for release, items in gathered
            )
        stamp = datetime.datetime(day.year, day.month, day.day, tzinfo=datetime.timezone.utc)
        entries.append(
            f"ondulor ({version}) unstable; urgency=medium\n\n{body}\n\n"
            f" -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S %z')}\n"
        )
    return "\n".join(entries)


def main():
    notes, version, maintainer, metainfo_path, changelog_path = sys.argv[1:]
    releases = read_releases(notes)
    if releases[0][0] != version:
        sys.exit(f"{notes}: the newest release is {releases[0][0]}, the build is {version}")
    with open(metainfo_path, "w", encoding="utf-8") as out:
        out.write(metainfo(releases))
    with open(changelog_path, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as out:
            out.write(changelog(releases, maintainer).encode("utf-8"))


if __name__ == "__main__":
    main()
