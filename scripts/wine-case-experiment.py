#!/usr/bin/env python3
"""Finds by experiment how Wine compares registry names, and keeps the result.

Wine tells key names apart with a case table of its own, which is not the C
library's. This script asks a real Wine which names it holds as one and in
which order it lists them:

1. It makes a scratch prefix (`wineboot -i`).
2. It writes one .reg file holding, below one parent key, one key for every
   UTF-16 code unit that a key name can hold (each key carries a value naming
   its unit), one value for every code unit in a key of their own, one key for
   both cases of every supplementary character that has a case mapping, and
   the messenger's screen names that differ only by case.
3. It imports that file at once with `wine regedit /S` and lets the server save.
4. It reads the saved user.reg back: a key holding the values of several units
   is a set of names Wine merged; the order of the keys is Wine's order.
5. It derives each code unit's lower-case form from that, checks that the
   derived table orders every key exactly as Wine did and merges and orders
   the value names as Wine did too, and compares it with the committed table.

Usage (needs wine, wine64 and python3; takes about a minute):
  scripts/wine-case-experiment.py          check the committed table and fixture
  scripts/wine-case-experiment.py --write  regenerate them from this Wine

Exits 0 when the committed table agrees with this Wine, 1 when not.
"""

import argparse
import ctypes
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parent.parent
TABLE = REPO / "src/platform/registry/wine_case_table.cpp"
FIXTURE = REPO / "tests/data/wine/case-names.user.reg"

PROBE = "Software\\Tintora Case Probe"
UNITS = PROBE + "\\Units"
VALUES = PROBE + "\\Values"
WIDE = PROBE + "\\Wide"
USERS = ("Software\\America Online\\AOL Instant Messenger (TM)"
         "\\CurrentVersion\\Users")

# Screen names that differ only by case, in pairs the C library joins.
SCREEN_NAMES = [
    "ivy", "\u0130vy",            # i, capital I with dot above
    "stra\u00dfe", "stra\u1e9ee",  # sharp s, capital sharp s
    "kate", "\u212aate",          # k, Kelvin sign
    "\u03c9mega", "\u2126mega",   # omega, Ohm sign
    "\u00e5sa", "\u212bsa",       # a with ring, Angstrom sign
    "\u01c5ad", "\u01c6ad",       # dz with caron: title case, small
    "\u01c8ara", "\u01c9ara",     # lj: title case, small
    "\u01cbina", "\u01ccina",     # nj: title case, small
    "\u01f2ena", "\u01f3ena",     # dz: title case, small
    "\u03f4eta", "\u03b8eta",     # capital theta symbol, small theta
    "alice", "Bob Smith",
]


def key_units():
    """The code units a key name can hold in a .reg file line."""
    # NUL ends the name, CR and LF end the line, a backslash separates keys.
    return [u for u in range(1, 0x10000) if u not in (0x0A, 0x0D, 0x5C)]


def value_units():
    """The code units a value name can hold in a .reg file line."""
    return [u for u in range(1, 0x10000) if u not in (0x0A, 0x0D)]


def supplementary_pairs():
    """Supplementary characters with a simple case mapping, with that mapping."""
    pairs = []
    for c in range(0x10000, 0x110000):
        ch = chr(c)
        for other in (ch.lower(), ch.upper()):
            if len(other) == 1 and other != ch:
                pairs.append((c, ord(other)))
    return pairs


def unit_string(u):
    # Lone surrogates must pass into the UTF-16 file as they are.
    return u.to_bytes(2, "little").decode("utf-16-le", "surrogatepass")


def screen_values(index):
    return {
        "WindowColor": 0x00100000 + index,
        "FontColor": 0x00200000 + index,
        "FontSize": 8 + index,
        "FontStyle": index % 8,
    }


