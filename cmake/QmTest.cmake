# One GoogleTest executable per layer, built from every .cpp in its folder.
#   qm_add_test_suite(<name> LINKS <libraries...> [GUI] [TIMEOUT <seconds>])
# GUI suites get the offscreen platform and their own main that creates the QApplication.
function(qm_add_test_suite name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT" "LINKS;LABELS" ${ARGN})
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
endfunction()
