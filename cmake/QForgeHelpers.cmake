# Collects the sources of a folder tree, so adding a file needs no edit here.
function(qforge_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
       "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Unity build of a target when QFORGE_UNITY is on.
function(qforge_unity target)
  if(QFORGE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QFORGE_UNITY_BATCH})
    # Inside a batch every source is an included file, so GCC takes a test fixture in an
    # anonymous namespace for a header's type and warns about its derived tests.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
