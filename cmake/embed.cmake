# Compiles the text files of a folder into a target, as
#     std::span<const engine::EmbeddedFile> <namespace>::<function>();
# which the code that uses it declares. Names are relative to the folder; C++ files are passed over.
function(embed_folder target folder namespace function)
    set(root ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
    list(FILTER names EXCLUDE REGEX "\\.(h|cpp)$")

    set(rows "")
    foreach(name IN LISTS names)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/${name})
        file(READ ${root}/${name} text)
        string(APPEND rows "        {\"${name}\", R\"embedded(${text})embedded\"},\n")
    endforeach()

    set(output ${CMAKE_BINARY_DIR}/embedded/${namespace}_${function}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_files.cpp.in ${output} @ONLY)
    target_sources(${target} PRIVATE ${output})
endfunction()
