# zadd_fuzz_target(NAME zfuzz_<subsystem> SOURCES ... LINKS ...): one libFuzzer binary per subsystem.
# Its first input byte chooses which of the subsystem's readers gets the rest (see
# fuzz/support/ZFuzzInput.h); the seed corpus lives in fuzz/corpus/<name>/. The binaries land in
# <build>/fuzz/, and <build>/fuzz/targets.txt lists them for scripts/check.sh and scripts/fuzz.sh.
function(zadd_fuzz_target)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} zfuzz_support)
    target_compile_options(${ARG_NAME} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    target_link_options(${ARG_NAME} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
    set_property(GLOBAL APPEND PROPERTY ZERAZAV_FUZZ_TARGETS ${ARG_NAME})
endfunction()

# Called once every target is added.
function(zwrite_fuzz_target_list)
    get_property(targets GLOBAL PROPERTY ZERAZAV_FUZZ_TARGETS)
    list(SORT targets)
    list(JOIN targets "\n" lines)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/fuzz/targets.txt CONTENT "${lines}\n")
endfunction()