def build_reg_file():
    lines = ["Windows Registry Editor Version 5.00", ""]
    for u in key_units():
        lines.append(f"[HKEY_CURRENT_USER\\{UNITS}\\{unit_string(u)}]")
        lines.append(f'"u{u:04x}"=dword:{u:08x}')
        lines.append("")
    # Value names: one value for every code unit, holding that unit. Where
    # Wine merges two names, the first spelling stays with the later data.
    lines.append(f"[HKEY_CURRENT_USER\\{VALUES}]")
    for u in value_units():
        name = unit_string(u).replace("\\", "\\\\").replace('"', '\\"')
        lines.append(f'"{name}"=dword:{u:08x}')
    lines.append("")
    for c, other in supplementary_pairs():
        lines.append(f"[HKEY_CURRENT_USER\\{WIDE}\\{chr(c)}]")
        lines.append(f'"c{c:05x}"=dword:{other:08x}')
        lines.append("")
    for index, name in enumerate(SCREEN_NAMES):
        lines.append(f"[HKEY_CURRENT_USER\\{USERS}\\{name}\\IM]")
        for value, data in screen_values(index).items():
            lines.append(f'"{value}"=dword:{data:08x}')
        lines.append(f'"FontFace"="Face {index}"')
        lines.append("")
    text = "\r\n".join(lines) + "\r\n"
    return b"\xff\xfe" + text.encode("utf-16-le", "surrogatepass")


def run_wine(scratch):
    prefix = scratch / "prefix"
    env = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all",
               LANG="C.UTF-8")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    log = open(scratch / "wine.log", "wb")

    def wine(*args):
        # Wine's background processes keep stdout open: never pipe it.
        subprocess.run(list(args), env=env, stdin=subprocess.DEVNULL,
                       stdout=log, stderr=log, check=True)

    wine("wineboot", "-i")
    wine("wineserver", "-w")
    reg = scratch / "probe.reg"
    reg.write_bytes(build_reg_file())
    wine("wine", "regedit", "/S", str(reg))
    wine("wineserver", "-w")
    server_dir = prefix / "wineserver"
    if server_dir.is_file():
        name = server_dir.read_text()
        if name.startswith("wine-") and "/" not in name:
            shutil.rmtree(pathlib.Path(tempfile.gettempdir()) / name,
                          ignore_errors=True)
    return (prefix / "user.reg").read_bytes()


ESCAPES = {"a": 7, "b": 8, "t": 9, "n": 10, "v": 11, "f": 12, "r": 13, "e": 27}


def unescape(raw):
    """A name as Wine's file escapes it (bytes), back to UTF-16 code units."""
    data = raw.decode("utf-8", "ignore")
    units = []
    i = 0
    while i < len(data):
        ch = data[i]
        if ch != "\\" or i + 1 == len(data):
            units.extend(units_of(ch))
            i += 1
            continue
        nxt = data[i + 1]
        hex_digits = re.match(r"[0-9a-fA-F]{1,4}", data[i + 2:])
        octal_digits = re.match(r"[0-7]{1,3}", data[i + 1:])
        if nxt == "x" and hex_digits:
            units.append(int(hex_digits.group(0), 16))
            i += 2 + len(hex_digits.group(0))
        elif octal_digits:
            units.append(int(octal_digits.group(0), 8))
            i += 1 + len(octal_digits.group(0))
        else:
            units.append(ESCAPES.get(nxt, ord(nxt)))
            i += 2
    return units


def blocks(user_reg):
    """The key blocks of a user.reg: (path as code units, list of lines)."""
    out = []
    current = None
    for line in user_reg.split(b"\n"):
        if line.startswith(b"["):
            end = line.rfind(b"]")
            current = (line[1:end], [line])
            out.append(current)
        elif current is not None:
            current[1].append(line)
    return out


def split_path(units):
    parts, part = [], []
    for u in units:
        if u == 0x5C:
            parts.append(part)
            part = []
        else:
            part.append(u)
    parts.append(part)
    return parts


def units_of(text):
    b = text.encode("utf-16-le", "surrogatepass")
    return [int.from_bytes(b[k:k + 2], "little") for k in range(0, len(b), 2)]


def read_probe(user_reg):
    """Wine's keys below the probe: (parent, name units, value names), in order."""
    keys = []
    for raw_path, lines in blocks(user_reg):
        path = split_path(unescape(raw_path))
        if len(path) != 4 or path[:2] != [units_of("Software"),
                                          units_of("Tintora Case Probe")]:
            continue
        parent = "".join(map(chr, path[2]))
        values = [m.group(1).decode() for line in lines
                  if (m := re.match(rb'"([uc][0-9a-f]+)"=', line))]
        keys.append((parent, path[3], values))
    return keys


