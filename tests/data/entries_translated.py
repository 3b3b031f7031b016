#!/usr/bin/env python3
"""The desktop entry's and the metainfo's texts in each language given: every
translatable key of the entry, the summary, every paragraph of the
description and every screenshot's caption, none of them left in English.
Usage: entries_translated.py ENTRY METAINFO LANG..."""
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
entry_path, metainfo_path, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
faults = []

keys = {}
for line in open(entry_path, encoding="utf-8"):
    if "=" in line and not line.startswith(("#", "[")):
        key, value = line.rstrip("\n").split("=", 1)
        keys[key] = value
for key in ("GenericName", "Comment", "Keywords"):
    for lang in languages:
        value = keys.get("%s[%s]" % (key, lang), "")
        if not value or value == keys[key]:
            faults.append("%s: %s[%s] missing or English" % (entry_path, key, lang))

component = ET.parse(metainfo_path).getroot()
summaries = {s.get(LANG): s.text for s in component.findall("summary")}
paragraphs = component.find("description").findall("p")
english = [p for p in paragraphs if p.get(LANG) is None]
for lang in languages:
    if not summaries.get(lang) or summaries[lang] == summaries[None]:
        faults.append("%s: summary in %s missing or English" % (metainfo_path, lang))
    translated = [p for p in paragraphs if p.get(LANG) == lang]
    if len(translated) != len(english):
        faults.append("%s: %d of %d paragraphs in %s" % (metainfo_path, len(translated), len(english), lang))
    for shot in component.iter("screenshot"):
        captions = {c.get(LANG): c.text for c in shot.findall("caption")}
        if not captions.get(lang) or captions[lang] == captions[None]:
            faults.append("%s: caption \"%s\" not in %s" % (metainfo_path, captions[None], lang))

print("\n".join(faults) or "%d languages" % len(languages))
sys.exit(1 if faults else 0)
