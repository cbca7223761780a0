import pytest

from wine import ROOT, Wine


@pytest.fixture(scope="session")
def wine():
    session = Wine(ROOT / "build/acceptance")
    yield session
    session.close()
