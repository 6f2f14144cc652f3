# One library, bot and test program for each game of games/catalogue.txt, and the two lists of them. A game's id
# is its folder's name: the build writes it into games/<id>/entry.h, and nobody else writes it.
set(BRENVALE_GAMES "" CACHE STRING "Build only these games (ids separated by semicolons); empty for all")
include(cmake/CheckCatalogue.cmake)

# What tools/scripts/new-game.sh makes, built as a game of this id beside the others, so that the tests play
# it as they play every game. The tools list it; the app's menu does not.
set(BRENVALE_FRESH_GAME fresh-game)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS games/catalogue.txt)
file(STRINGS games/catalogue.txt game_ids)
brenvale_check_games(${PROJECT_SOURCE_DIR} games/catalogue.txt "${game_ids}")
if(BRENVALE_FRESH_GAME IN_LIST game_ids)
    message(FATAL_ERROR "games/catalogue.txt lists ${BRENVALE_FRESH_GAME}, an id kept for new-game.sh's own test")
endif()
set(with_fresh_game ON)
if(BRENVALE_GAMES)
    set(game_ids ${BRENVALE_GAMES})
    if(NOT BRENVALE_FRESH_GAME IN_LIST game_ids)
        set(with_fresh_game OFF)
    endif()
    list(REMOVE_ITEM game_ids ${BRENVALE_FRESH_GAME})
    brenvale_check_games(${PROJECT_SOURCE_DIR} BRENVALE_GAMES "${game_ids}")
endif()

# Makes the fresh game in `root`/games/<id> by running new-game.sh into a scratch tree, and copies over only
# what changed, so that a configure rebuilds nothing that it did not touch.
function(brenvale_make_fresh_game id root)
    set(script ${PROJECT_SOURCE_DIR}/tools/scripts/new-game.sh)
    file(GLOB_RECURSE template CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/new-game/template/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    set(scratch ${PROJECT_BINARY_DIR}/fresh-game-scratch)
    file(REMOVE_RECURSE ${scratch})
    execute_process(COMMAND ${script} ${id} ${scratch} RESULT_VARIABLE failed ERROR_VARIABLE why OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "new-game.sh could not make ${id}: ${why}")
    endif()
    file(GLOB_RECURSE made RELATIVE ${scratch}/games/${id} ${scratch}/games/${id}/*)
    file(GLOB_RECURSE kept RELATIVE ${root}/games/${id} ${root}/games/${id}/*)
    foreach(file IN LISTS kept)
        if(NOT file IN_LIST made)
            file(REMOVE ${root}/games/${id}/${file})
        endif()
    endforeach()
    foreach(file IN LISTS made)
        configure_file(${scratch}/games/${id}/${file} ${root}/games/${id}/${file} COPYONLY)
    endforeach()
    file(REMOVE_RECURSE ${scratch})
endfunction()

# The library, bot and test program of the game in `root`/games/<id>.
function(brenvale_game id root)
    string(REPLACE "-" "_" name ${id})
    configure_file(games/entry.h.in generated/games/${id}/entry.h @ONLY)
    brenvale_library(games_${name} ${root}/games/${id})
    target_include_directories(games_${name} PUBLIC ${PROJECT_BINARY_DIR}/generated ${root})
    brenvale_content(games_${name} games/${id} brenvale::${name} ${root})
    target_link_libraries(games_${name} PUBLIC app)

    file(GLOB tests CONFIGURE_DEPENDS ${root}/games/${id}/test/*Test.cpp)
    file(GLOB bot CONFIGURE_DEPENDS ${root}/games/${id}/test/*.cpp)
    list(FILTER bot EXCLUDE REGEX "Test\\.cpp$")
    if(NOT bot OR NOT tests)
        message(FATAL_ERROR "games/${id}/test needs a Bot.cpp and at least one ...Test.cpp")
    endif()
    add_library(games_${name}_bot STATIC ${bot})
    brenvale_precompile(games_${name}_bot standard_headers)
    target_link_libraries(games_${name}_bot PUBLIC games_${name} driver)
    brenvale_test(games_${name}_test "${tests}" games_${name}_bot match_test_support)
endfunction()

# Appends the game to the lists that the catalogues are written from.
macro(brenvale_list_game id)
    string(REPLACE "-" "_" name ${id})
    list(APPEND game_libraries games_${name})
    list(APPEND bot_libraries games_${name}_bot)
    string(APPEND entry_includes "#include \"games/${id}/entry.h\"\n")
    string(APPEND entries "${name}::entry(), ")
    string(APPEND bot_declarations "namespace ${name} { Ref<Bot> addBot(Node& node); }\n")
    string(APPEND bots "{\"${id}\", ${name}::addBot}, ")
endmacro()

foreach(id IN LISTS game_ids)
    brenvale_game(${id} ${PROJECT_SOURCE_DIR})
    brenvale_list_game(${id})
endforeach()

# The app's catalogue, for the menu.
set(catalogue_template [[
#include "games/catalogue.h"
${entry_includes}
namespace brenvale {
std::vector<GameEntry> catalogue() { return {${entries}}; }
}
]])
file(CONFIGURE OUTPUT generated/catalogue.cpp CONTENT "${catalogue_template}")
add_library(catalogue STATIC ${PROJECT_BINARY_DIR}/generated/catalogue.cpp)
target_link_libraries(catalogue PUBLIC app ${game_libraries})

# The tools' catalogue: the same, and the fresh game after them.
if(with_fresh_game)
    set(fresh_root ${PROJECT_BINARY_DIR}/fresh-game)
    brenvale_make_fresh_game(${BRENVALE_FRESH_GAME} ${fresh_root})
    brenvale_game(${BRENVALE_FRESH_GAME} ${fresh_root})
    brenvale_list_game(${BRENVALE_FRESH_GAME})
endif()
file(CONFIGURE OUTPUT generated/toolCatalogue.cpp CONTENT "${catalogue_template}")
add_library(tool_catalogue STATIC ${PROJECT_BINARY_DIR}/generated/toolCatalogue.cpp)
target_link_libraries(tool_catalogue PUBLIC app ${game_libraries})

file(CONFIGURE OUTPUT generated/playableGames.cpp CONTENT [[
#include "tools/driver/playableGames.h"
namespace brenvale {
${bot_declarations}
std::vector<PlayableGame> playableGames() { return {${bots}}; }
}
]])
add_library(playable_games STATIC ${PROJECT_BINARY_DIR}/generated/playableGames.cpp)
target_link_libraries(playable_games PUBLIC tool_catalogue driver ${bot_libraries})
