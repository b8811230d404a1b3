/*
 * Defines the kind, the state and the characteristics stored with a synchronised entity. An entity
 * has one kind and one state, while its characteristics combine in a set. Each name list follows
 * the order of its enumeration, so a new value must be added at the same place in both.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a synchronised entity mirrors on the outside service. Ordinals are the stored values.
enum TypeGenreEntiteSync : uint8_t {
    ES_Gu_Classe_Eleves,
    ES_Gu_Classe_Profs,
    ES_Gu_Discipline_Profs,
    ES_Gu_Personnalise,
    ES_Dossier_ClasseGroupe,
    ES_Dossier_Niveau,
    ES_Dossier_Personnalise,
    ES_ClassNoteBook,
    // A new kind belongs at the end, like this one: placed beside the other ES_Gu_ values, it
    // would move ES_Dossier_ClasseGroupe from 4 to 5 and change the meaning of stored rows.
    ES_Gu_Groupe_Eleves,
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreEntiteSync, u"ES_Gu_Classe_Eleves", u"ES_Gu_Classe_Profs",
                          u"ES_Gu_Discipline_Profs", u"ES_Gu_Personnalise",
                          u"ES_Dossier_ClasseGroupe", u"ES_Dossier_Niveau",
                          u"ES_Dossier_Personnalise", u"ES_ClassNoteBook", u"ES_Gu_Groupe_Eleves")

// Where an entity stands with the outside service. Ordinals are the stored values.
enum TypeEtatSynchroEntiteSync : uint8_t {
    ESES_DemandeCreationAValider,
    ESES_DemandeCreation,
    ESES_DemandeCreationRefusee,
    ESES_Synchronisee,
    ESES_DemandeMiseAJour,
    ESES_DemandeSuppression,
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatSynchroEntiteSync, u"ESES_DemandeCreationAValider",
                          u"ESES_DemandeCreation", u"ESES_DemandeCreationRefusee",
                          u"ESES_Synchronisee", u"ESES_DemandeMiseAJour",
                          u"ESES_DemandeSuppression")

enum TypeCaracteristiqueEntitesSync : uint8_t {
    CES_DureeVieAnneeScolaire, // lives for the school year
    CES_Publie,
};
TAV_INFO_TYPE_ENUMERATION(TypeCaracteristiqueEntitesSync, u"CES_DureeVieAnneeScolaire",
                          u"CES_Publie")
using TypeCaracteristiquesEntitesSync =
    TEnsembleDe<TypeCaracteristiqueEntitesSync, CES_DureeVieAnneeScolaire, CES_Publie>;
// 0 and 1 are the ordinals of the bounds given to TEnsembleDe above; a third characteristic must
// extend both.
TAV_INFO_TYPE_ENSEMBLE(TypeCaracteristiquesEntitesSync, TypeCaracteristiqueEntitesSync, 0, 1)
