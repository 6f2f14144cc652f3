# One library, bot and test program for each game of games/catalogue.txt, and the two lists of them.
set(BRENVALE_GAMES "" CACHE STRING "Build only these games (ids separated by semicolons); empty for all")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS games/catalogue.txt)
file(STRINGS games/catalogue.txt game_ids)
if(BRENVALE_GAMES)
    set(game_ids ${BRENVALE_GAMES})
endif()

foreach(id IN LISTS game_ids)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/games/${id}/tree.cpp)
        message(FATAL_ERROR "games/catalogue.txt lists ${id}, but there is no games/${id}/tree.cpp")
    endif()
    string(REPLACE "-" "_" name ${id})
    configure_file(games/entry.h.in generated/games/${id}/entry.h @ONLY)
    brenvale_library(games_${name} games/${id})
    target_include_directories(games_${name} PUBLIC ${PROJECT_BINARY_DIR}/generated)
    brenvale_content(games_${name} games/${id} brenvale::${name})
    target_link_libraries(games_${name} PUBLIC app)

    file(GLOB tests CONFIGURE_DEPENDS games/${id}/test/*Test.cpp)
    file(GLOB bot CONFIGURE_DEPENDS games/${id}/test/*.cpp)
    list(FILTER bot EXCLUDE REGEX "Test\\.cpp$")
    if(NOT bot OR NOT tests)
        message(FATAL_ERROR "games/${id}/test needs a Bot.cpp and at least one ...Test.cpp")
    endif()
    add_library(games_${name}_bot STATIC ${bot})
    brenvale_precompile(games_${name}_bot standard_headers)
    target_link_libraries(games_${name}_bot PUBLIC games_${name} driver)
    brenvale_test(games_${name}_test "${tests}" games_${name}_bot match_test_support)

    list(APPEND game_libraries games_${name})
    list(APPEND bot_libraries games_${name}_bot)
    string(APPEND entry_includes "#include \"games/${id}/entry.h\"\n")
    string(APPEND entries "${name}::entry(), ")
    string(APPEND bot_declarations "namespace ${name} { Ref<Bot> addBot(Node& node); }\n")
    string(APPEND bots "{\"${id}\", ${name}::addBot}, ")
endforeach()

file(CONFIGURE OUTPUT generated/catalogue.cpp CONTENT [[
#include "games/catalogue.h"
${entry_includes}
namespace brenvale {
std::vector<GameEntry> catalogue() { return {${entries}}; }
}
]])
add_library(catalogue STATIC ${PROJECT_BINARY_DIR}/generated/catalogue.cpp)
target_link_libraries(catalogue PUBLIC app ${game_libraries})

file(CONFIGURE OUTPUT generated/playableGames.cpp CONTENT [[
#include "tools/driver/playableGames.h"
namespace brenvale {
${bot_declarations}
std::vector<PlayableGame> playableGames() { return {${bots}}; }
}
]])
add_library(playable_games STATIC ${PROJECT_BINARY_DIR}/generated/playableGames.cpp)
target_link_libraries(playable_games PUBLIC catalogue driver ${bot_libraries})
