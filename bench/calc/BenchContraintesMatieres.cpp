// The subject rules of a class at the cousin level, beside the plainest code doing the same
// work: a class course of subject M0 under six rules with M1 to M6 (not on one day, two days
// apart, forbidden succession, order in the cycle, imposed succession by half-days, at most 3
// places a day together), 30 placed cousins of the class with the subjects M1 to M6 and one
// other, on 5 days of 8 places and one cycle; with the initialisation constraints, in the
// modes of the possible places and of the best place, and the same set with the class's
// maximum hours (per week and per fortnight) and pedagogical weights beside it. The baseline
// reads the rules from a std::array indexed by subject pair and walks the same cousin vector.
// The composed annual set (every rule at its level) on the same school, beside the same
// baseline. The complete set also with the weight cache open, as the calculation runs it.
// The start-up of the layers is BenchNoyau.cpp's.
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ContrainteMaxHeureRessource.h"
#include "calc/contraintes/ContraintePoidsPedagogiques.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace BenchContraintesMatieres {

constexpr uint32_t PlacesParJour = 8, Jours = 5, Places = PlacesParJour * Jours, Midi = 4;
constexpr uint32_t NbMatieres = 8, MaxJournee = 3;

TypeDomaine Cycle1() {
    TypeDomaine d;
    d.AjouterCycle(1);
    return d;
}

struct TCousin {
    uint32_t Place, Matiere; // Matiere: 0 to 7, the course's subject being 0
};

// The kinds of each pair (first subject, second subject), one bit per kind.
using TRegles = std::array<uint16_t, NbMatieres * NbMatieres>;

