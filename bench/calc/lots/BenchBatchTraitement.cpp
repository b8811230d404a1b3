// The batch over a folder of four generated schools of 400 courses saved as base files:
// the whole chain (pre-treatment, placement with the integrated solver, solver) per base,
// and the batch's opening and saving of a base beside the base file's own read and write of
// the same base, which the batch should not outweigh.
#include "calc/lots/LotsEssai.h"

#include "calc/lots/PlacementAutoBase.h"
#include "calc/lots/PreTraitementBase.h"
#include "calc/lots/ResoluteurBase.h"

#include "stored/Stored.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct TDemarrage {
    TDemarrage() { InitialiserStored(); }
};
const TDemarrage Demarrage;

constexpr int NombreBases = 4;

// Five days of eight places, 20 teachers and 16 classes, 400 courses of one place.
TEcoleLotEssai Ecole400() {
    TEcoleLotEssai e;
    e.Professeurs = 20;
    e.Classes = 16;
    e.Jours = 5;
    e.PlacesParJour = 8;
    for (int i = 0; i < 400; ++i) e.Cours.push_back({i % 20, (i * 7) % 16});
    return e;
}

// The folder of bases and the list of open bases in the registry while it lives.
struct TDossierBases {
    QTemporaryDir Dossier;
    QString Source = Dossier.filePath(QStringLiteral("source")) + u'/';
    TMajGlobalesTablesXi Maj;
    TPtr<TInstanciateurLotsEssai> Instanciateur = Creer<TInstanciateurLotsEssai>();
    TPtr<TListeNetBases> Liste;
    QStringList Lignes;
    TLoggerPossede Journal{new TStringListLogger(Lignes)};

    TDossierBases() {
        QDir().mkpath(Source);
        for (int i = 0; i < NombreBases; ++i)
            EcrireEcoleLot(Source + QStringLiteral("E%1.tav").arg(i), Ecole400());
        Liste = Creer<TListeNetBases>(TPtr<IInstanciateurBase>(Instanciateur.get()), &Maj);
        TSingletonDictionnaireExtensions::AjouterExtension(
            IListeNetBases::IID, TPtr<IInterface>(Liste->CommeInterface()));
    }
    ~TDossierBases() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Liste->Free();
    }
    QString Sortie(const QString &ANom) const {
        QDir().mkpath(Dossier.filePath(ANom));
        return Dossier.filePath(ANom) + u'/';
    }
    // The memory of the bases read is kept by the instantiator: let it go between rounds.
    void Liberer() { Instanciateur->Bases.clear(); }
};

using THorloge = std::chrono::steady_clock;

double Millisecondes(THorloge::duration ADuree) {
    return std::chrono::duration<double, std::milli>(ADuree).count();
}

// Wall-clock milliseconds per base and per iteration: the saves wait on the disk, which the
// processor time does not see.
void CompterParBase(benchmark::State &AEtat, const char *ANom, THorloge::duration ATotal) {
    AEtat.counters[ANom] =
        benchmark::Counter(Millisecondes(ATotal) / NombreBases, benchmark::Counter::kAvgIterations);
}

// A treatment that does nothing: the batch's own work around a base.
class TTraitementVide : public TTraitementBase {
public:
    using TTraitementBase::TTraitementBase;
    QString ClassName() const override { return QStringLiteral("TTraitementVide"); }
    bool IsActif() const override { return true; }
    TypeTraitementBase GetTypeTraitementBase() const override { return tbOptimisation; }

protected:
    void PreparerBase() override {}
    bool Executer(const QString &) override { return true; }
};

void LancerVide(TDossierBases &ADossier, benchmark::State &AEtat, bool ASauver) {
    TBatchTraitement batch(nullptr, ADossier.Journal.get(), ADossier.Journal.get());
    auto t = std::make_unique<TTraitementVide>(ADossier.Journal.get(), ADossier.Journal.get());
    t->SetRepertoireSortie(ADossier.Sortie(QStringLiteral("vide")));
    t->SetSauverBase(ASauver);
    batch.AppendTraitement(std::move(t));
    batch.AppendBasesDuRepertoire(ADossier.Source);
    batch.SetOptions(ADossier.Source);
    THorloge::duration total{};
    for (auto _ : AEtat) {
        const auto debut = THorloge::now();
        batch.Execute();
        total += THorloge::now() - debut;
        AEtat.PauseTiming();
        ADossier.Liberer();
        ADossier.Lignes.clear();
        AEtat.ResumeTiming();
    }
    CompterParBase(AEtat, "ms_par_base", total);
}

// Open, statistics line, close of each base.
void BM_LotOuverture(benchmark::State &AEtat) {
    TDossierBases d;
    LancerVide(d, AEtat, false);
}
// The same with the save of each base into another folder.
void BM_LotOuvertureEtEnregistrement(benchmark::State &AEtat) {
    TDossierBases d;
    LancerVide(d, AEtat, true);
}

