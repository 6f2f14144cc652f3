# Bakes art/ and sound/ folders into content/ beside the programs. See docs/content.md.
set(BRENVALE_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(BRENVALE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# The font is copied from this machine, also into a build for another processor.
find_file(BRENVALE_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED NO_CMAKE_FIND_ROOT_PATH)
configure_file(${BRENVALE_FONT} ${BRENVALE_CONTENT_DIR}/Dosis-ExtraBold.otf COPYONLY)

# The font and SVG libraries never free their caches, which would fail every bake of a sanitizer build.
set(BRENVALE_RUN_BAKER ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:baker>)

# Bakes `folder` (relative to the repository, or to the source tree given after the namespace) before `target`
# is built, and lets the target and its users include "<folder>/Content.h", which declares <namespace>::art and
# <namespace>::sound.
function(brenvale_content target folder namespace)
    set(root ${PROJECT_SOURCE_DIR})
    if(ARGC GREATER 3)
        set(root ${ARGV3})
    endif()
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${root} OUTPUT_VARIABLE source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${root} OUTPUT_VARIABLE folder)
    file(GLOB pictures CONFIGURE_DEPENDS ${source}/art/*.svg)
    file(GLOB defaults CONFIGURE_DEPENDS ${source}/art/defaults.txt)
    file(GLOB sounds CONFIGURE_DEPENDS ${source}/sound/*.abc ${source}/sound/*.sfx)
    set(baked ${BRENVALE_CONTENT_DIR}/${folder})
    set(generated ${BRENVALE_GENERATED_DIR}/${folder})

    # Ninja sees when the header comes out unchanged, and then recompiles nothing.
    add_custom_command(OUTPUT ${generated}/Content.h
        COMMAND ${BRENVALE_RUN_BAKER} header ${generated}/Content.h ${folder} ${namespace} ${pictures} ${sounds}
        DEPENDS baker ${pictures} ${sounds}
        COMMENT "Naming the content of ${folder}" VERBATIM)
    # Naming the defaults in the command makes it run again when that file is removed.
    add_custom_command(OUTPUT ${baked}/art/art.index
        COMMAND ${CMAKE_COMMAND} -E true ${defaults}
        COMMAND ${BRENVALE_RUN_BAKER} art ${baked}/art ${pictures}
        DEPENDS baker ${pictures} ${defaults}
        COMMENT "Baking the pictures of ${folder}" VERBATIM)
    add_custom_command(OUTPUT ${baked}/sound/baked.stamp
        COMMAND ${BRENVALE_RUN_BAKER} sound ${baked}/sound ${sounds}
        COMMAND ${CMAKE_COMMAND} -E touch ${baked}/sound/baked.stamp
        DEPENDS baker ${sounds}
        COMMENT "Baking the sounds of ${folder}" VERBATIM)

    add_custom_target(${target}_content
        DEPENDS ${generated}/Content.h ${baked}/art/art.index ${baked}/sound/baked.stamp)
    add_dependencies(${target} ${target}_content)
    target_include_directories(${target} PUBLIC ${BRENVALE_GENERATED_DIR})
endfunction()
