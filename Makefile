# The front door. Every target sets up what it needs first.
#   make run    build, then show launcher.exe at work on the demo collection
#   make test   build, then run the unit tests and the acceptance tests
#   make build  build launcher.exe (build/windows/launcher.exe)

BUILD := build
WINDOWS := $(BUILD)/windows
HOST := $(BUILD)/host

.PHONY: setup build host run test unit acceptance clean

setup:
	@bash tools/setup.sh

build: setup
	@cmake -S . -B $(WINDOWS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
	  -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
	@cmake --build $(WINDOWS) -j2 -- --no-print-directory
	@cp $(WINDOWS)/launcher/launcher.exe $(WINDOWS)/launcher.exe

host: setup
	@CXX=clang++ cmake -S . -B $(HOST) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(HOST) -j2 -- --no-print-directory

run: build
	@bash tools/demo.sh

unit: host
	@cd $(HOST) && ctest --output-on-failure -j2

acceptance: build
	@mkdir -p $(BUILD)/acceptance
	@/usr/bin/python3 -m pytest -p no:cacheprovider -q tests/acceptance \
	  --basetemp=$(BUILD)/acceptance/cases

test: unit acceptance

clean:
	rm -rf $(BUILD)