const std::array<TypeIncompatibiliteMatiereClasse, 6> Genres{
    MemeJournee, DeuxJours, SuccessionInterdite, OrdreHebdo, SuccessionImposee, MaxHJournee};

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Evalue = 0;
    std::vector<TCousin> Cousins;
    TRegles Regles{};
    std::unique_ptr<TJeuDeContraintesCoursAnnuel> JeuMatieres, JeuComplet;
    std::unique_ptr<TJeuDeContraintesCours> JeuCompose;

    TEcole() {
        Base->ParametresGrille->SetSequencesParJour(PlacesParJour);
        Base->ParametresGrille->SetDebutDemiPension(Midi);
        Base->ParametresGrille->SetFinDemiPension(Midi);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Cycle1());
        const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
        std::array<uint32_t, NbMatieres> matieres{};
        for (uint32_t i = 0; i < NbMatieres; ++i) {
            TypeMatiere m;
            Base->XiMatiere->ValeursParDefautDe(m);
            m.Libelle = m.Code = QStringLiteral("M%1").arg(i);
            matieres[i] = Base->XiMatiere->Creer(m);
        }
        for (uint32_t i = 0; i < Genres.size(); ++i) {
            TypeContrainteMatiereClasse r{};
            Base->XiContrainteMatiereClasse->ValeursParDefautDe(r);
            r.NumeroClasse = classe;
            r.NumeroMatiere1 = matieres[0];
            r.NumeroMatiere2 = matieres[i + 1];
            r.Incompatibilite = Genres[i];
            r.MaxHeures = MaxJournee;
            r.GenreSuccessionImposee = gsiDemiJournee;
            Base->XiContrainteMatiereClasse->Creer(r);
            Regles[i + 1] |= uint16_t(1u << Genres[i]);
        }
        auto cours = [&](uint32_t APlace, uint32_t AMatiere, TypeEtatCours AEtat) {
            TypeCours r;
            Base->XiCours->ValeursParDefautDe(r);
            r.Duree = 1;
            r.Place = APlace;
            r.DomainePotentiel = r.DomaineCours = Cycle1();
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.Etat = AEtat;
            r.NumeroMatiere = matieres[AMatiere];
            const uint32_t c = Base->XiCours->Creer(r);
            TypeRelationCoursRessource l;
            Base->XiRelationCoursRessource->ValeursParDefautDe(l);
            l.NumeroCours = c;
            l.GenreRessource = TypeGenreRessource::Classe;
            l.NumeroRessource = classe;
            l.DomaineRelation = DomainePlein;
            Base->XiRelationCoursRessource->Creer(l);
            return c;
        };
        Evalue = cours(0, 0, APoser);
        for (uint32_t k = 0; k < 30; ++k) {
            const TCousin c{(k * 7 + 3) % Places, 1 + k % (NbMatieres - 1)};
            cours(c.Place, c.Matiere, Pose);
            Cousins.push_back(c);
        }
        // The class's limits, for the complete set.
        const uint32_t n = Base->XiClasse->GetExistant(classe).NumeroContraintes;
        TypeContraintesClasse limites = Base->XiContraintesClasse->GetExistant(n);
        limites.MaxHeuresParJour = 7;
        limites.MaxHeuresMatin = 4;
        Base->XiContraintesClasse->Modifier(n, limites);
        Base->ParametresCalculateur->SetInfosPoidsLimiteJournee(10);
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        CachePoidsCours(*Base);

        JeuMatieres = CreerJeu(false);
        JeuComplet = CreerJeu(true);
        JeuCompose = CreerJeuDeContraintesCours(*Base, nullptr, false);
    }

    std::unique_ptr<TJeuDeContraintesCoursAnnuel> CreerJeu(bool AAvecCumulsRessource) {
        auto jeu =
            std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        std::vector<std::unique_ptr<TContrainte>> init, cousins;
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics()));
        TypeDiagnostics diags;
        for (auto f :
             {fcmMaxHeuresJumelles, fcmMaxHeures, fcmEcartDj, fcmDeuxJours, fcmSuccessionImposee,
              fcmOrdreCycle, fcmSuccessionInterdite, fcmIncompatibilite})
            diags = diags + TContrainteCoupleMatieres::DiagnosticsFille(f);
        if (AAvecCumulsRessource) {
            cousins.push_back(std::make_unique<TContrainteMaxHeureRessource>(*Base, false));
            cousins.push_back(std::make_unique<TContrainteMaxHeureRessource>(*Base, true));
            cousins.push_back(std::make_unique<TContraintePoidsPedagogiques>(*Base));
        }
        cousins.push_back(std::make_unique<TContraintesMatieres>(*Base, diags));
        jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(init));
        jeu->AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
        return jeu;
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void Application(benchmark::State &AEtat, TJeuDeContraintesCours &AJeu,
                 TypeModeEvaluationCours AMode) {
    TEcole &e = Ecole();
    TValeursPlaces v(AJeu.ContexteCours()->InfoBase);
    for (auto _ : AEtat) {
        AJeu.AppliquerContraintesCoursNumero(TypeDateEffet(), e.Evalue, Cycle1(), AMode, nullptr,
                                             nullptr, {}, v, cModeManuel);
        benchmark::DoNotOptimize(v.Possible(Cycle1(), 5));
    }
}
void MatieresPlacesPossibles(benchmark::State &AEtat) {
    Application(AEtat, *Ecole().JeuMatieres, meEvaluerCoursPlacesPossibles);
}
void MatieresMeilleurePlace(benchmark::State &AEtat) {
    Application(AEtat, *Ecole().JeuMatieres, meEvaluerCoursMeilleurePlace);
}
void CompletPlacesPossibles(benchmark::State &AEtat) {
    Application(AEtat, *Ecole().JeuComplet, meEvaluerCoursPlacesPossibles);
}
void CompletMeilleurePlace(benchmark::State &AEtat) {
    Application(AEtat, *Ecole().JeuComplet, meEvaluerCoursMeilleurePlace);
}
void MatieresComposePlacesPossibles(benchmark::State &AEtat) {
    Application(AEtat, *Ecole().JeuCompose, meEvaluerCoursPlacesPossibles);
}
void MatieresComposeMeilleurePlace(benchmark::State &AEtat) {
    Application(AEtat, *Ecole().JeuCompose, meEvaluerCoursMeilleurePlace);
}
// The complete set as the calculation runs it, the weight cache open (its runs open it first).
void CompletCacheOuvert(benchmark::State &AEtat, TypeModeEvaluationCours AMode) {
    TCachePoidsCours &cache = CachePoidsCours(*Ecole().Base);
    cache.OuvrirCachePoidsCours();
    Application(AEtat, *Ecole().JeuComplet, AMode);
    cache.FermerCachePoidsCours();
}
void CompletPlacesPossiblesCacheOuvert(benchmark::State &AEtat) {
    CompletCacheOuvert(AEtat, meEvaluerCoursPlacesPossibles);
}
void CompletMeilleurePlaceCacheOuvert(benchmark::State &AEtat) {
    CompletCacheOuvert(AEtat, meEvaluerCoursMeilleurePlace);
}
BENCHMARK(MatieresPlacesPossibles);
BENCHMARK(MatieresMeilleurePlace);
BENCHMARK(CompletPlacesPossibles);
BENCHMARK(CompletMeilleurePlace);
BENCHMARK(CompletPlacesPossiblesCacheOuvert);
BENCHMARK(CompletMeilleurePlaceCacheOuvert);
BENCHMARK(MatieresComposePlacesPossibles);
BENCHMARK(MatieresComposeMeilleurePlace);

