# Factory data: generated at build time from the default images by a small tool that
# links only the record, default-image and section sources (not qforge_core, which
# embeds its output), then built into qforge_core as Qt resources under :/factory.
add_executable(qforge_factorygen
  ${PROJECT_SOURCE_DIR}/tools/factorygen/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/model/Records.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/model/Qinitial.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/files/Sections.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/files/FactoryImages.cpp)
target_include_directories(qforge_factorygen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qforge_factorygen PRIVATE Qt6::Core)
set_target_properties(qforge_factorygen PROPERTIES AUTOMOC OFF)
# The model sources lean on the library's precompiled Qt headers; give them the same.
target_precompile_headers(qforge_factorygen PRIVATE <QtCore> <vector> <array>)

set(factory_dir ${CMAKE_CURRENT_BINARY_DIR}/factory)
set(factory_files ${factory_dir}/editorQData.__q ${factory_dir}/editormQData.__q)
add_custom_command(OUTPUT ${factory_files}
  COMMAND qforge_factorygen ${factory_dir}
  DEPENDS qforge_factorygen
  COMMENT "Generating factory data")
qt_add_resources(qforge_core factory_data PREFIX /factory BASE ${factory_dir} FILES ${factory_files})

# Desktop integration: the launcher entry and the MIME types of the data files.
install(FILES ${PROJECT_SOURCE_DIR}/data/qforge.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/qforge-mime.xml DESTINATION share/mime/packages)
