#!/usr/bin/env python3
"""The interface texts: English in the words tables, every other language in a gettext file.

translations.py words <forms> <translations> <out>  writes <out>/<table>.words for the program
translations.py pot <forms> <translations>          rewrites <translations>/ondulor.pot
translations.py check <forms> <translations>        fails on a text missing from a language, one
                                                    whose placeholders or access keys differ
                                                    from the English, or a template out of date

A words table, <forms>/<table>.words, holds one row per line: the row's name, then, after a tab,
its English text and, after another tab, a note for translators. A row without English text has
none in any language. Lines starting with "#" are comments.

<translations>/languages lists the interface languages in the order of their index, English
first; <translations>/<code>.po holds the texts of each other language, each under the context
"<table>|<row>". A hint row is "<table>|<component>.Hint" and the n-th panel row of a status bar
"<table>|<component>.Panel<n>", after the component row they follow.

The program's table has a column per language; a text a language lacks is the English one there,
so that the interface never shows an empty caption, and the check fails until it is written.
"""

import os
import re
import sys

HINT_ROW = '".hint'
PANEL_ROW = '"'
TEMPLATE = "ondulor.pot"
PLACEHOLDER = re.compile(r"%(?:L?[0-9]+|[a-z])")

# The French, Swedish and Finnish menu words the main window has always shown, whose access keys
# do not follow the English ones, kept as they are.
KEPT_ACCESS_KEYS = {
    ("fr", "fbio|mnySize"),
    ("fr", "fbio|mnyLittle"),
    ("fr", "fbio|mnyNormal"),
    ("fr", "fbio|mnyBig"),
    ("fr", "fbio|mnyWebSite"),
    ("sv", "fbio|mnyWebSite"),
    ("fi", "fbio|mnyWebSite"),
}


class Failure(Exception):
    pass


def read_lines(path):
    with open(path, encoding="utf-8") as source:
        return source.read().splitlines()


def read_languages(folder):
    languages = []
    for line in read_lines(os.path.join(folder, "languages")):
        if line.strip() and not line.startswith("#"):
            languages.append(line.split("\t")[0])
    if not languages or languages[0] != "en":
        raise Failure("languages: English must come first")
    return languages


def read_table(path):
    """The rows of a words table: (name, key, English, note), key None for a row without text."""
    table = os.path.splitext(os.path.basename(path))[0]
    rows = []
    keys = set()
    owner = None
    panel = 0
    for number, line in enumerate(read_lines(path), 1):
        if line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) > 3 or not cells[0]:
            raise Failure(f"{path}:{number}: a row is a name, its English text and a note")
        name, english, note = (cells + ["", ""])[:3]
        if name.lower() == HINT_ROW:
            key = f"{table}|{owner}.Hint"
        elif name == PANEL_ROW:
            key = f"{table}|{owner}.Panel{panel}"
            panel += 1
        else:
            key = f"{table}|{name}"
            owner = name
            panel = 0
        if english:
            if key in keys:
                raise Failure(f"{path}:{number}: {key} is already a row of the table")
            keys.add(key)
        rows.append((name, key if english else None, english, note))
    return table, rows


def read_tables(forms):
    names = sorted(name for name in os.listdir(forms) if name.endswith(".words"))
    return [(os.path.join("ui", "forms", name),) + read_table(os.path.join(forms, name))
            for name in names]


def unquote(text, where):
    if len(text) < 2 or not text.startswith('"') or not text.endswith('"'):
        raise Failure(f"{where}: a text in double quotes")
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    out = []
    chars = iter(text[1:-1])
    for char in chars:
        if char == "\\":
            following = next(chars, "")
            if following not in escapes:
                raise Failure(f"{where}: unknown escape \\{following}")
            out.append(escapes[following])
        else:
            out.append(char)
    return "".join(out)


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace(
        "\t", "\\t") + '"'


