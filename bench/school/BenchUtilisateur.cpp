// The users table's lookup by login, whose key compares enciphered logins (each comparison
// deciphers both), against a lookup of the same logins in a sorted vector of their plain
// texts under the same comparison: the price of keeping no plain login in memory.
#include "core/socle/Locale.h"
#include "school/tables/Utilisateur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int NombreUtilisateurs = 500;

struct TypeCompteEssai {
    uint32_t Ident;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeCompteEssai, TAV_CHAMP(Ident))

namespace {
class TXiCompteEssai : public TXiClientServeur<TypeCompteEssai> {
    TAV_CLASSE_XI(TXiCompteEssai, TXiClientServeur_)
public:
    TXiCompteEssai() : TXiClientServeur(QStringLiteral("TXiO365")) {}
};

// Created out of order, so that the index is not filled from one end.
QString Login(int i) {
    return QStringLiteral("prenom.nom%1").arg((i * 317) % NombreUtilisateurs, 3, 10, QChar(u'0'));
}

struct TUtilisateurs {
    TXiCompteEssai Comptes;
    TXiUtilisateur Table{Comptes};
    TUtilisateurs() {
        for (int i = 0; i < NombreUtilisateurs; ++i) {
            TypeUtilisateur u;
            Table.ValeursParDefautDe(u);
            u.LoginUtilisateur = TypeLoginChiffre::Create(Login(i));
            u.Nom = QStringLiteral("Nom%1").arg(i);
            Table.Creer(u);
        }
    }
};

bool AvantSansCasse(const QString &A, const QString &B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse) < 0;
}

void BM_Utilisateur_NumeroDeLogin(benchmark::State &AEtat) {
    const TUtilisateurs u;
    std::vector<TypeLoginChiffre> cles;
    for (int i = 0; i < NombreUtilisateurs; ++i) cles.push_back(TypeLoginChiffre::Create(Login(i)));
    for (auto _ : AEtat)
        for (const TypeLoginChiffre &c : cles) benchmark::DoNotOptimize(u.Table.NumeroDeLogin(c));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreUtilisateurs);
}
BENCHMARK(BM_Utilisateur_NumeroDeLogin);

// The text form also enciphers the text under a new key.
void BM_Utilisateur_NumeroDeLoginTexte(benchmark::State &AEtat) {
    const TUtilisateurs u;
    std::vector<QString> textes;
    for (int i = 0; i < NombreUtilisateurs; ++i) textes.push_back(Login(i).toUpper());
    for (auto _ : AEtat)
        for (const QString &t : textes) benchmark::DoNotOptimize(u.Table.NumeroDeLogin(t));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreUtilisateurs);
}
BENCHMARK(BM_Utilisateur_NumeroDeLoginTexte);

void BM_VecteurTexteClair_LowerBound(benchmark::State &AEtat) {
    std::vector<QString> tries, cles;
    for (int i = 0; i < NombreUtilisateurs; ++i) {
        tries.push_back(Login(i));
        cles.push_back(Login(i));
    }
    std::sort(tries.begin(), tries.end(), AvantSansCasse);
    for (auto _ : AEtat)
        for (const QString &c : cles) {
            const auto p = std::lower_bound(tries.begin(), tries.end(), c, AvantSansCasse);
            benchmark::DoNotOptimize(p != tries.end() &&
                                     ComparerTexteLocale(*p, c, OptionComparaisonSansCasse) == 0);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreUtilisateurs);
}
BENCHMARK(BM_VecteurTexteClair_LowerBound);
} // namespace
