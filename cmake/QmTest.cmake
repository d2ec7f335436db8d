# One GoogleTest executable per layer, built from every .cpp in its folder.
#   qm_add_test_suite(<name> LINKS <libraries...> [GUI] [LABELS <labels...>] [TIMEOUT <seconds>])
# GUI suites get the offscreen platform and their own main that creates the QApplication.
function(qm_add_test_suite name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT" "LINKS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target test_${name})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} qm_test_support GTest::gtest)
  set(env "QM_TEST_SUITE=${name}")
  if(ARG_GUI)
    target_link_libraries(${target} PRIVATE qm_test_gui_main)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    # Qt's own libraries keep caches alive until exit; leak reports there are not ours.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${name};${ARG_LABELS}" ENVIRONMENT "${env}")
endfunction()
