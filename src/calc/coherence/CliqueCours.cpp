#include "calc/coherence/CliqueCours.h"

#include <algorithm>
#include <map>

TCliqueCours TCliqueCours::Create(std::vector<uint32_t> ANumeros,
                                  std::vector<TypeGenrePeriode> APeriodes,
                                  const TypeEnsembleRessourceEx &ARessourcesEx) {
    TCliqueCours r;
    r.FNumerosCours = std::move(ANumeros);
    r.FPeriodesCours = std::move(APeriodes);
    for (const TypeGenrePeriode p : r.FPeriodesCours) r.FPeriodes.Inclure(p);
    r.FRessourcesEx = ARessourcesEx;
    return r;
}

// --- subsets ---

TEnumerateurSousEnsembleRessourcesEx::TEnumerateurSousEnsembleRessourcesEx(
    std::vector<TypeEnsembleRessourceEx> AEnsembles, int32_t AMinCardinality)
    : FEnsemblesInitiaux(std::move(AEnsembles)), FMinCardinality(std::max(AMinCardinality, 1)),
      FCardinaliteSousEnsemble(FMinCardinality) {
    for (const TypeEnsembleRessourceEx &e : FEnsemblesInitiaux)
        if (e.Count() > TailleMaxEnumerationComplete) ++FNombreCoupes;
    if (!FEnsemblesInitiaux.empty()) Generer();
}

int32_t TEnumerateurSousEnsembleRessourcesEx::CardinaliteSuivante(int32_t ACardinalite,
                                                                  int32_t ATaille) const {
    if (ATaille > TailleMaxEnumerationComplete && ACardinalite >= CardinaliteMaxSousEnsembleCoupe &&
        ACardinalite < ATaille)
        return ATaille;
    return ACardinalite + 1;
}

void TEnumerateurSousEnsembleRessourcesEx::Generer() {
    FSousEnsemblesCourants.clear();
    const TypeEnsembleRessourceEx &ensemble = FEnsemblesInitiaux[size_t(FIndexEnsemble)];
    const int32_t n = ensemble.Count(), k = FCardinaliteSousEnsemble;
    if (n < 1 || k < 1 || k > n) return;
    // Positions in lexicographic order: the last position that can still move moves on, and
    // those after it follow it closely.
    std::vector<int32_t> positions(static_cast<size_t>(k));
    for (int32_t i = 0; i < k; ++i) positions[size_t(i)] = i;
    for (;;) {
        TypeEnsembleRessourceEx sous;
        for (const int32_t p : positions) sous.Add(ensemble[p]);
        FSousEnsemblesCourants.push_back(std::move(sous));
        int32_t i = k - 1;
        while (i >= 0 && positions[size_t(i)] == n - k + i) --i;
        if (i < 0) break;
        ++positions[size_t(i)];
        for (int32_t j = i + 1; j < k; ++j) positions[size_t(j)] = positions[size_t(j - 1)] + 1;
    }
}

bool TEnumerateurSousEnsembleRessourcesEx::MoveNext() {
    for (;;) {
        if (FEnsemblesInitiaux.empty() || FIndexEnsemble >= NombreEnsembles()) return false;
        ++FIndexSousEnsemble;
        if (FIndexSousEnsemble >= NombreSousEnsembles()) {
            FCardinaliteSousEnsemble = CardinaliteSuivante(
                FCardinaliteSousEnsemble, FEnsemblesInitiaux[size_t(FIndexEnsemble)].Count());
            if (FCardinaliteSousEnsemble > FEnsemblesInitiaux[size_t(FIndexEnsemble)].Count()) {
                if (++FIndexEnsemble >= NombreEnsembles()) return false;
                FCardinaliteSousEnsemble = FMinCardinality;
            }
            FIndexSousEnsemble = 0;
            Generer();
        }
        if (FIndexSousEnsemble < NombreSousEnsembles() &&
            !FEnsemblesGeneres.count(FSousEnsemblesCourants[size_t(FIndexSousEnsemble)]))
            return true;
    }
}

