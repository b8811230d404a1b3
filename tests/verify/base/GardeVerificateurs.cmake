# The guard of the verifier list: fails when a pending entry's verifier class is defined under
# SOURCES (as a class, or through one of the verifier-defining macros), so that no verifier
# lands without being registered.
# cmake -DLISTE=<ListeVerificateurs.h> -DSOURCES=<tree to read> -P GardeVerificateurs.cmake
cmake_minimum_required(VERSION 3.20)

file(GLOB_RECURSE fichiers ${SOURCES}/*.h)
set(classes "")
foreach(fichier ${fichiers})
  file(STRINGS ${fichier} lignes REGEX "^[ \t]*(class|struct|TAV_VERIFICATEUR_)")
  foreach(ligne ${lignes})
    # A class head may break before its base list.
    if(ligne MATCHES "^[ \t]*(class|struct)[ \t]+(TVerificateur[A-Za-z0-9_]+)([ \t]+final)?[ \t]*([:{]|$)")
      set(classe ${CMAKE_MATCH_2})
    elseif(ligne MATCHES "^[ \t]*TAV_VERIFICATEUR_(REFERENCES|COMMUN_CP|PERSONNE_DENVOI|DATE_JOUR_FERIE)\\((TVerificateur[A-Za-z0-9_]+)\\)")
      set(classe ${CMAKE_MATCH_2})
    else()
      continue()
    endif()
    list(APPEND classes ${classe})
    set(ou_${classe} ${fichier})
  endforeach()
endforeach()

# Read whole: the list's lines end with a backslash, which a line-by-line read would join.
file(READ ${LISTE} texte)
string(REGEX MATCHALL "ATTENTE\\([0-9]+, [A-Za-z0-9_]+\\)" attentes "${texte}")
set(fautes 0)
foreach(ligne ${attentes})
  string(REGEX REPLACE "ATTENTE\\(([0-9]+), ([A-Za-z0-9_]+)\\)" "\\1;\\2" entree "${ligne}")
  list(GET entree 0 numero)
  list(GET entree 1 entite)
  if("TVerificateur${entite}" IN_LIST classes)
    message("ListeVerificateurs.h: entry ${numero} ${entite} is pending, but TVerificateur${entite} "
            "is defined in ${ou_TVerificateur${entite}}: turn it REEL with that header")
    math(EXPR fautes "${fautes} + 1")
  endif()
endforeach()
if(fautes GREATER 0)
  message(FATAL_ERROR "${fautes} pending verifier entries are defined")
endif()
