// Placer of one meeting through the grids' interface, as the meeting solver calls it, in a
// session from 17:00 of 600 meetings of 10 minutes (60 teachers, 200 families): meeting i of
// teacher i mod 60 and family 7i mod 200 at 17:00 + 10 (i div 60). The meeting placed at
// 17:00 has 0 meetings in its way (a teacher and a family of its own) or 3 (teacher 0, whose
// meeting 0 is there, and the families of meetings 1 and 2). Beside it, the plainest code
// doing the same work over std vectors: the same overlaps found, those unplaced, the place
// written.
#include "services/rencontres/APIRencontre.h"
#include "services/rencontres/ServiceRelationRencontreMatiere.h"
#include "services/rencontres/ServiceRelationRencontreResponsable.h"
#include "services/rencontres/ServiceRencontreDirect.h"

#include "school/BaseEcoleEssai.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

constexpr uint32_t KDebut = 1020, KDuree = 240, KLongueur = 10, KProfs = 60, KFamilles = 200,
                   KRencontres = 600, KHors = 1440;

struct TSessionBench {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRencontre> Api;
    uint32_t Session = 0, M = 0;
    std::vector<uint32_t> Genantes;

    explicit TSessionBench(bool AAvecGenantes) {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRelationRencontreMatiere>(&Liste, Base.get());
        ::Creer<TServiceRelationRencontreResponsable>(&Liste, Base.get());
        ::Creer<TServiceRencontreDirect>(&Liste, Base.get());
        ::Creer<TAPIRencontre>(&Liste, Base.get());
        Api = Liste.GetService<IServiceRencontre>();
        TypeSessionRencontre s;
        Base->XiSessionRencontre->ValeursParDefautDe(s);
        s.Libelle = QStringLiteral("Réunion");
        s.DebutSession = KDebut;
        s.Duree = KDuree;
        Session = Base->XiSessionRencontre->Creer(s);
        std::vector<uint32_t> profs, familles;
        for (uint32_t i = 0; i <= KProfs; ++i)
            profs.push_back(Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("Prof"), QString::number(i))));
        for (uint32_t i = 0; i <= KFamilles; ++i) {
            TypeResponsable r;
            Base->XiResponsable->ValeursParDefautDe(r);
            r.Nom = QStringLiteral("Parent") + QString::number(i);
            r.NumeroAuthentifiant = Base->CreerAuthentifiant(r.Nom);
            r.NumeroAuthentifiantENT = r.NumeroAuthentifiant;
            familles.push_back(Base->XiResponsable->Creer(r));
        }
        const auto creer = [&](uint32_t AProf, TypeEtatCours AEtat, uint32_t APlace) {
            TypeRencontre l;
            Base->XiRencontre->ValeursParDefautDe(l);
            l.NumeroSessionRencontre = Session;
            l.NumeroEleve = Base->CreerEleve(QStringLiteral("E") + QString::number(APlace));
            l.NumeroProfesseur = AProf;
            l.Duree = KLongueur;
            l.Etat = AEtat;
            l.Place = APlace;
            return Base->XiRencontre->Creer(l);
        };
        const auto assister = [&](uint32_t ARencontre, uint32_t AFamille) {
            Base->XiRelationRencontreResponsable->Creer(
                TypeRelationRencontreResponsable{0, ARencontre, AFamille});
        };
        for (uint32_t i = 0; i < KRencontres; ++i) {
            const uint32_t n = creer(profs[i % KProfs], Pose, KDebut + KLongueur * (i / KProfs));
            assister(n, familles[(7 * i) % KFamilles]);
            if (AAvecGenantes && i < 3) Genantes.push_back(n);
        }
        M = creer(AAvecGenantes ? profs[0] : profs[KProfs], APoser, KHors);
        assister(M, AAvecGenantes ? familles[7] : familles[KFamilles]);
        if (AAvecGenantes) assister(M, familles[14]);
    }
    ~TSessionBench() {
        Api.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Puts the meetings back where the set-up had them.
    void Remettre() {
        Api->Deposer(M, {});
        for (const uint32_t g : Genantes) Api->Placer(g, Pose, KDebut, 0, false, {});
    }
};

void BM_PlacerRencontreService(benchmark::State &AEtat) {
    TSessionBench s(AEtat.range(0) != 0);
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(s.Api->Placer(s.M, Pose, KDebut, 0, false, {}));
        AEtat.PauseTiming();
        s.Remettre();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_PlacerRencontreService)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

struct TRencontrePlate {
    uint32_t Prof;
    std::vector<uint32_t> Familles;
    uint32_t Place, Duree;
};

void BM_PlacerRencontreVecteurs(benchmark::State &AEtat) {
    const bool genantes = AEtat.range(0) != 0;
    std::vector<TRencontrePlate> rencontres;
    for (uint32_t i = 0; i < KRencontres; ++i)
        rencontres.push_back(
            {i % KProfs, {(7 * i) % KFamilles}, KDebut + KLongueur * (i / KProfs), KLongueur});
    rencontres.push_back(
        {genantes ? 0 : KProfs,
         genantes ? std::vector<uint32_t>{7, 14} : std::vector<uint32_t>{KFamilles}, KHors,
         KLongueur});
    const size_t m = rencontres.size() - 1;
    for (auto _ : AEtat) {
        TRencontrePlate &r = rencontres[m];
        const uint32_t debut = KDebut, fin = KDebut + r.Duree;
        for (size_t i = 0; i < m; ++i) {
            TRencontrePlate &x = rencontres[i];
            bool partage = x.Prof == r.Prof;
            for (const uint32_t f : x.Familles)
                for (const uint32_t g : r.Familles) partage = partage || f == g;
            if (partage && x.Place < fin && x.Place + x.Duree > debut) x.Place = KHors;
        }
        r.Place = debut;
        benchmark::DoNotOptimize(rencontres.data());
        AEtat.PauseTiming();
        r.Place = KHors;
        for (size_t i = 0; i < 3; ++i) rencontres[i].Place = KDebut;
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_PlacerRencontreVecteurs)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