TypeEnsembleRessourceEx TEnumerateurSousEnsembleRessourcesEx::GetCurrent() {
    if (FIndexSousEnsemble < 0 || FIndexSousEnsemble >= NombreSousEnsembles()) return {};
    const TypeEnsembleRessourceEx &r = FSousEnsemblesCourants[size_t(FIndexSousEnsemble)];
    FEnsemblesGeneres.insert(r);
    return r;
}

// --- groups ---

TCliqueCoursGenerator::TCliqueCoursGenerator(const TGrapheCours &AGraphe, TypeDomaine ADomaine,
                                             TypeSetPeriode APeriodesCours)
    : FGraphe(AGraphe), FDomaine(ADomaine), FPeriodesCours(APeriodesCours),
      // The index is filled before the initial sets are read from it.
      FEnumerateurSousEnsemble(
          (IndexerCouvrants(), GetListeSousEnsembleRessourceEx(ADomaine, CardinaliteMinSousEnsemble,
                                                               CardinaliteMaxSousEnsemble)),
          CardinaliteMinSousEnsemble) {}

void TCliqueCoursGenerator::IndexerCouvrants() {
    FCouvrantsNoeuds.resize(size_t(FGraphe.NombreNoeuds()));
    for (int32_t n = 0; n < FGraphe.NombreNoeuds(); ++n) {
        FCouvrantsNoeuds[size_t(n)] =
            RessourcesExCouvrantDomaine(FGraphe.GetNoeud(n).FRessourcesExDomaine, FDomaine);
        for (const TypeRessourceEx &r : FCouvrantsNoeuds[size_t(n)])
            FNoeudsDeRessource[r].push_back(n);
    }
    if (FGraphe.AretesImplicites()) return;
    FCouvrantsAretes.resize(size_t(FGraphe.NombreAretes()));
    for (int32_t e = 0; e < FGraphe.NombreAretes(); ++e)
        FCouvrantsAretes[size_t(e)] =
            RessourcesExCouvrantDomaine(FGraphe.GetArete(e).FRessourcesExDomaine, FDomaine);
}

std::vector<TypeEnsembleRessourceEx>
TCliqueCoursGenerator::GetListeSousEnsembleRessourceEx(TypeDomaine ADomaine, int32_t AMin,
                                                       int32_t AMax) const {
    std::set<TypeEnsembleRessourceEx, TOrdreTotalRessourcesEx> vus;
    auto retenir = [&](TypeEnsembleRessourceEx AS) {
        if (AS.Count() >= AMin && AS.Count() <= AMax) vus.insert(std::move(AS));
    };
    if (FGraphe.AretesImplicites()) {
        // What an edge carries over the weeks is what both its nodes carry over them, so the
        // nodes carrying the same set count once: each distinct set meets the other distinct
        // sets through the lists of its resources, each pair at its first shared resource.
        // (Over no weeks every shared resource would count, the edge or not: never asked.)
        std::map<TypeEnsembleRessourceEx, int32_t, TOrdreTotalRessourcesEx> nombres;
        for (int32_t n = 0; n < FGraphe.NombreNoeuds(); ++n) {
            TypeEnsembleRessourceEx s =
                ADomaine == FDomaine ? FCouvrantsNoeuds[size_t(n)]
                                     : RessourcesExCouvrantDomaine(
                                           FGraphe.GetNoeud(n).FRessourcesExDomaine, ADomaine);
            if (s.Count() > 0) ++nombres[std::move(s)];
        }
        std::vector<const TypeEnsembleRessourceEx *> distincts;
        std::map<TypeRessourceEx, std::vector<int32_t>> distinctsDeRessource;
        for (const auto &[s, nombre] : nombres) {
            if (nombre >= 2) retenir(s);
            for (const TypeRessourceEx &r : s)
                distinctsDeRessource[r].push_back(int32_t(distincts.size()));
            distincts.push_back(&s);
        }
        for (const auto &[r, liste] : distinctsDeRessource)
            for (size_t i = 0; i < liste.size(); ++i)
                for (size_t j = i + 1; j < liste.size(); ++j) {
                    TypeEnsembleRessourceEx s =
                        *distincts[size_t(liste[i])] * *distincts[size_t(liste[j])];
                    if (s[0] == r) retenir(std::move(s));
                }
    } else
        for (int32_t n = 0; n < FGraphe.NombreNoeuds(); ++n)
            for (const int32_t e : FGraphe.AretesAdjacentes(n))
                retenir(ADomaine == FDomaine
                            ? FCouvrantsAretes[size_t(e)]
                            : RessourcesExCouvrantDomaine(FGraphe.GetArete(e).FRessourcesExDomaine,
                                                          ADomaine));
    // Smallest first; a set included in a later one is left out, its subsets being the
    // larger one's.
    std::vector<TypeEnsembleRessourceEx> liste(vus.begin(), vus.end());
    std::vector<TypeEnsembleRessourceEx> r;
    for (size_t i = 0; i < liste.size(); ++i) {
        bool inclus = false;
        for (size_t j = liste.size(); j-- > i + 1;)
            if (liste[i] <= liste[j]) {
                inclus = true;
                break;
            }
        if (!inclus) r.push_back(liste[i]);
    }
    std::reverse(r.begin(), r.end());
    return r;
}

