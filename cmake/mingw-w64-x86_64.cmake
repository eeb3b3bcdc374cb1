# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX threads flavour, which
# gives std::thread and std::mutex), linked statically so that the executables need no
# DLL beside them: they run as they are on Windows and under Wine.
#
#   cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZARVEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZARVEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZARVEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZARVEL_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZARVEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread inside each executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Windows executables built here run under Wine (ctest, try_run).
# Debian keeps wine64 in /usr/lib/wine unless the "wine" package adds the launcher.
find_program(ZARVEL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(ZARVEL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZARVEL_WINE})
endif()

# The whole program (ZARVEL_GUI=ON) needs Qt built for Windows: pass the folder that
# scripts/build-qt-windows.sh prints, -DZARVEL_WINDOWS_QT=/var/cache/zarvel-qt/qt-…
# Debian's own Qt of the same version provides the host tools (moc, uic, rcc).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZARVEL_WINDOWS_QT)
if(ZARVEL_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZARVEL_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${ZARVEL_WINDOWS_QT})
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt (tools) for the Windows build")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host Qt")
endif()
