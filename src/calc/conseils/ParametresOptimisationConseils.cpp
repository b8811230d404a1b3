/*
 * Reads and edits the ranked optimisation criteria and the overlap kind held in the base's
 * calculator parameters, and supplies the labels of the choices. Reads go straight to the
 * parameters, while changes go through the service. ModifierChoix has NouvelleListe compute a
 * changed copy of the current list and stores that copy whole, so nothing is cached here between
 * calls.
 */
#include "calc/conseils/ParametresOptimisationConseils.h"

#include "calc/contraintes/Assouplissement.h"
#include "calc/contrats/ServiceParametresCalculateur.h"

#include "core/socle/ChaineRessource.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresCalculateur.h"

// The two identifiers, joined by an underscore, form the names LibelleChoix loads, so a rename has
// to be made in both places.
TAV_RESSOURCE(AffTav_ParametresOptimisationConseils, RS_JourneeLibres, "Journées libres")
TAV_RESSOURCE(AffTav_ParametresOptimisationConseils, RS_Trous, "Durée cumulée des trous")
TAV_RESSOURCE(AffTav_ParametresOptimisationConseils, RS_SuperpositionsCours,
              "Nombre d'heures de cours annulées")
TAV_RESSOURCE(AffTav_ParametresOptimisationConseils, RS_SuperpositionsConseils,
              "Superpositions entre les conseils")
TAV_RESSOURCE(AffTav_ParametresOptimisationConseils, RS_Aucun, "Aucun")
TAV_RESSOURCE(AffTav_ParametresOptimisationConseils, RS_SupprimerChoix, "<supprimer>")

TypeListePrioOptimConseil TAffTav_ParametresOptimisationConseils::ListePriorites() const {
    return FBase.ParametresCalculateur->GetListePrioOptimConseil();
}

TypeListePrioOptimConseil
TAffTav_ParametresOptimisationConseils::NouvelleListe(const TypeListePrioOptimConseil &AListe,
                                                      TypeOrdreOptimConseil ARang,
                                                      TypeChoixOptimConseil AChoix) {
    TypeListePrioOptimConseil l = AListe;
    const int32_t n = int32_t(l.size()), rang = ARang;
    // A rank outside the list gives it back unchanged, which also rules out an empty list before
    // the indexing below.
    if (rang < 1 || rang > n) return l;
    if (AChoix == tcocAucun) {
        // Removing rank 2 of A, B, C, D gives A, C, D and an empty last rank.
        for (int32_t i = rang - 1; i + 1 < n; ++i) l[size_t(i)] = l[size_t(i + 1)];
        l[size_t(n - 1)] = tcocAucun;
        return l;
    }
    // Each empty rank before the requested one moves the target up by one, which leaves no gap as
    // long as the empty ranks are all at the end. With ranks 3 and 4 empty, a choice made at rank
    // 4 lands on rank 3.
    int32_t r = rang;
    for (int32_t i = 0; i < rang - 1; ++i)
        if (AListe[size_t(i)] == tcocAucun) --r;
    const TypeChoixOptimConseil remplace = l[size_t(r - 1)];
    // Has to run before the target is written, or the new entry would be replaced too. Choosing D
    // at rank 2 of A, B, C, D turns rank 4 into B, then rank 2 into D: A, D, C, B.
    for (TypeChoixOptimConseil &c : l)
        if (c == AChoix) c = remplace;
    l[size_t(r - 1)] = AChoix;
    return l;
}

void TAffTav_ParametresOptimisationConseils::ModifierChoix(TypeOrdreOptimConseil ARang,
                                                           TypeChoixOptimConseil AChoix) {
    const TypeListePrioOptimConseil l = NouvelleListe(ListePriorites(), ARang, AChoix);
    ServiceParametresCalculateur(FBase).ModifierPrioritesOptimisationConseils(l);
}

TypeGenreSuperpositionConseil TAffTav_ParametresOptimisationConseils::GenreSuperposition() const {
    return FBase.ParametresCalculateur->GetGenreSuperpositionConseil();
}

void TAffTav_ParametresOptimisationConseils::ModifierGenreSuperposition(
    TypeGenreSuperpositionConseil AGenre) {
    ServiceParametresCalculateur(FBase).ModifierGenreSuperpositionConseil(AGenre);
}

QString TAffTav_ParametresOptimisationConseils::LibelleChoix(TypeChoixOptimConseil AChoix,
                                                             TypeChoixOptimConseil ACourant) {
    switch (AChoix) {
    case tcocJoursLibres:
        return ChargerChaineRessourceTraduite(
            AffTav_ParametresOptimisationConseils_RS_JourneeLibres);
    case tcocTrous:
        return ChargerChaineRessourceTraduite(AffTav_ParametresOptimisationConseils_RS_Trous);
    case tcocSuperpositionsCours:
        return ChargerChaineRessourceTraduite(
            AffTav_ParametresOptimisationConseils_RS_SuperpositionsCours);
    case tcocSuperpositionsConseils:
        return ChargerChaineRessourceTraduite(
            AffTav_ParametresOptimisationConseils_RS_SuperpositionsConseils);
    // Handled after the switch because this label depends on the current choice as well.
    case tcocAucun: break;
    }
    return ChargerChaineRessourceTraduite(
        ACourant == tcocAucun ? AffTav_ParametresOptimisationConseils_RS_Aucun
                              : AffTav_ParametresOptimisationConseils_RS_SupprimerChoix);
}
