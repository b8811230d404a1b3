#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/LienDS.h"

#include <cstdint>

// "LIENDS": the homework-book entry required; the homework or the test through the table of
// its genre, optional (a genre outside the two: 0 and "Article LienDS inexistant pour le
// genre").
struct TypeNetLienDS {
    uint32_t Ident;
    uint32_t IdentCahierDeTexte;
    TypeGenreLienDS GenreLien;
    uint32_t IdentLien;
    TypeEtatDS Etat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLienDS, TAV_CHAMP(Ident), TAV_CHAMP(IdentCahierDeTexte),
                             TAV_CHAMP(GenreLien), TAV_CHAMP(IdentLien), TAV_CHAMP(Etat))

class TNetLienDS : public TNetViVurType<TypeLienDS, TypeNetLienDS> {
    TAV_CLASSE(TNetLienDS, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLienDS &ANet,
                            TypeLienDS &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLienDS &AArticle, TypeNetLienDS &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 26 whatever the product.
struct TInstanciateurLienDS {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
