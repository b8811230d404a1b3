#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiCours;
class TXiDiscipline;
class TXiMatiere;
class TXiRelationProfesseurDiscipline;

// Under which discipline a teacher teaches a course, and whether it opens the weighting of
// the cycle-terminal hours.
class TRequetesDiscipline : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDiscipline, TRequetesViVUR)
public:
    TRequetesDiscipline(TXiDiscipline &ADisciplines, TXiCours &ACours, TXiMatiere &AMatieres,
                        TXiRelationProfesseurDiscipline &AProfesseursDisciplines)
        : FDisciplines(ADisciplines), FCours(ACours), FMatieres(AMatieres),
          FProfesseursDisciplines(AProfesseursDisciplines) {}

    bool ProfesseurAUneDisciplineParmi(uint32_t AProfesseur,
                                       const TCardinalDynArray &ADisciplines) const;
    // The teacher's disciplines (none when AUneSeule and he has several) with the live
    // discipline of the course's subject; ascending, once each.
    TCardinalDynArray DisciplinesPourCours(uint32_t ACours, uint32_t AProfesseur,
                                           bool AUneSeule) const;
    // The teacher's principal discipline, or the subject's when he has several and it is
    // one of them; 0 for none.
    uint32_t DisciplineDuProfesseurPourCours(uint32_t ACours, uint32_t AProfesseur) const;
    // Every discipline but "L1900" (every one when the base has none of that name).
    bool DisciplineOuvrantPonderation(uint32_t ACours, uint32_t AProfesseur) const;

private:
    uint32_t DisciplineDeMatiereDuCours(uint32_t ACours) const;

    TXiDiscipline &FDisciplines;
    TXiCours &FCours;
    TXiMatiere &FMatieres;
    TXiRelationProfesseurDiscipline &FProfesseursDisciplines;
};
