#!/usr/bin/python3
"""Fails when a Markdown file of the repository links to something that is not
there: a relative link or picture whose file or folder is missing, or a
"#heading" anchor (in the same file or in another Markdown file) that no
heading of that file makes. Addresses with a scheme (https:, mailto:) are not
followed. Links inside code, fenced or inline, are text and not checked.

Anchors are made from headings as the common Markdown renderers make them:
lower case, punctuation dropped, each space a hyphen, and a repeated one
numbered -1, -2, ...

Usage: scripts/check-links.py [FILE.md ...]   (default: every tracked *.md)"""
import os
import re
import subprocess
import sys
from urllib.parse import unquote

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FENCE = re.compile(r"^\s*(```|~~~)")
INLINE_CODE = re.compile(r"(`+)(?:(?!\1).)+?\1")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
# [text](target) and ![alt](target), with an optional "title" after the target.
LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def prose_lines(path):
    """The file's lines outside fenced code, with inline code blanked, each
    with its number."""
    in_fence = None
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            fence = FENCE.match(line)
            if fence:
                if in_fence is None:
                    in_fence = fence.group(1)
                elif fence.group(1) == in_fence:
                    in_fence = None
                continue
            if in_fence is None:
                yield number, line.rstrip("\n")


def slug(heading):
    text = INLINE_CODE.sub(lambda code: code.group(0).strip("`"), heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[^\w\- ]", "", text.lower())
    return text.replace(" ", "-")


ANCHORS = {}


def anchors_of(path):
    if path not in ANCHORS:
        anchors, times = set(), {}
        for _, line in prose_lines(path):
            heading = HEADING.match(line)
            if heading:
                base = slug(heading.group(1))
                count = times.get(base, 0)
                times[base] = count + 1
                anchors.add(base if count == 0 else f"{base}-{count}")
        ANCHORS[path] = anchors
    return ANCHORS[path]


def faults_of(path):
    for number, line in prose_lines(path):
        for target in LINK.findall(INLINE_CODE.sub("", line)):
            if not target or SCHEME.match(target):
                continue
            name, _, anchor = target.partition("#")
            name = unquote(name)
            if not name:
                goal = path
            elif name.startswith("/"):
                goal = os.path.join(TOP, name.lstrip("/"))
            else:
                goal = os.path.normpath(os.path.join(os.path.dirname(path), name))
            where = f"{os.path.relpath(path, TOP)}:{number}"
            if not os.path.exists(goal):
                yield f"{where}: {target}: no such file"
            elif anchor and goal.endswith(".md") and os.path.isfile(goal):
                if unquote(anchor).lower() not in anchors_of(goal):
                    yield f"{where}: {target}: no such heading"


def main(arguments):
    if arguments:
        files = [os.path.abspath(name) for name in arguments]
    else:
        names = subprocess.run(["git", "-C", TOP, "ls-files", "*.md"], check=True,
                               capture_output=True, text=True).stdout.split("\n")
        files = [os.path.join(TOP, name) for name in names if name]
    faults = [fault for path in files for fault in faults_of(path)]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"links: every link and picture of {len(files)} Markdown files leads somewhere")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
