// The teaching team of one class over the year on the generated school
// (BaseGenereeRequetes.h), beside uniting the teachers of the class's courses from a list
// made once: the query's widening to the class's groups, its domains and its checks are what
// the baseline leaves out.
#include "school/BaseGenereeRequetes.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesEquipePedagogique.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

using enum TypeGenreRessource;

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesEquipePedagogique &Q = *Base->RequetesEquipePedagogique;
    const TypeEnsembleStatut Normaux{EnseignementNormal};
    uint32_t UneClasse = Generee.Classes[3];
    // Per course of the class (its groups' included), the teachers of the course.
    std::vector<std::vector<uint32_t>> ProfesseursParCours;

    TJeu() {
        std::map<uint32_t, std::vector<uint32_t>> parCours;
        for (const uint32_t p : Generee.Professeurs)
            for (const uint32_t c : Base->XiRelationCoursRessource->CoursDeRessource(
                     Professeur, p, Normaux, DomainePlein, TypeParentesCours{CoursPere}, false))
                parCours[c].push_back(p);
        const TypeEnsembleCardinal cours = Base->RequetesCoursDeRessource->CoursDeRessource(
            TypeDateEffet::MakeAnnuel, Classe, UneClasse, DomainePlein, Normaux,
            TypeParentesCours{CoursPere}, true, true);
        for (const uint32_t c : cours.GetItems()) ProfesseursParCours.push_back(parCours[c]);
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void BM_EquipePedagogiqueDeClasse(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TypeEnsemblesRessources equipe;
    for (auto _ : AEtat) {
        jeu.Q.EquipePedagogiqueDeClasse(equipe, jeu.UneClasse, false, DomainePlein, jeu.Normaux,
                                        {});
        benchmark::DoNotOptimize(equipe[Professeur].Count());
    }
    AEtat.counters["cours"] = double(jeu.ProfesseursParCours.size());
    AEtat.counters["professeurs"] = double(equipe[Professeur].Count());
}
BENCHMARK(BM_EquipePedagogiqueDeClasse);

// Baseline: the teachers of each course of the class, listed once, united.
void BM_EquipePedagogiqueDeClasse_ListePrecalculee(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TypeEnsemblesRessources equipe;
    jeu.Q.EquipePedagogiqueDeClasse(equipe, jeu.UneClasse, false, DomainePlein, jeu.Normaux, {});
    TypeEnsembleCardinal professeurs;
    for (auto _ : AEtat) {
        professeurs.Clear();
        for (const std::vector<uint32_t> &liste : jeu.ProfesseursParCours)
            for (const uint32_t p : liste) professeurs.Add(p);
        benchmark::DoNotOptimize(professeurs.Count());
    }
    if (!(professeurs == equipe[Professeur])) AEtat.SkipWithError("the teams differ");
    AEtat.counters["professeurs"] = double(professeurs.Count());
}
BENCHMARK(BM_EquipePedagogiqueDeClasse_ListePrecalculee);

// Baseline doing the query's work over the year: the class's courses by the index, each
// course's relations read once, and the real teachers whose weeks in the course meet the
// class's (permanences aside). The list above leaves out finding the courses and the weeks.
void BM_EquipePedagogiqueDeClasse_Index(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TXiRelationCoursRessource &relations = *jeu.Base->XiRelationCoursRessource;
    const TXiCours &tous = *jeu.Base->XiCours;
    const TXiProfesseur &professeursTable = *jeu.Base->XiProfesseur;
    TypeEnsembleCardinal professeurs;
    std::vector<const TypeRelationCoursRessource *> lignes;
    for (auto _ : AEtat) {
        professeurs.Clear();
        for (const uint32_t c :
             relations.CoursDeRessource(Classe, jeu.UneClasse, jeu.Normaux, DomainePlein,
                                        TypeParentesCours{CoursPere}, false)) {
            if (tous.EstPermanence(c)) continue;
            lignes.clear();
            TypeDomaine classe;
            for (const uint32_t n : relations.RelationsDuCours(c)) {
                const TypeRelationCoursRessource &r = relations.GetExistant(n);
                lignes.push_back(&r);
                if (r.GenreRessource == Classe && r.NumeroRessource == jeu.UneClasse)
                    classe.AjouterDomaine(r.DomaineRelation);
            }
            for (const TypeRelationCoursRessource *r : lignes)
                if (r->GenreRessource == Professeur && !(r->DomaineRelation * classe).EstVide() &&
                    professeursTable.EstProfesseurReel(r->NumeroRessource))
                    professeurs.Add(r->NumeroRessource);
        }
        benchmark::DoNotOptimize(professeurs.Count());
    }
    TypeEnsemblesRessources equipe;
    jeu.Q.EquipePedagogiqueDeClasse(equipe, jeu.UneClasse, false, DomainePlein, jeu.Normaux, {});
    if (!(professeurs == equipe[Professeur])) AEtat.SkipWithError("the teams differ");
    AEtat.counters["professeurs"] = double(professeurs.Count());
}
BENCHMARK(BM_EquipePedagogiqueDeClasse_Index);

} // namespace
