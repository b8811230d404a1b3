#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/SousFamille.h"

#include <QString>

#include <cstdint>

// "SOUSFAMILLE": the sub-families of the families, the family required.
struct TypeNetSousFamille {
    uint32_t Ident;
    QString Nom;
    uint32_t IdentFamille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSousFamille, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentFamille))

struct TDescriptionNetSousFamille {
    static const TReferenceVuz<TypeSousFamille, TypeNetSousFamille> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Nom = ADe.Nom;
    }
};

class TNetSousFamille
    : public TNetRelationVuz<TypeSousFamille, TypeNetSousFamille, TDescriptionNetSousFamille> {
    TAV_CLASSE(TNetSousFamille, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, 9 in a Dorvane one, always in the others.
struct TInstanciateurSousFamille {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
