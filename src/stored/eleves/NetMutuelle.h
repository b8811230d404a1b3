/*
 * Joins the program's insurer record to its stored form, with one copy routine given to
 * TNetCopieVuz.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/Mutuelle.h"

#include <QString>

#include <cstdint>

// "MUTUELLE": the pupils' mutual insurers, both fields copied.
struct TypeNetMutuelle {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMutuelle, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

struct TCopieMutuelle {
    // One body can serve both directions because both records use the same field names; a new
    // field needs a line here and in the field list above.
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Nom = ADe.Nom;
    }
};

class TNetMutuelle : public TNetCopieVuz<TypeMutuelle, TypeNetMutuelle, TCopieMutuelle> {
    TAV_CLASSE(TNetMutuelle, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 22 whatever the product.
struct TInstanciateurMutuelle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
