/*
 * Declares the two stored layouts of an exam mark and the table classes that convert them to and
 * from the in-memory TypeNoteExamen. The current class converts in both directions. The one for
 * bases below 26 overrides only the reading direction, so old rows are brought up to the common
 * in-memory form. TInstanciateurNoteExamen is the entry point that creates the table for a given
 * base.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/NoteExamen.h"

#include <cstdint>

// "NOTEEXAMEN": a pupil's exam mark in a group of subjects, both required; the marking period
// optional.
struct TypeNetNoteExamen {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMetaMatiere;
    uint32_t IdentPeriodeNotation;
    TypeNote Note;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNoteExamen, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(Note))

// Below 26: the mark packed in two bytes.
struct TypeNetNoteExamenAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMetaMatiere;
    uint32_t IdentPeriodeNotation;
    // The only field whose type differs from the current layout; the four identifiers have the
    // same names and widths in both.
    uint16_t Note;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNoteExamenAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(Note))

class TNetNoteExamen : public TNetViVurType<TypeNoteExamen, TypeNetNoteExamen> {
    TAV_CLASSE(TNetNoteExamen, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteExamen &ANet,
                            TypeNoteExamen &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNoteExamen &AArticle,
                          TypeNetNoteExamen &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Fills the same TypeNoteExamen as the current class, so code that works on rows in memory does
// not depend on the layout they were read from.
class TNetNoteExamenAvant26_0_0
    : public TNetViVurTypeAncien<TypeNoteExamen, TypeNetNoteExamenAvant26_0_0> {
    TAV_CLASSE(TNetNoteExamenAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNoteExamenAvant26_0_0 &ANet,
                            TypeNoteExamen &AArticle, uint8_t AFlag) override;
};

// Stored from 21 whatever the product.
struct TInstanciateurNoteExamen {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
