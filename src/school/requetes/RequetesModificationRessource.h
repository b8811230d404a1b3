#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TRequetesCoursDEleve;
class TRequetesSubstituts;
class TXiModificationCours;
class TXiRelationCoursRessource;

// When a resource's timetable last changed: the latest change date of its courses over a
// weeks domain. Reads only.
class TRequetesModificationRessource : public TRequetesViVUR {
    TAV_CLASSE(TRequetesModificationRessource, TRequetesViVUR)
public:
    TRequetesModificationRessource(TXiModificationCours &AModifications,
                                   TXiRelationCoursRessource &ARelations,
                                   TRequetesCoursDEleve &ACoursDEleve,
                                   TRequetesSubstituts &ASubstituts)
        : FModifications(AModifications), FRelations(ARelations), FCoursDEleve(ACoursDEleve),
          FSubstituts(ASubstituts) {}

    // ASansSubstitutions leaves out replacement courses and the weekly substitutions. 0.0
    // for a resource without timetable (a guardian, a subject, ...) or without change.
    TDateTime DateDerniereModification(TypeGenreRessource AGenre, uint32_t ARessource,
                                       bool ASansSubstitutions, TypeDomaine ADomaine) const;
    // Changed strictly after ADate.
    bool ModifieeDepuis(TypeGenreRessource AGenre, uint32_t ARessource, bool ASansSubstitutions,
                        TypeDomaine ADomaine, TDateTime ADate) const {
        return DateDerniereModification(AGenre, ARessource, ASansSubstitutions, ADomaine) > ADate;
    }

private:
    TXiModificationCours &FModifications;
    TXiRelationCoursRessource &FRelations;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesSubstituts &FSubstituts;
};
