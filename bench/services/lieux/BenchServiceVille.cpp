// An imported town named by text among 36,000 stored ones (the national count), through
// TrouverOuModifierOuCreerVille: the names given in capitals without accents, so that the exact
// key misses and the town is found through the case-blind key, in its department and with its
// national code. Beside it, the plainest code doing the same lookup: a std::unordered_map on
// the folded name and the department code, the query folded on each call.
#include "services/lieux/ServiceVille.h"

#include "school/BaseEcoleEssai.h"
#include "school/lieux/Departement.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <QHash>
#include <QString>
#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int NombreVilles = 36000;
constexpr int NombreDepartements = 100;
constexpr int NombreRecherches = 1024;

// Distinct names with accents and hyphens, one syllable per base-12 digit.
QString Nom(int ANumero) {
    static const char16_t *const syllabes[] = {u"bé", u"cha", u"lon", u"mar",  u"ré",    u"sau",
                                               u"ti", u"vè",  u"gny", u"cour", u"ville", u"zé"};
    QString r = QStringLiteral("Saint-");
    for (int n = ANumero; n; n /= 12) r += QString::fromUtf16(syllabes[n % 12]);
    return r;
}

// Lower case, non-spacing marks dropped.
QString Plier(const QString &ATexte) {
    const QString d = ATexte.toLower().normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing) r += c;
    return r;
}

// The capitals without accents an import may bring.
QString EnCapitales(const QString &ATexte) { return Plier(ATexte).toUpper(); }

struct TVilleCherchee {
    QString Nom, CodeDepartement, CodeInsee;
};

struct TBanc {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceVille> Service;
    std::vector<TVilleCherchee> Villes;

    TBanc() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceVille>(&Liste, Base.get());
        Service = Liste.GetService<IServiceVille>();
        std::vector<uint32_t> departements;
        for (int d = 1; d <= NombreDepartements; ++d)
            departements.push_back(Base->XiDepartement->Creer(
                TypeDepartement{0, QString::number(d), QStringLiteral("D%1").arg(d)}));
        for (int i = 1; i <= NombreVilles; ++i) {
            const int d = i % NombreDepartements;
            const QString code = QStringLiteral("%1%2").arg(d + 1).arg(i, 5, 10, QLatin1Char('0'));
            Base->XiVille->Creer(TypeVille{0, Nom(i), departements[d], code});
            Villes.push_back({Nom(i), QString::number(d + 1), code});
        }
    }
    ~TBanc() {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    std::vector<TVilleCherchee> Recherches() const {
        std::mt19937 alea(7);
        std::vector<TVilleCherchee> r;
        for (int i = 0; i < NombreRecherches; ++i) {
            TVilleCherchee v = Villes[alea() % Villes.size()];
            v.Nom = EnCapitales(v.Nom);
            r.push_back(v);
        }
        return r;
    }
};
TBanc &Banc() {
    static TBanc banc;
    return banc;
}

void BM_TrouverOuModifierOuCreerVille(benchmark::State &AEtat) {
    TBanc &b = Banc();
    const std::vector<TVilleCherchee> recherches = b.Recherches();
    for (auto _ : AEtat)
        for (const TVilleCherchee &v : recherches) {
            uint32_t n = 0;
            b.Service->TrouverOuModifierOuCreerVille(v.Nom, v.CodeDepartement, QString(),
                                                     v.CodeInsee, n);
            benchmark::DoNotOptimize(n);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_TrouverOuModifierOuCreerVille);

struct TCle {
    QString Nom, Departement;
    bool operator==(const TCle &) const = default;
};
struct THachage {
    size_t operator()(const TCle &A) const { return qHash(A.Nom) ^ (qHash(A.Departement) << 1); }
};

void BM_TableHachage_VilleRepliee(benchmark::State &AEtat) {
    TBanc &b = Banc();
    std::unordered_map<TCle, uint32_t, THachage> table;
    uint32_t numero = 0;
    for (const TVilleCherchee &v : b.Villes)
        table.emplace(TCle{Plier(v.Nom), v.CodeDepartement}, ++numero);
    const std::vector<TVilleCherchee> recherches = b.Recherches();
    for (auto _ : AEtat)
        for (const TVilleCherchee &v : recherches) {
            const auto it = table.find(TCle{Plier(v.Nom), v.CodeDepartement});
            benchmark::DoNotOptimize(it == table.end() ? 0u : it->second);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_TableHachage_VilleRepliee);

} // namespace
