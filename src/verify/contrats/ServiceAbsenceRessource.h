#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/GenreRessource.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The absences of resources, as the services of this layer and above change them. Each
// operation called so far; whoever needs another adds it here.
#define TAV_METHODES_IServiceAbsenceRessource(METHODE)                                             \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAbsences),               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* Deletes the absences, all or none, or raises. */                                            \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumeros))                                 \
    /* Moves both bounds of the absence, its cancellations following, or raises. */                \
    METHODE(void, ModifierLesPlaces, (ENTREE, uint32_t, ANumeroAbsence),                           \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin))
TAV_INTERFACE_DECRITE(IServiceAbsenceRessource, IInterface,
                      "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}",
                      TAV_METHODES_IServiceAbsenceRessource)

// The merge of one resource's overlapping absences, as the absence service does it: those
// of one reason (AMemeMotif) or those of different reasons. ACorrige tells whether anything
// changed; a refusal raises.
#define TAV_METHODES_IServiceCorrectionAbsenceRessource(METHODE)                                   \
    METHODE(void, CorrigerSuperpositions, (ENTREE, TypeGenreRessource, AGenre),                    \
            (ENTREE, uint32_t, ANumeroRessource), (ENTREE, bool, AMemeMotif),                      \
            (SORTIE, bool, ACorrige))
TAV_INTERFACE_DECRITE(IServiceCorrectionAbsenceRessource, IInterface,
                      "{12A1FF5B-00EA-480E-B1D4-F09D59CDD41A}",
                      TAV_METHODES_IServiceCorrectionAbsenceRessource)
