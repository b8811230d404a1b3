// The headcounts of every class and group of a generated school: 1,000 pupils in 40 classes,
// each class halved by a partition, 120 groups of two parts of different classes, and a
// change of class for 5 % of the pupils in a 36-week year. Beside the plainest code doing
// the same count: one pass over a std::vector of the memberships per resource.
#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/requetes/RequetesEffectif.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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
constexpr int NombreGroupes = 120;

struct TAppartenance {
    uint32_t Eleve;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TDateTime Debut, Fin;
};

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2018, 9, 3);
    TDateTime Fin = Debut + 36 * 7 - 3;
    std::vector<uint32_t> Classes;
    std::vector<std::vector<uint32_t>> PartiesDeClasse;
    // Per group, its two parts.
    std::vector<std::pair<uint32_t, std::array<uint32_t, 2>>> Groupes;
    std::vector<TAppartenance> Appartenances;

    TEcole() {
        // Today lies after the year: the counts are made on its last day.
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        Base->RequetesDatesCycles->Invalider();
        for (int c = 0; c < NombreClasses; ++c) {
            Classes.push_back(Base->CreerClasse(u"K%1"_s.arg(c)));
            TypePartition partition;
            Base->XiPartition->ValeursParDefautDe(partition);
            partition.NumeroClasse = Classes.back();
            partition.Nom = u"Moitiés"_s;
            partition.GenerationAutomatique = GAPDedoublement;
            const uint32_t p = Base->XiPartition->Creer(partition);
            PartiesDeClasse.emplace_back();
            for (const QString &nom : {u"1"_s, u"2"_s}) {
                TypePartieDeClasse partie;
                Base->XiPartieDeClasse->ValeursParDefautDe(partie);
                partie.NumeroClasse = Classes.back();
                partie.NumeroPartition = p;
                partie.Nom = nom;
                PartiesDeClasse.back().push_back(Base->XiPartieDeClasse->Creer(partie));
            }
        }
        for (int g = 0; g < NombreGroupes; ++g) {
            TypeGroupe groupe;
            Base->XiGroupe->ValeursParDefautDe(groupe);
            groupe.NomTav = groupe.NomDorvane = u"Gr%1"_s.arg(g);
            const uint32_t n = Base->XiGroupe->Creer(groupe);
            const size_t moitie = size_t(g / NombreClasses) % 2;
            const std::array<uint32_t, 2> parties{
                PartiesDeClasse[size_t(g % NombreClasses)][moitie],
                PartiesDeClasse[size_t((g + 7) % NombreClasses)][1 - moitie]};
            for (const uint32_t p : parties)
                Base->XiRelationGroupeComposante->Creer(
                    TypeRelationGroupeComposante{0, n, p, PartieDivision});
            Groupes.push_back({n, parties});
        }
        std::mt19937 alea(7);
        const TDateTime changement = Debut + 20 * 7;
        for (int e = 0; e < NombreEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(u"N%1"_s.arg(e));
            const size_t c = size_t(e % NombreClasses), moitie = size_t(e / NombreClasses) % 2;
            const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                  TDateTime AFin) {
                Base->XiRelationRessourceEleve->Creer(
                    TypeRelationRessourceEleve{0, AGenre, ARessource, eleve, ADebut, AFin});
                Appartenances.push_back({eleve, AGenre, ARessource, ADebut, AFin});
            };
            const bool change = alea() % 20 == 0;
            const TDateTime finPremiere = change ? changement - 1 : Fin;
            lier(Classe, Classes[c], Debut, finPremiere);
            lier(PartieDivision, PartiesDeClasse[c][moitie], Debut, finPremiere);
            if (change) {
                const size_t c2 = (c + 3) % NombreClasses;
                lier(Classe, Classes[c2], changement, Fin);
                lier(PartieDivision, PartiesDeClasse[c2][moitie], changement, Fin);
            }
        }
    }

    // The obvious count: the distinct pupils of the memberships of the resources at the date.
    uint32_t Compter(std::span<const std::pair<TypeGenreRessource, uint32_t>> ARessources,
                     TDateTime ADate, std::vector<uint32_t> &AEleves) const {
        AEleves.clear();
        for (const TAppartenance &a : Appartenances)
            if (a.Debut <= ADate && a.Fin >= ADate &&
                std::ranges::find(ARessources, std::pair(a.Genre, a.Ressource)) !=
                    ARessources.end())
                AEleves.push_back(a.Eleve);
        std::sort(AEleves.begin(), AEleves.end());
        return uint32_t(std::unique(AEleves.begin(), AEleves.end()) - AEleves.begin());
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void BM_EffectifDeRessource(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TRequetesEffectif &r = *ecole.Base->RequetesEffectif;
    for (auto _ : AEtat) {
        for (const uint32_t c : ecole.Classes)
            benchmark::DoNotOptimize(r.EffectifDeRessource(Classe, c));
        for (const auto &[g, parties] : ecole.Groupes)
            benchmark::DoNotOptimize(r.EffectifDeRessource(Groupe, g));
    }
}
BENCHMARK(BM_EffectifDeRessource)->Unit(benchmark::kMicrosecond);

void BM_EffectifDeRessource_Vecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TRequetesEffectif &r = *ecole.Base->RequetesEffectif;
    std::vector<uint32_t> eleves;
    // Both count the same pupils, or the comparison means nothing.
    for (const uint32_t c : ecole.Classes) {
        const std::pair<TypeGenreRessource, uint32_t> classe[] = {{Classe, c}};
        if (ecole.Compter(classe, ecole.Fin, eleves) != r.EffectifDeRessource(Classe, c))
            return AEtat.SkipWithError("the counts of a class differ");
    }
    for (const auto &[g, parties] : ecole.Groupes) {
        const std::pair<TypeGenreRessource, uint32_t> composantes[] = {
            {PartieDivision, parties[0]}, {PartieDivision, parties[1]}};
        if (ecole.Compter(composantes, ecole.Fin, eleves) != r.EffectifDeRessource(Groupe, g))
            return AEtat.SkipWithError("the counts of a group differ");
    }
    for (auto _ : AEtat) {
        for (const uint32_t c : ecole.Classes) {
            const std::pair<TypeGenreRessource, uint32_t> classe[] = {{Classe, c}};
            benchmark::DoNotOptimize(ecole.Compter(classe, ecole.Fin, eleves));
        }
        for (const auto &[g, parties] : ecole.Groupes) {
            const std::pair<TypeGenreRessource, uint32_t> composantes[] = {
                {PartieDivision, parties[0]}, {PartieDivision, parties[1]}};
            benchmark::DoNotOptimize(ecole.Compter(composantes, ecole.Fin, eleves));
        }
    }
}
BENCHMARK(BM_EffectifDeRessource_Vecteur)->Unit(benchmark::kMicrosecond);
} // namespace
