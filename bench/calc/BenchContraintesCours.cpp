// The application of a course constraint set, beside the plainest code doing the same work: a
// course with a teacher, a class and a room, each with 20 placed cousins, on a grid of 5 days
// of 8 places and one cycle, with the initialisation constraints and the non-simultaneity of
// the resources over the cousins; in the
// modes of the possible places, of the best place and of the failure solutions (courses in the
// way and diagnostics). The baseline walks, for each resource, a vector of cousin places and
// marks a std::array<int32_t, 62> per place. Also the relaxed values beside the plain values
// with violations off. The same school with the composed annual set (every rule of the
// course, its resources and their cousins) in the possible-places and best-place modes.
// The start-up of the layers is BenchNoyau.cpp's.
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ContrainteCours.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/NonSimultaneiteRessource.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace BenchContraintesCours {

TypeDomaine Cycle1() {
    TypeDomaine d;
    d.AjouterCycle(1);
    return d;
}

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Evalue = 0;
    // The cousins' places, per resource.
    std::array<std::vector<uint32_t>, 3> PlacesCousins;
    std::array<std::pair<TypeGenreRessource, uint32_t>, 3> Ressources;
    std::unique_ptr<TJeuDeContraintesCoursAnnuel> Jeu;
    std::unique_ptr<TJeuDeContraintesCours> JeuCompose;

    TEcole() {
        Base->ParametresGrille->SetSequencesParJour(8);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Cycle1());
        auto cours = [&](uint32_t APlace) {
            TypeCours r;
            Base->XiCours->ValeursParDefautDe(r);
            r.Duree = 1;
            r.Place = APlace;
            r.DomainePotentiel = Cycle1();
            r.DomaineCours = Cycle1();
            r.Etat = Pose;
            return Base->XiCours->Creer(r);
        };
        auto lier = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
            TypeRelationCoursRessource r;
            Base->XiRelationCoursRessource->ValeursParDefautDe(r);
            r.NumeroCours = ACours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ANumero;
            r.DomaineRelation = DomainePlein;
            Base->XiRelationCoursRessource->Creer(r);
        };
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
        const uint32_t salle =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
        Ressources = {{{TypeGenreRessource::Professeur, prof},
                       {TypeGenreRessource::Classe, classe},
                       {TypeGenreRessource::Salle, salle}}};
        const auto &ressources = Ressources;
        Evalue = cours(0);
        TypeCours e = Base->XiCours->GetExistant(Evalue);
        e.Duree = 2;
        e.Etat = APoser;
        Base->XiCours->Modifier(Evalue, e);
        for (size_t i = 0; i < ressources.size(); ++i) {
            lier(Evalue, ressources[i].first, ressources[i].second);
            for (uint32_t k = 0; k < 20; ++k) {
                const uint32_t place = (k * 2 + uint32_t(i)) % 40;
                lier(cours(place), ressources[i].first, ressources[i].second);
                PlacesCousins[i].push_back(place);
            }
        }
        Jeu = std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        std::vector<std::unique_ptr<TContrainte>> init, cousins;
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics()));
        cousins.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(
            *Base, TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure, DiagOccupePermanence,
                                   DiagOccupePermanenceVerrouillee}));
        Jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(init));
        Jeu->AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
        JeuCompose = CreerJeuDeContraintesCours(*Base, nullptr, false);
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void Application(benchmark::State &AEtat, TypeModeEvaluationCours AMode, bool ADiagnostics) {
    TEcole &e = Ecole();
    TValeursPlaces v(e.Jeu->ContexteCours()->InfoBase);
    TDiagnostics diagnostics(*e.Base, DomainePlein);
    for (auto _ : AEtat) {
        e.Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), e.Evalue, Cycle1(), AMode,
                                               ADiagnostics ? &diagnostics : nullptr, nullptr, {},
                                               v, cModeManuel);
        benchmark::DoNotOptimize(v.Possible(Cycle1(), 5));
    }
}
void PlacesPossibles(benchmark::State &AEtat) {
    Application(AEtat, meEvaluerCoursPlacesPossibles, false);
}
void MeilleurePlace(benchmark::State &AEtat) {
    Application(AEtat, meEvaluerCoursMeilleurePlace, false);
}
void SolutionEchec(benchmark::State &AEtat) {
    Application(AEtat, meEvaluerCoursSolutionEchec, true);
}
BENCHMARK(PlacesPossibles);
BENCHMARK(MeilleurePlace);
BENCHMARK(SolutionEchec);

