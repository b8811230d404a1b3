// Every message of the program goes through ChargerChaineRessourceTraduite: here with the
// dictionary made from the build's own listing and two languages, beside a plain QHash of
// the same keys.
#include "core/socle/ChaineRessource.h"
#include "core/systeme/LanguesPreferees.h"
#include "core/traduction/DictionnaireTraductions.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct TJeu {
    QTemporaryDir dossier;
    std::vector<QByteArray> noms; // unit and identifier, kept for the declarations
    std::vector<TChaineRessource> chaines;
    TPtr<TDictionnaireTraductions> dictionnaire;
    QHash<QString, QString> hash;

    TJeu() {
        QFile listage(QStringLiteral(TAV_LISTAGE_BENCH)),
            francais(QStringLiteral(TAV_CHAINES_BENCH));
        listage.open(QIODevice::ReadOnly);
        francais.open(QIODevice::ReadOnly);
        const QByteArray textes = francais.readAll();
        QDir(dossier.path()).mkpath(QStringLiteral("CHAINES"));
        for (const char *langue : {"/CHAINES/9", "/CHAINES/12"}) {
            QFile f(dossier.path() + QLatin1StringView(langue));
            f.open(QIODevice::WriteOnly);
            f.write(textes);
        }
        const QString texte = QString::fromLatin1(listage.readAll());
        static const QRegularExpression define(QStringLiteral("^#define (\\S+)_(RS_\\S+) \\d{5}$"),
                                               QRegularExpression::MultilineOption);
        for (const auto &m : define.globalMatch(texte)) {
            noms.push_back(m.captured(1).toLatin1());
            noms.push_back(m.captured(2).toLatin1());
        }
        for (size_t i = 0; i < noms.size(); i += 2)
            chaines.push_back({noms[i].constData(), noms[i + 1].constData(), u""});
        dictionnaire =
            Creer<TDictionnaireTraductions>(QStringLiteral(TAV_LISTAGE_BENCH), dossier.path());
        for (const TChaineRessource &c : chaines) {
            const QString cle =
                QLatin1StringView(c.Module) + u'_' + QLatin1StringView(c.Identifiant);
            hash.insert(cle, dictionnaire->GetTraductionParCle(cle));
        }
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

QString ParDictionnaire(const TChaineRessource &AChaine) {
    return Jeu().dictionnaire->GetTraductionParCle(QLatin1StringView(AChaine.Module) + u'_' +
                                                   QLatin1StringView(AChaine.Identifiant));
}

void BM_ChargerChaineRessourceTraduite(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    DefinirLanguesProcessus({1036, 12});
    DefinirTraductionChaineRessource(&ParDictionnaire);
    for (auto _ : AEtat)
        for (const TChaineRessource &c : jeu.chaines)
            benchmark::DoNotOptimize(ChargerChaineRessourceTraduite(c));
    DefinirTraductionChaineRessource(nullptr);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * jeu.chaines.size()));
}
BENCHMARK(BM_ChargerChaineRessourceTraduite);

void BM_QHashMemesCles(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const TChaineRessource &c : jeu.chaines)
            benchmark::DoNotOptimize(jeu.hash.value(QLatin1StringView(c.Module) + u'_' +
                                                    QLatin1StringView(c.Identifiant)));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations() * jeu.chaines.size()));
}
BENCHMARK(BM_QHashMemesCles);

} // namespace
