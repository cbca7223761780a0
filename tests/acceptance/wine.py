"""Runs Windows programs in our private Wine prefix and observes them from
outside: exit codes, the stand-in's reports, the watcher's box records."""

import functools
import os
import shutil
import subprocess
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PROGRAMS = ROOT / "build/windows/tests/acceptance/programs"
LAUNCHER = Path(os.environ.get("LAUNCHER_EXE", ROOT / "build/windows/launcher.exe")).resolve()


def winpath(path):
    """The Windows name of a file of ours: Z: is the Unix root."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def prefix_environment(arch):
    """The environment that tools/wine-prefix.sh sets up for the prefix of
    this architecture (making it on first use), with the null display driver."""
    script = f'. "{ROOT}/tools/wine-prefix.sh" {arch} && wine_display null && env -0'
    out = subprocess.run(["bash", "-c", script], check=True, capture_output=True).stdout
    return dict(item.split("=", 1) for item in out.decode().split("\0") if "=" in item)


# Every Windows from 95 on that Wine can be set to, by winecfg's name: its
# name for people, and the version and platform a program sees there.
# Windows 11 is version 10.0 too, with a build number of 22000 or more.
WINDOWS = {
    "win95": ("95", "4.0", "9x"), "win98": ("98", "4.10", "9x"), "winme": ("ME", "4.90", "9x"),
    "nt40": ("NT 4.0", "4.0", "nt"), "win2k": ("2000", "5.0", "nt"), "winxp": ("XP", "5.1", "nt"),
    "vista": ("Vista", "6.0", "nt"), "win7": ("7", "6.1", "nt"), "win8": ("8", "6.2", "nt"),
    "win81": ("8.1", "6.3", "nt"), "win10": ("10", "10.0", "nt"), "win11": ("11", "10.0", "nt"),
}
WINDOWS_11_FIRST_BUILD = 22000


@functools.cache
def wine_offers_windows_11():
    """Whether winecfg of the installed Wine lists Windows 11 among the
    versions it can set (Wine 10 does, Wine 8 does not)."""
    listing = subprocess.run(["wine", "winecfg", "/?"], env=prefix_environment("win32"),
                             check=True, capture_output=True, text=True)
    return any(line.split()[:1] == ["win11"]
               for line in (listing.stdout + listing.stderr).splitlines())


def windows_versions():
    """The Windows versions the 32-bit runs cover: every one of WINDOWS, but
    Windows 11 only where this Wine offers it."""
    return [name for name in WINDOWS if name != "win11" or wine_offers_windows_11()]


def windows_64_bit():
    """The 64-bit Windows the WoW64 runs cover: the newest this Wine offers."""
    return "win11" if wine_offers_windows_11() else "win10"


def windows_seen(report):
    """The Windows, by winecfg's name, that a stand-in's report says it saw."""
    version, platform = report["version"][0], report["platform"][0]
    if (version, platform) == ("10.0", "nt"):
        return "win11" if int(report["build"][0]) >= WINDOWS_11_FIRST_BUILD else "win10"
    return next((name for name, (_, v, p) in WINDOWS.items() if (v, p) == (version, platform)),
                f"{version} {platform}")


def parse_records(text, start):
    """Key=value lines, grouped into one dict a record; each record begins
    with a line that is just `start`. Repeated keys gather into lists."""
    records = []
    for line in text.splitlines():
        if line == start:
            records.append({})
        elif records and "=" in line:
            key, value = line.split("=", 1)
            records[-1].setdefault(key, []).append(value)
    return records


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while not predicate():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


class Wine:
    """A running Wine session in the prefix of one architecture (win32, or
    win64 with WoW64): one persistent server for the prefix, and one watcher
    that answers every "Sorry:" box shown while it lives."""

    def __init__(self, arch, scratch):
        self.env = prefix_environment(arch)
        self.scratch = Path(scratch)
        self.scratch.mkdir(parents=True, exist_ok=True)
        self.dosdevice = Path(self.env["WINEPREFIX"]) / "dosdevices/d:"
        # The set-up's own server ends by itself; then one that lives as long
        # as this session, so that each program starts quickly.
        subprocess.run(["wineserver", "-w"], env=self.env, check=True)
        subprocess.run(["wineserver", "-p"], env=self.env, check=True)
        self.box_file = self.scratch / "boxes.txt"
        self.stop_file = self.scratch / "stop-watcher"
        self.stop_file.unlink(missing_ok=True)
        self.watcher = self.start(PROGRAMS / "watcher.exe", winpath(self.box_file),
                                  winpath(self.stop_file))
        if not wait_for(self.box_file.exists, 60):
            raise RuntimeError("the watcher did not start")
        self.boxes_seen = 0

    def close(self):
        self.stop_file.touch()
        self.watcher.wait(timeout=30)
        subprocess.run(["wineserver", "-k"], env=self.env)

    def start(self, program, *args, cwd=None, env=None, out=None):
        out = out or self.scratch / "wine-output.txt"
        # Files, not pipes: a started program inherits them and would hold a
        # pipe open long after the launcher ended.
        with open(out, "ab") as log:
            return subprocess.Popen(["wine", str(program), *args], cwd=cwd,
                                    env={**self.env, **(env or {})}, stdout=log,
                                    stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

    def run(self, program, *args, cwd=None, env=None, timeout=120):
        return self.start(program, *args, cwd=cwd, env=env).wait(timeout=timeout)

    def map_d(self, folder):
        """Makes D: the given folder, as if that CD were in the drive."""
        if self.dosdevice.is_symlink() or self.dosdevice.exists():
            self.dosdevice.unlink()
        self.dosdevice.symlink_to(folder)

    def new_boxes(self):
        records = parse_records(self.box_file.read_text(errors="replace"), "box")
        new, self.boxes_seen = records[self.boxes_seen:], len(records)
        return new

    def set_windows_version(self, version):
        if version:
            self.run("reg", "add", r"HKCU\Software\Wine", "/v", "Version", "/d", version, "/f")
        else:
            self.run("reg", "delete", r"HKCU\Software\Wine", "/v", "Version", "/f")


def copy_program(name, to):
    to.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(PROGRAMS / name, to)
