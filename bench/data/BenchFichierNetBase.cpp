// A base saved to its own file and loaded from it, beside the plainest code moving the same
// bytes: one write, fsync and rename for a save, one read for a load, one appending write and
// fsync for 100 commands. The whole opening and closing of the base stands beside the
// container's reading alone. The test base of the base file's tests: classes, pupils (encrypted,
// two references to the classes by identifier), publications referring to each other by
// identifier, and two parameter blocks.
#include "data/fichier/BaseFichierEssai.h"

#include "core/Core.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "data/Data.h"

#include "data/transactions/TransactionBase.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
    }
};
const TDemarrage &Demarrage() {
    static const TDemarrage d;
    return d;
}

QTemporaryDir &Dossier() {
    static QTemporaryDir d;
    return d;
}

QString NomBase(int64_t ALignes) {
    return Dossier().filePath(QStringLiteral("B%1.tav").arg(ALignes));
}

// The saved base of ALignes rows, made once.
QByteArray BaseEnregistree(int64_t ALignes) {
    const QString nom = NomBase(ALignes);
    if (!QFile::exists(nom)) {
        TBaseFichier b(nom, {2017, 0, 2, 10}, true);
        RemplirBase(*b.Base, int32_t(ALignes));
        b.Enregistrer();
    }
    QFile f(nom);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void EcrireFsyncRenommer(const QString &ANom, const QByteArray &AOctets) {
    const QByteArray tmp = QFile::encodeName(ANom + QStringLiteral(".brut.tmp"));
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (::write(fd, AOctets.constData(), size_t(AOctets.size())) != AOctets.size()) std::abort();
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.constData(), QFile::encodeName(ANom).constData());
}

void BM_Enregistrer(benchmark::State &AEtat) {
    Demarrage();
    TBaseFichier b(Dossier().filePath(QStringLiteral("E.tav")), {2017, 0, 2, 10}, true);
    RemplirBase(*b.Base, int32_t(AEtat.range(0)));
    b.Enregistrer();
    for (auto _ : AEtat) b.Enregistrer();
    AEtat.SetBytesProcessed(AEtat.iterations() * QFileInfo(b.Fichier->GetNomFichier()).size());
}

// The image alone, built in memory: what a save costs before the file is touched.
void BM_Image(benchmark::State &AEtat) {
    Demarrage();
    TBaseFichier b(Dossier().filePath(QStringLiteral("I.tav")), {2017, 0, 2, 10}, true);
    RemplirBase(*b.Base, int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        const auto cible = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        TPtr<IErreur> e;
        b.Fichier->Ecrire(e, cible.get(), false, nullptr);
        benchmark::DoNotOptimize(cible->GetStream()->GetSize());
    }
}

void BM_EnregistrerBrut(benchmark::State &AEtat) {
    Demarrage();
    const QByteArray octets = BaseEnregistree(AEtat.range(0));
    const QString nom = Dossier().filePath(QStringLiteral("brut.tav"));
    for (auto _ : AEtat) EcrireFsyncRenommer(nom, octets);
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

void BM_Charger(benchmark::State &AEtat) {
    Demarrage();
    const qsizetype taille = BaseEnregistree(AEtat.range(0)).size();
    for (auto _ : AEtat) {
        // The fresh base's making and release are not the loading.
        AEtat.PauseTiming();
        auto b = std::make_unique<TBaseFichier>(NomBase(AEtat.range(0)),
                                                QList<uint32_t>{2017, 0, 2, 10}, true);
        AEtat.ResumeTiming();
        if (!b->Charger(GOF_LectureSeule).isEmpty()) std::abort();
        benchmark::DoNotOptimize(b->Base->XiEleve->NombreArticles());
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * taille);
}

void CompterEvenement(TNetBase *, TypeEvenementNetBase) { benchmark::ClobberMemory(); }

// The whole opening of the base beside BM_Charger (the container's reading alone): the
// modes and locks, the version check, every post-read step, three subscribers to the events
// and a post-read controller; then closing.
class TControleurAccepte : public TObjetInterfacable, public IControleurPostLecture {
    TAV_INTERFACES(TControleurAccepte, TObjetInterfacable, IControleurPostLecture)
public:
    TControleurAccepte() : TObjetInterfacable(true) {}
    void Controler(TNetBase *ABase) override { benchmark::DoNotOptimize(ABase); }
};

void BM_OuvrirEtFermer(benchmark::State &AEtat) {
    Demarrage();
    const QString nom = NomBase(AEtat.range(0));
    const qsizetype taille = BaseEnregistree(AEtat.range(0)).size();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBaseFichier>(nom, QList<uint32_t>{2017, 0, 2, 10}, true);
        TEvenementNetBase *evenements = b->Net->GetInvocateurEvenementNetBase();
        for (int i = 0; i < 3; ++i)
            evenements->Abonner(TEvenementNetBase::TM::DeFonction<&CompterEvenement>());
        b->Net->AjouterControleurPostLecture(Creer<TControleurAccepte>());
        AEtat.ResumeTiming();
        if (b->Net->LireBase(nom, false, 0, PKV_TAV, {}, nullptr, nullptr,
                             {GOF_LectureEcriture, GOF_LectureSeule}))
            std::abort();
        b->Net->Fermer();
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * taille);
}

