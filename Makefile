# Front door of the project. `make` builds, `make run` starts the window,
# `make test` runs every test headless, `make package` builds the Debian
# package, `make install` installs into PREFIX. `run`, `test` and `package`
# first install the Debian packages that are missing. `make windows`,
# `make windows-paket` and `make windows-test` build, package and test the
# Windows programs (see README.md, "Windows"); `make cluster-test` runs a
# simulation in parts on a private Slurm cluster of this machine.
# `make reproduzierbar` (and `make reproduzierbar-windows`) builds the
# package twice from fresh clones and compares the bytes; `make tsan-fenster`
# runs the evaluation window's background runs under ThreadSanitizer.

BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 600
PREFIX ?= /usr/local

# Build: compiler, CMake, Qt 6 Widgets (with Qt Test and the offscreen and
# xcb platforms), and Qt's German words for its own dialogs in the
# evaluation window. The replay tool: Boost.Math for its statistics, Qt Svg for
# its chart module. Tests: GoogleTest, nlohmann-json. Benchmarks: Google
# Benchmark. Fuzzing and the sanitizer runtime: clang 14. Fonts: Arial's
# metrics and a legible fallback for "MS Sans Serif". Xvfb for a window on a
# machine without one. The package: rsvg-convert renders the icon; CPack
# needs dpkg-dev and file for the dependencies; its checks run lintian,
# desktop-file-validate, appstreamcli and man, and hardening-check
# (devscripts) looks at every program and module in it. The benchmarks read
# peak memory with /usr/bin/time. The engine's tests for Windows: MinGW-w64
# (the POSIX-thread variant), GoogleTest's source (googletest) and Wine.
PACKAGES := build-essential cmake qt6-base-dev qt6-svg-dev qt6-translations-l10n libboost-math-dev \
            googletest libgtest-dev nlohmann-json3-dev libbenchmark-dev \
            clang-14 libclang-rt-14-dev fonts-liberation2 fonts-dejavu-core xvfb xauth \
            librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db devscripts time \
            g++-mingw-w64-x86-64-posix wine64

# The Windows programs with Qt (`make windows`): Qt for Windows is built once
# from Debian's qt6-base source with Debian's Qt host tools (qt6-base-dev),
# with Ninja; xz unpacks the source. Boost.Math's headers (header-only, the
# same for Windows) for the tools' statistics. rsvg-convert and icoutils
# make the programs' icons, NSIS the setup program; Qt's German words ship
# with the evaluation window. Not in PACKAGES: only
# these targets need them.
WINDOWS_BUILD ?= build-windows
WINDOWS_PACKAGES := cmake qt6-base-dev qt6-translations-l10n g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build \
                    xz-utils libboost-math-dev librsvg2-bin icoutils nsis
# `make windows-test` and `make windows-screenshot`: Wine on a virtual
# display, real keystrokes, Liberation Sans for Arial and MS Sans Serif, and
# ImageMagick to take the picture.
WINDOWS_TEST_PACKAGES := wine64 xvfb xdotool fonts-liberation2 imagemagick
# `make cluster-test`: a Slurm cluster of this one machine (its controller,
# its node daemon and munge for their keys) and GNU parallel.
CLUSTER_PACKAGES := slurmctld slurmd slurm-client munge parallel
# `make reproduzierbar`: diffoscope shows where two packages differ.
REPRO_PACKAGES := git diffoscope-minimal

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all build deps run test profil package install screenshot screenshot-auswertung bench fuzz soak backtest-beispiel sim-beispiel clean \
        windows windows-paket windows-test windows-screenshot cluster-test reproduzierbar reproduzierbar-windows tsan-fenster

all: build

# Installs those of the Debian packages $(1) that are missing.
define installieren
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi
endef

deps:
	$(call installieren,$(PACKAGES))

# Without the package's profile, also after a `make PGO=1 package` in the
# same folder: the tests run on the engine as every build makes it.
build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTARVELLO_PROFIL_NUTZEN=
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found (DISPLAY is not set): start the window with  xvfb-run -a $(BUILD)/bin/tarvello"; \
	  exit 1; \
	fi
	$(BUILD)/bin/tarvello

