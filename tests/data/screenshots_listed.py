#!/usr/bin/env python3
"""Each screenshot the metainfo lists is the homepage and the path of a
picture in the repository, and the README shows each of them.
Usage: screenshots_listed.py METAINFO README REPOSITORY"""
import os
import sys
import xml.etree.ElementTree as ET

metainfo_path, readme_path, repository = sys.argv[1:4]
component = ET.parse(metainfo_path).getroot()
homepage = component.find("url[@type='homepage']").text.rstrip("/") + "/"
readme = open(readme_path, encoding="utf-8").read()
images = [i.text for i in component.iter("image")]
faults = [] if images else ["%s lists no screenshots" % metainfo_path]
for url in images:
    if not url.startswith(homepage):
        faults.append("%s is not under the homepage %s" % (url, homepage))
        continue
    path = url[len(homepage):]
    if not os.path.isfile(os.path.join(repository, path)):
        faults.append("%s: no %s in the repository" % (url, path))
    if "](%s)" % path not in readme:
        faults.append("the README does not show %s" % path)
print("\n".join(faults) or "%d screenshots" % len(images))
sys.exit(1 if faults else 0)
