#include "calc/coherence/CliqueCours.h"

#include <algorithm>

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
      FEnumerateurSousEnsemble(GetListeSousEnsembleRessourceEx(ADomaine, CardinaliteMinSousEnsemble,
                                                               CardinaliteMaxSousEnsemble),
                               CardinaliteMinSousEnsemble) {}

std::vector<TypeEnsembleRessourceEx>
TCliqueCoursGenerator::GetListeSousEnsembleRessourceEx(TypeDomaine ADomaine, int32_t AMin,
                                                       int32_t AMax) const {
    std::set<TypeEnsembleRessourceEx, TOrdreTotalRessourcesEx> vus;
    for (int32_t n = 0; n < FGraphe.NombreNoeuds(); ++n)
        for (const int32_t e : FGraphe.AretesAdjacentes(n)) {
            TypeEnsembleRessourceEx s =
                RessourcesExCouvrantDomaine(FGraphe.GetArete(e).FRessourcesExDomaine, ADomaine);
            if (s.Count() >= AMin && s.Count() <= AMax) vus.insert(std::move(s));
        }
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

bool TCliqueCoursGenerator::ConstruireClique(const TypeEnsembleRessourceEx &AR, TypeDomaine AD,
                                             std::vector<uint32_t> &ANumeros,
                                             std::vector<TypeGenrePeriode> &APeriodes,
                                             int32_t AMin) const {
    ANumeros.clear();
    APeriodes.clear();
    auto accepte = [&](int32_t ANoeud) {
        return FPeriodesCours.Contient(FGraphe.GetNoeud(ANoeud).FPeriode);
    };
    int32_t graine = -1;
    for (int32_t n = 0; n < FGraphe.NombreNoeuds() && graine < 0; ++n)
        if (accepte(n) && Porte(FGraphe.GetNoeud(n).FRessourcesExDomaine, AR, AD)) graine = n;
    if (graine < 0) return false;
    std::vector<int32_t> membres{graine}, pile{graine};
    std::vector<bool> visites(size_t(FGraphe.NombreNoeuds()), false);
    ANumeros.push_back(FGraphe.GetNoeud(graine).FNumeroCours);
    APeriodes.push_back(FGraphe.GetNoeud(graine).FPeriode);
    std::vector<int32_t> candidats;
    while (!pile.empty()) {
        const int32_t n = pile.back();
        pile.pop_back();
        visites[size_t(n)] = true;
        candidats = membres;
        for (const int32_t e : FGraphe.AretesAdjacentes(n)) {
            const TAreteCours &arete = FGraphe.GetArete(e);
            if (!Porte(arete.FRessourcesExDomaine, AR, AD)) continue;
            const int32_t m = arete.GetAutreSommet(n);
            if (!accepte(m)) continue;
            const auto c = std::find(candidats.begin(), candidats.end(), m);
            if (c != candidats.end())
                candidats.erase(c);
            else if (!visites[size_t(m)])
                pile.push_back(m);
        }
        // Joined by carrying edges to every member: n joins the group (the seed is one).
        if (candidats.empty() && n != graine) {
            membres.push_back(n);
            ANumeros.push_back(FGraphe.GetNoeud(n).FNumeroCours);
            APeriodes.push_back(FGraphe.GetNoeud(n).FPeriode);
        }
    }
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
