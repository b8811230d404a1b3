/*
 * Keeps a crash copy of an open base and ties its life to the base's events. The timer inherited
 * from the task calls Sauvegarder through the task's own list, which writes the base's image from
 * memory. Read, save and destruction events come to SurEvenementNetBase, which mostly answers by
 * calling SetActif: this restarts the period and deletes the last copy. FDerniereCopie links the
 * two sides, since only the path it holds is deleted on a switch. FBase becomes null when the base
 * goes, and the methods test it before use.
 */
#include "school/taches/TacheBackupNetBase.h"

#include "school/taches/FenetrePatience.h"
#include "school/taches/OutilsTaches.h"

#include "data/fichier/FichierReseau.h"
#include "data/net/ExceptionsNetBase.h"
#include "data/net/ModeAccesApplication.h"
#include "data/verification/ErreursVerification.h"

#include "core/dates/DateHeure.h"
#include "core/journaux/JournalOperations.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/options/OptionsCommunProduits.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"

#include <QFile>
#include <QFileInfo>

TAV_RESSOURCE(TacheBackupNetBase, RS_TitreSauvegarde, "Sauvegarde en cours")
TAV_RESSOURCE(TacheBackupNetBase, RS_ExceptionSauvegarde,
              "Exception levée lors de la sauvegarde automatique : ")

namespace {

QString CheminBase(const TNetBase &ABase) {
    return ABase.CheminComplet().isEmpty() ? ABase.NomFichierBase() : ABase.CheminComplet();
}

} // namespace

TTacheBackupNetBase::TTacheBackupNetBase(TNetBase *ABase, bool AActiverFinLecture,
                                         int32_t APeriodeMinutes)
    : TTacheSauvegarde(true), FBase(ABase), FActiverFinLecture(AActiverFinLecture) {
    // Periods are in days: 15 minutes give 15 / 1440, about 0.0104.
    SetPeriode(double(APeriodeMinutes) / 1440);
    SetProchaineExecution(Maintenant() + GetPeriode());
    // The task is its own worker, so ExecuterMaintenant reaches Sauvegarder by the same loop as
    // for separate workers.
    AjouterSauvegardable(this);
    if (FBase)
        FBase->GetInvocateurEvenementNetBase()->Abonner(
            TEvenementNetBase::TM::De<&TTacheBackupNetBase::SurEvenementNetBase>(this));
}

void TTacheBackupNetBase::Destroy() {
    Abandonner();
    RetirerSauvegardable(this);
    TTacheSauvegarde::Destroy();
}

void TTacheBackupNetBase::Abandonner() {
    // Runs both when the base is destroyed and when the task is, in either order; the null test
    // makes the second call do nothing.
    if (!FBase) return;
    FBase->GetInvocateurEvenementNetBase()->Desabonner(
        TEvenementNetBase::TM::De<&TTacheBackupNetBase::SurEvenementNetBase>(this));
    FBase = nullptr;
}

QString TTacheBackupNetBase::CheminCopie() const {
    if (!FBase) return {};
    const QFileInfo base(CheminBase(*FBase));
    if (base.fileName().isEmpty()) return {};
    // Only the last extension is replaced: "/d/ecole.v2.tav" gives "/d/ecole.v2.~tav".
    return base.absolutePath() + u'/' + base.completeBaseName() + ExtensionCopie();
}

void TTacheBackupNetBase::SetActif(bool AActif) {
    if (AActif) {
        // A refusal returns before anything changes: the state, the next run and the last copy
        // stay as they were.
        if (!FBase || QFileInfo(CheminBase(*FBase))
                              .suffix()
                              .compare(QStringLiteral("tav"), Qt::CaseInsensitive) != 0)
            return;
        SetProchaineExecution(Maintenant() + GetPeriode());
    }
    // Also reached when the task is already on: SetActif(true) is how the event handler drops an
    // outdated copy and starts a new period.
    SupprimerCopies();
    TTacheSauvegarde::SetActif(AActif);
}

int32_t TTacheBackupNetBase::EtatExecution() { return EtatExecutionSurBase(FBase); }

