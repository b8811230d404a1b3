#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/RelationRessourceEleve.h"
#include "school/types/GenreRessource.h"

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The dated rows of pupils in classes, class parts and other resources: the one way the
// pupil-assignment operations write them.
#define TAV_METHODES_IServiceRelationRessourceEleveVuz(METHODE)                                    \
    METHODE(void, CreerAvecDates, (ENTREE, uint32_t, ANumeroRessource),                            \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroEleve),       \
            (CONST, TDateTime, ADateDebut), (CONST, TDateTime, ADateFin),                          \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroRelationRessourceEleve),                     \
            (VAR, TypeRelationRessourceEleve, ARelationRessourceEleve))                            \
    METHODE(void, Detruire, (ENTREE, uint32_t, ANumeroRelationRessourceEleve))                     \
    METHODE(TPtr<IResultat>, DetruireTableau, (OUVERT, uint32_t, ATableauRelationsRessourceEleve), \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationRessourceEleveVuz, IInterface,
                      "{E4B19C73-0D5A-4F28-9B6E-37A1C8D50F92}",
                      TAV_METHODES_IServiceRelationRessourceEleveVuz)
