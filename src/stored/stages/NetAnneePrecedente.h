#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/stages/AnneePrecedente.h"

#include <QString>

#include <cstdint>

// "ANNEEPRECEDENTE": the previous school years, every field copied.
struct TypeNetAnneePrecedente {
    uint32_t Ident;
    QString Libelle;
    TDateTime PremiereDate;
    TDateTime DerniereDate;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAnneePrecedente, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP_DATE(PremiereDate), TAV_CHAMP_DATE(DerniereDate))

struct TCopieAnneePrecedente {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
        AVers.PremiereDate = ADe.PremiereDate;
        AVers.DerniereDate = ADe.DerniereDate;
    }
};

class TNetAnneePrecedente
    : public TNetCopieVuz<TypeAnneePrecedente, TypeNetAnneePrecedente, TCopieAnneePrecedente> {
    TAV_CLASSE(TNetAnneePrecedente, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 whatever the product.
struct TInstanciateurAnneePrecedente {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
