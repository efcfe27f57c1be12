# Checks that foundation's subfolders form layers: a file may include headers
# of its own subfolder and of the layers below it, never of its own layer's
# other folders or of a layer above. Also reports every include cycle among
# the subfolders, so a loop shows even in folders the list does not name.
#
#   cmake [-DFOUNDATION_DIR=<dir>] -P cmake/FoundationLayers.cmake
#
# FOUNDATION_DIR defaults to src/foundation; the layer tests point it at a
# small planted tree. Fails when a subfolder is not in the list, when an
# include goes up or sideways, or when the subfolders include in a loop.
cmake_minimum_required(VERSION 3.25)

# Lowest first. A new subfolder is added to the layer it belongs to.
set(FOUNDATION_LAYERS
  # what needs nothing of the game: formatting errors, singletons, time, events
  "core time events history"
  # the ports to the services
  "ports"
  # the key-value store and the values kept in it,
  # and the save files' records and their binary form
  "store save"
  # the configuration tables
  "tables"
  # small helpers over the store and the clock
  "helpers"
  # the player progress: the progress record, the dice counters, time away
  "progress"
  # reward rules shared by several screens
  "rewards"
  # asset bundles and the language texts
  "loading localization"
  # screens, their controller and the toasts
  "panels"
  # what sits on screens: the coin effect, the parents' settings, backups
  "currency settings backup"
  # reading windows aloud and the play-time limit, over screens and settings
  "readaloud playtime"
  # the start-up sequence on the scene's root
  "startup"
  # the game object that wires the foundation together
  "app")

if(NOT DEFINED FOUNDATION_DIR)
  set(FOUNDATION_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/foundation)
endif()
get_filename_component(FOUNDATION_DIR ${FOUNDATION_DIR} ABSOLUTE)
if(NOT IS_DIRECTORY ${FOUNDATION_DIR})
  message(FATAL_ERROR "foundation layers: no folder ${FOUNDATION_DIR}")
endif()

# layer_of_<folder> = index of its layer
set(index 0)
foreach(layer IN LISTS FOUNDATION_LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(layer_of_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

file(GLOB children RELATIVE ${FOUNDATION_DIR} ${FOUNDATION_DIR}/*)
set(subfolders "")
foreach(child IN LISTS children)
  if(IS_DIRECTORY ${FOUNDATION_DIR}/${child})
    list(APPEND subfolders ${child})
  endif()
endforeach()
list(SORT subfolders)

set(problems "")
# edges_<folder> = the other subfolders its files include
foreach(folder IN LISTS subfolders)
  if(NOT DEFINED layer_of_${folder})
    list(APPEND problems "${folder} is in no layer of FOUNDATION_LAYERS")
  endif()
  set(edges_${folder} "")
  file(GLOB_RECURSE files ${FOUNDATION_DIR}/${folder}/*.h ${FOUNDATION_DIR}/${folder}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"foundation/[^/\"]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*\"foundation/([^/\"]+)/.*" "\\1" target "${line}")
      if(target STREQUAL folder)
        continue()
      endif()
      list(APPEND edges_${folder} ${target})
      if(DEFINED layer_of_${folder} AND DEFINED layer_of_${target})
        if(NOT layer_of_${target} LESS layer_of_${folder})
          file(RELATIVE_PATH shown ${FOUNDATION_DIR} ${file})
          list(APPEND problems "${folder} includes ${target}, which is not in a lower layer (${shown})")
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES edges_${folder})
endforeach()

# reach_<folder> = every subfolder reachable through includes
foreach(folder IN LISTS subfolders)
  set(reached "")
  set(frontier ${edges_${folder}})
  while(frontier)
    list(POP_FRONT frontier next)
    if(next IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${next})
    list(APPEND frontier ${edges_${next}})
  endwhile()
  set(reach_${folder} ${reached})
endforeach()

# A strongly connected component: folders that reach each other.
set(in_cycle "")
set(components "")
foreach(folder IN LISTS subfolders)
  if(NOT folder IN_LIST reach_${folder} OR folder IN_LIST in_cycle)
    continue()
  endif()
  set(component ${folder})
  foreach(other IN LISTS reach_${folder})
    if(NOT other STREQUAL folder AND folder IN_LIST reach_${other})
      list(APPEND component ${other})
    endif()
  endforeach()
  list(SORT component)
  list(APPEND in_cycle ${component})
  list(JOIN component " " shown)
  list(APPEND components "{${shown}}")
endforeach()
list(LENGTH in_cycle cycle_count)
list(LENGTH subfolders folder_count)

foreach(folder IN LISTS subfolders)
  list(JOIN edges_${folder} " " shown)
  message(STATUS "${folder} -> ${shown}")
endforeach()
message(STATUS "${cycle_count} of ${folder_count} subfolders in an include cycle")
foreach(component IN LISTS components)
  message(STATUS "cycle: ${component}")
  list(APPEND problems "include cycle among ${component}")
endforeach()

if(problems)
  list(REMOVE_DUPLICATES problems)
  list(JOIN problems "\n  " shown)
  message(FATAL_ERROR "foundation layers:\n  ${shown}")
endif()
