# Refuses a list of games in which an id is not a folder's name, names no folder, or comes twice: the menu, the
# resources and the tests all find a game by its id, and a second one would silently replace the first.
# Included by Games.cmake; run with -DROOT=<source tree> -DCATALOGUE=<list file> -P to check a list alone.
cmake_minimum_required(VERSION 3.25)

# `ids` comes from `origin`, which the message names. Ids are folders of `root`/games.
function(brenvale_check_games root origin ids)
    set(seen "")
    foreach(id IN LISTS ids)
        if(id STREQUAL "")
            message(FATAL_ERROR "${origin} has an empty line")
        elseif(NOT id MATCHES "^[a-z][a-z0-9]*(-[a-z0-9]+)*$")
            message(FATAL_ERROR "${origin} lists \"${id}\": an id is a folder's name in lower case, words joined by dashes")
        elseif(id IN_LIST seen)
            message(FATAL_ERROR "${origin} lists ${id} twice")
        elseif(NOT IS_DIRECTORY ${root}/games/${id})
            message(FATAL_ERROR "${origin} lists ${id}, but there is no folder games/${id}")
        elseif(NOT EXISTS ${root}/games/${id}/tree.cpp OR NOT EXISTS ${root}/games/${id}/entry.cpp)
            message(FATAL_ERROR "${origin} lists ${id}, but games/${id} has no tree.cpp and entry.cpp")
        endif()
        list(APPEND seen ${id})
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(STRINGS ${CATALOGUE} ids)
    brenvale_check_games(${ROOT} ${CATALOGUE} "${ids}")
endif()
