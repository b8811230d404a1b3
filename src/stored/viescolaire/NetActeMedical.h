#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/ActeMedical.h"

#include <QString>

#include <cstdint>

// "ACTEMEDICAL": the infirmary's acts, every field copied.
struct TypeNetActeMedical {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetActeMedical, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

struct TCopieActeMedical {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetActeMedical
    : public TNetCopieVuz<TypeActeMedical, TypeNetActeMedical, TCopieActeMedical> {
    TAV_CLASSE(TNetActeMedical, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 10 in a Dorvane one, always in the
// others.
struct TInstanciateurActeMedical {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
