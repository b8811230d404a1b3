#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/familles/DomaineProfessionnel.h"

#include <QString>

#include <cstdint>

// "DOMAINEPROFESSIONNEL": the companies' professional domains, every field copied.
struct TypeNetDomaineProfessionnel {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDomaineProfessionnel, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

struct TCopieDomaineProfessionnel {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetDomaineProfessionnel
    : public TNetCopieVuz<TypeDomaineProfessionnel, TypeNetDomaineProfessionnel,
                          TCopieDomaineProfessionnel> {
    TAV_CLASSE(TNetDomaineProfessionnel, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 10 in a Dorvane one, always in the
// others.
struct TInstanciateurDomaineProfessionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