def read_po(path):
    """The entries of a gettext file: {context: (English, translation, fuzzy)}."""
    entries = {}
    entry = {}
    field = None
    fuzzy = False

    def finish(number):
        nonlocal entry, fuzzy
        if entry:
            if "msgid" not in entry or "msgstr" not in entry:
                raise Failure(f"{path}:{number}: an entry needs msgid and msgstr")
            context = entry.get("msgctxt")
            if context is not None:
                if context in entries:
                    raise Failure(f"{path}:{number}: {context} is there twice")
                entries[context] = (entry["msgid"], entry["msgstr"], fuzzy)
            elif entry["msgid"]:
                raise Failure(f"{path}:{number}: an entry needs its context")
        entry = {}
        fuzzy = False

    lines = read_lines(path)
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        stripped = line.strip()
        if not stripped:
            finish(number)
            field = None
        elif stripped.startswith("#~"):
            continue  # an old entry, kept for the translator
        elif stripped.startswith("#"):
            if field is not None and field != "comment":
                finish(number)
            field = "comment"
            if stripped.startswith("#,") and "fuzzy" in stripped[2:].replace(",", " ").split():
                fuzzy = True
        elif stripped.startswith('"'):
            if field in (None, "comment"):
                raise Failure(f"{where}: a text that continues nothing")
            entry[field] += unquote(stripped, where)
        else:
            keyword, _, text = stripped.partition(" ")
            if keyword not in ("msgctxt", "msgid", "msgstr"):
                raise Failure(f"{where}: {keyword} is not read here")
            if keyword == "msgctxt" and field in ("msgid", "msgstr"):
                finish(number)
            if keyword in entry:
                raise Failure(f"{where}: {keyword} twice in one entry")
            field = keyword
            entry[keyword] = unquote(text.strip(), where)
    finish(len(lines))
    return entries


def read_translations(folder, languages):
    return {code: read_po(os.path.join(folder, code + ".po")) for code in languages[1:]}


def write_words(forms, folder, out):
    languages = read_languages(folder)
    translations = read_translations(folder, languages)
    os.makedirs(out, exist_ok=True)
    for _, table, rows in read_tables(forms):
        lines = []
        for name, key, english, _ in rows:
            cells = [english]
            for code in languages[1:]:
                entry = translations[code].get(key) if key else None
                usable = entry and entry[0] == english and entry[1] and not entry[2]
                cells.append(entry[1] if usable else english)
            if any("\t" in cell or "\n" in cell for cell in cells):
                raise Failure(f"{table}|{name}: a text holds a tab or a line break")
            lines.append("\t".join([name] + cells))
        path = os.path.join(out, table + ".words")
        with open(path, "w", encoding="utf-8", newline="\n") as words:
            words.write("\n".join(lines) + "\n")


def template(forms):
    parts = [
        "# Ondulor's interface texts in English: the template of each translation in this folder.",
        "# Made by scripts/translations.py pot from the words tables in ui/forms/; edit those.",
        'msgid ""',
        'msgstr ""',
        '"Project-Id-Version: Ondulor\\n"',
        '"MIME-Version: 1.0\\n"',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Content-Transfer-Encoding: 8bit\\n"',
    ]
    for source, _, rows in read_tables(forms):
        for _, key, english, note in rows:
            if not key:
                continue
            parts.append("")
            if note:
                parts.append("#. " + note)
            parts += [f"#: {source}", f"msgctxt {quote(key)}", f"msgid {quote(english)}",
                      'msgstr ""']
    return "\n".join(parts) + "\n"


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems(forms, folder):
    found = []
    languages = read_languages(folder)
    translations = read_translations(folder, languages)
    with open(os.path.join(folder, TEMPLATE), encoding="utf-8") as pot:
        if pot.read() != template(forms):
            found.append(f"{TEMPLATE} is out of date: run scripts/translations.py pot "
                         f"{forms} {folder}")
    wanted = {}
    for _, _, rows in read_tables(forms):
        for _, key, english, _ in rows:
            if key:
                wanted[key] = english
    for code in languages[1:]:
        entries = translations[code]
        for key, english in wanted.items():
            entry = entries.get(key)
            if entry is None or not entry[1]:
                found.append(f"{code}.po: {key} has no text")
                continue
            source, text, fuzzy = entry
            if source != english:
                found.append(f"{code}.po: {key} translates {source!r}, the English is now "
                             f"{english!r}")
            elif fuzzy:
                found.append(f"{code}.po: {key} is marked fuzzy")
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(english)):
                found.append(f"{code}.po: {key} {text!r} has other placeholders than "
                             f"{english!r}")
            if (access_keys(text) != access_keys(english)
                    and (code, key) not in KEPT_ACCESS_KEYS):
                found.append(f"{code}.po: {key} {text!r} has other access keys than "
                             f"{english!r}")
            if "\t" in text or "\n" in text:
                found.append(f"{code}.po: {key} holds a tab or a line break")
        for key in entries.keys() - wanted.keys():
            found.append(f"{code}.po: {key} is no row of any table")
    return found


def main(arguments):
    try:
        if len(arguments) == 4 and arguments[0] == "words":
            write_words(*arguments[1:])
        elif len(arguments) == 3 and arguments[0] == "pot":
            with open(os.path.join(arguments[2], TEMPLATE), "w", encoding="utf-8",
                      newline="\n") as pot:
                pot.write(template(arguments[1]))
        elif len(arguments) == 3 and arguments[0] == "check":
            found = problems(*arguments[1:])
            for problem in found:
                print(problem, file=sys.stderr)
            return 1 if found else 0
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except (Failure, OSError) as failure:
        print(f"translations: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
