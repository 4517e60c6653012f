# Debian's default build flags (dpkg-buildflags, Debian package dpkg-dev): the hardening
# flags of every Debian package (fortified functions, stack protector, format checks, a
# read-only relocation table, and on architectures that have them stack-clash and
# control-flow protection). The optimisation and debug flags are left to the build type,
# and the file-prefix maps are left out so that debug information and test messages keep
# the real source paths. Off for a sanitizer build: AddressSanitizer replaces the fortified
# functions' checks with its own.
#
#   -DOCUL_DEBIAN_BUILD_FLAGS=OFF    builds without them
find_program(OCUL_DPKG_BUILDFLAGS dpkg-buildflags)
set(ocul_flags_default OFF)
if(OCUL_DPKG_BUILDFLAGS AND NOT OCUL_SANITIZE)
  set(ocul_flags_default ON)
endif()
option(OCUL_DEBIAN_BUILD_FLAGS "Build with Debian's default hardening flags (dpkg-buildflags)" ${ocul_flags_default})

if(OCUL_DEBIAN_BUILD_FLAGS)
  if(NOT OCUL_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "OCUL_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
  endif()
  set(OCUL_DEBIAN_FLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${OCUL_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|f(file|debug|macro)-prefix-map=.*)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    list(APPEND OCUL_DEBIAN_FLAGS ${flags})
  endforeach()
  message(STATUS "Debian build flags: ${OCUL_DEBIAN_FLAGS}")
endif()
