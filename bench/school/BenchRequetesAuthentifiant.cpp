// Making a login unique, as the import of a new year does for each pupil: the pupils' logins
// of a base of 500, 2,000 or 8,000 rows, 300 of them sharing the base DUPMA (DUPMA, DUPMA1 to
// DUPMA299), so that one more DUPMA tries 301 candidates; and a base no row holds, one
// candidate. Beside the same search over a std::set of the plain logins, folded the same way.
#include "core/Core.h"
#include "core/texte/Normalisation.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/eleves/Authentifiant.h"
#include "school/requetes/RequetesAuthentifiant.h"

#include <benchmark/benchmark.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr int NombrePartageant = 300;

QString LoginDeRang(int ARang) {
    return ARang < NombrePartageant ? (ARang == 0 ? u"DUPMA"_s : u"DUPMA%1"_s.arg(ARang))
                                    : u"ELEVE%1"_s.arg(ARang);
}

QString Cle(const QString &ALogin) { return NormaliserPourComparaison(ALogin, 3, false); }

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::set<QString> Clair;

    explicit TJeu(int ANombre) {
        for (int i = 0; i < ANombre; ++i) {
            TypeAuthentifiant a;
            Base->XiAuthentifiant->ValeursParDefautDe(a);
            a.GenreAuthentifiant = GAut_Dizudo;
            a.GenreConnexion = GConnex_Eleves;
            a.Login = TypeLoginChiffre::Create(LoginDeRang(i));
            Base->XiAuthentifiant->Creer(a);
            Clair.insert(Cle(LoginDeRang(i)));
        }
    }
};

void RendreUnique(benchmark::State &AEtat, const QString &ABase) {
    TJeu jeu(int(AEtat.range(0)));
    TRequetesAuthentifiant &r = *jeu.Base->RequetesAuthentifiantEleve;
    TypeLoginChiffre login;
    for (auto _ : AEtat) {
        r.RendreLoginUnique(login, ABase, GAut_Dizudo, 0);
        benchmark::DoNotOptimize(login);
    }
}

void RendreUniqueClair(benchmark::State &AEtat, const QString &ABase) {
    TJeu jeu(int(AEtat.range(0)));
    for (auto _ : AEtat) {
        QString retenu;
        for (int i = 0; i < 1000; ++i) {
            const QString candidat = i == 0 ? ABase : ABase + QString::number(i);
            if (!jeu.Clair.count(Cle(candidat))) {
                retenu = candidat;
                break;
            }
        }
        benchmark::DoNotOptimize(retenu);
    }
}

void BM_RendreLoginUniquePartage(benchmark::State &AEtat) { RendreUnique(AEtat, u"DUPMA"_s); }
void BM_RendreLoginUniquePartageEnsembleClair(benchmark::State &AEtat) {
    RendreUniqueClair(AEtat, u"DUPMA"_s);
}
void BM_RendreLoginUniqueLibre(benchmark::State &AEtat) { RendreUnique(AEtat, u"ZOLEM"_s); }
void BM_RendreLoginUniqueLibreEnsembleClair(benchmark::State &AEtat) {
    RendreUniqueClair(AEtat, u"ZOLEM"_s);
}

} // namespace

BENCHMARK(BM_RendreLoginUniquePartage)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RendreLoginUniquePartageEnsembleClair)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RendreLoginUniqueLibre)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RendreLoginUniqueLibreEnsembleClair)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond);
