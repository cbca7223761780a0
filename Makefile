# The front door. Every target sets up what it needs first.
#   make run    build, then show launcher.exe at work on the demo collection
#   make test   build, then run every test stage, each announced, with a
#               summary: the unit tests and a fuzz smoke run, the built file's
#               form, the acceptance tests under Wine in a 32-bit prefix on 11
#               Windows versions and in a 64-bit one (WoW64), the same checks
#               on the Clang build, and the check that builds are reproducible
#   make unit | form | acceptance | acceptance-wow64 | acceptance-clang |
#        reproducible   one of those stages alone
#   make build  build launcher.exe (build/windows/launcher.exe)
#   make clang  build it with Clang instead (build/windows-clang/launcher.exe)
#   make fuzz   fuzz the program's logic for FUZZ_SECONDS (300)
#   make dist   pack the release zip (build/dist/quillbrook-launcher.zip)
#   make bench  time launcher.exe under Wine against other ways to start qbtrove
#   make screenshots  render the two boxes into docs/
#   make release-check [RELEASE=bookworm|trixie] [KEEP=1]   run make run and
#               make test in a clean root of the other Debian release (or the
#               one named), as a new user there would

BUILD := build
WINDOWS := $(BUILD)/windows
CLANG := $(BUILD)/windows-clang
HOST := $(BUILD)/host
FUZZ_SECONDS ?= 300

# Builds share their folders, and Wine runs their prefixes: never two at once.
.NOTPARALLEL:

STAGES := unit form acceptance acceptance-wow64 acceptance-clang reproducible

.PHONY: setup build clang host run test $(STAGES) fuzz dist bench screenshots release-check clean

setup:
	@bash tools/setup.sh

# A toolchain file counts only when a build folder is first configured:
# CMake 3.31 warns that one named again went unused.
configure = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=MinSizeRel \
  $(if $(wildcard $(1)/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=$(2)) >/dev/null

build: setup
	@$(call configure,$(WINDOWS),cmake/mingw-i686.cmake)
	@cmake --build $(WINDOWS) -j2 -- --no-print-directory
	@cp $(WINDOWS)/launcher/launcher.exe $(WINDOWS)/launcher.exe

clang: setup
	@$(call configure,$(CLANG),cmake/clang-mingw-i686.cmake)
	@cmake --build $(CLANG) --target launcher -- --no-print-directory
	@cp $(CLANG)/launcher/launcher.exe $(CLANG)/launcher.exe

host: setup
	@CXX=clang++ cmake -S . -B $(HOST) -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(HOST) -j2 -- --no-print-directory

run: build
	@bash tools/demo.sh

fuzz: host
	@mkdir -p $(BUILD)/fuzz/corpus
	@$(HOST)/tests/fuzz/fuzz_launcher -max_total_time=$(FUZZ_SECONDS) -max_len=4097 \
	  -artifact_prefix=$(BUILD)/fuzz/ $(BUILD)/fuzz/corpus tests/fuzz/seeds

# The stages and what each builds first are in tools/test.py.
test: setup
	@/usr/bin/python3 tools/test.py

$(STAGES): setup
	@/usr/bin/python3 tools/test.py $@

bench: build
	@bash tools/bench.sh

screenshots: build
	@bash tools/screenshots.sh

dist: build
	@bash tools/dist.sh

release-check:
	@bash tools/release-check.sh $(if $(KEEP),--keep) $(RELEASE)

clean:
	rm -rf $(BUILD)
