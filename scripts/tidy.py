#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zentrolab developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""clang-tidy over every file of src/ and tests/ in the compile database.

Usage: scripts/tidy.py BUILD_DIR

A file that passed once is not checked again while what clang-tidy would read
stays the same: the file and everything it includes (as the last build found
them, else as the preprocessor finds them now), its compile command, the
.clang-tidy files and clang-tidy's version. The checkout's own path is left out
of that, so a fresh clone of the same tree passes from the cache
(ZENTROLAB_TIDY_CACHE, else ~/.cache/zentrolab/clang-tidy).
Prints the findings of the files that fail, and fails with them.
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKED = re.compile("^" + re.escape(str(ROOT)) + "/(src|tests)/")


def cache_folder():
    if "ZENTROLAB_TIDY_CACHE" in os.environ:
        return pathlib.Path(os.environ["ZENTROLAB_TIDY_CACHE"])
    home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return pathlib.Path(home, "zentrolab", "clang-tidy")


def without_root(data):
    return data.replace(str(ROOT).encode(), b"@")


def command_args(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    return args[1:] if os.path.basename(args[0]) == "ccache" else args


def included_files(build):
    """Every object's source and headers, as the last build found them (ninja's deps log)."""
    found, target = {}, None
    log = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True,
                         text=True, check=True).stdout
    for line in log.splitlines():
        if line and not line[0].isspace():
            target = line.split(": #deps")[0]
            found[target] = [] if line.endswith("(VALID)") else None
        elif line.strip() and found.get(target) is not None:
            found[target].append(line.strip())
    return found


def preprocessed(entry):
    """The file with everything it includes and its comments, where no build has read it yet."""
    kept, skip = [], False
    for arg in command_args(entry):
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            kept.append(arg)
    return subprocess.run(kept + ["-E", "-C"], cwd=entry["directory"], capture_output=True,
                          check=True).stdout


class Keys:
    """What clang-tidy reads for a file, as a hash; each header is read once."""

    def __init__(self, build, common):
        self.includes = included_files(build)
        self.common = common
        self.digests = {}

    def digest(self, path):
        if path not in self.digests:
            self.digests[path] = hashlib.sha256(pathlib.Path(path).read_bytes()).digest()
        return self.digests[path]

    def __call__(self, entry):
        args = command_args(entry)
        digest = hashlib.sha256(self.common)
        digest.update(without_root(" ".join(args).encode()))
        files = self.includes.get(args[args.index("-o") + 1]) if "-o" in args else None
        if files is None:
            digest.update(without_root(preprocessed(entry)))
        else:
            for name in files:
                path = os.path.normpath(os.path.join(entry["directory"], name))
                digest.update(without_root(path.encode()) + self.digest(path))
        return digest.hexdigest()


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    entries = [e for e in json.loads((build / "compile_commands.json").read_text())
               if CHECKED.match(e["file"])]
    common = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
    configs = subprocess.run(["git", "ls-files", "*.clang-tidy"], cwd=ROOT, capture_output=True,
                             text=True, check=True).stdout.split()
    for config in configs:
        common += config.encode() + (ROOT / config).read_bytes()
    cache = cache_folder()
    cache.mkdir(parents=True, exist_ok=True)

    keys = Keys(build, common)
    entries_keys = [(entry, keys(entry)) for entry in entries]

    def check(entry_key):
        entry, key = entry_key
        passed = cache / key
        if passed.exists():
            return entry["file"], None
        result = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", entry["file"]],
                                capture_output=True, text=True)
        if result.returncode == 0:
            passed.touch()
            return entry["file"], None
        return entry["file"], result.stdout + result.stderr

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(check, entries_keys))
    failed = [(name, output) for name, output in results if output is not None]
    for name, output in failed:
        print(f"== {os.path.relpath(name, ROOT)}\n{output}", file=sys.stderr)
    print(f"{len(entries)} files, {len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
