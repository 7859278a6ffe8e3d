# cmake -DOUTPUT=file -DINPUTS="a|b|c" -P ConcatFiles.cmake: writes the inputs one after the other.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
file(WRITE "${OUTPUT}.tmp" "")
foreach(input IN LISTS INPUTS)
  file(READ "${input}" content)
  file(APPEND "${OUTPUT}.tmp" "${content}\n")
endforeach()
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
