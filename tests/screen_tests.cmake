# Tests on a real X screen: every test program runs through scripts/with-xvfb on
# a private display, with openbox drawing the frames (screen/) or with no
# window manager at all (screen_no_wm/); screen_wayland/ runs through
# scripts/with-weston on a private headless weston.
find_package(Qt6 REQUIRED COMPONENTS Test)
foreach(folder screen screen_no_wm screen_wayland)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  if(tests)
    add_executable(${folder}_tests ${tests} ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_main.cpp)
    target_link_libraries(${folder}_tests PRIVATE halvane_test_support halvane_gui GTest::gtest
                                                  Qt6::Test)
    if(TARGET halvane)
      add_dependencies(${folder}_tests halvane)
      target_compile_definitions(${folder}_tests PRIVATE HALVANE_BIN="$<TARGET_FILE:halvane>")
    endif()
    set(display bash ${CMAKE_CURRENT_SOURCE_DIR}/support/run_on_display.sh)
    if(folder STREQUAL "screen_no_wm")
      list(APPEND display --no-wm)
    elseif(folder STREQUAL "screen_wayland")
      list(APPEND display --weston)
    endif()
    # Listing and running both go through the wrapper.
    set_target_properties(${folder}_tests PROPERTIES CROSSCOMPILING_EMULATOR "${display};--")
    # The wrapper sets the environment every screen test shares:
    # gtest_discover_tests (CMake 3.25) keeps only the first variable of a
    # list given as ENVIRONMENT, so each run here names one at most.
    gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
    # The page pictures once more on a screen scaled by 2 (a HiDPI desktop):
    # with-xvfb makes the screen twice as many device pixels.
    if(folder STREQUAL "screen")
      gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}_x2." DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120 TEST_FILTER "ScreenPictures.*"
        PROPERTIES ENVIRONMENT "QT_SCALE_FACTOR=2" TIMEOUT 300)
    endif()
  endif()
endforeach()
