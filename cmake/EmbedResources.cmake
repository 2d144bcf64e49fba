# Built-in data: every file under resources/ is embedded into the foundation library and found
# by name at run time; "Settings.xml" becomes the resource "Settings_xml".
add_executable(zresgen ${PROJECT_SOURCE_DIR}/tools/zresgen.cpp)
target_include_directories(zresgen PRIVATE ${PROJECT_SOURCE_DIR}/src)

function(zembed_resources OUT_SOURCES)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/*")
    list(FILTER files EXCLUDE REGEX "/\\.[^/]*$|\\.md$")
    list(SORT files)
    set(asm "${CMAKE_CURRENT_BINARY_DIR}/zresources.S")
    set(table "${CMAKE_CURRENT_BINARY_DIR}/zresources_table.cpp")
    add_custom_command(
        OUTPUT ${asm} ${table}
        COMMAND zresgen ${asm} ${table} ${files}
        DEPENDS zresgen ${files}
        COMMENT "Embedding built-in resources"
        VERBATIM)
    set(${OUT_SOURCES} ${asm} ${table} PARENT_SCOPE)
endfunction()