// The base file alone: each base read into a bare base, then written under another name.
void BM_FichierLectureSeule(benchmark::State &AEtat, bool AEcrire) {
    TDossierBases d;
    const QString sortie = d.Sortie(QStringLiteral("fichier"));
    THorloge::duration total{};
    for (auto _ : AEtat) {
        const auto debut = THorloge::now();
        for (int i = 0; i < NombreBases; ++i) {
            // Made inside the timing, as the list's instantiator makes the batch's bases.
            const auto b = BaseLectureLot();
            const QString nom = QStringLiteral("E%1.tav").arg(i);
            benchmark::DoNotOptimize(b->Lire(d.Source + nom));
            if (AEcrire) b->Net->EnregistrerSous(sortie + nom);
            b->Fichier->Fermer();
        }
        total += THorloge::now() - debut;
    }
    CompterParBase(AEtat, "ms_par_base", total);
}
void BM_FichierLecture(benchmark::State &AEtat) { BM_FichierLectureSeule(AEtat, false); }
void BM_FichierLectureEtEcriture(benchmark::State &AEtat) { BM_FichierLectureSeule(AEtat, true); }

// A treatment whose work proper is timed, so that the batch's part around it shows.
template <class T> class TChronometre : public T {
public:
    TChronometre(TLogger *AMessages, TLogger *AErreurs, THorloge::duration &ATemps)
        : T(AMessages, AErreurs), FTemps(ATemps) {}

protected:
    bool Executer(const QString &ANomFichier) override {
        const auto debut = THorloge::now();
        const bool r = T::Executer(ANomFichier);
        FTemps += THorloge::now() - debut;
        return r;
    }

private:
    THorloge::duration &FTemps;
};

// The whole chain over the four bases, each treatment saving into its own folder; per base,
// the three treatments' work and the batch's opening, statistics, saving and closing around
// them.
void BM_LotComplet(benchmark::State &AEtat) {
    TDossierBases d;
    THorloge::duration traitements{}, total{};
    TBatchTraitement batch(nullptr, d.Journal.get(), d.Journal.get());
    auto p = std::make_unique<TChronometre<TPreTraitementBase>>(d.Journal.get(), d.Journal.get(),
                                                                traitements);
    p->FOptions = {true,   odTous, false, false, true, false, d.Sortie(QStringLiteral("pre")),
                   oeTous, 0};
    p->SetRepertoireSortie(p->FOptions.RepertoireSortie);
    batch.AppendTraitement(std::move(p));
    auto a = std::make_unique<TChronometre<TPlacementAutoBase>>(d.Journal.get(), d.Journal.get(),
                                                                traitements);
    a->FOptions.Actif = true;
    a->FOptions.SauveBases = true;
    a->FOptions.RepertoireSortie = d.Sortie(QStringLiteral("place"));
    a->FOptions.OptionResoluteurIntegre.Actif = true;
    a->FOptions.OptionResoluteurIntegre.MaxDeposes = {2, 1};
    a->FOptions.OptionResoluteurIntegre.LargeurDepuis = 2;
    a->FOptions.OptionResoluteurIntegre.ProfondeurLimite = 3;
    a->SetRepertoireSortie(a->FOptions.RepertoireSortie);
    batch.AppendTraitement(std::move(a));
    auto r = std::make_unique<TChronometre<TResoluteurBase>>(d.Journal.get(), d.Journal.get(),
                                                             traitements);
    r->FOptions.Actif = true;
    r->FOptions.SauveBases = true;
    r->FOptions.RepertoireSortie = d.Sortie(QStringLiteral("resolu"));
    r->FOptions.MaxDeposes = {2, 1};
    r->FOptions.LargeurDepuis = 1;
    r->FOptions.ProfondeurLimite = 2;
    r->SetRepertoireSortie(r->FOptions.RepertoireSortie);
    batch.AppendTraitement(std::move(r));
    batch.AppendBasesDuRepertoire(d.Source);
    batch.SetOptions(d.Source);
    for (auto _ : AEtat) {
        const auto debut = THorloge::now();
        batch.Execute();
        total += THorloge::now() - debut;
        AEtat.PauseTiming();
        d.Liberer();
        d.Lignes.clear();
        AEtat.ResumeTiming();
    }
    CompterParBase(AEtat, "ms_par_base", total);
    CompterParBase(AEtat, "traitements_ms", traitements);
    CompterParBase(AEtat, "autour_ms", total - traitements);
}

} // namespace

BENCHMARK(BM_FichierLecture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LotOuverture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FichierLectureEtEcriture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LotOuvertureEtEnregistrement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LotComplet)->Unit(benchmark::kMillisecond)->Iterations(3);
