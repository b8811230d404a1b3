#include "calc/noyau/TauxOccupation.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DemiJournee.h"

#include <algorithm>
#include <limits>

namespace {

using Entier128 = __int128;

Entier128 Pgcd128(Entier128 A, Entier128 B) {
    if (A < 0) A = -A;
    if (B < 0) B = -B;
    while (B != 0) {
        const Entier128 r = A % B;
        A = B;
        B = r;
    }
    return A;
}

int64_t Borner64(Entier128 AValeur) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    return AValeur > max ? max : AValeur < -max ? -max : int64_t(AValeur);
}

TypeFractionExacte Normaliser(Entier128 ANumerateur, Entier128 ADenominateur) {
    if (ADenominateur < 0) {
        ANumerateur = -ANumerateur;
        ADenominateur = -ADenominateur;
    }
    if (const Entier128 g = Pgcd128(ANumerateur, ADenominateur); g > 1) {
        ANumerateur /= g;
        ADenominateur /= g;
    }
    TypeFractionExacte f;
    f.Numerateur = Borner64(ANumerateur);
    f.Denominateur = Borner64(ADenominateur);
    return f;
}

} // namespace

int64_t PgcdExact(int64_t A, int64_t B) { return int64_t(Pgcd128(A, B)); }

TypeFractionExacte TypeFractionExacte::Creer(int64_t ANumerateur, int64_t ADenominateur) {
    return Normaliser(ANumerateur, ADenominateur);
}

TypeFractionExacte SommeFractions(const TypeFractionExacte &A, const TypeFractionExacte &B) {
    return Normaliser(Entier128(A.Numerateur) * B.Denominateur +
                          Entier128(A.Denominateur) * B.Numerateur,
                      Entier128(A.Denominateur) * B.Denominateur);
}

TypeFractionExacte QuotientFractions(const TypeFractionExacte &A, const TypeFractionExacte &B) {
    return Normaliser(Entier128(A.Numerateur) * B.Denominateur,
                      Entier128(A.Denominateur) * B.Numerateur);
}

int32_t TauxDeFraction(const TypeFractionExacte &AFraction) {
    if (AFraction.Denominateur == 0) return TauxSansDisponible;
    const Entier128 taux = Entier128(AFraction.Numerateur) * 100 / AFraction.Denominateur;
    return taux > TauxSansDisponible ? TauxSansDisponible
           : taux < TauxSansValeur   ? TauxSansValeur
                                     : int32_t(taux);
}

uint32_t PlacesLibresParSemaine(TBaseViVur &ABase) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour();
    const uint32_t debut = grille.GetDebutDemiPension();
    const uint32_t fin = grille.GetFinDemiPension();
    uint32_t libres = 0;
    for (int32_t jour = 0; jour < int32_t(grille.GetJoursOuvresParCycle()); ++jour) {
        const bool matin = ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, jour);
        const bool soir =
            ABase.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, jour);
        if (matin) libres += debut;
        if (soir) libres += ppj - fin;
        if (matin && soir) libres += fin - debut;
    }
    return libres;
}

uint32_t NombreDemiJourneesTravaillees(TBaseViVur &ABase) {
    uint32_t n = 0;
    for (int32_t jour = 0; jour < int32_t(ABase.ParametresGrille->GetJoursOuvresParCycle()); ++jour)
        for (TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
            n += !ABase.XiJourDeCycle->EstDemiJourneeLibre(d, jour);
    return n;
}

void PoidsPartiesDeClasse(TBaseViVur &ABase, uint32_t AClasse, TCardinalDynArray &AParties,
                          std::vector<int32_t> &APoids) {
    AParties = ABase.XiPartieDeClasse->PartiesDeLaClasse(AClasse);
    APoids.clear();
    const size_t n = size_t(AParties.size());
    if (n == 0) return;
    // lie[i * n + j]: part i links to part j, as stored (first part to second).
    std::vector<uint8_t> lie(n * n, 0);
    for (size_t i = 0; i < n; ++i)
        for (uint32_t autre : ABase.XiRelationPartiesDeClasse->PartiesLiees(AParties[qsizetype(i)]))
            if (const qsizetype j = AParties.indexOf(autre); j >= 0) lie[i * n + size_t(j)] = 1;
    std::vector<size_t> reste;
    std::vector<int32_t> degres(n);
    APoids.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        reste.clear();
        for (size_t j = 0; j < n; ++j)
            if (j != i && !lie[i * n + j]) reste.push_back(j);
        int32_t compte = 1 + int32_t(reste.size());
        while (compte > 1) {
            std::fill(degres.begin(), degres.end(), 0);
            for (size_t a = 0; a < reste.size(); ++a)
                for (size_t b = a + 1; b < reste.size(); ++b)
                    if (lie[reste[a] * n + reste[b]]) {
                        ++degres[reste[a]];
                        ++degres[reste[b]];
                    }
            // The most linked, the first in the class's order on a tie.
            size_t m = 0;
            for (size_t a = 1; a < reste.size(); ++a)
                if (degres[reste[a]] > degres[reste[m]]) m = a;
            if (degres[reste[m]] == 0) break;
            reste.erase(reste.begin() + ptrdiff_t(m));
            --compte;
        }
        APoids.push_back(compte);
    }
}
