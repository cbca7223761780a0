"""launcher.exe under Wine, seen from outside: what it started and how, the
box it showed, its exit code. One table of cases, one runner."""

from dataclasses import dataclass, field

import pytest

from wine import (LAUNCHER, copy_program, parse_records, wait_for, windows_64_bit,
                  windows_seen, windows_versions, winpath)

NO_PATH_FILE = ("Can not find the file 'CDPATH.TXT'. This file should contain nothing but the "
                "path to the games on the CD ROM drive. For example, 'D:\\GAMES\\'")
NO_START = ("Could not find the Quillbrook CD ROM. If the CD is inserted and you have changed "
            "your CD's drive letter, you must change the drive letter in the file 'CDPATH.TXT.'")

GAMES = b"D:\\GAMES\\\r\n"
STANDIN = "qbtrove.exe"          # a file on the CD or in the working folder: the stand-in
NOT_A_PROGRAM = b"These are the Quillbrook games.\r\n"
TRUNCATED_MZ = b"MZ\x90\x00\x03"
LONG_95 = "D:\\" + "G" * 91 + "\\"
LONG_96 = "D:\\" + "G" * 92 + "\\"


@dataclass(frozen=True)
class Started:
    module: str
    command_line: str
    argument: str


MAIN = Started("D:\\GAMES\\qbtrove.exe", "D:\\GAMES\\qbtrove D:\\GAMES\\", "D:\\GAMES\\")


@dataclass(frozen=True)
class Case:
    name: str
    path_file: bytes = GAMES     # None: there is no cdpath.txt
    cd: dict = field(default_factory=lambda: {"GAMES/qbtrove.exe": STANDIN})
    work: dict = field(default_factory=dict)
    started: Started = MAIN      # None: nothing may start
    box: str = None              # the one box's text; None: no box
    hold: str = None             # another program holds cdpath.txt: deny-all | write
    args: tuple = ()             # the launcher's own command line
    minimised: bool = False

    def __str__(self):
        return self.name


def on_cd(folder):
    return {folder + "/qbtrove.exe": STANDIN}


CASES = [
    Case("main"),
    Case("lone-lf", path_file=b"D:\\GAMES\\\n"),
    Case("lone-cr", path_file=b"D:\\GAMES\\\r"),
    Case("no-line-end", path_file=b"D:\\GAMES\\"),
    Case("second-line-ignored", path_file=GAMES + b"C:\\WINDOWS\\\r\n"),
    Case("nul-ends-path", path_file=b"D:\\GAMES\\\0C:\\WINDOWS\\\r\n"),
    Case("no-trailing-backslash", path_file=b"D:\\GAMES\r\n", cd={"GAMESqbtrove.exe": STANDIN},
         started=Started("D:\\GAMESqbtrove.exe", "D:\\GAMESqbtrove D:\\GAMES", "D:\\GAMES")),
    Case("first-line-beyond-read-window", path_file=b"D:\\GAMES\\" + b"G" * 191 + b"\r\n",
         started=None, box=NO_START),
    Case("empty-file", path_file=b"", started=None, box=NO_START),
    Case("begins-with-line-end", path_file=b"\r\n" + GAMES, started=None, box=NO_START),
    # An empty path leaves the bare name, which the platform looks for in
    # the working folder among others.
    Case("empty-file-program-in-working-folder", path_file=b"", work={"qbtrove.exe": STANDIN},
         started=Started("{work}\\qbtrove.exe", "qbtrove ", "")),
    Case("path-file-missing", path_file=None, started=None, box=NO_PATH_FILE),
    Case("path-file-is-a-folder", path_file=None, work={"cdpath.txt/": None}, started=None,
         box=NO_PATH_FILE),
    Case("path-file-held-deny-all", hold="deny-all", started=None, box=NO_PATH_FILE),
    Case("path-file-held-for-writing", hold="write", started=None, box=NO_PATH_FILE),
    Case("cd-not-in-drive", cd={}, started=None, box=NO_START),
    Case("program-missing", cd={"GAMES/readme.txt": NOT_A_PROGRAM}, started=None, box=NO_START),
    Case("program-not-a-program", cd={"GAMES/qbtrove.exe": NOT_A_PROGRAM}, started=None,
         box=NO_START),
    Case("program-truncated-mz", cd={"GAMES/qbtrove.exe": TRUNCATED_MZ}, started=None,
         box=NO_START),
    Case("longest-path-that-fits", path_file=LONG_95.encode() + b"\r\n", cd=on_cd(LONG_95[3:-1]),
         started=Started("%sqbtrove.exe" % LONG_95, "%sqbtrove %s" % (LONG_95, LONG_95), LONG_95)),
    Case("command-too-long", path_file=LONG_96.encode() + b"\r\n", cd=on_cd(LONG_96[3:-1]),
         started=None, box=NO_START),
    Case("path-with-blank", path_file=b"D:\\MY GAMES\\\r\n",
         cd={"MY GAMES/qbtrove.exe": STANDIN, "MY.exe": STANDIN},
         started=Started("D:\\MY GAMES\\qbtrove.exe", "\"D:\\MY GAMES\\qbtrove\" D:\\MY GAMES\\",
                         "D:\\MY GAMES\\")),
    # Quotes a user puts around the path are part of it: the program's name
    # then begins with an empty quoted name, or is the folder itself, and
    # neither the program meant nor a decoy that a looser reading would find
    # may start.
    Case("quoted-path-with-blank", path_file=b"\"D:\\MY GAMES\\\"\r\n",
         cd={"MY GAMES/qbtrove.exe": STANDIN, "MY.exe": STANDIN}, started=None, box=NO_START),
    Case("quoted-path", path_file=b"\"D:\\GAMES\\\"\r\n",
         cd={"GAMES/qbtrove.exe": STANDIN, "GAMES/.exe": STANDIN}, started=None, box=NO_START),
    # Notepad's other encodings: the bytes are the path as they stand, and
    # name no folder on the CD.
    Case("saved-as-utf8-with-bom", path_file=b"\xef\xbb\xbf" + GAMES, started=None, box=NO_START),
    Case("saved-as-unicode", path_file=("\ufeff" + GAMES.decode()).encode("utf-16-le"),
         started=None, box=NO_START),
    Case("own-arguments-ignored", args=("E:\\OTHER\\", "/x", "\"q z\"")),
    Case("started-minimised", minimised=True),
]


