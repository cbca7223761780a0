"""The built launcher.exe, checked from the file: what it is, what it
imports, what it carries, and how large it is."""

import re
import struct
import subprocess

import pytest

from wine import LAUNCHER

pytestmark = pytest.mark.core

# What the program may import: each of these is in Windows 95 already.
WINDOWS_95_IMPORTS = {
    "KERNEL32.dll": {"ExitProcess", "GetCommandLineA", "GetModuleHandleA", "GetStartupInfoA",
                     "WinExec", "_lclose", "_lopen", "_lread"},
    "USER32.dll": {"MessageBoxA"},
}
# Instructions past the i386: 486 (bswap, cmpxchg, xadd, invd, wbinvd, invlpg),
# Pentium (cpuid, rdtsc, rdmsr, wrmsr, cmpxchg8b), Pentium Pro (cmov, fcmov,
# fcomi, ud2, sysenter), and every MMX or SSE register.
NEWER_THAN_I386 = re.compile(
    r"\b(bswap|cmpxchg\w*|xadd|invd|wbinvd|invlpg|cpuid|rdtsc|rdmsr|wrmsr|cmov\w+|fcmov\w+|"
    r"fu?comip?|ud2|sysenter|sysexit|pause|prefetch\w*|[lms]fence)\b|%x?mm\d")


def tool(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


@pytest.fixture(scope="module")
def image():
    return LAUNCHER.read_bytes()


def pe_header(image):
    (pe,) = struct.unpack_from("<I", image, 0x3C)
    assert image[pe:pe + 4] == b"PE\0\0"
    machine, sections, stamp = struct.unpack_from("<HHI", image, pe + 4)
    optional = pe + 24
    fields = {
        "machine": machine, "sections": sections, "stamp": stamp,
        "magic": struct.unpack_from("<H", image, optional)[0],
        "subsystem_version": struct.unpack_from("<HH", image, optional + 48),
        "subsystem": struct.unpack_from("<H", image, optional + 68)[0],
        "dll_characteristics": struct.unpack_from("<H", image, optional + 70)[0],
    }
    # Data directory 5 is the base relocation table.
    fields["relocations"] = struct.unpack_from("<II", image, optional + 96 + 5 * 8)
    return fields


def test_header(image):
    header = pe_header(image)
    assert header["machine"] == 0x14C, "i386"
    assert header["magic"] == 0x10B, "PE32"
    assert header["subsystem"] == 2, "Windows GUI"
    assert header["subsystem_version"] == (4, 0)
    assert header["stamp"] == 0, "no link time stamp"
    assert header["dll_characteristics"] & 0x0040, "DYNAMIC_BASE"
    assert header["dll_characteristics"] & 0x0100, "NX_COMPAT"
    assert header["relocations"][1] > 0, "relocations kept"


def test_imports_only_windows_95_functions():
    imports, dll = {}, None
    in_tables = False
    for line in tool("i686-w64-mingw32-objdump", "-p", str(LAUNCHER)).splitlines():
        if line.startswith("The Import Tables"):
            in_tables = True
        elif in_tables and "DLL Name:" in line:
            dll = line.split("DLL Name:")[1].strip()
            imports[dll] = set()
        elif in_tables and dll and re.match(r"^\s+[0-9a-f]+\s+\d+\s+\S+$", line):
            imports[dll].add(line.split()[-1])
        elif line.startswith("The Export Tables") or line.startswith("PE File Base Relocations"):
            in_tables = False
    assert imports.keys() == WINDOWS_95_IMPORTS.keys()
    for name, functions in imports.items():
        assert functions and functions <= WINDOWS_95_IMPORTS[name], name


def test_code_runs_on_an_i386():
    code = tool("i686-w64-mingw32-objdump", "-d", "--no-show-raw-insn", str(LAUNCHER))
    assert "<.text>:" in code
    newer = [line for line in code.splitlines() if NEWER_THAN_I386.search(line)]
    assert newer == []


def test_one_icon_group_named_icon(tmp_path):
    listing = tool("wrestool", "-l", str(LAUNCHER)).split("\n")
    resources = sorted(line.split("[")[0].strip() for line in listing if line.strip())
    assert resources == ["--type=14 --name='ICON' --language=1033",
                         "--type=3 --name=1 --language=1033"]
    icon = tmp_path / "icon.ico"
    subprocess.run(["wrestool", "-x", "-t14", "-n", "ICON", "-o", str(icon), str(LAUNCHER)],
                   check=True)
    data = icon.read_bytes()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, 1)
    width, height, colours, _, planes, bits = struct.unpack_from("<BBBBHH", data, 6)
    assert (width, height, colours, planes, bits) == (32, 32, 16, 1, 4)
    # The image itself: a bitmap twice as high as the icon (colours, then mask).
    (offset,) = struct.unpack_from("<I", data, 6 + 12)
    size, bitmap_width, bitmap_height, bitmap_planes, bitmap_bits = struct.unpack_from(
        "<IiiHH", data, offset)
    assert (size, bitmap_width, bitmap_height, bitmap_planes, bitmap_bits) == (40, 32, 64, 1, 4)


def test_fits_in_4_kb(image):
    assert len(image) <= 4096