// The same rules on std containers: the kinds of a pair from the matrix, per cousin, into a
// std::array of 62 values per place (the first cycle's), then the rules judged on all the
// cousins at once.
void MatieresTableauxSimples(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    std::array<std::array<int32_t, 62>, Places> valeurs{};
    const auto interdire = [&](uint32_t ADebut, uint32_t AFin) {
        for (uint32_t p = ADebut; p <= AFin && p < Places; ++p) valeurs[p][0] = -1;
    };
    for (auto _ : AEtat) {
        for (auto &p : valeurs) p[0] = 0;
        std::array<uint32_t, Jours> parJour{};
        std::array<std::array<bool, 2>, Jours> remplies{};
        uint32_t bloquable = Places;
        for (const TCousin &c : e.Cousins) {
            const uint32_t genres = e.Regles[c.Matiere] | e.Regles[c.Matiere * NbMatieres];
            if (!genres) continue;
            const uint32_t d = c.Place / PlacesParJour, q = c.Place % PlacesParJour;
            if (genres & (1u << MemeJournee))
                interdire(d * PlacesParJour, (d + 1) * PlacesParJour - 1);
            if (genres & (1u << DeuxJours))
                interdire((d ? d - 1 : 0) * PlacesParJour, (d + 2) * PlacesParJour - 1);
            if (genres & (1u << SuccessionInterdite) && q > 0) interdire(c.Place - 1, c.Place - 1);
            if (genres & (1u << OrdreHebdo)) bloquable = std::min(bloquable, c.Place);
            if (genres & (1u << SuccessionImposee)) remplies[d][q < Midi ? 0 : 1] = true;
            if (genres & (1u << MaxHJournee)) ++parJour[d];
        }
        for (uint32_t d = 0; d < Jours; ++d) {
            const uint32_t s = d * PlacesParJour;
            if (parJour[d] + 1 > MaxJournee) interdire(s, s + PlacesParJour - 1);
            // Next to a filled half-day, or filled: the morning follows the day before's
            // afternoon, the afternoon the morning.
            const bool matin = remplies[d][0] || remplies[d][1] || (d && remplies[d - 1][1]);
            const bool soir =
                remplies[d][1] || remplies[d][0] || (d + 1 < Jours && remplies[d + 1][0]);
            if (!matin) interdire(s, s + Midi - 1);
            if (!soir) interdire(s + Midi, s + PlacesParJour - 1);
        }
        if (bloquable < Places) interdire(bloquable + 1, Places - 1);
        int possibles = 0;
        for (const auto &p : valeurs) possibles += p[0] == 0;
        benchmark::DoNotOptimize(possibles);
    }
}
BENCHMARK(MatieresTableauxSimples);

} // namespace BenchContraintesMatieres