def write_files(folder, files):
    for name, content in files.items():
        path = folder / name
        if name.endswith("/"):
            path.mkdir(parents=True)
        elif content == STANDIN:
            copy_program("qbtrove.exe", path)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def run_case(wine, case, tmp_path):
    work, cd = tmp_path / "work", tmp_path / "cd"
    work.mkdir()
    cd.mkdir()
    write_files(work, case.work)
    write_files(cd, case.cd)
    if case.path_file is not None:
        (work / "cdpath.txt").write_bytes(case.path_file)
    wine.map_d(cd)
    report = tmp_path / "started.txt"
    env = {"QBTROVE_REPORT": winpath(report), "QBTROVE_LINGER_MS": "10000"}

    holder = None
    if case.hold:
        ready, stop = tmp_path / "held", tmp_path / "release"
        holder = wine.start(copy_holder(tmp_path), winpath(work / "cdpath.txt"), case.hold,
                            winpath(ready), winpath(stop))
        assert wait_for(ready.exists, 60), "the holder did not get the file"
    try:
        if case.minimised:
            command = ["start", "/min", "/wait", winpath(LAUNCHER), *case.args]
            exit_code = wine.run(*command, cwd=work, env=env)
        else:
            exit_code = wine.run(LAUNCHER, *case.args, cwd=work, env=env)
        # What the stand-in wrote by the time the launcher has ended.
        started = parse_records("started\n" + report.read_text(), "started") \
            if report.exists() else []
    finally:
        if holder:
            stop.touch()
            holder.wait(timeout=60)
    return exit_code, started, wine.new_boxes(), work


def copy_holder(tmp_path):
    copy_program("holder.exe", tmp_path / "holder.exe")
    return tmp_path / "holder.exe"


def check(case, exit_code, started, boxes, work, wow64=False, windows=None):
    """What must be seen; with windows, the Windows (winecfg's name for it)
    that the started program sees."""
    assert exit_code == 0
    if case.started is None:
        assert started == []
    else:
        assert len(started) == 1, "exactly one program starts"
        seen = started[0]
        expected = case.started
        assert seen["module"] == [expected.module.format(work=winpath(work))]
        assert seen["commandline"] == [expected.command_line]
        assert seen["winmain"] == [expected.argument]
        assert seen["nshow"] == ["5"]
        assert seen["usershowwindow"] == ["1"] and seen["showwindow"] == ["5"]
        assert "ended" not in seen, "the launcher waited for the program it started"
        assert seen["wow64"] == ["yes" if wow64 else "no"]
        if windows:
            assert windows_seen(seen) == windows, (seen["version"], seen["build"],
                                                   seen["platform"])
    if case.box is None:
        assert boxes == []
    else:
        assert boxes == [{"caption": ["Sorry:"], "text": [case.box], "button": ["OK"],
                          "icon": ["no"], "owner": ["no"]}]


# The cases every build of the program is held to, whichever compiler made it.
CORE = {"main", "path-file-missing", "program-missing", "command-too-long", "path-with-blank"}


@pytest.mark.parametrize("case", [
    pytest.param(c, marks=pytest.mark.core) if c.name in CORE else c for c in CASES], ids=str)
def test_launcher(wine, case, tmp_path):
    check(case, *run_case(wine, case, tmp_path))


VERSION_CASES = [c for c in CASES if c.name in ("main", "path-file-missing", "program-missing")]


# Every Windows that Wine offers from 95 on.
@pytest.fixture(scope="module", params=windows_versions())
def windows_version(request, wine):
    wine.set_windows_version(request.param)
    yield request.param
    wine.set_windows_version(None)


@pytest.mark.parametrize("case", VERSION_CASES, ids=str)
def test_launcher_on_windows_version(wine, windows_version, case, tmp_path):
    check(case, *run_case(wine, case, tmp_path), windows=windows_version)


# 64-bit Windows, as most users have it now: the newest that Wine offers
# (11, or 10 where Wine knows no 11). The 32-bit launcher and the program it
# starts both run under WoW64.
@pytest.fixture(scope="module", params=[windows_64_bit()])
def windows_64(request, wine64):
    wine64.set_windows_version(request.param)
    yield wine64, request.param
    wine64.set_windows_version(None)


@pytest.mark.wow64
@pytest.mark.parametrize("case", VERSION_CASES, ids=str)
def test_launcher_on_64_bit_windows(windows_64, case, tmp_path):
    wine64, windows = windows_64
    check(case, *run_case(wine64, case, tmp_path), wow64=True, windows=windows)
