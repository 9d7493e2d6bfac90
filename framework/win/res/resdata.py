#!/usr/bin/env python3
"""Writes toolbar (RT_TOOLBAR, 241) and dialog-initialisation (RT_DLGINIT, 240)
resources, which windres cannot compile, as raw resources of a resource script.

Input (UTF-8), one statement a line, '#' starts a comment:
    toolbar <id> <image width> <image height>
        button <command id>
        separator
    end
    dlginit <dialog id>
        combo <control id> "<text>"
        list <control id> "<text>"
    end
Texts are written in the code page given with --codepage (default 1252)."""
import argparse
import shlex
import sys

TOOLBAR_TYPE = 241
DLGINIT_TYPE = 240
COMBO_ADDSTRING = 0x0403
LIST_ADDSTRING = 0x0401


def words_of(data):
    if len(data) % 2:
        data += b"\0"
    return [data[i] | (data[i + 1] << 8) for i in range(0, len(data), 2)]


def number(text, where):
    try:
        value = int(text, 0)
    except ValueError:
        sys.exit("%s: not a number: %s" % (where, text))
    if not 0 <= value <= 0xFFFF:
        sys.exit("%s: out of range: %s" % (where, text))
    return value


def convert(lines, codepage, name):
    out = ["// Generated from %s; do not edit." % name]
    block = None
    for number_of_line, line in enumerate(lines, 1):
        where = "%s:%d" % (name, number_of_line)
        parts = shlex.split(line, comments=True)
        if not parts:
            continue
        word = parts[0]
        if block is None:
            if word == "toolbar" and len(parts) == 4:
                block = ("toolbar", number(parts[1], where), number(parts[2], where), number(parts[3], where), [])
            elif word == "dlginit" and len(parts) == 2:
                block = ("dlginit", number(parts[1], where), [])
            else:
                sys.exit("%s: expected toolbar or dlginit" % where)
        elif word == "end":
            if block[0] == "toolbar":
                _, rid, width, height, ids = block
                values = [1, width, height, len(ids)] + ids
                out.append("%d %d\nBEGIN\n  %s\nEND" % (rid, TOOLBAR_TYPE, ", ".join(str(v) for v in values)))
            else:
                _, rid, records = block
                values = []
                for control, message, text in records:
                    data = text.encode("cp%d" % codepage) + b"\0"
                    if len(data) % 2:
                        data += b"\0"
                    values += [str(control), "0x%04X" % message, "%dL" % len(data)]
                    values += ["0x%04X" % w for w in words_of(data)]
                values.append("0")
                out.append("%d %d\nBEGIN\n  %s\nEND" % (rid, DLGINIT_TYPE, ", ".join(values)))
            block = None
        elif block[0] == "toolbar" and word == "button" and len(parts) == 2:
            block[4].append(number(parts[1], where))
        elif block[0] == "toolbar" and word == "separator" and len(parts) == 1:
            block[4].append(0)
        elif block[0] == "dlginit" and word in ("combo", "list") and len(parts) == 3:
            block[2].append((number(parts[1], where), COMBO_ADDSTRING if word == "combo" else LIST_ADDSTRING, parts[2]))
        else:
            sys.exit("%s: unexpected line" % where)
    if block is not None:
        sys.exit("%s: missing end" % name)
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--codepage", type=int, default=1252)
    args = parser.parse_args()
    with open(args.input, encoding="utf-8") as source:
        text = convert(source.read().splitlines(), args.codepage, args.input)
    with open(args.output, "w", encoding="ascii") as target:
        target.write(text)


if __name__ == "__main__":
    main()
