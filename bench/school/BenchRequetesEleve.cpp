// The pupil queries on a generated school: 1,000 pupils in 40 classes, each class cut by a
// halving and a three-way partition, 120 groups over classes and parts, and a change of
// class for 5 % of the pupils in a 36-week year. Each beside the plainest code doing the
// same work on a std::vector of the same memberships.
#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/types/GAEV.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
// Its constructor initialises the three libraries, Core first and School last, while static
// objects are being set up, before any benchmark runs.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Statics of one source file are initialised in order of definition, so this must stay above
// DateRecherche, whose value is computed by a library call.
const TDemarrage Demarrage;

constexpr int NombreEleves = 1000;
constexpr int NombreClasses = 40;
constexpr int NombreGroupes = 120;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// One membership as a plain record.
struct TLien {
    uint32_t Eleve;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    // Both bounds belong to the membership: the tests below use <= on Debut and >= on Fin.
    TDateTime Debut, Fin;
};

// Holds the generated base and, in Liens, a plain copy of each membership written to it, so that a
// query and its baseline work on the same data.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Fin needs Debut, hence the order. 3 September 2018 is a Monday; 36 * 7 days later is the
    // Monday after the last week, and 3 days less gives Friday 10 May 2019.
    TDateTime Debut = J(2018, 9, 3), Fin = Debut + 36 * 7 - 3;
    // A Monday, 22 weeks after Debut, so the change falls on a week boundary.
    TDateTime Changement = J(2019, 2, 4);
    std::vector<uint32_t> Classes, Parties, Groupes, Eleves;
    std::vector<TLien> Liens; // by pupil, as the baseline's sort key
    // The first part of each class and the pupils of its class, for the membership test.
    uint32_t Partie = 0;
    // The first group's components: the first class and a part of the second.
    std::vector<std::pair<TypeGenreRessource, uint32_t>> ComposantesDuGroupe;
    std::vector<uint32_t> ElevesDeLaClasse;

    TJeu() {
        // Both bounds of the year are set before the date queries are invalidated, and before any
        // membership is created.
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        Base->RequetesDatesCycles->Invalider();
        std::vector<std::vector<uint32_t>> partiesDeClasse(NombreClasses);
        for (int c = 0; c < NombreClasses; ++c) {
            Classes.push_back(Base->CreerClasse(u"C%1"_s.arg(c)));
            // The order 2 then 3 fixes the layout of partiesDeClasse[c]: positions 0 and 1 are the
            // parts of the two-way partition, 2 to 4 those of the three-way one. The code below
            // picks parts by these positions.
            for (const int nombre : {2, 3}) {
                TypePartition p;
                Base->XiPartition->ValeursParDefautDe(p);
                p.NumeroClasse = Classes.back();
                p.Nom = u"P%1"_s.arg(nombre);
                p.GenerationAutomatique = GAPDedoublement;
                const uint32_t partition = Base->XiPartition->Creer(p);
                for (int i = 0; i < nombre; ++i) {
                    TypePartieDeClasse r;
                    Base->XiPartieDeClasse->ValeursParDefautDe(r);
                    r.NumeroClasse = Classes.back();
                    r.NumeroPartition = partition;
                    r.Nom = u"%1-%2"_s.arg(nombre).arg(i);
                    partiesDeClasse[c].push_back(Base->XiPartieDeClasse->Creer(r));
                    Parties.push_back(partiesDeClasse[c].back());
                }
            }
        }
        for (int g = 0; g < NombreGroupes; ++g) {
            TypeGroupe r;
            Base->XiGroupe->ValeursParDefautDe(r);
            r.NomTav = r.NomDorvane = u"G%1"_s.arg(g);
            Groupes.push_back(Base->XiGroupe->Creer(r));
            // Each group joins a whole class to a part of the next class, wrapping at the end:
            // group 39 takes class 39 and a part of class 0.
            const int c = g % NombreClasses, autre = (g + 1) % NombreClasses;
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, Groupes.back(), Classes[size_t(c)], Classe});
            // g / NombreClasses is 0, 1 or 2 for 120 groups, so the three groups built on one
            // class take different parts of the next. Group 45 holds class 5 and the part at
            // position 1 of class 6.
            const uint32_t partie = partiesDeClasse[size_t(autre)][size_t(g / NombreClasses) % 5];
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, Groupes.back(), partie, PartieDivision});
            // Keeps the components of group 0 for the vector baseline, which has no group table to
            // read them from.
            if (g == 0)
                ComposantesDuGroupe = {{Classe, Classes[size_t(c)]}, {PartieDivision, partie}};
        }
        std::mt19937 alea(11);
        for (int e = 0; e < NombreEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(u"E%1"_s.arg(e));
            Eleves.push_back(eleve);
            const size_t c = size_t(e % NombreClasses);
            // True for about one pupil in twenty. The fixed seed above makes it the same pupils on
            // every run.
            const bool change = alea() % 20 == 0;
            const size_t c2 = (c + 1) % NombreClasses;
            // Writes one membership to the base and to Liens together. A membership created
            // without it would make the baseline answer a different question.
            const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                  TDateTime AFin) {
                TypeRelationRessourceEleve r{0, AGenre, ARessource, eleve, ADebut, AFin};
                Base->XiRelationRessourceEleve->Creer(r);
                Liens.push_back({eleve, AGenre, ARessource, ADebut, AFin});
            };
            // The old memberships end the day before the new ones start. As both bounds are
            // included, ending on Changement itself would put the pupil in two classes on that
            // day.
            const TDateTime finPremiere = change ? Changement - 1 : Fin;
            lier(Classe, Classes[c], Debut, finPremiere);
            // Pupil 47 is in class 7: 47 % 2 gives position 1 here, and 2 + 47 % 3 gives position
            // 4 on the next line.
            lier(PartieDivision, partiesDeClasse[c][size_t(e) % 2], Debut, finPremiere);
            lier(PartieDivision, partiesDeClasse[c][2 + size_t(e) % 3], Debut, finPremiere);
            if (change) {
                lier(Classe, Classes[c2], Changement, Fin);
                // A pupil who moves joins one part of the two-way partition in the new class and
                // none of the three-way one, so he has five links where the others have three.
                lier(PartieDivision, partiesDeClasse[c2][size_t(e) % 2], Changement, Fin);
            }
            // Collected by starting class: 1,000 pupils over 40 classes give 25 here, including
            // any who leave at the change.
            if (c == 0) ElevesDeLaClasse.push_back(eleve);
        }
        Partie = partiesDeClasse[0][0];
        // The binary searches and the removal of repeats below need the links of one pupil side by
        // side. The order within a pupil is left open, and no baseline depends on it.
        std::sort(Liens.begin(), Liens.end(),
                  [](const TLien &A, const TLien &B) { return A.Eleve < B.Eleve; });
    }
};

