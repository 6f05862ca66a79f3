#!/usr/bin/env python3
"""Checks the includes of the C++ sources against the layout table of README.md.

    python3 scripts/check-layers.py [ROOT]

The table under "## Layout" names every folder, lowest layer first, with the kind of its code:
headless, windows, any (tests, benchmarks, fuzzing: may include every folder) or none (no
C++ sources). A source belongs to the row of the longest folder that holds it. It fails, one
line per fault, when a source lies in no row's folder (an okna/ folder needs a row of its
own), when a quoted include does not name its folder from the project root, when headless
code includes window code, and when a source includes a header of a row below its own.
"""
import os
import re
import subprocess
import sys

KINDS = ("headless", "windows", "any", "none")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layout_table(readme):
    """[(folder, kind)] of the first table under the heading "## Layout", in table order."""
    with open(readme, encoding="utf-8") as f:
        lines = f.read().split("\n")
    try:
        start = next(i for i, line in enumerate(lines) if line.strip() == "## Layout")
    except StopIteration:
        raise SystemExit("%s: no heading '## Layout'" % readme)
    rows, seen_table = [], False
    for line in lines[start + 1:]:
        if line.startswith("#"):
            break
        if line.startswith("|"):
            seen_table = True
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            m = re.fullmatch(r"`([^`]+/)`", cells[0])
            if m and len(cells) > 1 and cells[1] in KINDS:
                rows.append((m.group(1), cells[1]))
        elif seen_table:
            break
    if not rows:
        raise SystemExit("%s: no rows of folder and kind (%s) under '## Layout'" % (readme, ", ".join(KINDS)))
    folders = [f for f, _ in rows]
    for f in folders:
        if folders.count(f) > 1:
            raise SystemExit("%s: folder %s stands twice in the layout table" % (readme, f))
    return rows


def sources(root):
    """The C++ sources: those git knows (new ones too) in a work tree, else every one below root."""
    top = subprocess.run(["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True)
    r = subprocess.run(["git", "-C", root, "ls-files", "-co", "--exclude-standard", "*.cpp", "*.h"],
                       capture_output=True, text=True)
    if top.returncode == 0 and os.path.realpath(top.stdout.strip()) == os.path.realpath(root) and r.returncode == 0:
        return sorted(f for f in r.stdout.split("\n") if f and os.path.isfile(os.path.join(root, f)))
    found = []
    for d, subdirs, files in os.walk(root):
        rel = os.path.relpath(d, root)
        subdirs[:] = [s for s in subdirs if not s.startswith((".", "build"))]
        found += [os.path.normpath(os.path.join(rel, f)) for f in files if f.endswith((".cpp", ".h"))]
    return sorted(found)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    rows = layout_table(os.path.join(root, "README.md"))
    order = {folder: i for i, (folder, _) in enumerate(rows)}
    kind = dict(rows)

    def row_of(path):
        holding = [f for f in order if path.startswith(f)]
        return max(holding, key=len) if holding else None

    files = sources(root)
    fileset = set(files)
    faults = []
    count = 0
    for src in files:
        row = row_of(src)
        if row is None:
            faults.append("%s: its folder is missing from the layout table of README.md" % src)
            continue
        if kind[row] == "headless" and "/okna/" in "/" + src:
            okna = src[:src.index("okna/") + 5]
            faults.append("%s: the folder %s needs a row of its own in the layout table" % (src, okna))
            continue
        if kind[row] == "none":
            faults.append("%s: the layout table says %s holds no C++ sources" % (src, row))
            continue
        with open(os.path.join(root, src), encoding="utf-8") as f:
            lines = f.read().split("\n")
        for n, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            count += 1
            name = m.group(1)
            where = "%s:%d" % (src, n)
            if name not in fileset:
                beside = os.path.normpath(os.path.join(os.path.dirname(src), name))
                hint = " (write \"%s\")" % beside if beside in fileset else ""
                faults.append('%s: #include "%s" does not name its folder from the project root%s' % (where, name, hint))
                continue
            if kind[row] == "any":
                continue
            target = row_of(name)
            if target is None:
                continue  # reported for the header itself
            if kind[target] == "any":
                faults.append('%s: #include "%s": program code includes %s' % (where, name, target))
            elif kind[row] == "headless" and kind[target] == "windows":
                faults.append('%s: #include "%s": headless code includes window code (%s)' % (where, name, target))
            elif order[target] > order[row]:
                faults.append('%s: #include "%s": %s comes below %s in the layout table' % (where, name, target, row))
    for fault in faults:
        print(fault)
    if faults:
        print("layers: %d fault(s)" % len(faults))
        return 1
    print("layers: %d includes of %d sources follow the layout table of README.md" % (count, len(files)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
