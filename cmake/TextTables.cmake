# The localised text tables are kept as .tsv sources (a column per language) and turned into C++
# at build time; a malformed table fails the build, naming its file and line.
add_executable(ztextgen ${PROJECT_SOURCE_DIR}/tools/ztextgen.cpp)

# zgenerate_text_table(<sources var> <array name> <row count> <table.tsv>): appends the generated
# source that defines the array to <sources var>.
function(zgenerate_text_table OUT_SOURCES ARRAY ROWS TSV)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${ARRAY}.cpp")
    add_custom_command(
        OUTPUT ${out}
        COMMAND ztextgen ${ARRAY} ${ROWS} ${TSV} ${out}
        DEPENDS ztextgen ${TSV}
        COMMENT "Generating text table ${ARRAY} from ${TSV}"
        VERBATIM)
    set(${OUT_SOURCES} ${${OUT_SOURCES}} ${out} PARENT_SCOPE)
endfunction()