// One base for all the benchmarks, built on the first call. Callers fetch it before their timed
// loop.
TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

// A Wednesday after the change of class, so pupils who moved are found in their second class.
const TDateTime DateRecherche = J(2019, 3, 13);

// One iteration asks for all 1,000 pupils, so the time shown is for the whole batch and compares
// directly with the vector version.
void BM_ClasseDeEleveADate(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TRequetesEleve &r = *jeu.Base->RequetesEleve;
    const TypeDomaine domaine = DomainePlein;
    for (auto _ : AEtat)
        for (const uint32_t e : jeu.Eleves)
            benchmark::DoNotOptimize(r.ClasseDeEleveADate(e, DateRecherche, domaine, false));
}
BENCHMARK(BM_ClasseDeEleveADate);

// The baseline: the pupil's links found by halving, the smallest class of that day kept.
void BM_ClasseDeEleveADate_Vecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t e : jeu.Eleves) {
            // Gives the first link whose pupil is not below e. For a pupil without links the loop
            // below stops at once and the class stays 0.
            auto i = std::lower_bound(jeu.Liens.begin(), jeu.Liens.end(), e,
                                      [](const TLien &A, uint32_t B) { return A.Eleve < B; });
            // 0 stands for no class found yet, which is why the test below accepts any class while
            // it holds.
            uint32_t classe = 0;
            for (; i != jeu.Liens.end() && i->Eleve == e; ++i)
                if (i->Genre == Classe && i->Debut <= DateRecherche && i->Fin >= DateRecherche &&
                    (classe == 0 || i->Ressource < classe))
                    classe = i->Ressource;
            benchmark::DoNotOptimize(classe);
        }
}
BENCHMARK(BM_ClasseDeEleveADate_Vecteur);

