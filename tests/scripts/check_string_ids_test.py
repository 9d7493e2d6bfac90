#!/usr/bin/python3
"""The string-id check on small resource scripts: one script per row, the lines it must print."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.normpath(os.path.join(HERE, "..", "..", "scripts", "check-string-ids"))

HEADER = "#define IDS_ONE 100\n#define IDS_SAME_AS_ONE 100\n#define IDS_TWO 0x65\n"

# (name, the parts of the script as (file name, text), the expected lines)
ROWS = [
    ("distinct ids pass",
     [("a.rc", 'STRINGTABLE\nBEGIN\n    IDS_ONE "One"\n    IDS_TWO "Two"\nEND\n')], []),
    ("one id twice in a table",
     [("a.rc", 'STRINGTABLE\nBEGIN\n    100 "One"\n    100 "Again"\nEND\n')],
     ["string 100 is defined 2 times: a.rc:3, a.rc:4"]),
    ("two names of one number in two parts",
     [("a.rc", 'STRINGTABLE\nBEGIN\n    IDS_ONE "One"\nEND\n'),
      ("b.rc", '\nSTRINGTABLE\nBEGIN\n    IDS_SAME_AS_ONE "Other"\nEND\n')],
     ["string 100 is defined 2 times: a.rc:3, b.rc:4"]),
    ("hexadecimal and decimal of one number",
     [("a.rc", 'STRINGTABLE\nBEGIN\n    IDS_TWO "Two"\n    101, "Also"\nEND\n')],
     ["string 101 is defined 2 times: a.rc:3, a.rc:4"]),
    ("the same number outside a string table is no string",
     [("a.rc", '100 ICON "x.ico"\nSTRINGTABLE\nBEGIN\n    IDS_ONE "One"\nEND\n')], []),
    ("a Cyrillic text does not shift the lines",
     [("a.rc", 'STRINGTABLE\nBEGIN\n    102 "\u0445\u0445"\n    IDS_ONE "x"\n    IDS_ONE "y"\nEND\n')],
     ["string 100 is defined 2 times: a.rc:4, a.rc:5"]),
]


class CheckStringIds(unittest.TestCase):
    def test_rows(self):
        for name, parts, expected in ROWS:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                with open(os.path.join(folder, "ids.h"), "w") as header:
                    header.write(HEADER)
                joined = os.path.join(folder, "joined.rc")
                with open(joined, "w", encoding="utf-8") as out:
                    out.write('#include "ids.h"\n')
                    for file_name, text in parts:
                        out.write(f'#line 1 "{file_name}"\n{text}')
                run = subprocess.run([sys.executable, SCRIPT, "-I", folder, joined],
                                     capture_output=True, text=True)
                lines = [line.split(": ", 1)[1] for line in run.stdout.splitlines()]
                self.assertEqual(lines, expected, run.stderr)
                self.assertEqual(run.returncode, 1 if expected else 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
