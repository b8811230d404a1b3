/*
 * Adds a backup and an archive to the automatic tasks of TImplTachesAutoTav. Each is a pair: a
 * scheduled task that decides when to run, and a worker built over it. CreerTaches makes the
 * tasks; AfterConstruction then enters those that exist in the register and makes their workers;
 * Destroy undoes both. Most of the other overrides call the inherited method first and then
 * forward to whichever half of the pair they need, skipping it when it is null.
 */
#include "school/taches/TachesAutoDodudadivTav.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresSauvegarde.h"
#include "school/taches/ArchivageBaseDizudo.h"
#include "school/taches/ControleEtatApplication.h"
#include "school/taches/FenetrePatience.h"
#include "school/taches/ImplTachesAutoTav.h"
#include "school/taches/SauvegardeBaseVuzMonoUnique.h"
#include "school/taches/TacheArchivageCP.h"
#include "school/taches/TacheSauvegardeCPOptionnelle.h"
#include "school/taches/TachesAutoDizudo.h"

#include <QDir>
#include <QFileInfo>

TTachesAutoDodudadivTav::TTachesAutoDodudadivTav(const TPtr<IInterface> &AContexteCalendrier,
                                                 const TPtr<IControleurEtatApplication> &ARegistre,
                                                 TNetBase *ABase, TBaseViVur *ABaseViVur,
                                                 bool AExportsSuiventBase)
    : TImplTachesAutoTav(ABase, ABaseViVur, AContexteCalendrier, AExportsSuiventBase),
      FRegistre(ARegistre) {}

void TTachesAutoDodudadivTav::AfterConstruction() {
    TImplTachesAutoTav::AfterConstruction();
    if (FRegistre) {
        if (FTacheSauvegarde) FRegistre->AjouterControle(FTacheSauvegarde.get());
        if (FTacheArchivage) FRegistre->AjouterControle(FTacheArchivage.get());
    }
    // One progress provider serves both workers.
    const TPtr<IInstanciateurProgression> patience = InstanciateurProgression();
    // A worker is made only over an existing task and receives its raw pointer, which is why the
    // task has to outlive it.
    if (FTacheSauvegarde)
        FSauvegarde = Creer<TSauvegardeBaseVuzMonoUnique>(FTacheSauvegarde.get(), patience);
    if (FTacheArchivage)
        FArchivage = Creer<TArchivageBaseDizudoMultiOptions>(FTacheArchivage.get(), patience,
                                                             TPtr<IAdminJournalEvenement>(), false);
}

// Workers before their tasks, the tasks before the inherited ones.
void TTachesAutoDodudadivTav::Destroy() {
    // The tasks leave the register while they still exist; the register pointer is dropped only
    // afterwards, since both withdrawals need it.
    if (FRegistre) {
        if (FTacheSauvegarde) FRegistre->RetirerControle(FTacheSauvegarde.get());
        if (FTacheArchivage) FRegistre->RetirerControle(FTacheArchivage.get());
    }
    FRegistre = nullptr;
    if (FSauvegarde) FSauvegarde->Free();
    if (FTacheSauvegarde) FTacheSauvegarde->Free();
    if (FArchivage) FArchivage->Free();
    if (FTacheArchivage) FTacheArchivage->Free();
    // Cleared before the inherited Destroy, so that a call coming back into this object from there
    // finds null and skips the freed objects.
    FSauvegarde = nullptr;
    FTacheSauvegarde = nullptr;
    FArchivage = nullptr;
    FTacheArchivage = nullptr;
    TImplTachesAutoTav::Destroy();
}

void TTachesAutoDodudadivTav::CreerTaches() {
    TBaseViVur *base = BaseViVur();
    // Without a TBaseViVur both tasks stay null, and with them both workers; this is the case the
    // null tests of the other methods cover.
    if (base) {
        FTacheSauvegarde =
            Creer<TTacheSauvegardeCPOptionnelle>(NetBase(), base, base->ParametresSauvegarde);
        FTacheArchivage = Creer<TTacheArchivageCPMultiOptions>(NetBase(), base,
                                                               base->ParametresArchivageDodudadiv);
    }
    // The inherited tasks come after these two, the reverse of Destroy, where these two go first.
    TImplTachesAutoTav::CreerTaches();
}

