#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/tables/TableEcole.h"

#include <QString>
#include <cstdint>

// What the small tables of a teacher's administrative situation share: a unique label, the
// predefined rows (origins 1 to ADernierePredefinie) once each in the origin index, and those
// rows neither modifiable nor deletable. A number that names no row may be changed or
// deleted: the services report the missing row themselves.
template <class T, auto ADernierePredefinie>
class TXiLibellePredefini : public TXiClientServeur<T> {
public:
    explicit TXiLibellePredefini(const QString &ANomClasse) : TXiClientServeur<T>(ANomClasse) {
        FIndexLibelle = this->CreerIndex(true, {QStringLiteral("Libelle")});
        FIndexOrigine = CreerIndexOrigineCreation(*this);
    }

    bool EstPredefinie(uint32_t ANumero) const {
        const T *r = this->Get(ANumero);
        return r && r->OrigineCreation != decltype(r->OrigineCreation){} &&
               r->OrigineCreation <= ADernierePredefinie;
    }
    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const {
        return NumeroDeChamp(*FIndexLibelle, &T::Libelle, ALibelle);
    }
    // The predefined row of AOrigine; 0 for the user's origin or an absent row.
    uint32_t NumeroDeOrigineCreation(decltype(T::OrigineCreation) AOrigine) const {
        return NumeroDOrigine(*FIndexOrigine, AOrigine);
    }
    bool EstModifiable(uint32_t ANumero) const override { return !EstPredefinie(ANumero); }
    bool EstSupprimable(uint32_t ANumero) const override { return !EstPredefinie(ANumero); }

protected:
    TIndexComparaison<T> *FIndexLibelle;
    TIndexComparaison<T> *FIndexOrigine;
};
