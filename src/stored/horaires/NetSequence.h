/*
 * Declares the stored row of a sequence, the class that converts it to and from the article, and
 * the creator of its table. With a single layout, the same class serves for reading and for
 * writing.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/horaires/Sequence.h"

#include <QString>

#include <cstdint>

// "SEQUENCE": one layout, every field copied.
struct TypeNetSequence {
    uint32_t Ident;
    QString CodeSequence;
    uint32_t PlaceDebut;
    uint32_t DureeSequence;
};
// Must name the same fields as the struct above; a new field also needs a line in both
// conversions.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSequence, TAV_CHAMP(Ident), TAV_CHAMP(CodeSequence),
                             TAV_CHAMP(PlaceDebut), TAV_CHAMP(DureeSequence))

class TNetSequence : public TNetViVurType<TypeSequence, TypeNetSequence> {
    TAV_CLASSE(TNetSequence, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSequence &ANet,
                            TypeSequence &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSequence &AArticle,
                          TypeNetSequence &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored in every base but Dizudo bases below 20 and timetable bases below 16.
struct TInstanciateurSequence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