bool TCliqueCoursGenerator::Porte(const TypeEnsembleRessourceExDomaine &ARessources,
                                  const TypeEnsembleRessourceEx &AR, TypeDomaine AD) {
    int32_t j = 0;
    const int32_t n = ARessources.Count();
    for (const TypeRessourceEx &r : AR) {
        bool trouve = false;
        // Items of one resource follow each other, by domain.
        while (j < n && ARessources[j].RessourceEx < r) ++j;
        for (; j < n && ARessources[j].RessourceEx == r; ++j)
            if (AD <= ARessources[j].Domaine) trouve = true;
        if (!trouve) return false;
    }
    return true;
}

bool TCliqueCoursGenerator::ConstruireClique(const TypeEnsembleRessourceEx &AR, TypeDomaine AD,
                                             std::vector<uint32_t> &ANumeros,
                                             std::vector<TypeGenrePeriode> &APeriodes,
                                             int32_t AMin) const {
    ANumeros.clear();
    APeriodes.clear();
    // Over an implicit graph every two courses sharing a resource would carry the empty set:
    // the subsets handed out are never empty.
    if (FGraphe.AretesImplicites() && AR.Count() == 0) return false;
    auto accepte = [&](int32_t ANoeud) {
        return FPeriodesCours.Contient(FGraphe.GetNoeud(ANoeud).FPeriode);
    };
    const bool indexe = AD == FDomaine;
    auto noeudPorte = [&](int32_t ANoeud) {
        return indexe ? AR <= FCouvrantsNoeuds[size_t(ANoeud)]
                      : Porte(FGraphe.GetNoeud(ANoeud).FRessourcesExDomaine, AR, AD);
    };
    auto aretePorte = [&](int32_t AArete) {
        return indexe ? AR <= FCouvrantsAretes[size_t(AArete)]
                      : Porte(FGraphe.GetArete(AArete).FRessourcesExDomaine, AR, AD);
    };
    int32_t graine = -1;
    if (indexe && AR.Count() > 0) {
        // Only the nodes carrying the first resource can carry the set.
        const auto liste = FNoeudsDeRessource.find(AR[0]);
        if (liste != FNoeudsDeRessource.end())
            for (const int32_t n : liste->second)
                if (accepte(n) && noeudPorte(n)) {
                    graine = n;
                    break;
                }
    } else {
        for (int32_t n = 0; n < FGraphe.NombreNoeuds() && graine < 0; ++n)
            if (accepte(n) && noeudPorte(n)) graine = n;
    }
    if (graine < 0) return false;
    if (FGraphe.AretesImplicites())
        return ConstruireCliqueImplicite(graine, indexe, AR, noeudPorte, accepte, ANumeros,
                                         APeriodes, AMin);
    // Marks of this walk: 1 visited, 2 member (a member is visited too).
    if (FMarques.size() != size_t(FGraphe.NombreNoeuds()) || FParcours >= 0x7FFFFFFFu) {
        FMarques.assign(size_t(FGraphe.NombreNoeuds()), 0);
        FParcours = 0;
    }
    const uint32_t visite = 2 * ++FParcours;
    auto marque = [&](int32_t ANoeud) -> int {
        const uint32_t m = FMarques[size_t(ANoeud)];
        return m == visite + 1 ? 2 : (m == visite ? 1 : 0);
    };
    auto marquer = [&](int32_t ANoeud, int AMarque) {
        FMarques[size_t(ANoeud)] = AMarque == 2 ? visite + 1 : visite;
    };
    std::vector<int32_t> &pile = FPile;
    pile.assign(1, graine);
    marquer(graine, 2);
    int32_t membres = 1;
    ANumeros.push_back(FGraphe.GetNoeud(graine).FNumeroCours);
    APeriodes.push_back(FGraphe.GetNoeud(graine).FPeriode);
    while (!pile.empty()) {
        const int32_t n = pile.back();
        pile.pop_back();
        const bool membre = marque(n) == 2;
        if (!membre) marquer(n, 1);
        // A pair has one edge at most: the members met through carrying edges are counted.
        int32_t rencontres = 0;
        for (const int32_t e : FGraphe.AretesAdjacentes(n)) {
            const int32_t m = FGraphe.GetArete(e).GetAutreSommet(n);
            // The edge first: most edges of a node carry other resources.
            if (!aretePorte(e)) continue;
            const int mm = marque(m);
            if (mm == 1 || !accepte(m)) continue;
            if (mm == 2)
                ++rencontres;
            else
                pile.push_back(m);
        }
        // Joined by carrying edges to every member: n joins the group.
        if (!membre && rencontres == membres) {
            marquer(n, 2);
            ++membres;
            ANumeros.push_back(FGraphe.GetNoeud(n).FNumeroCours);
            APeriodes.push_back(FGraphe.GetNoeud(n).FPeriode);
        }
    }
    return int32_t(ANumeros.size()) >= AMin;
}

