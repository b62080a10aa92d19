# kpl_add_area(<name> [FOLDERS <subfolder>...] [TEST_LIBRARIES <library>...] [SCHEDULE EARLY|TWICE])
#
# Makes the calling folder of src/ an area. Its sources become the object library kpl_<name>, those in the same folder
# of tests/ the program <name>_test, and those in the same folder of bench/ the program <name>_bench.
#
# g++ interleaves long, independent chains of vector operations, and saves copies between registers, only if it
# schedules before it allocates registers. SCHEDULE asks for that: in place of the usual later pass, or beside it.
function(kpl_add_area name)
  cmake_parse_arguments(PARSE_ARGV 1 area "" SCHEDULE "FOLDERS;TEST_LIBRARIES")
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(tree src tests bench)
    foreach(folder . ${area_FOLDERS})
      file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${tree}/${path}/${folder}/*.cpp)
      list(APPEND files_of_${tree} ${files})
    endforeach()
  endforeach()

  add_library(kpl_${name} OBJECT ${files_of_src})
  target_link_libraries(kpl_${name} PRIVATE kpl_options)
  if(area_SCHEDULE AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    target_compile_options(kpl_${name} PRIVATE
      -fschedule-insns -fsched-pressure $<$<STREQUAL:${area_SCHEDULE},EARLY>:-fno-schedule-insns2>)
  endif()
  target_link_libraries(kpls PRIVATE kpl_${name})
  target_sources(kpl_internals PRIVATE $<TARGET_OBJECTS:kpl_${name}>)

  if(BUILD_TESTING AND files_of_tests)
    add_executable(${name}_test ${files_of_tests})
    target_link_libraries(${name}_test PRIVATE kpl_test_support ${area_TEST_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
  endif()
  if(KPL_BUILD_BENCHMARKS AND files_of_bench)
    add_executable(${name}_bench ${files_of_bench})
    target_link_libraries(${name}_bench PRIVATE kpl_bench_support)
    add_dependencies(benchmarks ${name}_bench)
  endif()
endfunction()
