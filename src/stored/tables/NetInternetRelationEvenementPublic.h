#pragma once

#include "stored/contrats/ConvertisseurEvenementPublicAvant27.h"
#include "stored/tables/NetTableObsolete.h"

#include <cstdint>

// "INTERNETRELATIONEVENEMENTPUBLIC", below 27: a public of a published event (required), in
// the table of its kind: classes, groups, teachers, inspectors and staff (required); another
// kind names nobody, without a word.
struct TypeNetInternetRelationEvenementPublicAvant27 {
    uint32_t Ident;
    uint32_t IdentInternetEvenement;
    uint32_t IdentPublic;
    TypeGenreInternetPublic GenrePublic;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRelationEvenementPublicAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentInternetEvenement), TAV_CHAMP(IdentPublic),
                             TAV_CHAMP(GenrePublic))

class TNetInternetRelationEvenementPublicAvant27
    : public TNetTableObsoleteVuz<TypeNetInternetRelationEvenementPublicAvant27,
                                  IConvertisseurEvenementPublicAvant27> {
    TAV_CLASSE(TNetInternetRelationEvenementPublicAvant27, TNetViVur)
public:
    explicit TNetInternetRelationEvenementPublicAvant27(const TParametresNetXi &AParametres)
        : TNetTableObsoleteVuz(AParametres, KNomConvertisseurEvenementPublicAvant27) {}

protected:
    void Transmettre(TPtr<IErreur> &AErreurs,
                     const TypeNetInternetRelationEvenementPublicAvant27 &ANet,
                     IConvertisseurEvenementPublicAvant27 &AConvertisseur) override;
};

// Below 27: from 20 in a Dizudo or Tav base, from 11 in a Dorvane base, always in the others.
struct TInstanciateurInternetRelationEvenementPublic {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