template <class FPorte, class FAccepte>
bool TCliqueCoursGenerator::ConstruireCliqueImplicite(
    int32_t AGraine, bool AIndexe, const TypeEnsembleRessourceEx &AR, const FPorte &ANoeudPorte,
    const FAccepte &AAccepte, std::vector<uint32_t> &ANumeros,
    std::vector<TypeGenrePeriode> &APeriodes, int32_t AMin) const {
    // Every two nodes carrying AR over the weeks share AR there, so the edge between them
    // carries it: the group is every accepted node carrying it. A node's neighbours come in
    // position order and the walk takes the last one pushed first, so after the seed the
    // members join from the last position down.
    auto ajouter = [&](int32_t ANoeud) {
        ANumeros.push_back(FGraphe.GetNoeud(ANoeud).FNumeroCours);
        APeriodes.push_back(FGraphe.GetNoeud(ANoeud).FPeriode);
    };
    ajouter(AGraine);
    auto prendre = [&](int32_t ANoeud) {
        if (ANoeud != AGraine && AAccepte(ANoeud) && ANoeudPorte(ANoeud)) ajouter(ANoeud);
    };
    const auto liste = AIndexe ? FNoeudsDeRessource.find(AR[0]) : FNoeudsDeRessource.end();
    if (liste != FNoeudsDeRessource.end())
        for (auto it = liste->second.rbegin(); it != liste->second.rend(); ++it) prendre(*it);
    else
        for (int32_t n = FGraphe.NombreNoeuds(); n-- > 0;) prendre(n);
    return int32_t(ANumeros.size()) >= AMin;
}

bool TCliqueCoursGenerator::GenererSuivante(TCliqueCours &AClique) {
    std::vector<uint32_t> numeros;
    std::vector<TypeGenrePeriode> periodes;
    while (FEnumerateurSousEnsemble.MoveNext()) {
        const TypeEnsembleRessourceEx r = FEnumerateurSousEnsemble.GetCurrent();
        if (ConstruireClique(r, FDomaine, numeros, periodes)) {
            AClique = TCliqueCours::Create(std::move(numeros), std::move(periodes), r);
            return true;
        }
    }
    AClique = {};
    return false;
}
