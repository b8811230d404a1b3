// The agenda's event panel lists an event's recipients: N pupils sent it individually (500 to
// 2,000), of which 20 names are shown and 30 more stand in a tooltip, all sorted. The display
// query's HTML beside the same names sorted and joined into a std::string from a vector.
#include "core/Core.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "queries/communication/RequetesVisuAgenda.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TDemarrageDestinataires {
    TDemarrageDestinataires() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
    }
};
const TDemarrageDestinataires DemarrageDestinataires;

struct TJeuDestinataires {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Evenement = 0;
    // The baseline's own copy of the names.
    std::vector<std::string> Noms;

    explicit TJeuDestinataires(int32_t ANombre) {
        TypeInternetEvenement e;
        Base->XiInternetEvenement->ValeursParDefautDe(e);
        e.Titre = u"Sortie"_s;
        Evenement = Base->XiInternetEvenement->Creer(e);
        for (int32_t i = 0; i < ANombre; ++i) {
            // Numbered backwards, so that the names come in reverse order.
            const uint32_t eleve = Base->CreerEleve(u"E%1"_s.arg(ANombre - i, 5, 10, u'0'));
            TypeInternetEvenementDestinataireIndividu r{};
            r.NumeroEvenement = Evenement;
            r.GenreIndividu = InternetIndividu_Eleve;
            r.NumeroIndividu = eleve;
            Base->XiInternetEvenementDestinataireIndividu->Creer(r);
            Noms.push_back(Base->RequetesVisuEleve->StrNom(eleve, MNP_Nom_Prenom).toStdString());
        }
    }
};

TJeuDestinataires &JeuDestinataires(int32_t ANombre) {
    static std::unique_ptr<TJeuDestinataires> jeu;
    static int32_t nombre = -1;
    if (nombre != ANombre) {
        jeu.reset();
        jeu = std::make_unique<TJeuDestinataires>(ANombre);
        nombre = ANombre;
    }
    return *jeu;
}

void BM_DestinatairesEvenement(benchmark::State &AEtat) {
    TJeuDestinataires &jeu = JeuDestinataires(int32_t(AEtat.range(0)));
    TRequetesVisuAgenda &agenda = *jeu.Base->RequetesVisuAgenda;
    for (auto _ : AEtat) benchmark::DoNotOptimize(agenda.StrDestinatairesEvenement(jeu.Evenement));
    AEtat.SetComplexityN(AEtat.range(0));
}

void BM_DestinatairesEvenement_Vecteur(benchmark::State &AEtat) {
    TJeuDestinataires &jeu = JeuDestinataires(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        std::vector<std::string> noms = jeu.Noms;
        std::sort(noms.begin(), noms.end());
        std::string texte = "<div>";
        for (size_t i = 0; i < noms.size() && i < 50; ++i) texte += noms[i] + ", ";
        texte += "</div>";
        benchmark::DoNotOptimize(texte);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
} // namespace

BENCHMARK(BM_DestinatairesEvenement)
    ->RangeMultiplier(2)
    ->Range(500, 2000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestinatairesEvenement_Vecteur)
    ->RangeMultiplier(2)
    ->Range(500, 2000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
