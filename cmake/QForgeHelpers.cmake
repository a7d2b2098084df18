# Collects the sources of a folder tree, so adding a file needs no edit here.
function(qforge_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  set(${out} ${found} PARENT_SCOPE)
endfunction()
