/*
 * Runs a list of base files through an ordered chain of treatments. SetOptions links the folders
 * of the active treatments and must come before Execute, which prepares every treatment, passes
 * each base through the active ones in turn and finalizes every treatment at the end. The
 * treatments share one flag and one store of extractions, both held here. Messages and failures go
 * to two loggers, indented while a treatment runs.
 */
#include "calc/lots/BatchTraitement.h"

#include "calc/contrats/InterfacesCalculateur.h"

#include "core/diagnostics/Logger.h"
#include "core/socle/Exceptions.h"

#include <QDir>

using namespace Qt::StringLiterals;

TBatchTraitement::TBatchTraitement(IProgressionBatch *AProgression, TLogger *AMessageLog,
                                   TLogger *AErrorLog)
    : FMessageLog(AMessageLog), FErrorLog(AErrorLog), FProgression(AProgression) {}

TBatchTraitement::~TBatchTraitement() = default;

void TBatchTraitement::AppendTraitement(std::unique_ptr<TTraitementBase> ATraitement) {
    // Both pointers lead to members of this batch, so its treatments all see the same flag and
    // extractions; the batch cannot be copied, which keeps the addresses good.
    ATraitement->SetMoteurAbsentSignale(&FMoteurAbsentSignale);
    ATraitement->SetExtractions(&FExtractions);
    FListeTraitementBase.push_back(std::move(ATraitement));
}

void TBatchTraitement::AppendBase(const QString &ANomFichier) {
    // "." and ".." hold no separator yet still name folders, hence their own tests.
    if (ANomFichier.isEmpty() || ANomFichier == u"."_s || ANomFichier == u".."_s ||
        ANomFichier.contains(u'/') || ANomFichier.contains(u'\\')) {
        FErrorLog->adln(u"Nom de base refusé : "_s + ANomFichier);
        return;
    }
    FListeNomFichier.append(ANomFichier);
}

void TBatchTraitement::AppendBasesDuRepertoire(const QString &ARepertoire) {
    const QStringList noms =
        QDir(ARepertoire)
            .entryList({u"*.tav"_s}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString &n : noms) AppendBase(n);
}

void TBatchTraitement::SetOptions(const QString &ARepertoireSource) {
    FMessageLog->adln(u"> SetOptions"_s);
    QString courant = ARepertoireSource;
    for (const auto &t : FListeTraitementBase) {
        // An inactive treatment leaves the current folder unchanged. With source S, an inactive A,
        // then B writing to X, then C: B reads S and C reads X.
        if (!t->IsActif()) continue;
        t->SetRepertoireSource(courant);
        FMessageLog->adln(u"* Traitement "_s + t->ClassName());
        FMessageLog->adln(u"* RepertoireSource "_s + t->RepertoireSource());
        courant = t->RepertoireSortie();
        FMessageLog->adln(u"* RepertoireSortie "_s + t->RepertoireSortie());
    }
    FMessageLog->adln(u"< SetOptions"_s);
}

bool TBatchTraitement::Interrompu() const {
    // A progress object that does not implement IInterruptible counts as never interrupted.
    TPtr<IInterruptible> i;
    return FProgression && Supports<IInterruptible>(FProgression, i) && i->InterruptionDemandee();
}

void TBatchTraitement::Execute() {
    // State of a previous run must go first: its extractions describe files that this run may
    // write again.
    FMoteurAbsentSignale = false;
    FExtractions.Vider();
    FMessageLog->adln(u"> Prepare"_s);
    if (FProgression) FProgression->InitialiserProgression(0, uint32_t(FListeNomFichier.size()));
    // Inactive treatments are prepared and finalized too; only the work on the bases looks at
    // IsActif.
    for (const auto &t : FListeTraitementBase) t->Prepare();
    FMessageLog->adln(u"< Prepare"_s);

    FMessageLog->adln(u"> Execute"_s);
    uint32_t compteur = 0;
    for (const QString &nom : FListeNomFichier) {
        ++compteur;
        // Leaving the loop here still reaches Finalize, so an interrupted run is closed like a
        // complete one.
        if (Interrompu()) break;
        if (FProgression) FProgression->PositionnerProgression(compteur);
        ExecuterTraitementsBase(nom);
    }
    FMessageLog->adln(u"< Execute"_s);

    FMessageLog->adln(u"> Finalize"_s);
    for (const auto &t : FListeTraitementBase) t->Finalize();
    FMessageLog->adln(u"< Finalize"_s);
}

void TBatchTraitement::ExecuterTraitementsBase(const QString &ANomFichier) {
    const QString prefixe = u"   "_s;
    uint32_t rang = 0;
    for (const auto &t : FListeTraitementBase) {
        if (FProgression)
            FProgression->IndiquerTraitement(rang, u"("_s + t->ClassName() + u")  "_s +
                                                       t->RepertoireSource() + ANomFichier);
        // The rank counts inactive treatments as well, so it stays the index in Traitements().
        ++rang;
        if (!t->IsActif()) continue;
        if (Interrompu()) return;
        FMessageLog->PushPrefixe(prefixe);
        FErrorLog->PushPrefixe(prefixe);
        // Each way out of the step below calls this once, otherwise the indentation would grow
        // from one treatment to the next.
        const auto retirer = [&] {
            FMessageLog->PopPrefixe();
            FErrorLog->PopPrefixe();
        };
        bool ok = false;
        try {
            ok = t->ExecuterTraitement(ANomFichier);
        } catch (const std::exception &e) {
            // A grave exception ends the whole run, Finalize included. Any other standard
            // exception is logged and the next treatment of the same base still runs.
            if (EstExceptionGrave(e)) {
                retirer();
                throw;
            }
            const auto *systeme = dynamic_cast<const Exception *>(&e);
            FErrorLog->adln(u"* exception exécution "_s +
                            (systeme ? systeme->Message() : QString::fromUtf8(e.what())));
            retirer();
            continue;
        }
        if (!ok) {
            FMessageLog->adln(u"* échec exécution "_s + t->ClassName());
            retirer();
            // A treatment that returns false ends the chain for this base only; Execute goes on
            // with the next one.
            return;
        }
        FMessageLog->adln(u"* OK exécution "_s + t->ClassName());
        retirer();
    }
}
