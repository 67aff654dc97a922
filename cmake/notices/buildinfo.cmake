# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# The toolchain, as a Debian .buildinfo records it: the packages of the tools
# that built and packed the program and of the code linked into it, a
# package of another architecture than this machine's by its qualified name.
# The packages of a sysroot were downloaded, not installed: Built-Using and
# the notices name them.
set(installed)
foreach(b IN LISTS linked_bodies)
  list(APPEND installed ${${b}_packages})
endforeach()
if(sysroot_packages)
  list(REMOVE_ITEM installed ${sysroot_packages})
endif()
debian_packages(tool_owners ${TOOLS})
set(at 1)
list(LENGTH tool_owners count)
while(at LESS count)
  list(GET tool_owners ${at} package)
  debian_package_info(info "${package}")
  list(APPEND installed "${info_name} (= ${info_version})")
  math(EXPR at "${at} + 2")
endwhile()
list(REMOVE_DUPLICATES installed)
list(SORT installed)
# where the build ran, as dpkg names it
set(origin "")
set(build_architecture "")
find_program(DPKG_VENDOR dpkg-vendor)
if(DPKG_VENDOR)
  execute_process(COMMAND "${DPKG_VENDOR}" --query Vendor OUTPUT_VARIABLE origin
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(DPKG)
  execute_process(COMMAND "${DPKG}" --print-architecture OUTPUT_VARIABLE build_architecture
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
# The variables of the environment that can change what the build makes, as
# they were set when it compiled and linked: the toolchain, its flags, the
# search paths of the compiler and the linker, and the packages' time.
# Neither the locale nor the time zone is among them: they change no byte.
set(environment "")
foreach(variable CC CXX CPP AS LD AR RANLIB CFLAGS CXXFLAGS CPPFLAGS LDFLAGS ASFLAGS
        LIBRARY_PATH CPATH C_INCLUDE_PATH CPLUS_INCLUDE_PATH OBJC_INCLUDE_PATH COMPILER_PATH
        GCC_EXEC_PREFIX GCC_COMPARE_DEBUG LD_LIBRARY_PATH LD_RUN_PATH SOURCE_DATE_EPOCH)
  if(DEFINED ENV{${variable}})
    set(value "$ENV{${variable}}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" " " value "${value}")
    string(APPEND environment " ${variable}=\"${value}\"\n")
  endif()
endforeach()

# The record of the build (buildinfo): for the .deb, a Debian .buildinfo
# (deb-buildinfo(5)); for a .zip, a record of its own format, which no tool
# of Debian's takes for one. cpack fills in the checksums of the package and
# the build's date, the package's time (cmake/cpack-checksums.cmake).
if(WINDOWS OR WASI)
  set(buildinfo "Format: daydate build record 1.0\nSource: ${NAME}\nVersion: ${VERSION}\nHost: ${ARCH}\n")
else()
  set(buildinfo "Format: 1.0\nSource: ${NAME}\nBinary: ${NAME}\nArchitecture: ${ARCH}\nVersion: ${VERSION}\n")
endif()
if(NOT WINDOWS AND NOT WASI)
  string(APPEND buildinfo "Checksums-Md5:\n@DAYDATE_CHECKSUMS_MD5@\nChecksums-Sha1:\n@DAYDATE_CHECKSUMS_SHA1@\n")
endif()
string(APPEND buildinfo "Checksums-Sha256:\n@DAYDATE_CHECKSUMS@\n")
if(origin)
  string(APPEND buildinfo "Build-Origin: ${origin}\n")
endif()
if(build_architecture)
  string(APPEND buildinfo "Build-Architecture: ${build_architecture}\n")
endif()
string(APPEND buildinfo "Build-Date: @DAYDATE_BUILD_DATE@\n")
# dpkg's own name for a system whose /bin is a link to /usr/bin
if(IS_SYMLINK /bin AND IS_SYMLINK /lib)
  string(APPEND buildinfo "Build-Tainted-By:\n merged-usr-via-aliased-dirs\n")
endif()
if(installed)
  list(JOIN installed ",\n " installed)
  string(APPEND buildinfo "Installed-Build-Depends:\n ${installed}\n")
else()
  string(APPEND buildinfo "X-Compiler-Version: ${COMPILER_VERSION}\n")
endif()
if(environment)
  string(APPEND buildinfo "Environment:\n${environment}")
endif()
file(WRITE "${OUT}/buildinfo" "${buildinfo}")
