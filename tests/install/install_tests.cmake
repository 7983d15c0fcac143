# Install checks: a prefix install and the Debian package, both from the build tree, and the
# package lists the scripts install from.
add_test(NAME install.install_deps
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_deps_test.sh ${CMAKE_SOURCE_DIR})
if(TARGET halvane-report)
  add_test(NAME install.systemd_units
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/systemd_units_test.sh ${CMAKE_BINARY_DIR})
endif()
if(TARGET halvane AND TARGET halvane-report)
  add_test(NAME install.prefix
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_prefix_test.sh ${CMAKE_BINARY_DIR}
                   ${HALVANE_TEST_DATA_DIR})
  # Only a build with the hardening flags makes a package worth checking: sanitized builds
  # leave them out on purpose, and a Debug build has no FORTIFY.
  if(NOT HALVANE_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_test(NAME install.debian_package
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_package_test.sh ${CMAKE_BINARY_DIR}
                     ${PROJECT_VERSION})
  endif()
endif()
