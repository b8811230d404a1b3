#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "school/personnels/GenreAHE.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiProfesseur;
class TXiRelationProfesseurDiscipline;
class TXiRelationProfAHE;
class TXiRelationProfesseurProfesseurGEP;
class TXiRelationProfsIncompatibles;
class TXiRelationProfesseurIndemnite;

// A teacher's hours and status drawn from several teacher tables at once: the hours he owes
// (his contribution less his AHE hours and the service he gives elsewhere, charged to his
// main discipline only), the coherence of his contributions, the teachers of an
// establishment.
class TRequetesProfesseur : public TRequetesViVUR {
    TAV_CLASSE(TRequetesProfesseur, TRequetesViVUR)
public:
    // The incompatible pairs are kept for the callers to come; no answer reads them.
    TRequetesProfesseur(TXiProfesseur &AProfesseurs, TXiRelationProfesseurDiscipline &ADisciplines,
                        TXiRelationProfAHE &AAHE,
                        TXiRelationProfesseurProfesseurGEP &AProfesseursGEP,
                        TXiRelationProfsIncompatibles &AIncompatibles,
                        TXiRelationProfesseurIndemnite &AIndemnites)
        : FProfesseurs(AProfesseurs), FDisciplines(ADisciplines), FAHE(AAHE),
          FProfesseursGEP(AProfesseursGEP), FIncompatibles(AIncompatibles),
          FIndemnites(AIndemnites) {}

    // ADiscipline 0 for his whole service. The AHE levels of ANiveaux and, with
    // ADeduireServiceRendu, the service given elsewhere are deducted only from the whole
    // service or his main discipline. Below 0 gives 0 unless ANegatifAutorise. 0 for a
    // missing teacher.
    TypeDuree HeuresDues(uint32_t AProfesseur, uint32_t ADiscipline, TypeGenresAHE ANiveaux,
                         bool ADeduireServiceRendu, bool ANegatifAutorise) const;
    // Summed over his disciplines, each bounded first; his whole service without any.
    TypeDuree HeuresDuesToutesDisciplines(uint32_t AProfesseur, TypeGenresAHE ANiveaux,
                                          bool ADeduireServiceRendu, bool ANegatifAutorise) const;
    TypeDuree HeuresDuesProfesseur(uint32_t AProfesseur) const;
    TypeDuree HeuresDuesDansDiscipline(uint32_t AProfesseur, uint32_t ADiscipline) const;
    // His contributions add up exactly to his service; true without any link.
    bool ApportCoherent(uint32_t AProfesseur) const;
    // The candidates (the extracted real teachers with AExtraitsSeulement, else every real
    // teacher) with a link in that establishment base; the others go to AAutres. Both
    // ascending; both empty for establishment 0.
    TCardinalDynArray ProfesseursDeLEtablissement(uint32_t AEtablissement, bool AExtraitsSeulement,
                                                  TCardinalDynArray &AAutres) const;
    // The units of his allowances.
    double TotalIndemnites(uint32_t AProfesseur) const;
    bool EstSuppleant(uint32_t AProfesseur) const;

private:
    TXiProfesseur &FProfesseurs;
    TXiRelationProfesseurDiscipline &FDisciplines;
    TXiRelationProfAHE &FAHE;
    TXiRelationProfesseurProfesseurGEP &FProfesseursGEP;
    [[maybe_unused]] TXiRelationProfsIncompatibles &FIncompatibles;
    TXiRelationProfesseurIndemnite &FIndemnites;
};