test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# build/tarvello_<version>_<arch>.deb, for `apt install ./build/tarvello_*.deb`.
# PGO=1 builds its engine with profile-guided optimisation: `profil` builds
# an instrumented engine in a folder of its own, runs the engine's benchmark
# workload on it (bench/engine/profiltraining.cpp, always the same) and
# leaves the profile for the package's build. Off by default: it takes 8 %
# of the engine's instructions and 5 % of bench_engine's time, but in the
# programs the gain stayed within the noise and --json measured 4 % slower
# (README, Performance).
PGO ?= 0
PROFIL := $(abspath $(BUILD))/profil

# The package is compiled with the flags Debian builds its own packages with
# (dpkg-buildflags; every hardening feature, unless DEB_BUILD_MAINT_OPTIONS
# says otherwise). They come after the project's defaults
# (cmake/Haertung.cmake), so that a distribution's own flags win; their
# -ffile-prefix-map keeps the source folder's name out of the programs.
export DEB_BUILD_MAINT_OPTIONS ?= hardening=+all
PAKET_FLAGS = -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
              -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
              -DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
              -DCMAKE_MODULE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"

profil: deps
	cmake -S . -B $(PROFIL) $(CMAKE_FLAGS) $(PAKET_FLAGS) -DTARVELLO_PROFIL_ERZEUGEN=$(PROFIL)/daten \
	    -DTARVELLO_BUILD_UI=OFF -DTARVELLO_BUILD_TOOLS=OFF -DTARVELLO_BUILD_TESTS=OFF -DTARVELLO_BUILD_FUZZ=OFF
	cmake --build $(PROFIL) -j $(JOBS) --target profiltraining
	rm -rf $(PROFIL)/daten
	$(PROFIL)/bin/profiltraining

package: deps $(if $(filter 1,$(PGO)),profil)
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(PAKET_FLAGS) -DTARVELLO_PROFIL_NUTZEN=$(if $(filter 1,$(PGO)),$(PROFIL)/daten)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

# The package built twice, from two fresh clones of the last commit in two
# folders of different names, with SOURCE_DATE_EPOCH from that commit and
# without ccache (which would hand the second build the first one's
# objects), and the two .deb files compared byte for byte; diffoscope shows
# where they differ. Only what the package holds is built (no tests).
# Uncommitted changes are not in the clones.
reproduzierbar:
	$(call installieren,$(PACKAGES) $(REPRO_PACKAGES))
	bash packaging/reproduzierbar.sh deb $(abspath $(BUILD))/reproduzierbar $(JOBS)

# The same for the Windows zip and setup program (`make windows-paket` in
# each clone; Qt for Windows is built once into the cache and shared).
reproduzierbar-windows:
	$(call installieren,$(WINDOWS_PACKAGES) $(REPRO_PACKAGES))
	bash packaging/reproduzierbar.sh windows $(abspath $(BUILD))/reproduzierbar-windows $(JOBS)

# The evaluation window's background runs under ThreadSanitizer, in a build
# of their own with the window (build/tsan-fenster); Qt itself is not
# instrumented, tests/sanitizer/tsan-qt.supp names what that hides.
tsan-fenster: deps
	bash tests/sanitizer/sanitizer.sh fenster.bauen $(CURDIR) $(abspath $(BUILD))/tsan-fenster
	bash tests/sanitizer/sanitizer.sh fenster.tests $(CURDIR) $(abspath $(BUILD))/tsan-fenster

# Installs what `make` built (so that `make && sudo make install` builds as
# the user); DESTDIR is honoured, cmake --install reads it from the environment.
install:
	@test -f $(BUILD)/cmake_install.cmake || { echo "Nothing built in $(BUILD): run make first"; exit 1; }
	cmake --install $(BUILD) --prefix $(PREFIX)

# docs/screenshot.png: the window after a short permanence, offscreen, with
# the date and the German locale pinned. Run it again whenever the window
# changes.
screenshot: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target bildschirmfoto
	$(BUILD)/bin/bildschirmfoto docs/screenshot.png