// The copy is written whole under a temporary name and renamed over the copy's path, so
// that a write that fails, or a crash during it, leaves the previous copy as it was; a
// previous copy elsewhere goes only once the new one is in place. The image is the base in
// memory, with its unsaved changes: the file on disk has none of them. The companions of
// the copy are the base's own (same folder, same name), so none is copied.
void TTacheBackupNetBase::Sauvegarder() {
    // These conditions are tested at each run, so a run with nothing to save, or with the option
    // off, leaves the previous copy in place and the task on.
    if (!FBase || !FBase->EstModifiee() || ApplicationEnConsultation() ||
        !OptionsCommunProduits.BackupAutoActif)
        return;
    const QString chemin = CheminCopie();
    // A base that itself bears the copy's extension would give its own path, and the copy would
    // then replace the base.
    if (chemin.isEmpty() || chemin.compare(CheminBase(*FBase), Qt::CaseInsensitive) == 0) return;
    try {
        const TFenetrePatienceTemporaire patience(
            InstanciateurProgression().get(),
            ChargerChaineRessourceTraduite(TacheBackupNetBase_RS_TitreSauvegarde));
        IFichierNetBase *fichier = FBase->FichierNetBase();
        // Thrown inside the try, so a missing file object is journaled like a failed write.
        if (!fichier) throw ExceptionDeErreur<EExceptionNet>(QString());
        TMemoryStream image;
        {
            const TObjetPossede<TBinaryFormatter> f =
                CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &image, false);
            TPtr<IErreur> e;
            fichier->Ecrire(e, f.get(), false, nullptr);
            // Ecrire reports through its error object; raising here stops a partial image before
            // it reaches the disk.
            if (e) throw ExceptionDeErreur<EExceptionNet>(TexteErreur(e));
        }
        // Writing left the position at the end of the image.
        image.SetPosition(0);
        TFichierReseau::EcrireAtomiquement(chemin, image);
        const QString precedente = FDerniereCopie;
        // Reached only when the write succeeded: after a failure the field still names the earlier
        // copy, which a later switch can then delete.
        FDerniereCopie = chemin;
        if (!precedente.isEmpty() && precedente != chemin) QFile::remove(precedente);
    } catch (const Exception &e) {
        // Comes first, so an exception it raises again leaves this method without a journal entry;
        // the others end here and the task goes on.
        RelancerSiGrave();
        JournaliserEvenement(
            QStringLiteral("SAUVEGARDE"), StatutEvenementErreur,
            ChargerChaineRessourceTraduite(TacheBackupNetBase_RS_ExceptionSauvegarde) +
                e.Message());
    }
}

void TTacheBackupNetBase::SupprimerCopies(const QString &AAutre) {
    if (!FDerniereCopie.isEmpty() && QFileInfo::exists(FDerniereCopie))
        QFile::remove(FDerniereCopie);
    if (!AAutre.isEmpty() && AAutre != FDerniereCopie && QFileInfo::exists(AAutre))
        QFile::remove(AAutre);
    // The path is forgotten even when no file was there, so a later switch has nothing to delete.
    FDerniereCopie.clear();
}

void TTacheBackupNetBase::SurEvenementNetBase(TNetBase *, TypeEvenementNetBase AEvenement) {
    // Keeps the task alive while it handles the event, whatever the switches and unsubscription
    // below release.
    const TPtr<TTacheBackupNetBase> garde(this);
    switch (AEvenement) {
    case evt_FinLectureBase:
        // In consultation this switches the task off instead of leaving its state alone.
        if (FActiverFinLecture) SetActif(!ApplicationEnConsultation());
        break;
    case evt_FinEnregistrerSous: SetActif(true); break;
    case evt_ReussiteEcritureBase:
        // The base on disk is now up to date, so the copy is deleted and the period starts again;
        // an inactive task stays inactive.
        if (GetActif()) SetActif(true);
        break;
    case evt_EchecEcritureBase:
        if (GetActif()) {
            // Forgetting the path first is what saves the file: SetActif then finds no copy to
            // delete, and the crash copy outlives the failed save.
            FDerniereCopie.clear();
            SetActif(true);
        }
        break;
    case evt_DestructionBase:
        // Deletes the last copy; Abandonner then drops the base, after which the task can no
        // longer be switched on.
        SetActif(false);
        Abandonner();
        break;
    default: break;
    }
}