void TTachesAutoDodudadivTav::Suspendre(bool ASuspendre) {
    TImplTachesAutoTav::Suspendre(ASuspendre);
    // The worker is tested but the task is called: a worker exists only where its task does. The
    // task counts the calls, so two suspensions need two releases before it runs again.
    if (FSauvegarde) FTacheSauvegarde->Suspendre(ASuspendre);
    if (FArchivage) FTacheArchivage->Suspendre(ASuspendre);
}

void TTachesAutoDodudadivTav::ExecuterTachesEnAttente() {
    TImplTachesAutoTav::ExecuterTachesEnAttente();
    if (FTacheSauvegarde) FTacheSauvegarde->ExecuterUneFoisMemeSuspendue();
    if (FTacheArchivage) FTacheArchivage->ExecuterUneFoisMemeSuspendue();
}

void TTachesAutoDodudadivTav::DesactiverTaches() {
    TImplTachesAutoTav::DesactiverTaches();
    // Not final for the backup: a later change of its block applies the parameters again and may
    // switch it back on.
    if (FTacheSauvegarde) FTacheSauvegarde->SetActif(false);
    if (FTacheArchivage) FTacheArchivage->SetActif(false);
}

void TTachesAutoDodudadivTav::SauvegarderEtArchiverManuellement(
    const TypeOperationsManuelles &AOperations) {
    // Goes straight to the workers, so neither the suspension count nor the active state of the
    // tasks is consulted here.
    if (AOperations.Contient(omSauvegarde) && FSauvegarde) FSauvegarde->SauvegarderManuellement();
    if (AOperations.Contient(omArchivage) && FArchivage) FArchivage->ArchiverManuellement();
}

QString TTachesAutoDodudadivTav::CheminFichierSauvegarde() {
    if (!FSauvegarde) return {};
    return QDir(FSauvegarde->DossierSauvegardes()).filePath(FSauvegarde->NomFichierSauvegarde());
}

QString TTachesAutoDodudadivTav::CheminFichierSauvegardePourBase(const QString &ANomBase,
                                                                 bool ASansFichier) {
    if (!FSauvegarde || ASansFichier) return {};
    // An empty name stands for the current base, when there is one.
    const QString nom =
        ANomBase.isEmpty() && NetBase() ? NetBase()->NomFichierSansRepertoire() : ANomBase;
    // Only the folder and the last extension are dropped: "dir/ecole.nord.abc" gives
    // "ecole.nord.sauv" in the backup folder.
    return QDir(FSauvegarde->DossierSauvegardes())
        .filePath(QFileInfo(nom).completeBaseName() + QStringLiteral(".sauv"));
}

void TTachesAutoDodudadivTav::ArchiverManuellement() {
    if (FArchivage) FArchivage->ArchiverManuellement();
}

void TTachesAutoDodudadivTav::AppliquerModeConsultation(bool AConsultation) {
    TImplTachesAutoTav::AppliquerModeConsultation(AConsultation);
    // Consultation leaves the backup off; leaving consultation starts a new full period from now.
    if (FTacheSauvegarde) FTacheSauvegarde->AppliquerParametres(AConsultation);
    if (FTacheArchivage) FTacheArchivage->AppliquerParametres(AConsultation);
    // Runs after the archive task has received its parameters, and not at all in consultation.
    if (!AConsultation && FArchivage) FArchivage->ArchiverAOuverture();
}

void TTachesAutoDodudadivTav::SurEvenementNetBase(TNetBase *ABase,
                                                  TypeEvenementNetBase AEvenement) {
    // The tasks keep a raw pointer to the base and must forget it before it goes. The backup's
    // EtatExecution then sees no base and answers 2, so a poll waits instead of running.
    if (AEvenement == evt_DestructionBase) {
        if (FTacheSauvegarde) FTacheSauvegarde->OublierBase();
        if (FTacheArchivage) FTacheArchivage->OublierBase();
    }
    TImplTachesAutoTav::SurEvenementNetBase(ABase, AEvenement);
}
