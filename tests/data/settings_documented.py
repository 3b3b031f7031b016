#!/usr/bin/env python3
"""Every setting the program keeps is named, with its default, in the user
guide's table and in the manual page's SETTINGS section, and neither names a
key the program does not keep.
Usage: settings_documented.py SETTINGS_H GUIDE_PAGE MAN_PAGE"""
import gzip
import re
import sys
import xml.etree.ElementTree as ET

settings_h, guide_page, man_page = sys.argv[1:4]
source = open(settings_h, encoding="utf-8").read()
keys = dict(re.findall(r'Setting \w+\{"(\w+)", "([^"]*)"\}', source))
faults = [] if len(keys) >= 8 else ["%s: only %d settings found" % (settings_h, len(keys))]

M = "{http://projectmallard.org/1.0/}"
rows = {}
for row in ET.parse(guide_page).getroot().iter(M + "tr"):
    cells = ["".join(cell.itertext()).strip() for cell in row.findall(M + "td")]
    if len(cells) == 3 and cells[0] != "Key":
        rows[cells[0]] = cells[1]
with gzip.open(man_page, "rt", encoding="utf-8") as page:
    text = page.read()
section = re.search(r'^\.SH SETTINGS\n(.*?)^\.SH ', text, re.M | re.S)
entries = {}
if section:
    for key, body in re.findall(r"^\.TP\n\.B (\w+)\n(.*?)(?=^\.TP|\Z)", section.group(1), re.M | re.S):
        found = re.search(r"Default (\S+)\.\s*$", body.strip())
        entries[key] = found.group(1) if found else None
else:
    faults.append("%s: no SETTINGS section" % man_page)

for where, named in (("the guide", rows), ("the manual page", entries)):
    for key, default in keys.items():
        if key not in named:
            faults.append("%s does not name %s" % (where, key))
        elif named[key] != default:
            faults.append("%s gives %s the default %s, the program %s" % (where, key, named[key], default))
    faults += ["%s names %s, which the program does not keep" % (where, key)
               for key in named if key not in keys]
print("\n".join(faults) or "%d settings documented" % len(keys))
sys.exit(1 if faults else 0)
