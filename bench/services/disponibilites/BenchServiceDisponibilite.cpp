// A hard unavailability over half a day set on 100 teachers through the availability service
// (each teacher holding a wish over the day that the setting cuts), beside a per-teacher
// bitmap of the kinds by place and week doing the same work, and beside the same rows written
// straight on the table; and the pass over every row
// before a period is deleted, against the number of rows.
#include "services/disponibilites/ServiceDisponibilite.h"
#include "services/registre/RegistreServicesVuz.h"
#include "services/socle/ServiceBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/professeurs/Professeur.h"

#include "data/base/ServicesBase.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bitset>
#include <vector>

namespace {

constexpr uint32_t PlacesDemiJournee = 5;
constexpr uint32_t PlacesJour = 10;

struct TBaseDisponibilites {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TPtr<IServiceDisponibilite> Service;
    std::vector<uint32_t> Professeurs;

    explicit TBaseDisponibilites(int32_t AProfesseurs) {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
        Service = DonnerService<IServiceDisponibilite>(*Base);
        for (int32_t i = 0; i < AProfesseurs; ++i)
            Professeurs.push_back(Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Anne"))));
    }
    ~TBaseDisponibilites() {
        Service.reset();
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
};

void BM_IndisponibiliteDureParLeService(benchmark::State &AEtat) {
    TBaseDisponibilites b(100);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        for (const uint32_t p : b.Professeurs) {
            b.Service->EnleverArticleNumero(GA_Professeur, p, GD_IndisponibiliteDure, 0,
                                            PlacesJour - 1, DomainePlein);
            b.Service->AjouterArticleNumero(GA_Professeur, p, GD_Voeu, 0, PlacesJour - 1,
                                            DomainePlein);
        }
        AEtat.ResumeTiming();
        for (const uint32_t p : b.Professeurs)
            b.Service->AjouterArticleNumero(GA_Professeur, p, GD_IndisponibiliteDure, 0,
                                            PlacesDemiJournee - 1, DomainePlein);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(b.Professeurs.size()));
}
BENCHMARK(BM_IndisponibiliteDureParLeService)->Unit(benchmark::kMicrosecond);

// The same result written straight on the table, the rules known beforehand: the wish row
// deleted, its second half and the hard row created.
void BM_IndisponibiliteDureParLaTable(benchmark::State &AEtat) {
    TBaseDisponibilites b(100);
    TXiDisponibilite &table = *b.Base->XiDisponibilite;
    const auto ligne = [&](uint32_t AProf, TypeGenreDisponibilite AGenre, uint32_t ADebut,
                           uint32_t AFin) {
        TypeDisponibilite d = table.Defaut();
        d.GenreArticle = GA_Professeur;
        d.NumeroArticle = AProf;
        d.GenreDisponibilite = AGenre;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = DomainePlein;
        return table.Creer(d);
    };
    std::vector<uint32_t> voeux;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        for (const uint32_t n : table.TousLesNumeros()) table.Supprimer({n});
        voeux.clear();
        for (const uint32_t p : b.Professeurs)
            voeux.push_back(ligne(p, GD_Voeu, 0, PlacesJour - 1));
        AEtat.ResumeTiming();
        for (size_t i = 0; i < b.Professeurs.size(); ++i) {
            TGardeTransaction transaction(*b.Base);
            table.Supprimer({voeux[i]});
            ligne(b.Professeurs[i], GD_Voeu, PlacesDemiJournee, PlacesJour - 1);
            ligne(b.Professeurs[i], GD_IndisponibiliteDure, 0, PlacesDemiJournee - 1);
            transaction.Valider();
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(b.Professeurs.size()));
}
BENCHMARK(BM_IndisponibiliteDureParLaTable)->Unit(benchmark::kMicrosecond);

// The plainest form of the same rules: per teacher, per kind, one bit per place and week;
// the hard kind set clears every other kind under it.
void BM_IndisponibiliteDureParBitmap(benchmark::State &AEtat) {
    using TCarte = std::array<std::array<std::bitset<64>, PlacesJour>, 5>;
    std::vector<TCarte> cartes(100);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        for (TCarte &c : cartes) {
            c = {};
            for (auto &p : c[GD_Voeu]) p = DomainePlein.Valeur;
        }
        AEtat.ResumeTiming();
        for (TCarte &c : cartes) {
            for (uint32_t p = 0; p < PlacesDemiJournee; ++p) {
                const std::bitset<64> d(DomainePlein.Valeur);
                for (const TypeGenreDisponibilite g :
                     {GD_Voeu, GD_IndisponibiliteSouple, GD_Priorite1, GD_Priorite2})
                    c[g][p] &= ~d;
                c[GD_IndisponibiliteDure][p] |= d;
            }
            benchmark::DoNotOptimize(c);
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(cartes.size()));
}
BENCHMARK(BM_IndisponibiliteDureParBitmap)->Unit(benchmark::kMicrosecond);

// Every row a whole-year one: the pass reads them all and deletes none, so the base is the
// same at each iteration.
void BM_MaintenanceAvantSuppressionPeriode(benchmark::State &AEtat) {
    TBaseDisponibilites b(100);
    const int64_t lignes = AEtat.range(0);
    for (int64_t i = 0; i < lignes; ++i) {
        uint32_t n = 0;
        b.Service->Creer(GA_Professeur, b.Professeurs[size_t(i % 100)], GD_Voeu, uint32_t(i / 100),
                         uint32_t(i / 100), DomainePlein, n);
    }
    for (auto _ : AEtat) benchmark::DoNotOptimize(b.Service->SupprimerAvantSuppressionPeriode(0));
    AEtat.SetComplexityN(lignes);
}
BENCHMARK(BM_MaintenanceAvantSuppressionPeriode)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
