# One GoogleTest executable per layer, built from every .cpp in its folder.
#   qm_add_test_suite(<name> LINKS <libraries...> [GUI [SCALED_SCREEN]] [TIMEOUT <seconds>])
# GUI suites get the offscreen platform and their own main that creates the QApplication. With
# SCALED_SCREEN, the suite's tests named ScaledScreen_* run once more, as the test
# <name>.scaled_screen, on a screen scaled by 1.25 (as a display of 120 dots per inch is).
function(qm_add_test_suite name)
  cmake_parse_arguments(ARG "GUI;SCALED_SCREEN" "TIMEOUT" "LINKS;LABELS" ${ARGN})
  if(ARG_LABELS)
    message(FATAL_ERROR "qm_add_test_suite: a suite's label is its name; LABELS is not taken")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${name})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} qm_test_support GTest::gtest)
  # Each property takes one value here: gtest_discover_tests splits list values apart.
  set(properties TIMEOUT ${ARG_TIMEOUT} LABELS ${name})
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE qm_test_gui_main)
    # Qt's own libraries keep caches alive until exit; leak reports there are not ours.
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
         ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  if(ARG_GUI AND ARG_SCALED_SCREEN)
    add_test(NAME ${name}.scaled_screen COMMAND ${target} --gtest_filter=*.ScaledScreen_*)
    set_tests_properties(${name}.scaled_screen PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${name}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1.25"
      ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
  endif()
endfunction()
