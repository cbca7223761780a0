import pytest

from wine import ROOT, Wine


def wine_session(arch):
    session = Wine(arch, ROOT / "build/acceptance" / arch)
    yield session
    session.close()


@pytest.fixture(scope="session")
def wine():
    """32-bit Windows."""
    yield from wine_session("win32")


@pytest.fixture(scope="session")
def wine64():
    """64-bit Windows, where the launcher runs under WoW64."""
    yield from wine_session("win64")
