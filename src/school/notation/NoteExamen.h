#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/PeriodeNotation.h"
#include "school/types/Note.h"

#include <cstdint>

// The exam mark of one pupil in one meta-subject (Italian schools); read and written
// through the table layer's generic operations.
struct TypeNoteExamen {
    uint32_t Ident;
    uint32_t NumeroEleve;           // required
    uint32_t NumeroMetaMatiere;     // required
    uint32_t NumeroPeriodeNotation; // 0 for a mark of no period
    TypeNote Note;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNoteExamen, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroMetaMatiere), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(Note))

class TXiNoteExamen_Base : public TXiClientServeur<TypeNoteExamen> {
    TAV_CLASSE_XI(TXiNoteExamen_Base, TXiClientServeur_)
public:
    TXiNoteExamen_Base(TXiEleve &AEleves, TXiMetaMatiere &AMetaMatieres,
                       TXiPeriodeNotation &APeriodesNotation);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiMetaMatiere &FMetaMatieres;
    TXiPeriodeNotation &FPeriodesNotation;
    // Unique: one mark per pupil and meta-subject, whatever the period.
    TIndexComparaison<TypeNoteExamen> *FIndexEleveMetaMatiere;
    TIndexComparaison<TypeNoteExamen> *FIndexMetaMatiere;
    TIndexComparaison<TypeNoteExamen> *FIndexPeriodeNotation;
};

class TXiNoteExamen : public TXiNoteExamen_Base {
    TAV_CLASSE_XI(TXiNoteExamen, TXiNoteExamen_Base)
public:
    using TXiNoteExamen_Base::TXiNoteExamen_Base;
};
