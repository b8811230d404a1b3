/*
 * Settles the discipline of a course by setting the teacher's own disciplines against the one
 * carried by the course's subject. The subject is reached through the course, and the weighting
 * question rests on the discipline chosen for the pair of course and teacher.
 */
#include "school/requetes/RequetesDiscipline.h"

#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

bool TRequetesDiscipline::ProfesseurAUneDisciplineParmi(
    uint32_t AProfesseur, const TCardinalDynArray &ADisciplines) const {
    const TCardinalDynArray siennes = FProfesseursDisciplines.DisciplinesDuProfesseur(AProfesseur);
    for (const uint32_t d : ADisciplines)
        if (siennes.contains(d)) return true;
    return false;
}

uint32_t TRequetesDiscipline::DisciplineDeMatiereDuCours(uint32_t ACours) const {
    const uint32_t d =
        ChampOu(FMatieres.Get(FCours.GetNumeroMatiere(ACours)), &TypeMatiere::NumeroDiscipline);
    // A subject may name a discipline that is no longer in the table; it then counts as none.
    return FDisciplines.Existe(d) ? d : 0;
}

TCardinalDynArray TRequetesDiscipline::DisciplinesPourCours(uint32_t ACours, uint32_t AProfesseur,
                                                            bool AUneSeule) const {
    TCardinalDynArray r = FProfesseursDisciplines.DisciplinesDuProfesseur(AProfesseur);
    // Several disciplines are all dropped, with no choice among them. For a teacher of 3 and 7 and
    // a subject of 5, the result is {5} with AUneSeule and {3, 5, 7} without.
    if (AUneSeule && r.size() > 1) r = {};
    if (const uint32_t d = DisciplineDeMatiereDuCours(ACours)) r.append(d);
    TrierSansDoublons(r);
    return r;
}

uint32_t TRequetesDiscipline::DisciplineDuProfesseurPourCours(uint32_t ACours,
                                                              uint32_t AProfesseur) const {
    const TCardinalDynArray siennes = FProfesseursDisciplines.DisciplinesDuProfesseur(AProfesseur);
    // With a single discipline the subject has no say, even when it carries another one.
    if (siennes.size() > 1) {
        const uint32_t matiere =
            ChampOu(FMatieres.Get(FCours.GetNumeroMatiere(ACours)), &TypeMatiere::NumeroDiscipline);
        if (matiere != 0 && siennes.contains(matiere)) return matiere;
    }
    return FProfesseursDisciplines.DisciplinePrincipale(AProfesseur);
}

bool TRequetesDiscipline::DisciplineOuvrantPonderation(uint32_t ACours,
                                                       uint32_t AProfesseur) const {
    const uint32_t d = DisciplineDuProfesseurPourCours(ACours, AProfesseur);
    // No discipline at all opens nothing, so the test for 0 has to stay beside the comparison of
    // names.
    return d != 0 && d != FDisciplines.NumeroDeNom(u"L1900"_s);
}
