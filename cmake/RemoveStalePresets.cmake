# Removes built-in preset files from a settings folder that are no longer shipped (renamed or dropped),
# so that a build tree shows exactly the presets of the source tree.
#   cmake -DFOLDER=<settings folder> -DKEEP=<file,file,...> -P RemoveStalePresets.cmake
cmake_minimum_required(VERSION 3.16)
string(REPLACE "," ";" keep "${KEEP}")
file(GLOB present RELATIVE "${FOLDER}" "${FOLDER}/pp_v0_*.ini")
foreach(name IN LISTS present)
  if(NOT name IN_LIST keep)
    file(REMOVE "${FOLDER}/${name}")
  endif()
endforeach()
