#!/usr/bin/python3
"""Fails when a shell function is defined twice among the files that one shell
script brings together: the script itself and every file it sources, directly
or through others. Bash keeps the definition read last without a word, so the
order of the source lines would decide which helper runs.

Sourced files are named by a path after a variable or a command substitution
("$(dirname "$0")/lib/common.sh", "$here/lib.sh", "$TINTORA_SOURCE/tests/...");
that path is looked up beside the sourcing file, then from the top of the
repository, then as the end of the one file's path that ends so. A source line whose file cannot be found fails the check too, so
that no file escapes it."""
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFINITION = re.compile(r"^\s*(?:function\s+)?([A-Za-z_][A-Za-z0-9_]*)\s*\(\)\s*(?:\{|\(|$)")
SOURCE = re.compile(r"^\s*(?:source|\.)\s+(.+?)\s*(?:$|[;&|#])")
# What a path starts with before its literal part: a variable or a command
# substitution, possibly quoted.
EXPANSION = re.compile(r'^(?:\$\{[^}]*\}|\$\((?:[^()]|\([^()]*\))*\)|\$[A-Za-z_][A-Za-z0-9_]*|")+')


def shell_files():
    names = subprocess.run(["git", "-C", TOP, "ls-files"], check=True, capture_output=True,
                           text=True).stdout.split()
    for name in names:
        path = os.path.join(TOP, name)
        if name.endswith(".sh"):
            yield name
        elif os.path.isfile(path):
            with open(path, "rb") as file:
                first = file.readline()
            if first.startswith(b"#!") and re.search(rb"\b(ba)?sh\b", first):
                yield name


def resolve(sourcing, argument, known):
    literal = EXPANSION.sub("", argument).strip('"\'')
    for base in (os.path.dirname(sourcing), ""):
        candidate = os.path.normpath(os.path.join(base, literal.lstrip("/")))
        if candidate in known:
            return candidate
    # A variable that names another folder: the one file whose path ends so.
    tail = re.sub(r"^(?:/|\.\./|\./)+", "", literal)
    matches = [name for name in known if name == tail or name.endswith("/" + tail)]
    return matches[0] if len(matches) == 1 else None


def main():
    files = sorted(set(shell_files()))
    known = set(files)
    definitions, sources, problems = {}, {}, []
    for name in files:
        definitions[name], sources[name] = [], []
        with open(os.path.join(TOP, name), encoding="utf-8") as file:
            for number, line in enumerate(file, 1):
                match = DEFINITION.match(line)
                if match:
                    definitions[name].append((match.group(1), number))
                match = SOURCE.match(line)
                if match:
                    target = resolve(name, match.group(1), known)
                    if target is None:
                        problems.append("%s:%d: cannot tell which file it sources: %s"
                                        % (name, number, match.group(1)))
                    else:
                        sources[name].append(target)

    reported = set()
    for script in files:
        reached, pending = [], [script]
        while pending:
            name = pending.pop()
            if name not in reached:
                reached.append(name)
                pending.extend(sources[name])
        places = {}
        for name in reached:
            for function, number in definitions[name]:
                places.setdefault(function, []).append("%s:%d" % (name, number))
        for function, where in sorted(places.items()):
            key = (function, tuple(sorted(where)))
            if len(where) > 1 and key not in reported:
                reported.add(key)
                problems.append("%s is defined twice for %s: %s"
                                % (function, script, ", ".join(sorted(where))))
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print("shell functions: %d shell files, no function defined twice for one script"
          % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
