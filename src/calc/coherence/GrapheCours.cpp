/*
 * Turns the courses that can fall in the analysed weeks into graph nodes and works out which
 * resources two of them share. GetGraphe filters the courses, gives each node its week kind
 * through PeriodeCours and attaches the resources that EstRessourceRetenue accepts. It builds no
 * edge: RessourcesPartagees derives what an edge would carry by matching the resource sets of two
 * nodes.
 */
#include "calc/coherence/GrapheCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

TypeEnsembleRessourceEx RessourcesExCouvrantDomaine(const TypeEnsembleRessourceExDomaine &ASet,
                                                    TypeDomaine ADomaine) {
    TypeEnsembleRessourceEx r;
    for (const TypeRessourceExDomaine &item : ASet)
        if (ADomaine <= item.Domaine) r.Add(item.RessourceEx);
    return r;
}

namespace {

TypeGenrePeriode PeriodePropre(const TypeCours &ACours) {
    if (ACours.Periode == TypeGenrePeriode::SemaineQ) {
        // Only a choice of exactly S1 or exactly S2 changes the kind; a fortnightly course with
        // both weeks open stays SemaineQ.
        if (ACours.ChoixSemaine == TypeChoixSemaine{S1}) return TypeGenrePeriode::SemaineA;
        if (ACours.ChoixSemaine == TypeChoixSemaine{S2}) return TypeGenrePeriode::SemaineB;
    }
    return ACours.Periode;
}

// The genre fills the high 32 bits and the number the low 32, so equal numbers of different genres
// never collide: genre 2, number 5 gives 0x200000005.
uint64_t Cle(const TypeRessourceEx &A) { return (uint64_t(A.Genre) << 32) | A.Numero; }

} // namespace

TypeGenrePeriode PeriodeCours(TBaseViVur &ABase, uint32_t ANumeroCours) {
    TypeCours *cours = nullptr;
    if (!ABase.XiCours->TrouverArticle(ANumeroCours, cours)) return TypeGenrePeriode::SemaineQ;
    if (cours->Parente == CoursFils) {
        TypeCours *pere = nullptr;
        // If the father is absent or runs every week, control falls through to the child's own
        // kind.
        if (ABase.XiCours->TrouverArticle(cours->NumeroCoursPere, pere) &&
            pere->Periode != TypeGenrePeriode::SemaineAB)
            return PeriodePropre(*pere);
    }
    return PeriodePropre(*cours);
}

bool TGrapheCoursFactory::EstRessourceRetenue(const TypeRessourceEx &ARessource) {
    // The verdict is worked out once per resource and kept, which holds because FDomaine stays the
    // same for the factory's life. The entry goes in as false and is filled in at the end; nothing
    // is inserted meanwhile, so the iterator stays valid.
    const auto [it, nouveau] = FRetenues.try_emplace(Cle(ARessource), false);
    if (!nouveau) return it->second;
    uint32_t article = ARessource.Numero;
    bool avecLignes = true;
    switch (ARessource.Genre) {
    case GroupeEx: avecLignes = false; break;
    case SalleEx: avecLignes = FBase.XiSalle->GetNombreDOccurences(article) <= 1; break;
    case PartieEx: {
        // A class part carries no rows of its own: its class's stand for it.
        TypePartieDeClasse *partie = nullptr;
        // A part that is not found leaves article at 0, which the final test refuses before any
        // availability lookup.
        article =
            FBase.XiPartieDeClasse->TrouverArticle(article, partie) ? partie->NumeroClasse : 0;
        break;
    }
    case ProfesseurEx:
    case ClasseEx:
    case PersonnelEx:
    case MaterielEx: break;
    default: avecLignes = false; // genres that never carry availability rows
    }
    it->second = avecLignes && article != 0 &&
                 !FBase.XiDisponibilite
                      ->NumerosDisponibilitesSurDomaine(
                          article, GenreArticleDispoDeGenreRessourceEx(ARessource.Genre), FDomaine)
                      .isEmpty();
    return it->second;
}

TypeEnsembleRessourceExDomaine TGrapheCours::RessourcesPartagees(int32_t ANoeud1,
                                                                 int32_t ANoeud2) const {
    TypeEnsembleRessourceExDomaine r;
    if (ANoeud1 == ANoeud2) return r;
    if (!FImplicites) {
        if (const TAreteCours *a = TryGetArete(ANoeud1, ANoeud2)) r = a->FRessourcesExDomaine;
        return r;
    }
    // One item per resource in each node, both sorted by resource.
    const TypeEnsembleRessourceExDomaine &a = GetNoeud(ANoeud1).FRessourcesExDomaine,
                                         &b = GetNoeud(ANoeud2).FRessourcesExDomaine;
    // Both sets are walked together, advancing the side with the smaller resource. A resource held
    // for weeks 1 to 4 in one and 3 to 6 in the other is answered with weeks 3 to 4; without a
    // common week it is left out.
    for (int32_t i = 0, j = 0; i < a.Count() && j < b.Count();) {
        if (a[i].RessourceEx < b[j].RessourceEx)
            ++i;
        else if (b[j].RessourceEx < a[i].RessourceEx)
            ++j;
        else {
            const TypeDomaine d = a[i].Domaine * b[j].Domaine;
            if (!d.EstVide()) r.Add({a[i].RessourceEx, d});
            ++i, ++j;
        }
    }
    return r;
}

std::unique_ptr<TGrapheCours> TGrapheCoursFactory::GetGraphe() {
    auto graphe = std::make_unique<TGrapheCours>();
    graphe->RendreAretesImplicites();
    TXiCours &xiCours = *FBase.XiCours;
    TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    for (const uint32_t numero : xiCours.TousLesNumeros()) {
        TypeCours *cours = nullptr;
        if (!xiCours.TrouverArticle(numero, cours)) continue;
        if (cours->Parente == CoursPere || cours->StatutCours != EnseignementNormal) continue;
        const TypeDomaine w = cours->DomainePotentiel * FDomaine;
        if (w.EstVide()) continue;
        TypeEnsembleRessourceEx ressources;
        relations.RessourcesExDuCours(numero, w, ressources);
        auto noeud = std::make_unique<TNoeudCours>();
        noeud->FNumeroCours = numero;
        noeud->FPeriode = PeriodeCours(FBase, numero);
        for (const TypeRessourceEx &r : ressources) {
            // A course whose resources are all refused still becomes a node, one that shares
            // nothing with the others.
            if (!EstRessourceRetenue(r)) continue;
            noeud->FRessourcesExDomaine.Add(
                {r, relations.DomaineDeRessourceDansCours(GenreRessourceDeGenreEx(r.Genre),
                                                          r.Numero, numero, FDomaine)});
        }
        // Positions count only the kept courses, so a node's position is not its course number;
        // FNumeroCours leads back to the course.
        graphe->AjouterNoeud(std::move(noeud));
    }
    return graphe;
}
