#pragma once

#include "stored/socle/NetViVur.h"

#include "school/conseils/ConvocationConseil.h"

#include <cstdint>

// "CONVOCATIONCONSEIL": the council required; the person convened in the table of its genre
// (the president and the other staff among the staff, a pupil, a guardian), required; a
// genre of no table stores and reads no one.
struct TypeNetConvocationConseil {
    uint32_t Ident;
    uint32_t IdentConseil;
    TypeGenreConvocationConseil GenreConvoque;
    uint32_t IdentConvoque;
    bool EstObligatoire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetConvocationConseil, TAV_CHAMP(Ident), TAV_CHAMP(IdentConseil),
                             TAV_CHAMP(GenreConvoque), TAV_CHAMP(IdentConvoque),
                             TAV_CHAMP(EstObligatoire))

class TNetConvocationConseil
    : public TNetViVurType<TypeConvocationConseil, TypeNetConvocationConseil> {
    TAV_CLASSE(TNetConvocationConseil, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    // The table of a genre's person; nil for a value outside the four.
    TXiClientServeur_ *TableConvoque(uint8_t AGenre) const;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetConvocationConseil &ANet,
                            TypeConvocationConseil &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeConvocationConseil &AArticle,
                          TypeNetConvocationConseil &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurConvocationConseil {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
