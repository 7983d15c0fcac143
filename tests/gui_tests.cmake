# Window tests: real Qt widgets under the offscreen platform.
if(TARGET halvane_gui)
  # Keys and waits for the keyboard tests.
  find_package(Qt6 REQUIRED COMPONENTS Test)
  foreach(folder window components)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
    if(tests)
      add_executable(${folder}_tests ${tests} ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_main.cpp)
      target_link_libraries(${folder}_tests PRIVATE halvane_test_support halvane_gui GTest::gtest
                                                    Qt6::Test)
      if(TARGET halvane)
        add_dependencies(${folder}_tests halvane)
        target_compile_definitions(${folder}_tests PRIVATE HALVANE_BIN="$<TARGET_FILE:halvane>")
      endif()
      # gtest_discover_tests (CMake 3.25) keeps only the first variable of a list given as
      # ENVIRONMENT; qt_main.cpp sets the runtime folder and the locale instead.
      gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
  include(${CMAKE_CURRENT_LIST_DIR}/screen_tests.cmake OPTIONAL)
endif()
