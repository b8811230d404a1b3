#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/stages/Metier.h"

#include <QString>

#include <cstdint>

// "METIER": the trades that companies practise, both fields copied.
struct TypeNetMetier {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMetier, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

struct TCopieMetier {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetMetier : public TNetCopieVuz<TypeMetier, TypeNetMetier, TCopieMetier> {
    TAV_CLASSE(TNetMetier, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in every base.
struct TInstanciateurMetier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
