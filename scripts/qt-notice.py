#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes what the Windows packages must say about the Qt they bundle.

From the qtbase source and its finished Ninja build: which Debian source and
which CMake options built it, and every third-party component that Qt's
qt_attribution.json files name and whose code went into the shipped libraries
(a source or header of the component among the dependencies Ninja recorded for
an object of Core, Gui, Widgets or the plugins). Writes OUT/qt.txt, the notice's
paragraph on Qt, and OUT/LICENSES/: Qt's LGPL-3.0 and GPL exception texts and
one file per component with its copyright and licence text.
"""

import argparse
import json
import re
import shutil
import subprocess
from pathlib import Path

# Objects of Qt libraries the packages do not ship.
UNSHIPPED = re.compile(r"/(testlib|Test\.dir|offscreen|minimal)/|^src/testlib/")
# Texts of Qt's own licences the packages carry: Qt's libraries and its translations.
QT_LICENCES = ("LGPL-3.0-only.txt", "Qt-GPL-exception-1.0.txt")
# Components whose attribution sits beside the tool that turned them into a source elsewhere.
GENERATED = {"util/gradientgen": ["src/gui/painting/webgradients.cpp"]}


def used_sources(build: Path) -> set[Path]:
    """Every file an object of a shipped library was compiled from or included."""
    deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    used, shipped = set(), False
    for line in deps.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            shipped = not UNSHIPPED.search(line.split(":", 1)[0])
        elif shipped:
            used.add((build / line.strip()).resolve())
    return used


def attributions(source: Path):
    """(folder, entry) for each component of each qt_attribution.json."""
    for path in sorted(source.rglob("qt_attribution.json")):
        # Some copyright fields span lines: control characters are allowed.
        entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            yield path.parent, entry


def covered(source: Path, folder: Path, entry: dict) -> list[Path]:
    """The files an entry names that exist, or its whole folder; and what was generated from it."""
    names = re.split(r"[\s,]+", f"{entry.get('Files', '')} {entry.get('Path', '')}")
    files = [folder / name for name in names if name and (folder / name).is_file()] or [folder]
    files += [source / name for name in GENERATED.get(folder.relative_to(source).as_posix(), [])]
    return [p.resolve() for p in files]


def is_used(paths: list[Path], used: set[Path]) -> bool:
    return any(u == p or p in u.parents for p in paths for u in used)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--debian-version", required=True)
    parser.add_argument("options", nargs="+", help="the CMake options Qt was configured with")
    args = parser.parse_args()

    used = used_sources(args.build)
    if not used:
        raise SystemExit(f"{args.build} holds no dependencies of a built object")
    licences = args.out / "LICENSES"
    third_party = licences / "Qt-third-party"
    third_party.mkdir(parents=True, exist_ok=True)
    for name in QT_LICENCES:
        shutil.copyfile(args.source / "LICENSES" / name, licences / name)

    lines = []
    for folder, entry in attributions(args.source):
        if not is_used(covered(args.source, folder, entry), used):
            continue
        name, version = entry["Name"], entry.get("Version", "")
        licence_id = entry.get("LicenseId") or entry.get("License", "see its copyright")
        slug = re.sub(r"[^A-Za-z0-9.+-]+", "-", entry.get("Id") or name).strip("-")
        text = [name + (f" {version}" if version else ""), entry.get("Copyright", "").strip(), ""]
        if entry.get("LicenseFile"):
            text.append((folder / entry["LicenseFile"]).read_text(encoding="utf-8",
                                                                 errors="replace"))
        (third_party / f"{slug}.txt").write_text("\n".join(text).rstrip() + "\n",
                                                 encoding="utf-8")
        lines.append(f"  {name}{f' {version}' if version else ''}: {licence_id}"
                     f" (LICENSES\\Qt-third-party\\{slug}.txt)")
    if not lines:
        raise SystemExit("no third-party component of Qt found among the built objects")

    options = "\n".join(f"  {option}" for option in args.options)
    (args.out / "qt.txt").write_text(f"""\
Qt was built for these packages with mingw-w64 from Debian's qt6-base source
package, version {args.debian_version}, unpacked with Debian's patches (apt-get source
qt6-base={args.debian_version}, or https://snapshot.debian.org/package/qt6-base/), and
configured with these CMake options:
{options}

Qt's libraries contain code of these components that Qt's source bundles,
each under its own licence (name, version: licence, text):
""" + "\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
