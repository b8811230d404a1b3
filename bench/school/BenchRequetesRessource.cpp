// The resource queries on a generated school: 1,000 pupils in 40 classes, each class cut by
// a halving and a three-way partition, a change of class for 5 % of the pupils, a 36-week
// year. Each beside the plainest code doing the same work on a std::vector of the same
// memberships.
#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/RequetesRessourceTables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr int NombreEleves = 1000;
constexpr int NombreClasses = 40;

// One membership of a part as a plain record.
struct TLien {
    uint32_t Partie, Eleve;
    TDateTime Debut, Fin;
};

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TRequetesRessourceTables> Requetes;
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2018, 9, 3), Fin = Debut + 36 * 7 - 3;
    std::vector<std::vector<uint32_t>> PartiesDeClasse; // the two halves, then the thirds
    std::vector<TLien> Liens;

    TEcole() {
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        std::vector<uint32_t> classes;
        for (int c = 0; c < NombreClasses; ++c) {
            classes.push_back(Base->CreerClasse(u"C%1"_s.arg(c)));
            PartiesDeClasse.emplace_back();
            for (const int nombre : {2, 3}) {
                TypePartition p;
                Base->XiPartition->ValeursParDefautDe(p);
                p.NumeroClasse = classes.back();
                p.Nom = u"P%1"_s.arg(nombre);
                const uint32_t partition = Base->XiPartition->Creer(p);
                for (int i = 0; i < nombre; ++i) {
                    TypePartieDeClasse r;
                    Base->XiPartieDeClasse->ValeursParDefautDe(r);
                    r.NumeroClasse = classes.back();
                    r.NumeroPartition = partition;
                    r.Nom = u"%1/%2"_s.arg(i).arg(nombre);
                    PartiesDeClasse.back().push_back(Base->XiPartieDeClasse->Creer(r));
                }
            }
        }
        std::mt19937 alea(7);
        const TDateTime changement = TMethodesCalendrier::EncoderDate(2019, 2, 4);
        for (int e = 0; e < NombreEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(u"E%1"_s.arg(e));
            const size_t c = size_t(e % NombreClasses), autre = (c + 1) % NombreClasses;
            const bool change = alea() % 20 == 0;
            const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                  TDateTime AFin) {
                Base->XiRelationRessourceEleve->Creer(
                    TypeRelationRessourceEleve{0, AGenre, ARessource, eleve, ADebut, AFin});
                if (AGenre == PartieDivision) Liens.push_back({ARessource, eleve, ADebut, AFin});
            };
            const TDateTime fin = change ? changement - 1 : Fin;
            lier(Classe, classes[c], Debut, fin);
            lier(PartieDivision, PartiesDeClasse[c][size_t(e / NombreClasses) % 2], Debut, fin);
            lier(PartieDivision, PartiesDeClasse[c][2 + size_t(e / NombreClasses) % 3], Debut, fin);
            if (change) {
                lier(Classe, classes[autre], changement, Fin);
                lier(PartieDivision, PartiesDeClasse[autre][0], changement, Fin);
            }
        }
        Requetes = Creer<TRequetesRessourceTables>(TTablesRequetesRessource{
            *Base->XiProfesseur, *Base->XiGroupe, *Base->XiClasse, *Base->XiPartieDeClasse,
            *Base->XiSalle, *Base->XiPersonnel, *Base->XiMateriel,
            *Base->XiRelationGroupeComposante, *Base->XiRelationPartiesDeClasse,
            *Base->XiRelationSalles, *Base->XiRelationRessourceEleve, *Base->XiPartition,
            Base->Association(), *Base->RequetesDomaines, *Base->RequetesEleve,
            *Base->RequetesPlaces, *Base->RequetesDatesCycles, *Base->RequetesSalle,
            *Base->ParametresAnnee, *Base->ParametresGrille});
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// A half and a third of one class over the whole year, exact: every week is asked.
// Argument 0: week by week, 1: by membership intervals; range 1: the whole week, or Monday
// for the first part and Tuesday for the second.
void BM_DomaineElevesEnCommun(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    OptionsDizudo.ElevesEnCommunParIntervalles = AEtat.range(0) == 1;
    const uint32_t jours = AEtat.range(1) == 0 ? 5 : 0, jour2 = AEtat.range(1) == 0 ? 5 : 1;
    const uint32_t moitie = ecole.PartiesDeClasse[3][1], tiers = ecole.PartiesDeClasse[3][4];
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.Requetes->DomaineElevesEnCommun(
            PartieDivision, moitie, jours, PartieDivision, tiers, jour2, DomaineComplet, 0, true));
    OptionsDizudo.ElevesEnCommunParIntervalles = false;
}
BENCHMARK(BM_DomaineElevesEnCommun)->ArgsProduct({{0, 1}, {0, 1}});

// The baseline: for each week, the pupils of both parts from one pass over the plain
// memberships, then whether they meet.
void BM_DomaineElevesEnCommun_Vecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    TRequetesDatesCycles &dates = *ecole.Base->RequetesDatesCycles;
    const uint32_t moitie = ecole.PartiesDeClasse[3][1], tiers = ecole.PartiesDeClasse[3][4];
    std::vector<std::pair<TDateTime, TDateTime>> semaines;
    for (int32_t w = 1; w <= 36; ++w)
        semaines.emplace_back(dates.PremierJourSemaine(w), dates.DernierJourSemaine(w));
    for (auto _ : AEtat) {
        TypeDomaine r;
        for (size_t w = 0; w < semaines.size(); ++w) {
            const auto [debut, fin] = semaines[w];
            std::vector<uint32_t> eleves1, eleves2;
            for (const TLien &l : ecole.Liens)
                if (l.Debut <= fin && l.Fin >= debut) {
                    if (l.Partie == moitie) eleves1.push_back(l.Eleve);
                    if (l.Partie == tiers) eleves2.push_back(l.Eleve);
                }
            std::sort(eleves1.begin(), eleves1.end());
            std::sort(eleves2.begin(), eleves2.end());
            std::vector<uint32_t> communs;
            std::ranges::set_intersection(eleves1, eleves2, std::back_inserter(communs));
            if (!communs.empty()) r.AjouterCycle(uint32_t(w + 1));
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DomaineElevesEnCommun_Vecteur);

} // namespace
