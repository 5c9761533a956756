# The game's folders as libraries, for the desktop's build and the browser's alike; the including
# project sets KORVANE_SOURCE_DIR to the root of the tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
add_compile_options(-Wall -Wextra)

# The game's own code stays free of these too; CI (./run-tests under CI=true) stops on any.
option(KORVANE_WARNINGS_AS_ERRORS "Stop the build at a warning in the game's own code" OFF)
# (Under clang, libstdc++ 12's std::stable_sort calls a helper the library itself marks deprecated.)
function(strict_warnings target)
  target_compile_options(${target} PRIVATE -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
                         $<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>
                         $<$<BOOL:${KORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
# Code that runs at a player's pace (menus, dialogs, the records, the files) is built for size:
# its pages are much of what the game maps beyond Qt and SDL, and it is never the frame's time.
function(at_a_players_pace target)
  target_compile_options(${target} PRIVATE -Os)
endfunction()

# Each folder's headers are seen as "<folder>/..." from a root of its own in the build tree, and
# a library sees the roots of its own folder and of what it links: an include against the
# direction of the folders does not compile.
function(folder_headers target name)
  set(root ${PROJECT_BINARY_DIR}/headers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${KORVANE_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The game itself: standard library only, so it runs headless in tests. One library per
# folder, linked in the direction the folders depend: core under everything, gfx on core, the
# three subsystems on core and gfx and not on each other, game on them all.
function(add_game_folder name)
  file(GLOB sources CONFIGURE_DEPENDS ${KORVANE_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(korvane_${name} STATIC ${sources})
  strict_warnings(korvane_${name})
  folder_headers(korvane_${name} ${name})
  target_link_libraries(korvane_${name} PUBLIC ${ARGN})
endfunction()

# Every folder both front ends build, in the direction they depend; the records (the player's
# records and the session's rules, standard library only, the files behind a seam) on the game.
function(add_game_libraries)
  add_game_folder(core)
  add_game_folder(gfx korvane_core)
  add_game_folder(field korvane_core korvane_gfx)
  add_game_folder(sky korvane_core korvane_gfx)
  add_game_folder(items korvane_core korvane_gfx)
  add_game_folder(game korvane_core korvane_gfx korvane_field korvane_sky korvane_items)
  add_game_folder(records korvane_game)
  at_a_players_pace(korvane_records)
endfunction()
