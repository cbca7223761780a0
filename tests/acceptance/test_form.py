"""The built launcher.exe, checked from the file: what it is, what it
imports, what it carries, and how large it is."""

import re
import subprocess

import pefile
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
# The 16-colour Windows palette, as red, green, blue.
WINDOWS_16_COLOURS = {
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
}
ENGLISH_US = 1033


def tool(*command, text=True):
    return subprocess.run(command, check=True, capture_output=True, text=text).stdout


@pytest.fixture(scope="module")
def pe():
    return pefile.PE(str(LAUNCHER))


def test_header(pe):
    assert pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]
    assert pe.OPTIONAL_HEADER.Magic == pefile.OPTIONAL_HEADER_MAGIC_PE, "PE32"
    assert pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"]
    assert (pe.OPTIONAL_HEADER.MajorSubsystemVersion,
            pe.OPTIONAL_HEADER.MinorSubsystemVersion) == (4, 0)
    assert pe.FILE_HEADER.TimeDateStamp == 0, "no link time stamp"
    assert pe.OPTIONAL_HEADER.IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE
    assert pe.OPTIONAL_HEADER.IMAGE_DLLCHARACTERISTICS_NX_COMPAT
    assert not pe.FILE_HEADER.IMAGE_FILE_RELOCS_STRIPPED
    assert getattr(pe, "DIRECTORY_ENTRY_BASERELOC", []), "relocations kept"


def test_imports_only_windows_95_functions(pe):
    imports = {entry.dll.decode(): {function.name.decode() for function in entry.imports}
               for entry in pe.DIRECTORY_ENTRY_IMPORT}
    assert imports.keys() == WINDOWS_95_IMPORTS.keys()
    for name, functions in imports.items():
        assert functions and functions <= WINDOWS_95_IMPORTS[name], name


def test_code_runs_on_an_i386():
    code = tool("i686-w64-mingw32-objdump", "-d", "--no-show-raw-insn", str(LAUNCHER))
    assert "<.text>:" in code
    newer = [line for line in code.splitlines() if NEWER_THAN_I386.search(line)]
    assert newer == []


def test_resources_are_one_icon_group_named_icon(pe):
    tree = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            key = str(name.name) if name.name else name.id
            for language in name.directory.entries:
                tree.setdefault(kind.id, []).append((key, language.id))
    assert tree == {pefile.RESOURCE_TYPE["RT_GROUP_ICON"]: [("ICON", ENGLISH_US)],
                    pefile.RESOURCE_TYPE["RT_ICON"]: [(1, ENGLISH_US)]}


def test_icon_is_one_32x32_image_in_the_16_windows_colours(tmp_path):
    icon, image = tmp_path / "icon.ico", tmp_path / "icon.png"
    tool("wrestool", "-x", "-t14", "-n", "ICON", "-o", str(icon), str(LAUNCHER))
    assert tool("icotool", "-l", str(icon)).splitlines() == [
        "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16"]
    tool("icotool", "-x", "-o", str(image), str(icon))
    assert tool("identify", "-format", "%wx%h", str(image)) == "32x32"
    pixels = tool("convert", str(image), "-alpha", "off", "-unique-colors", "-depth", "8",
                  "rgb:-", text=False)
    colours = {tuple(pixels[i:i + 3]) for i in range(0, len(pixels), 3)}
    assert colours <= WINDOWS_16_COLOURS


def test_fits_in_4_kb():
    assert LAUNCHER.stat().st_size <= 4096
