#pragma once

#include "data/tables/index/XiC.h"
#include "school/notation/TableauDeNotes.h"
#include "school/types/TypesBrevet.h"

#include <cstdint>

// One sub-subject average being computed: its settings, its results and its marks.
struct TypeMoyenneSousMatiere {
    uint32_t NumeroMatiere;
    uint32_t NumeroSousMatiere;
    uint32_t NumeroGroupe;
    uint32_t NumeroProfesseur;
    bool MoyenneParSousMatiere;
    bool UniquementNotesSupA10;
    TypeCoefficient Coefficient;
    TypeCoefficient CoefficientNoteHaute;
    TypeCoefficient CoefficientNoteBasse;
    TypeArrondi Arrondi;
    TypeNote MoyenneNette;
    TypeNote MoyenneBrute;
    TypeNote HyperMoyenne;
    TypeTableauDeNotes Notes;
    TypeTableauDeNotes HyperNotes;
};
// The marks are no stored values: only the key and the plain fields are described.
TAV_INFO_TYPE_ENREGISTREMENT(TypeMoyenneSousMatiere, TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroSousMatiere), TAV_CHAMP(NumeroGroupe),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(MoyenneParSousMatiere),
                             TAV_CHAMP(UniquementNotesSupA10), TAV_CHAMP(Coefficient),
                             TAV_CHAMP(CoefficientNoteHaute), TAV_CHAMP(CoefficientNoteBasse),
                             TAV_CHAMP(Arrondi), TAV_CHAMP(MoyenneNette), TAV_CHAMP(MoyenneBrute),
                             TAV_CHAMP(HyperMoyenne))

// The working table of an average by sub-subject, kept in memory only: one row per subject,
// sub-subject, group and teacher.
class TXiMoyenneSousMatiere : public TXiC<TypeMoyenneSousMatiere> {
    TAV_CLASSE_XI(TXiMoyenneSousMatiere, TXiC<TypeMoyenneSousMatiere>)
public:
    TXiMoyenneSousMatiere();

    // The row of that key, 0 when none.
    uint32_t NumeroDeCle(uint32_t AMatiere, uint32_t ASousMatiere, uint32_t AGroupe,
                         uint32_t AProfesseur) const;
    const TIndexComparaison<TypeMoyenneSousMatiere> &IndexCle() const { return *FIndexCle; }

private:
    TIndexComparaison<TypeMoyenneSousMatiere> *FIndexCle; // unique
};
