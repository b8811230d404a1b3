/*
 * Declares the owner of two task and worker pairs, one for the backup and one for the archive, on
 * top of the inherited tasks. The tasks carry the schedule, the active state and the suspension
 * count; the workers carry the manual operations and the file names. The pairs are filled in two
 * steps, tasks by CreerTaches and workers by AfterConstruction, and emptied by Destroy.
 */
#pragma once

#include "school/taches/ArchivageBaseDizudo.h"
#include "school/taches/ControleEtatApplication.h"
#include "school/taches/ImplTachesAutoTav.h"
#include "school/taches/SauvegardeBaseVuzMonoUnique.h"
#include "school/taches/TacheArchivageCP.h"
#include "school/taches/TacheSauvegardeCPOptionnelle.h"

// The single seat's automatic tasks: besides the crash copy and the exports, the backup
// (one ".sauv" per base) and the archive, daily and at opening.
class TTachesAutoDodudadivTav : public TImplTachesAutoTav {
    TAV_CLASSE(TTachesAutoDodudadivTav, TImplTachesAutoTav)
public:
    // ARegistre may be nil: the backup and archive tasks are then registered nowhere.
    TTachesAutoDodudadivTav(const TPtr<IInterface> &AContexteCalendrier,
                            const TPtr<IControleurEtatApplication> &ARegistre, TNetBase *ABase,
                            TBaseViVur *ABaseViVur, bool AExportsSuiventBase);
    // Needs the tasks to be there already: a task still null at this point gets neither a register
    // entry nor a worker.
    void AfterConstruction() override;
    void Destroy() override;

    void Suspendre(bool ASuspendre) override;
    void ExecuterTachesEnAttente() override;
    void DesactiverTaches() override;
    // A null pointer when the task was not created or has been destroyed, so the caller must test
    // it.
    TPtr<ITachePlanifiee> GetTacheSauvegarde() override {
        return TPtr<ITachePlanifiee>(FTacheSauvegarde.get());
    }
    TPtr<ITachePlanifiee> GetTacheArchivage() override {
        return TPtr<ITachePlanifiee>(FTacheArchivage.get());
    }
    void SauvegarderEtArchiverManuellement(const TypeOperationsManuelles &AOperations) override;
    QString CheminFichierSauvegarde() override;
    QString CheminFichierSauvegardePourBase(const QString &ANomBase, bool ASansFichier) override;
    void ArchiverManuellement() override;
    void CreerTaches() override;
    void AppliquerModeConsultation(bool AConsultation) override;

    // Null until AfterConstruction has run, after Destroy, and when there was no task to build on.
    TSauvegardeBaseVuzMonoUnique *Sauvegarde() const { return FSauvegarde.get(); }
    TArchivageBaseDizudoMultiOptions *Archivage() const { return FArchivage.get(); }

protected:
    void SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement) override;

private:
    // Kept after construction because Destroy must withdraw the tasks from the same register.
    TPtr<IControleurEtatApplication> FRegistre;
    TPtr<TTacheSauvegardeCPOptionnelle> FTacheSauvegarde;
    // Built over the raw pointer of FTacheSauvegarde, hence freed before it; FArchivage and
    // FTacheArchivage follow the same rule.
    TPtr<TSauvegardeBaseVuzMonoUnique> FSauvegarde;
    TPtr<TTacheArchivageCPMultiOptions> FTacheArchivage;
    TPtr<TArchivageBaseDizudoMultiOptions> FArchivage;
};
