# The JACK end-to-end suite (tests/jack, built as test_jack by the folder loop): the
# simulated synth runs as its own JACK client, a separate process. The peer's source ends
# in .cc so that the folder's glob leaves it out of test_jack.
pkg_check_modules(JACK IMPORTED_TARGET jack)
if(JACK_FOUND AND TARGET test_jack)
  add_executable(qforge_jack_peer ${CMAKE_CURRENT_SOURCE_DIR}/jack/peer.cc
                                  ${CMAKE_CURRENT_SOURCE_DIR}/support/FakeSynth.cpp)
  target_include_directories(qforge_jack_peer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(qforge_jack_peer PRIVATE qforge_core PkgConfig::JACK)
  add_dependencies(test_jack qforge_jack_peer)
  target_compile_definitions(test_jack PRIVATE QFORGE_JACK_PEER="$<TARGET_FILE:qforge_jack_peer>")
endif()
