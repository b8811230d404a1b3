# The program's resource strings: the build reads every TAV_RESSOURCE declaration of src/ and
# writes the listing ("DRC", embedded in the program) and the French text of the resource
# module (a Qt binary resource file, shipped beside the program with its language file).
add_executable(tav_listage ${PROJECT_SOURCE_DIR}/cmake/outils/ListageRessources.cpp)

set(TAV_DOSSIER_RESSOURCES ${PROJECT_BINARY_DIR}/ressources)
set(TAV_LISTAGE ${TAV_DOSSIER_RESSOURCES}/tav.drc)
set(TAV_MODULE_RESSOURCES ${TAV_DOSSIER_RESSOURCES}/tav-ressources.rcc)
set(TAV_NOM_MODULE_RESSOURCES tav-ressources.rcc)

file(GLOB_RECURSE tav_sources_declarees CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(SORT tav_sources_declarees)
list(JOIN tav_sources_declarees "\n" tav_liste_sources)
# CONFIGURE writes only when the list changed, so that a new configure reruns nothing.
file(CONFIGURE OUTPUT ${TAV_DOSSIER_RESSOURCES}/sources.txt CONTENT "${tav_liste_sources}\n")
file(CONFIGURE OUTPUT ${TAV_DOSSIER_RESSOURCES}/VERSION CONTENT "${PROJECT_VERSION}")
file(CONFIGURE OUTPUT ${TAV_DOSSIER_RESSOURCES}/module.qrc CONTENT
     "<RCC><qresource prefix=\"/\">
<file alias=\"CHAINES/12\">CHAINES-12.xml</file>
<file alias=\"VERSION\">VERSION</file>
</qresource></RCC>
")
file(CONFIGURE OUTPUT ${TAV_DOSSIER_RESSOURCES}/drc.qrc CONTENT
     "<RCC><qresource prefix=\"/\"><file alias=\"DRC\">tav.drc</file></qresource></RCC>\n")

add_custom_command(
  OUTPUT ${TAV_LISTAGE} ${TAV_DOSSIER_RESSOURCES}/CHAINES-12.xml
  COMMAND tav_listage ${TAV_DOSSIER_RESSOURCES}/sources.txt ${TAV_LISTAGE}
          ${TAV_DOSSIER_RESSOURCES}/CHAINES-12.xml
  DEPENDS tav_listage ${tav_sources_declarees} ${TAV_DOSSIER_RESSOURCES}/sources.txt
  COMMENT "Listing the program's resource strings" VERBATIM)
add_custom_command(
  OUTPUT ${TAV_MODULE_RESSOURCES}
  COMMAND Qt6::rcc --binary -o ${TAV_MODULE_RESSOURCES} ${TAV_DOSSIER_RESSOURCES}/module.qrc
  DEPENDS ${TAV_DOSSIER_RESSOURCES}/CHAINES-12.xml ${TAV_DOSSIER_RESSOURCES}/VERSION
          ${TAV_DOSSIER_RESSOURCES}/module.qrc
  COMMENT "Making the French resource module" VERBATIM)
add_custom_command(
  OUTPUT ${TAV_DOSSIER_RESSOURCES}/qrc_drc.cpp
  COMMAND Qt6::rcc --name drc -o ${TAV_DOSSIER_RESSOURCES}/qrc_drc.cpp
          ${TAV_DOSSIER_RESSOURCES}/drc.qrc
  DEPENDS ${TAV_LISTAGE} ${TAV_DOSSIER_RESSOURCES}/drc.qrc VERBATIM)
add_custom_target(tav_ressources
  DEPENDS ${TAV_LISTAGE} ${TAV_MODULE_RESSOURCES} ${TAV_DOSSIER_RESSOURCES}/qrc_drc.cpp)

# tav_ressources_programme(<executable>): the listing embedded as its "DRC" resource; the
# resource module and the language file "<name>.lng" beside it.
function(tav_ressources_programme CIBLE)
  add_dependencies(${CIBLE} tav_ressources)
  set_source_files_properties(${TAV_DOSSIER_RESSOURCES}/qrc_drc.cpp PROPERTIES GENERATED TRUE)
  target_sources(${CIBLE} PRIVATE ${TAV_DOSSIER_RESSOURCES}/qrc_drc.cpp)
  add_custom_command(TARGET ${CIBLE} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TAV_MODULE_RESSOURCES}
            $<TARGET_FILE_DIR:${CIBLE}>/${TAV_NOM_MODULE_RESSOURCES} VERBATIM)
  file(GENERATE OUTPUT $<TARGET_FILE_DIR:${CIBLE}>/$<TARGET_FILE_BASE_NAME:${CIBLE}>.lng CONTENT
       "[Module_Francais]\nFichier=${TAV_NOM_MODULE_RESSOURCES}\nLangues=1036\nLangueParDefaut=1036\n")
endfunction()
