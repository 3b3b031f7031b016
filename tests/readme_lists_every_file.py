#!/usr/bin/env python3
"""tests/README.md names every file under src/ and tests/, so that what
tests a file can be looked up there. A file counts as named when a span in
backticks is its path (from the repository, src/ or tests/) or its file
name, each with or without its extension, or a pattern with * that matches one of
those; a header counts with the .cpp or .c of the same name beside it. Build files and READMEs are left out.
Usage: readme_lists_every_file.py REPOSITORY"""
import fnmatch
import os
import re
import subprocess
import sys

repository = sys.argv[1]
readme = open(os.path.join(repository, "tests", "README.md"), encoding="utf-8").read()
spans = set(re.findall(r"`([^`\n]+)`", readme))


def files():
    """The files under src/ and tests/ that are kept: git's list where there
    is one, so a stray editor file does not count, else the folders as they are."""
    try:
        listed = subprocess.run(["git", "-C", repository, "ls-files", "src", "tests"],
                                capture_output=True, text=True, check=True).stdout.split()
        if listed:
            return listed
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for top in ("src", "tests"):
        for folder, _, names in os.walk(os.path.join(repository, top)):
            found += [os.path.relpath(os.path.join(folder, n), repository) for n in names]
    return found


def names_of(path):
    """The ways a span may name path."""
    forms = [path]
    for top in ("src/", "tests/"):
        if path.startswith(top):
            forms.append(path[len(top):])
    forms.append(os.path.basename(path))
    forms += [os.path.splitext(form)[0] for form in forms]
    return forms


def named(path):
    forms = names_of(path)
    for span in spans:
        if span in forms:
            return True
        if "*" in span and any(fnmatch.fnmatchcase(form, span) for form in forms):
            return True
    return False


faults = []
kept = [p for p in files() if os.path.basename(p) not in ("CMakeLists.txt", "README.md")]
for path in sorted(kept):
    stem, extension = os.path.splitext(path)
    if extension == ".h" and any(named(stem + source) for source in (".cpp", ".c")):
        continue
    if not named(path):
        faults.append("tests/README.md does not name %s" % path)
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
