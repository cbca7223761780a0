#!/usr/bin/env python3
"""Runs the test stages, each announced in one line before it runs, with its
output kept in build/test-logs/ and shown only when the stage fails. Ends
with one line a stage with its counts and, last, the counts over all stages.
Exits non-zero when anything failed.

    tools/test.py              every stage, as make test runs them
    tools/test.py STAGE ...    only these (unit, form, acceptance, ...)
"""

import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests/acceptance"))
import wine  # noqa: E402  (the Windows versions this Wine offers)

LOGS = ROOT / "build/test-logs"
RESULTS = ROOT / "build/test-results"
# What each make target that a stage needs builds.
BUILDS = {"build": "launcher.exe and its test programs with GCC",
          "clang": "launcher.exe with Clang", "host": "the unit tests on the host"}
PYTEST = ["/usr/bin/python3", "-m", "pytest", "-p", "no:cacheprovider", "-q", "-rfE"]


@dataclass
class Stage:
    name: str
    title: str         # {windows} and {windows64}: the Windows versions it covers
    builds: tuple      # make targets the stage needs built first
    command: list      # {results} stands for the stage's JUnit file
    env: dict = None
    tap: bool = False  # counts come from TAP lines in the output, not JUnit


def acceptance(*selection):
    """pytest on the acceptance files and markers selected."""
    return PYTEST + [*selection, "--junitxml={results}",
                     "--basetemp=build/acceptance/cases"]


STAGES = [
    Stage("unit", "unit tests and fuzz smoke on the host, ASan+UBSan", ("host",),
          ["ctest", "--test-dir", "build/host", "-j2", "--output-on-failure",
           "--output-junit", "{results}"]),
    Stage("form", "form: launcher.exe as GCC built it, read with pefile, objdump and icotool",
          ("build",), acceptance("tests/acceptance/test_form.py")),
    Stage("acceptance", "acceptance: launcher.exe under Wine, 32-bit prefix, Windows {windows}",
          ("build",), acceptance("tests/acceptance/test_launcher.py", "-m", "not wow64")),
    Stage("acceptance-wow64", "acceptance: 64-bit prefix (WoW64), Windows {windows64}",
          ("build",), acceptance("tests/acceptance/test_launcher.py", "-m", "wow64")),
    Stage("acceptance-clang", "Clang build: form and core cases", ("build", "clang"),
          acceptance("tests/acceptance", "-m", "core"),
          env={"LAUNCHER_EXE": "build/windows-clang/launcher.exe"}),
    Stage("reproducible", "reproducible builds: two clean builds with each compiler", (),
          ["bash", "tools/reproducible.sh"], tap=True),
]


def counts_from_junit(path):
    """(passed, failed) over every test suite in a JUnit file."""
    passed = failed = 0
    for suite in ElementTree.parse(path).getroot().iter("testsuite"):
        tests, skipped = int(suite.get("tests", 0)), int(suite.get("skipped", 0))
        bad = int(suite.get("failures", 0)) + int(suite.get("errors", 0))
        passed += tests - skipped - bad
        failed += bad
    return passed, failed


def counts_from_tap(text):
    lines = text.splitlines()
    return (sum(line.startswith("ok ") for line in lines),
            sum(line.startswith("not ok ") for line in lines))


def run(command, log, env=None):
    """Runs command with its output in log, a new file; returns its exit code."""
    with open(log, "wb") as out:
        return subprocess.run(command, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, env={**os.environ, **(env or {})}
                              ).returncode


def show(title, log):
    print(f"---- output of {title} ({log.relative_to(ROOT)}) ----")
    sys.stdout.write(log.read_text(errors="replace"))
    print(f"---- end of the output of {title} ----", flush=True)


def windows_covered(title):
    """The title with the Windows versions that this Wine's runs cover."""
    if "{windows" not in title:
        return title
    people = [wine.WINDOWS[name][0] for name in wine.windows_versions()]
    return title.format(windows=", ".join(people[:-1]) + " and " + people[-1],
                        windows64=wine.WINDOWS[wine.windows_64_bit()][0])


def main(names):
    unknown = set(names) - {stage.name for stage in STAGES}
    if unknown:
        sys.exit(f"test: no stage {', '.join(sorted(unknown))}")
    stages = [stage for stage in STAGES if not names or stage.name in names]
    # pytest makes its --basetemp folder, but not the folder that holds it.
    for folder in (LOGS, RESULTS, ROOT / "build/acceptance"):
        folder.mkdir(parents=True, exist_ok=True)

    builds = [target for target in BUILDS if any(target in stage.builds for stage in stages)]
    if builds:
        title = f"build: {'; '.join(BUILDS[target] for target in builds)}"
        print(title, flush=True)
        log = LOGS / "build.log"
        if run(["make", "--no-print-directory", *builds], log) != 0:
            show(title, log)
            print("0 passed, 1 failed")
            return 1

    summary, total_passed, total_failed = [], 0, 0
    for stage in stages:
        title = windows_covered(stage.title)
        print(title, flush=True)
        log, results = LOGS / f"{stage.name}.log", RESULTS / f"{stage.name}.xml"
        results.unlink(missing_ok=True)
        command = [part.replace("{results}", str(results)) for part in stage.command]
        started = time.monotonic()
        status = run(command, log, stage.env)
        seconds = time.monotonic() - started
        if stage.tap:
            passed, failed = counts_from_tap(log.read_text(errors="replace"))
        else:
            try:
                passed, failed = counts_from_junit(results)
            except (OSError, ElementTree.ParseError):  # none written, or cut short
                passed, failed = 0, 0
        # A stage that failed, or ran nothing, counts as a failure even where
        # no single test said so (a crash, a missing tool, an empty run).
        if (status != 0 or passed == 0) and failed == 0:
            failed = 1
        if failed:
            show(title, log)
        summary.append(f"{title}: {passed} passed, {failed} failed, {seconds:.0f} s")
        total_passed += passed
        total_failed += failed

    print()
    for line in summary:
        print(line)
    print(f"{total_passed} passed, {total_failed} failed")
    return 1 if total_failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