# docs/auswertung-*.png: both pages of tarvello-auswertung with pinned data
# (a generated casino's list, a fixed seed), offscreen.
screenshot-auswertung: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target auswertungsfoto
	$(BUILD)/bin/auswertungsfoto docs/auswertung-backtest.png docs/auswertung-simulation.png docs/auswertung-vergleich.png \
	    docs/auswertung-raster.png

bench: deps build
	QT_QPA_PLATFORM=offscreen bash bench/run-all.sh $(BUILD)

# Each fuzz target for FUZZ_SECONDS, one after the other.
fuzz: deps build
	bash fuzz/run.sh $(BUILD) $(FUZZ_SECONDS)

# 20,000 entries typed into the window; memory must stay flat.
soak: deps build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/soak_tarvello

# The README's backtest: 100,000 spins of a fair wheel (seed 1) in the list
# format, played with statistics and the balance chart docs/backtest.png.
BEISPIEL := $(BUILD)/beispiel
backtest-beispiel: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target tarvello-replay tarvello-beispielpermanenz
	mkdir -p $(BEISPIEL)
	$(BUILD)/bin/tarvello-beispielpermanenz 100000 1 > $(BEISPIEL)/permanenz.txt
	$(BUILD)/bin/tarvello-replay --zahlen --statistik --diagramm docs/backtest.png \
	    $(BEISPIEL)/permanenz.txt > $(BEISPIEL)/tabelle.txt
	sed -n '/^Summe:/,$$p' $(BEISPIEL)/tabelle.txt

# The README's simulation: the report of `tarvello-sim --seed 1` (10,000
# sessions of 1,000 coups) and its fan chart docs/simulation.png.
sim-beispiel: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target tarvello-sim tarvello-diagramm
	$(BUILD)/bin/tarvello-sim --seed 1 --diagramm docs/simulation.png > docs/simulation.txt
	cat docs/simulation.txt

# A simulation split into three parts on a private Slurm cluster of this
# machine (and with GNU parallel), merged and compared byte for byte with
# one run; the daemons are stopped afterwards (packaging/cluster/).
cluster-test: deps
	$(call installieren,$(CLUSTER_PACKAGES))
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target tarvello-sim tarvello-diagramm
	bash packaging/cluster/cluster-test.sh $(BUILD)/bin

# Windows, cross-built here: build-windows/bin/tarvello.exe,
# tarvello-auswertung.exe, tarvello-replay.exe, tarvello-sim.exe and the
# chart module tarvello-diagramm.dll, linked statically (they need no DLL
# beyond Windows' own; checked after the build).
# The first run on a machine builds Qt for Windows (about half an hour on two
# cores) into ~/.cache/tarvello/; later runs reuse it.
windows:
	$(call installieren,$(WINDOWS_PACKAGES))
	qt=$$(bash packaging/windows/qt-bauen.sh $(JOBS)) && \
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/MinGW-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_PREFIX_PATH="$$qt" -DQT_HOST_PATH=/usr \
	    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DTARVELLO_BUILD_TESTS=OFF
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	bash packaging/windows/importe-pruefen.sh $(WINDOWS_BUILD)/bin/*.exe $(WINDOWS_BUILD)/bin/*.dll
	bash packaging/windows/schutz-pruefen.sh $(WINDOWS_BUILD)/bin/*.exe $(WINDOWS_BUILD)/bin/*.dll

# build-windows/tarvello-<version>-win64-setup.exe and -win64.zip.
windows-paket: windows
	cd $(WINDOWS_BUILD) && cpack

# The window under Wine on a virtual display, typed into and quit through
# its menu; the setup program installed silently, checked (the installed
# tarvello-replay.exe against the recorded output), uninstalled.
windows-test: windows-paket
	$(call installieren,$(WINDOWS_TEST_PACKAGES))
	bash packaging/windows/windows-test.sh $(WINDOWS_BUILD)

# docs/screenshot-windows.png: the window under Wine after a short
# permanence, Arial and MS Sans Serif mapped to Liberation Sans.
windows-screenshot: windows
	$(call installieren,$(WINDOWS_TEST_PACKAGES))
	bash packaging/windows/bildschirmfoto.sh $(WINDOWS_BUILD)/bin/tarvello.exe docs/screenshot-windows.png

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD)