void Compose(benchmark::State &AEtat, TypeModeEvaluationCours AMode) {
    TEcole &e = Ecole();
    TValeursPlaces v(e.JeuCompose->ContexteCours()->InfoBase);
    for (auto _ : AEtat) {
        e.JeuCompose->AppliquerContraintesCoursNumero(TypeDateEffet(), e.Evalue, Cycle1(), AMode,
                                                      nullptr, nullptr, {}, v, cModeManuel);
        benchmark::DoNotOptimize(v.Possible(Cycle1(), 5));
    }
}
void ComposePlacesPossibles(benchmark::State &AEtat) {
    Compose(AEtat, meEvaluerCoursPlacesPossibles);
}
void ComposeMeilleurePlace(benchmark::State &AEtat) {
    Compose(AEtat, meEvaluerCoursMeilleurePlace);
}
BENCHMARK(ComposePlacesPossibles);
BENCHMARK(ComposeMeilleurePlace);

// The parts of one application: the cousin searches of the three resources, and their masks.
void RechercheCousins(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    TValeursPlaces v(e.Jeu->ContexteCours()->InfoBase);
    e.Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), e.Evalue, Cycle1(),
                                           meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, v,
                                           cModeManuel);
    for (auto _ : AEtat)
        for (const auto &[genre, numero] : e.Ressources)
            benchmark::DoNotOptimize(e.Jeu->ChercherCousins(genre, numero, Cycle1()).size());
}
BENCHMARK(RechercheCousins);

void Masques(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    for (auto _ : AEtat)
        for (const auto &[genre, numero] : e.Ressources) {
            TMasqueCours m(*e.Base, TypeDateEffet(), e.Evalue, numero, numero, genre, genre, false,
                           Cycle1());
            benchmark::DoNotOptimize(m.EstVide());
        }
}
BENCHMARK(Masques);

// The same work on std containers: per resource a vector of cousin places, each marking the
// starts it forbids in a std::array of 62 values per place.
void ApplicationTableauxSimples(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    std::array<std::array<int32_t, 62>, 40> valeurs{};
    for (auto _ : AEtat) {
        for (auto &p : valeurs) p[0] = 0;
        for (const std::vector<uint32_t> &cousins : e.PlacesCousins)
            for (uint32_t place : cousins)
                for (uint32_t s = place > 0 ? place - 1 : 0; s <= place; ++s)
                    if (s / 8 == place / 8) valeurs[s][0] = -1;
        int possibles = 0;
        for (const auto &p : valeurs) possibles += p[0] == 0;
        benchmark::DoNotOptimize(possibles);
    }
}
BENCHMARK(ApplicationTableauxSimples);

// 200 range prohibitions and Possible at every place, by the relaxed values with violations
// off (no manager in the base) and by the plain values.
template <class V> void Interdictions(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    TContexteContraintesCours contexte(*e.Base, false);
    contexte.CoursAEvaluer.Duree = 2;
    std::unique_ptr<TValeursPlaces> v;
    if constexpr (std::is_same_v<V, TValeursPlacesAssouplies>)
        v = std::make_unique<TValeursPlacesAssouplies>(*e.Base);
    else
        v = std::make_unique<TValeursPlaces>(contexte.InfoBase);
    for (auto _ : AEtat) {
        v->Initialiser(&contexte, nullptr, nullptr, Cycle1(), false);
        for (uint32_t i = 0; i < 200; ++i) {
            const uint32_t debut = (i * 7) % 40;
            v->Interdire(Cycle1(), debut, std::min(39u, debut + i % 3), 2, nullptr, nullptr,
                         DiagMaximumHoraireRessourceJourneeAB, DiagnoPourRessource);
        }
        int possibles = 0;
        for (int32_t p = 0; p < 40; ++p) possibles += v->Possible(Cycle1(), p);
        benchmark::DoNotOptimize(possibles);
    }
}
BENCHMARK(Interdictions<TValeursPlaces>);
BENCHMARK(Interdictions<TValeursPlacesAssouplies>);

} // namespace BenchContraintesCours
