"""The program's resource identifiers by name, read from the resource headers.

    from harness import ids
    s.command(ids.ID_SOLVE); s.string(ids.IDS_PROJECT_OPENED)

Every "#define NAME number" of the resource headers (resources/, the libraries'
own *Resource.h headers, the framework's identifier headers) becomes an
attribute. Nothing is generated on disk: the headers are read on import.
"""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
_DEFINE = re.compile(r"^\s*#\s*define\s+([A-Z_][A-Z0-9_]*)\s+(0x[0-9A-Fa-f]+|\d+)u?\s*(?://.*)?$", re.M)

# Searched in this order; the first definition of a name wins.
_HEADER_FOLDERS = (("resources", None), ("ui", "Resource"), ("toolkit", "Resource"),
                   ("framework", None))


def _headers():
    for folder, marker in _HEADER_FOLDERS:
        found = []
        for here, _, files in os.walk(os.path.join(ROOT, folder)):
            found += [os.path.join(here, f) for f in files
                      if f.endswith(".h") and (marker is None or marker in f)]
        yield from sorted(found)


def _read():
    table = {}
    for path in _headers():
        with open(path, encoding="utf-8", errors="replace") as f:
            for name, value in _DEFINE.findall(f.read()):
                table.setdefault(name, int(value, 0))
    return table


NAMES = _read()
globals().update(NAMES)


def names_of(number):
    """The names defined for a number (a number may have one name per area)."""
    return sorted(name for name, value in NAMES.items() if value == number)