// The steps after the tables that walk rows: the forbidden values of the references and the
// initial rows of every table.
void BM_ApresLecture(benchmark::State &AEtat) {
    Demarrage();
    TBaseFichier b(NomBase(AEtat.range(0)), {2017, 0, 2, 10}, true);
    BaseEnregistree(AEtat.range(0));
    if (!b.Charger(GOF_LectureSeule).isEmpty()) std::abort();
    for (auto _ : AEtat) {
        b.Base->TraiterArticlesInitiaux(nullptr, false);
        b.Base->DeclarerValeursInterdites();
    }
}

// The tables alone read from their elements' bytes into a fresh base: the rest of a load is
// the container's (the read, the header, "PARAM", the framing).
void BM_ChargerTables(benchmark::State &AEtat) {
    Demarrage();
    QList<QByteArray> elements;
    {
        TBaseFichier a(Dossier().filePath(QStringLiteral("T.tav")), {2017, 0, 2, 10}, true);
        RemplirBase(*a.Base, int32_t(AEtat.range(0)));
        for (TCustomNetDonnee *t : a.Fichier->NetDonnees()) {
            const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
            TFSTout::Serialiser(TFSTout::ClassType(), t->CommeInterface(), f.get());
            elements.append(
                static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets());
        }
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBaseFichier>(QString(), QList<uint32_t>{2017, 0, 2, 10}, true);
        AEtat.ResumeTiming();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, elements[i]);
            TFSTout::Deserialiser(TFSTout::ClassType(),
                                  b->Fichier->NetDonnees()[i]->CommeInterface(), f.get());
        }
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
}

void BM_ChargerBrut(benchmark::State &AEtat) {
    Demarrage();
    const QByteArray octets = BaseEnregistree(AEtat.range(0));
    const QByteArray nom = QFile::encodeName(NomBase(AEtat.range(0)));
    QByteArray tampon(octets.size(), Qt::Uninitialized);
    for (auto _ : AEtat) {
        const int fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
        if (::read(fd, tampon.data(), size_t(tampon.size())) != tampon.size()) std::abort();
        ::close(fd);
        benchmark::DoNotOptimize(tampon.data());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

// 100 changed classes committed in one transaction: 100 "CMD" elements appended, one fsync.
int64_t Ajouter100Commandes(TBaseFichier &AB, int ATour) {
    const int64_t avant = QFileInfo(AB.Fichier->GetNomFichier()).size();
    const auto t = AB.Debuter();
    for (uint32_t n = 1; n <= 100; ++n) {
        TypeClasseRef a = *AB.Base->XiClasse->GetArticleExistant(n);
        a.Nom = QStringLiteral("Classe %1 %2").arg(n).arg(ATour);
        AB.Base->XiClasse->Modifier(n, &a, true);
    }
    t->Commit();
    return QFileInfo(AB.Fichier->GetNomFichier()).size() - avant;
}

std::unique_ptr<TBaseFichier> BaseAJournal(const QString &ANom) {
    auto b = std::make_unique<TBaseFichier>(Dossier().filePath(ANom),
                                            QList<uint32_t>{2017, 0, 2, 10}, true);
    RemplirBase(*b->Base, 400);
    b->Enregistrer();
    b->Net->SetJournalCommandes(true);
    return b;
}

void BM_Ajouter100Commandes(benchmark::State &AEtat) {
    Demarrage();
    const auto b = BaseAJournal(QStringLiteral("C.tav"));
    int64_t octets = 0;
    int tour = 0;
    for (auto _ : AEtat) octets += Ajouter100Commandes(*b, tour++);
    AEtat.SetBytesProcessed(octets);
}

void BM_Ajouter100CommandesBrut(benchmark::State &AEtat) {
    Demarrage();
    const QByteArray octets(
        qsizetype(Ajouter100Commandes(*BaseAJournal(QStringLiteral("M.tav")), 0)), 'c');
    const QByteArray nom = QFile::encodeName(Dossier().filePath(QStringLiteral("ajout.brut")));
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    for (auto _ : AEtat) {
        if (::write(fd, octets.constData(), size_t(octets.size())) != octets.size()) std::abort();
        ::fsync(fd);
    }
    ::close(fd);
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}

} // namespace

BENCHMARK(BM_Enregistrer)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Image)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnregistrerBrut)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Charger)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OuvrirEtFermer)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApresLecture)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChargerTables)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChargerBrut)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ajouter100Commandes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ajouter100CommandesBrut)->Unit(benchmark::kMicrosecond);