def read_values(user_reg):
    """Wine's values of the value probe: (name as code units, data), in order."""
    out = []
    for raw_path, lines in blocks(user_reg):
        path = split_path(unescape(raw_path))
        if path != [units_of("Software"), units_of("Tintora Case Probe"),
                    units_of("Values")]:
            continue
        for line in lines[1:]:
            if not line.startswith(b'"'):
                continue
            end = 1
            while line[end:end + 1] != b'"':
                end += 2 if line[end:end + 1] == b"\\" else 1
            data = re.match(rb'=dword:([0-9a-f]{8})$', line[end + 1:])
            if data:
                out.append((unescape(line[1:end]), int(data.group(1), 16)))
    return out


def check_values(values, lower):
    """Whether the key names' table merges and orders the value names as Wine did."""
    problems = []
    previous = -1
    for name, data in values:
        if len(name) != 1:
            problems.append(f"value name of {len(name)} units")
            continue
        unit = name[0]
        if lower.get(unit, unit) != lower.get(data, data):
            problems.append(f"U+{unit:04X} holds U+{data:04X}'s data")
        if lower.get(unit, unit) <= previous:
            problems.append(f"U+{unit:04X} out of order")
        previous = lower.get(unit, unit)
    merged = sum(1 for name, data in values if name != [data])
    pairs = sum(1 for u, t in lower.items() if u != t and u in value_units())
    if merged != pairs:
        problems.append(f"{merged} value names merged where the key table joins {pairs}")
    if len(values) + merged != len(value_units()):
        problems.append(f"{len(value_units()) - len(values) - merged} value names not stored")
    return problems


def derive_table(keys):
    """Each unit's lower-case form, from the sets Wine merged."""
    units = [k for k in keys if k[0] == "Units"]
    stored = set()
    lower = {}
    for _, name, values in units:
        members = sorted(int(v[1:], 16) for v in values)
        stored.update(members)
        # Wine keeps the first spelling; the lower-case member names the set.
        target = None
        for m in members:
            lowered = chr(m).lower()
            if len(lowered) == 1 and ord(lowered) in members and \
                    all(chr(o).lower() in (lowered, chr(o)) for o in members):
                target = ord(lowered)
        if target is None:
            target = name[0]
        for m in members:
            lower[m] = target
    return lower, stored


def check_order(keys, lower):
    """Whether the table orders the probe's keys exactly as Wine listed them."""
    units = [lower.get(k[1][0], k[1][0]) for k in keys if k[0] == "Units"]
    problems = [i for i in range(1, len(units)) if units[i - 1] >= units[i]]
    return problems


def wide_merges(keys):
    merged = [k for k in keys if k[0] == "Wide" and len(k[2]) > 1]
    return len([k for k in keys if k[0] == "Wide"]), merged


def c_library_lower():
    libc = ctypes.CDLL("libc.so.6")
    libc.newlocale.restype = ctypes.c_void_p
    libc.newlocale.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_void_p]
    libc.towlower_l.restype = ctypes.c_uint
    libc.towlower_l.argtypes = [ctypes.c_uint, ctypes.c_void_p]
    lc_ctype_mask = 1 << 0
    loc = libc.newlocale(lc_ctype_mask, b"C.UTF-8", None)
    out = {}
    for u in range(0x10000):
        if 0xD800 <= u <= 0xDFFF:
            continue
        low = libc.towlower_l(u, loc)
        if low != u and low <= 0xFFFF:
            out[u] = low
    return out


def classes(mapping, universe):
    groups = {}
    for u in universe:
        groups.setdefault(mapping.get(u, u), set()).add(u)
    return {u: frozenset(groups[mapping.get(u, u)]) for u in universe}


def generate_source(lower, wine_version):
    pairs = sorted((u, t) for u, t in lower.items() if u != t)
    rows = []
    for i in range(0, len(pairs), 5):
        rows.append("    " + " ".join(f"{{0x{u:04x}, 0x{t:04x}}},"
                                        for u, t in pairs[i:i + 5]))
    body = "\n".join(rows)
    return f"""// Generated by scripts/wine-case-experiment.py from {wine_version}; do not edit.
// Each code unit that Wine lower-cases when it compares registry names, with
// its lower-case form, in the order of the units. Every other unit stands for
// itself.
#include "platform/registry/wine_case_table_p.h"

#include <iterator>

namespace tintora::platform::registry_names {{

// clang-format off
const CaseUnit kWineLowerCase[] = {{
{body}
}};
// clang-format on
const std::size_t kWineLowerCaseSize = std::size(kWineLowerCase);

}} // namespace tintora::platform::registry_names
"""


