#pragma once

// Queries that the tables of people (staff, inspectors) share over their own rows.

#include "core/conteneurs/ListeCardinal.h"
#include "core/socle/Locale.h"

#include <QString>
#include <cstdint>

// The rows whose Nom and Prenom equal ANom and APrenom once the characters of ACaracteres are
// removed from all four, case and accents ignored; in number order.
template <class X>
TypeListeCardinal NumerosDeNomPrenomSansCaracteres(const X &ATable, const QString &ANom,
                                                   const QString &APrenom,
                                                   const QString &ACaracteres) {
    const auto sans = [&](QString ATexte) {
        for (const QChar c : ACaracteres) ATexte.remove(c);
        return ATexte;
    };
    const QString nom = sans(ANom), prenom = sans(APrenom);
    TypeListeCardinal r;
    for (const uint32_t n : ATable.TousLesNumeros()) {
        const auto *i = ATable.Get(n);
        if (ComparerTexteSansCasseNiAccents(sans(i->Nom), nom) == 0 &&
            ComparerTexteSansCasseNiAccents(sans(i->Prenom), prenom) == 0)
            r.Add(n);
    }
    return r;
}

// The rows whose contact town (AVilleDe(number)) is AVille, in number order.
template <class X, class F>
TypeListeCardinal NumerosDeVille(const X &ATable, uint32_t AVille, F AVilleDe) {
    TypeListeCardinal r;
    for (const uint32_t n : ATable.TousLesNumeros())
        if (AVilleDe(n) == AVille) r.Add(n);
    return r;
}
