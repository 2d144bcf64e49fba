# zadd_benchmark(NAME zbench_<subsystem> SOURCES ... LINKS ...): one Google Benchmark binary per
# subsystem, under bench/<subsystem>/. Never run by CTest: scripts/bench.sh builds a Release tree
# of its own and runs every binary listed in <build>/bench/benchmarks.txt.
#
# Each benchmark states the ratios it stands for (bench/support/ZBenchmarkRatios.h): a subject and a
# baseline measured in the same run, and the goal. The shared main prints them after the run.
function(zadd_benchmark)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} zbench_support)
    target_compile_options(${ARG_NAME} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    set_property(GLOBAL APPEND PROPERTY ZERAZAV_BENCHMARKS ${ARG_NAME})
endfunction()

# Called once every benchmark is added.
function(zwrite_benchmark_list)
    get_property(targets GLOBAL PROPERTY ZERAZAV_BENCHMARKS)
    list(SORT targets)
    list(JOIN targets "\n" lines)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bench/benchmarks.txt CONTENT "${lines}\n")
endfunction()