def fixture_bytes(user_reg, interesting):
    """The saved file without the probe keys that tell nothing."""
    kept = []
    head, _, _ = user_reg.partition(b"\n[")
    kept.append(head + b"\n")
    for raw_path, lines in blocks(user_reg):
        path = split_path(unescape(raw_path))
        if path == [units_of("Software"), units_of("Tintora Case Probe"),
                    units_of("Values")]:
            continue
        if len(path) == 4 and path[:3] == [units_of("Software"),
                                           units_of("Tintora Case Probe"),
                                           units_of("Units")]:
            if path[3][0] not in interesting:
                continue
        kept.append(b"\n".join(lines))
    return b"\n".join(kept)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--write", action="store_true",
                        help="regenerate the table and the fixture")
    parser.add_argument("--keep", metavar="DIR",
                        help="keep the scratch prefix in DIR")
    args = parser.parse_args()
    if not shutil.which("wine") or not shutil.which("wineserver"):
        sys.exit("wine is not installed")
    wine_version = subprocess.run(["wine", "--version"], capture_output=True,
                                  text=True, stdin=subprocess.DEVNULL,
                                  ).stdout.strip()

    scratch = pathlib.Path(args.keep or tempfile.mkdtemp(prefix="wine-case-"))
    scratch.mkdir(parents=True, exist_ok=True)
    try:
        user_reg = run_wine(scratch)
    finally:
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)

    keys = read_probe(user_reg)
    lower, stored = derive_table(keys)
    missing = [u for u in key_units() if u not in stored]
    order_problems = check_order(keys, lower)
    wide_count, wide_merged = wide_merges(keys)
    value_problems = check_values(read_values(user_reg), lower)

    folded = {u: t for u, t in lower.items() if u != t}
    glibc = c_library_lower()
    universe = [u for u in range(0x10000) if not 0xD800 <= u <= 0xDFFF]
    wine_classes = classes(folded, universe)
    glibc_classes = classes(glibc, universe)
    differ = [u for u in universe if wine_classes[u] != glibc_classes[u]]
    mapped_differ = [u for u in universe if folded.get(u, u) != glibc.get(u, u)]
    wine_sets = {c for c in wine_classes.values() if len(c) > 1}

    print(f"{wine_version}: {len(stored)} of {len(key_units())} code units "
          f"stored as key names")
    if missing:
        print("  not stored: " + " ".join(f"U+{u:04X}" for u in missing[:40]))
    print(f"  Wine lower-cases {len(folded)} code units; "
          f"{len(wine_sets)} sets of names compare equal")
    print(f"  the C library lower-cases {len(glibc)}; it lower-cases "
          f"{len(mapped_differ)} units differently and joins or splits "
          f"{len(differ)} units' sets differently")
    print(f"  supplementary characters: {len(wide_merged)} of {wide_count} "
          f"keys merged with their other case")
    print(f"  value names: all {len(value_units())} stored, merged and ordered "
          + ("by the same table" if not value_problems else
             f"otherwise ({len(value_problems)}: {value_problems[:3]})"))
    if order_problems:
        print(f"  the derived table misorders {len(order_problems)} keys")
        return 1
    if value_problems:
        return 1

    unicode = {u: ord(chr(u).lower()) for u in universe
               if len(chr(u).lower()) == 1 and chr(u).lower() != chr(u)}
    interesting = set(folded) | set(folded.values()) | set(glibc) | \
        set(glibc.values()) | set(unicode) | set(unicode.values()) | \
        set(range(0x20, 0x80))
    source = generate_source(lower, wine_version)
    fixture = fixture_bytes(user_reg, interesting)
    if args.write:
        TABLE.parent.mkdir(parents=True, exist_ok=True)
        TABLE.write_text(source)
        FIXTURE.parent.mkdir(parents=True, exist_ok=True)
        FIXTURE.write_bytes(fixture)
        print(f"wrote {TABLE.relative_to(REPO)} and {FIXTURE.relative_to(REPO)}")
        return 0
    committed = TABLE.read_text() if TABLE.exists() else ""
    strip = lambda s: s.split("\n", 1)[1] if "\n" in s else s
    if strip(committed) != strip(source):
        print(f"{TABLE.relative_to(REPO)} differs from this Wine's table")
        return 1
    print("the committed table agrees with this Wine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
