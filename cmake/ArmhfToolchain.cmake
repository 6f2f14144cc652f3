# Builds for 32-bit ARM with Debian's armhf cross compiler, against the libraries unpacked into a sysroot by
# tools/scripts/cross-armhf.sh, and runs the programs under qemu-user. The content baker stays a program of the
# build machine: see tools/baker/CMakeLists.txt.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(BRENVALE_TRIPLET arm-linux-gnueabihf)

# This file is read again for every test compilation, in a folder of its own, so the sysroot is found from here.
if(NOT BRENVALE_SYSROOT)
    cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR OUTPUT_VARIABLE source NORMALIZE)
    set(BRENVALE_SYSROOT ${source}/../build/armhf/sysroot)
    cmake_path(NORMAL_PATH BRENVALE_SYSROOT)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRENVALE_SYSROOT)
if(NOT EXISTS ${BRENVALE_SYSROOT}/usr/include/stdio.h)
    message(FATAL_ERROR "No armhf sysroot in ${BRENVALE_SYSROOT}: tools/scripts/cross-armhf.sh makes it")
endif()

set(CMAKE_C_COMPILER ${BRENVALE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${BRENVALE_TRIPLET}-g++)
set(CMAKE_SYSROOT ${BRENVALE_SYSROOT})
set(CMAKE_LIBRARY_ARCHITECTURE ${BRENVALE_TRIPLET})

# Libraries and headers come from the sysroot; programs that the build runs, from the build machine.
set(CMAKE_FIND_ROOT_PATH ${BRENVALE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${BRENVALE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${BRENVALE_SYSROOT}/usr/lib/${BRENVALE_TRIPLET}/pkgconfig:${BRENVALE_SYSROOT}/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# The programs find their libraries through qemu's prefix. Mesa's JIT-compiled rasteriser draws wrong pictures
# under qemu-arm, and its plain one draws right ones, and sooner there.
set(CMAKE_CROSSCOMPILING_EMULATOR env GALLIUM_DRIVER=softpipe qemu-arm -L ${BRENVALE_SYSROOT})
