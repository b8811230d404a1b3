#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/CompteurChangements.h"
#include "school/viescolaire/PlacesAnnee.h"

#include <algorithm>
#include <cstdint>

// The rows of a table of spans (fields PlaceDebut and PlaceFin, PlaceOuverte while open)
// that meet a span, read through two keys holding every row: one led by PlaceDebut, one
// led by PlaceFin. The longest closed span is cached against the table's change counter, so
// that any write or rollback, whoever makes it, refreshes it. Must not outlive its table.
template <class T> class TPlagesIndexees {
public:
    explicit TPlagesIndexees(TXiClientServeur<T> &ATable) : FTable(ATable), FChangements(ATable) {}

    // The rows sharing a place with [APlaceDebut, APlaceFin] that AGarder keeps, in the order
    // of AIndexDebut. With APlaceDebut > APlaceFin, those covering the gap between them.
    template <class Garder>
    TCardinalDynArray Rencontrant(const TIndexComparaison<T> &AIndexDebut,
                                  const TIndexComparaison<T> &AIndexFin, uint32_t APlaceDebut,
                                  uint32_t APlaceFin, const Garder &AGarder) const {
        // A closed row meeting the span starts at most the longest closed span before it,
        // so the first-place key is walked from there only, and the open rows, which may
        // start any time before, apart. Unless the rows ending at or after the span's start
        // are fewer (two rank searches tell): the longest span may be most of the year.
        const uint32_t duree = DureeMaxFermees();
        const uint32_t depuis = APlaceDebut > duree ? APlaceDebut - duree : 0;
        T cle{};
        cle.PlaceDebut = depuis;
        const int32_t rangDepuis = AIndexDebut.RangDePremierNonInferieur(&cle, 1);
        int32_t rangApres = AIndexDebut.Nombre() + 1;
        if (APlaceFin != PlaceOuverte) {
            cle.PlaceDebut = APlaceFin + 1;
            rangApres = AIndexDebut.RangDePremierNonInferieur(&cle, 1);
        }
        cle.PlaceFin = PlaceOuverte;
        const int32_t ouvertes =
            AIndexFin.Nombre() - AIndexFin.RangDePremierNonInferieur(&cle, 1) + 1;
        cle.PlaceFin = APlaceDebut;
        const int32_t nonFinies =
            AIndexFin.Nombre() - AIndexFin.RangDePremierNonInferieur(&cle, 1) + 1;

        TCardinalDynArray numeros;
        TParcoursIndex p;
        if (nonFinies < rangApres - rangDepuis + ouvertes) {
            p.InitSurCle(AIndexFin, &cle, 1);
            while (p.Suivant()) {
                const T &r = *FTable.Get(p.Numero);
                if (r.PlaceDebut <= APlaceFin && AGarder(r)) numeros.append(p.Numero);
            }
            AIndexDebut.TrierNumeros(numeros, numeros, false);
        } else {
            // The open rows starting before the window come first.
            cle.PlaceFin = PlaceOuverte;
            p.InitSurCle(AIndexFin, &cle, 1);
            while (p.Suivant()) {
                const T &r = *FTable.Get(p.Numero);
                if (r.PlaceDebut < depuis && r.PlaceDebut <= APlaceFin && AGarder(r))
                    numeros.append(p.Numero);
            }
            AIndexDebut.TrierNumeros(numeros, numeros, false);
            cle.PlaceDebut = depuis;
            p.InitSurCle(AIndexDebut, &cle, 1);
            while (p.Suivant()) {
                const T &r = *FTable.Get(p.Numero);
                if (r.PlaceDebut > APlaceFin) break;
                if (r.PlaceFin >= APlaceDebut && AGarder(r)) numeros.append(p.Numero);
            }
        }
        return numeros;
    }

private:
    // The greatest PlaceFin - PlaceDebut of the closed rows, as of the last change.
    uint32_t DureeMaxFermees() const {
        if (FVersionDureeMax != FChangements.Valeur()) {
            FDureeMax = 0;
            for (const uint32_t n : FTable.TousLesNumeros()) {
                const T &r = *FTable.Get(n);
                if (r.PlaceFin != PlaceOuverte && r.PlaceFin > r.PlaceDebut)
                    FDureeMax = std::max(FDureeMax, r.PlaceFin - r.PlaceDebut);
            }
            FVersionDureeMax = FChangements.Valeur();
        }
        return FDureeMax;
    }

    const TXiClientServeur<T> &FTable;
    TCompteurChangementsXi FChangements;
    mutable uint64_t FVersionDureeMax = 0;
    mutable uint32_t FDureeMax = 0;
};
