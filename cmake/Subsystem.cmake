# zadd_subsystem(NAME <target> SOURCES ... LINKS ...): one static library per subsystem.
# Includes are written from src/ ("foundation/logs/ZSystemLog.h"), so an upward include stands out.
function(zadd_subsystem)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LINKS" ${ARGN})
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
    target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS} zjuce)
    target_compile_options(${ARG_NAME} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