// Argument 0: a class, 1: a part, 2: a group; range 0: one week, 1: the year. A class or a
// part is read from the membership table; a group, which has no membership of its own, from
// the query object through its components.
void BM_ElevesDeRessourceEntreDates(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TXiRelationRessourceEleve &t = *jeu.Base->XiRelationRessourceEleve;
    const TRequetesEleve &r = *jeu.Base->RequetesEleve;
    // With both ends included, adding 6 days makes a window of seven, 13 to 19 March. The other
    // choice runs to the end of the year.
    const TDateTime fin = AEtat.range(1) == 0 ? DateRecherche + 6 : jeu.Fin;
    // Groups go through another object with an extra argument, so they have their own loop and
    // return; this keeps the choice out of the timed code.
    if (AEtat.range(0) == 2) {
        for (auto _ : AEtat)
            benchmark::DoNotOptimize(r.ElevesDeRessourceEntreDates(
                Groupe, jeu.Groupes[0], DateRecherche, fin, GAEV_SansImportance));
        return;
    }
    const TypeGenreRessource genre = AEtat.range(0) == 0 ? Classe : PartieDivision;
    const uint32_t ressource = genre == Classe ? jeu.Classes[0] : jeu.Partie;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            t.ElevesDeRessourceEntreDates(ressource, genre, DateRecherche, fin));
}
BENCHMARK(BM_ElevesDeRessourceEntreDates)->ArgsProduct({{0, 1, 2}, {0, 1}});

// The baseline: one pass over the links, kept when they are of a component of the group.
void BM_ElevesDeRessourceEntreDates_Vecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
    if (AEtat.range(0) == 0) ressources = {{Classe, jeu.Classes[0]}};
    if (AEtat.range(0) == 1) ressources = {{PartieDivision, jeu.Partie}};
    if (AEtat.range(0) == 2) ressources = jeu.ComposantesDuGroupe;
    const TDateTime fin = AEtat.range(1) == 0 ? DateRecherche + 6 : jeu.Fin;
    for (auto _ : AEtat) {
        // Made anew in each iteration, so the cost of building the result list is part of the
        // measure.
        std::vector<uint32_t> eleves;
        // A link is kept when it shares at least one day with the window: it starts no later than
        // the window ends and ends no earlier than the window starts. A link that ended on 3
        // February is dropped for a window starting on 13 March.
        for (const TLien &l : jeu.Liens)
            if (l.Debut <= fin && l.Fin >= DateRecherche &&
                std::ranges::find(ressources, std::pair(l.Genre, l.Ressource)) != ressources.end())
                eleves.push_back(l.Eleve);
        // The links come by pupil: a pupil's repeats are next to each other.
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        benchmark::DoNotOptimize(eleves);
    }
}
// The same six argument pairs as above, so each row has its counterpart.
BENCHMARK(BM_ElevesDeRessourceEntreDates_Vecteur)->ArgsProduct({{0, 1, 2}, {0, 1}});

// The window is the whole year, so a pupil who left the part at the change still counts as having
// been in it.
void BM_EstEleveDansPartie(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TRequetesEleve &r = *jeu.Base->RequetesEleve;
    for (auto _ : AEtat)
        for (const uint32_t e : jeu.ElevesDeLaClasse)
            benchmark::DoNotOptimize(r.EstEleveDansRessourceEntreDates(
                e, PartieDivision, jeu.Partie, jeu.Debut, jeu.Fin, GAEV_SansImportance));
}
BENCHMARK(BM_EstEleveDansPartie);

void BM_EstEleveDansPartie_Vecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t e : jeu.ElevesDeLaClasse) {
            auto i = std::lower_bound(jeu.Liens.begin(), jeu.Liens.end(), e,
                                      [](const TLien &A, uint32_t B) { return A.Eleve < B; });
            bool dedans = false;
            // Testing !dedans first ends the scan at the first matching link; otherwise it ends
            // with the pupil's last link.
            for (; !dedans && i != jeu.Liens.end() && i->Eleve == e; ++i)
                dedans = i->Genre == PartieDivision && i->Ressource == jeu.Partie &&
                         i->Debut <= jeu.Fin && i->Fin >= jeu.Debut;
            benchmark::DoNotOptimize(dedans);
        }
}
BENCHMARK(BM_EstEleveDansPartie_Vecteur);
} // namespace
