# Hardening of the optimised builds, as a distribution builds its packages:
# fortified libc calls, stack protector, stack clash and control-flow
# protection, full RELRO with immediate binding, position-independent
# executables. Debug builds stay without it (glibc's
# fortification needs optimisation), and so do the sanitizer and fuzz builds,
# whose runtimes bring their own checks.
set(lotto49_hardening_default OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT LOTTO49_SANITIZE AND NOT LOTTO49_FUZZ)
  set(lotto49_hardening_default ON)
endif()
option(LOTTO49_HARDENING "Fortify, stack protector, full RELRO, PIE" ${lotto49_hardening_default})
option(LOTTO49_DPKG_BUILDFLAGS "Add the flags of dpkg-buildflags (when installed) to hardened builds" ON)

if(NOT LOTTO49_HARDENING)
  return()
endif()

# Debian's own choice of flags comes first where dpkg-buildflags is there, so
# that a newer policy (more hardening, path mapping) reaches this build too.
# It is asked from the source directory: its -ffile-prefix-map then maps the
# source tree to ".", and no build path ends up in the binaries. Optimisation
# and debug levels stay the build type's.
set(lotto49_dpkg_flags "")
find_program(LOTTO49_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(LOTTO49_DPKG_BUILDFLAGS AND LOTTO49_DPKG_BUILDFLAGS_PROGRAM)
  foreach(kind CPPFLAGS CXXFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${LOTTO49_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(g.*|O.*)$")
      list(APPEND lotto49_dpkg_flags ${flags})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES lotto49_dpkg_flags)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${LOTTO49_DPKG_BUILDFLAGS_PROGRAM} --get LDFLAGS
    OUTPUT_VARIABLE link_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(status EQUAL 0)
    separate_arguments(link_flags UNIX_COMMAND "${link_flags}")
    add_link_options(${link_flags})
  endif()
endif()
add_compile_options(${lotto49_dpkg_flags})

# The flags every hardened build has, with or without dpkg-buildflags. A
# second, different _FORTIFY_SOURCE would be a redefinition (an error under
# -Werror), so it is set only where Debian's flags did not set it.
list(FILTER lotto49_dpkg_flags INCLUDE REGEX "_FORTIFY_SOURCE")
if(NOT lotto49_dpkg_flags)
  add_compile_options(-D_FORTIFY_SOURCE=2)
endif()
add_compile_options(-fstack-protector-strong)
# Stack clash protection (probes of large frames) and control-flow protection
# (CET: endbr64 landing pads, shadow stack marking), where the compiler knows
# them for the target.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "lotto49_has${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()
# Every function of the program then has its landing pad, but Debian 12's
# start files (Scrt1.o, crti.o) carry no CET note, and without one on every
# input the linker leaves the program unmarked. The marking states what the
# program's own code is; the loader turns CET on only when every object it
# loads, the C library included, is marked.
include(CheckLinkerFlag)
if(lotto49_has_fcf_protection)
  check_linker_flag(CXX "LINKER:-z,ibt,-z,shstk" lotto49_has_cet_marking)
  if(lotto49_has_cet_marking)
    add_link_options(LINKER:-z,ibt,-z,shstk)
  endif()
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
