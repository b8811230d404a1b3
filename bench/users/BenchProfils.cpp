// A users base of N users, N / 40 groups, two data servers and 2 N assignments, written whole
// to memory and read back through its ".profils" form, beside the plainest code writing the
// same records: each row through the binary formatter into one memory stream (a plain byte
// vector of the stream).
#include "users/base/ProfilsEssai.h"

#include "calc/Calc.h"
#include "core/Core.h"
#include "core/serialisation/Flux.h"
#include "data/Data.h"
#include "data/net/SerialisateurArticle.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "services/Services.h"
#include "stored/Stored.h"
#include "users/Users.h"
#include "verify/Verify.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The constructor runs the initialisers in a fixed order, core first and users last, so that
// building one object of this type is the whole start-up.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
        InitialiserUsers();
    }
};
// The local static makes the first call run the initialisers and later calls do nothing. Each
// benchmark calls it before it builds a TProfils, so any of them can be run alone or in another
// order.
void Demarrer() { static const TDemarrage d; }

// Made on first use and shared by the benchmarks; QTemporaryDir removes the directory and its
// contents when the static is destroyed at exit.
QTemporaryDir &Dossier() {
    static QTemporaryDir d;
    return d;
}

// Groups and servers are created first because the assignments refer to them by the numbers Creer
// returned. 500 users give 12 groups, 2 servers and 1,000 assignments.
void Remplir(TBaseXiUTI &ABase, int32_t AUtilisateurs) {
    TCardinalDynArray groupes, serveurs;
    // The minimum of one keeps groupes from being empty below 40 users, where the modulo further
    // down would divide by zero.
    for (int32_t i = 0; i < std::max(1, AUtilisateurs / 40); ++i) {
        TypeGroupeUtilisateurs g;
        ABase.XiGroupeUtilisateurs->ValeursParDefautDe(g);
        g.Nom = QStringLiteral("Groupe %1").arg(i);
        g.Droits[GCM_TAV] = QByteArray(80, char(i));
        g.Droits[GCM_DIRIZIRORAR] = QByteArray(32, char(i));
        groupes.append(ABase.XiGroupeUtilisateurs->Creer(g));
    }
    for (int32_t i = 0; i < 2; ++i) {
        TypeServeurDonnees s;
        ABase.XiServeurDonnees->ValeursParDefautDe(s);
        s.GUID = QStringLiteral("{%1}").arg(i);
        s.NomSysteme = QStringLiteral("Serveur %1").arg(i);
        serveurs.append(ABase.XiServeurDonnees->Creer(s));
    }
    for (int32_t i = 0; i < AUtilisateurs; ++i) {
        TypeUtilisateur u;
        ABase.XiUtilisateur->ValeursParDefautDe(u);
        u.Nom = QStringLiteral("NOM%1").arg(i);
        u.Prenom = QStringLiteral("Prénom");
        u.LoginUtilisateur = TypeLoginChiffre::Create(QStringLiteral("login%1").arg(i));
        u.MotDePasse = TypeMotDePasseChiffre::Create(QStringLiteral("Mdp-%1").arg(i));
        u.Email = QStringLiteral("nom%1@ecole.fr").arg(i);
        const uint32_t n = ABase.XiUtilisateur->Creer(u);
        // One assignment per server. Adding the server's number shifts the group chosen: with 12
        // groups, user index 5 on a server numbered 1 takes groupes[6], and the modulo wraps past
        // the last group.
        for (const uint32_t s : serveurs)
            ABase.XiAffectationUtilisateur->Creer(TypeAffectationUtilisateur{
                0, s, groupes[(i + int32_t(s)) % groupes.size()], n, true});
    }
}

// The image of a users base of AUtilisateurs users.
QByteArray Image(TProfils &AProfils) {
    // A new stream on each call, so that an image holds one write and repeated calls do not pile
    // up.
    TMemoryStream flux;
    AProfils.Net->EcrireDansFlux(&flux);
    return flux.Octets();
}

void BM_EcrireProfils(benchmark::State &AEtat) {
    Demarrer();
    TProfils p(Dossier().filePath(QStringLiteral("E.profils")));
    Remplir(*p.Base, int32_t(AEtat.range(0)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(p));
}

void BM_LireProfils(benchmark::State &AEtat) {
    Demarrer();
    QByteArray octets;
    {
        // This scope ends the source base once its image is taken; the loop needs only the bytes.
        TProfils p(Dossier().filePath(QStringLiteral("L.profils")));
        Remplir(*p.Base, int32_t(AEtat.range(0)));
        octets = Image(p);
    }
    // Each iteration reads into a newly made TProfils, built while the clock is stopped. The reset
    // is also done while paused: left to the end of the body, the destruction would be timed with
    // the reading.
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto p = std::make_unique<TProfils>(Dossier().filePath(QStringLiteral("L2.profils")));
        TBytesStream flux(octets);
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(p->Net->LireBaseDepuisStream(&flux));
        AEtat.PauseTiming();
        p.reset();
        AEtat.ResumeTiming();
    }
}

// The same rows, each written by the binary formatter's record plan into one memory stream.
template <class T>
void EcrireLignes(TBinaryFormatter &AFormateur, const TXiClientServeur<T> &ATable) {
    // One plan per row type T, built on the first call and reused afterwards, so that its cost is
    // not paid again for each row or iteration.
    static const TSerialisateurArticle plan(InfoType<T>());
    for (const uint32_t n : ATable.TousLesNumeros()) plan.Ecrire(&AFormateur, ATable.Get(n));
}

void BM_EcrireBrut(benchmark::State &AEtat) {
    Demarrer();
    TProfils p(Dossier().filePath(QStringLiteral("B.profils")));
    Remplir(*p.Base, int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TMemoryStream flux;
        {
            // The formatter works on flux through a pointer, so it lives in an inner scope and is
            // gone before the bytes are taken and before the stream is destroyed.
            const TObjetPossede<TBinaryFormatter> f =
                CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
            EcrireLignes(*f, *p.Base->XiGroupeUtilisateurs);
            EcrireLignes(*f, *p.Base->XiServeurDonnees);
            EcrireLignes(*f, *p.Base->XiUtilisateur);
            EcrireLignes(*f, *p.Base->XiAffectationUtilisateur);
        }
        benchmark::DoNotOptimize(flux.Octets());
    }
}

} // namespace

BENCHMARK(BM_EcrireProfils)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EcrireBrut)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LireProfils)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
