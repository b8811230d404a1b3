#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/communication/Alerte.h"

#include <cstdint>

// "ALERTE": an alert, its model optional.
struct TypeNetAlerte {
    uint32_t Ident;
    uint32_t IdentModele;
    bool Cloturee;
    bool Exercice;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAlerte, TAV_CHAMP(Ident), TAV_CHAMP(IdentModele),
                             TAV_CHAMP(Cloturee), TAV_CHAMP(Exercice))

struct TDescriptionNetAlerte {
    static const TReferenceVuz<TypeAlerte, TypeNetAlerte> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Cloturee = ADe.Cloturee;
        AVers.Exercice = ADe.Exercice;
    }
};

class TNetAlerte : public TNetRelationVuz<TypeAlerte, TypeNetAlerte, TDescriptionNetAlerte> {
    TAV_CLASSE(TNetAlerte, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurAlerte {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
