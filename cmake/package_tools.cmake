# Read by cpack before it makes the Debian packages: without `file` CPack stops with a riddle, and
# without dpkg-shlibdeps it makes packages that depend on none of the libraries the programs
# link, which install where they cannot run. Either is said plainly, and nothing is made.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(missing_tools)
  foreach(tool file dpkg-shlibdeps)
    find_program(halvane_tool_${tool} ${tool})
    if(NOT halvane_tool_${tool})
      list(APPEND missing_tools ${tool})
    endif()
  endforeach()
  if(missing_tools)
    list(JOIN missing_tools " and " missing_text)
    message(FATAL_ERROR "making the Debian packages needs ${missing_text} (Debian's file and "
                        "dpkg-dev): run bash scripts/install-deps package, or bash scripts/build --package")
  endif()
endif()
