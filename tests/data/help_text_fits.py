#!/usr/bin/env python3
"""--help in every language fits a terminal of 80 columns (a wide letter
takes two), and each option stands apart from its description by two spaces
or a line of its own, as help2man needs to tell them apart; the manual page
made from it then holds each option alone on its tag line.
Usage: help_text_fits.py PROGRAM MAN_PAGE LANGUAGE..."""
import gzip
import os
import re
import subprocess
import sys
import unicodedata

program, man_page, languages = sys.argv[1], sys.argv[2], sys.argv[3:]


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


# An option line: its names and value, then two spaces or the end.
option = re.compile(r"^ {2}(-\w, )? *--[\w-]+( [^ ]+)?( {2,}\S|$)")
faults = []
for language in languages:
    env = dict(os.environ, LANGUAGE=language, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, timeout=60)
    if run.returncode != 0 or not run.stdout.strip():
        faults.append("%s: --help exited %d: %s" % (language, run.returncode, run.stderr))
        continue
    lines = run.stdout.split("\n")
    for number, line in enumerate(lines, 1):
        if columns(line) > 80:
            faults.append("%s, line %d: %d columns: %s" % (language, number, columns(line), line))
    options = [l for l in lines if re.match(r"^ {2}(-\w, | {4})--", l)]
    if len(options) < 10:
        faults.append("%s: only %d option lines" % (language, len(options)))
    faults += ["%s: option and text run together: %s" % (language, l)
               for l in options if not option.match(l)]

# After each tag of the manual page's option list, the option alone.
with gzip.open(man_page, "rt", encoding="utf-8") as page:
    text = page.read()
tags = re.findall(r"^\.TP\n(\\fB\\-.*)$", text, re.M)
alone = re.compile(r"^(\\fB[\\\w-]+\\fR(, )?)+( [A-Z0-9|:]+)?$")
faults += ["manual page: option and text run together: " + t for t in tags if not alone.match(t)]
if len(tags) < 10:
    faults.append("manual page: only %d option tags" % len(tags))

print("\n".join(faults) or "%d languages fit" % len(languages))
sys.exit(1 if faults else 0)
