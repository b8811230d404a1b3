/*
 * Creates the base's automatic tasks and drives them from two sources: the events of the net base
 * and the changes of the parameter block. The end of a reading sets the tasks to the access mode,
 * saves and closing are passed to the exports when they follow the base, and the base's
 * destruction cuts the link to it. Both subscriptions are made after construction and undone in
 * Destroy.
 */
#include "school/taches/ImplTachesAutoTav.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresTachesAuto.h"

#include "data/net/ModeAccesApplication.h"
#include "data/publication/PublisherParametresBase.h"
#include "data/tables/coeur/NotificationXi.h"
#include "school/taches/TacheBackupNetBase.h"
#include "school/taches/TacheExportAuto.h"
#include "school/taches/TachesAutoDizudo.h"

TImplTachesAutoTav::TImplTachesAutoTav(TNetBase *ABase, TBaseViVur *ABaseViVur,
                                       const TPtr<IInterface> &AContexteCalendrier,
                                       bool AExportsSuiventBase)
    : FContexteCalendrier(AContexteCalendrier), FBase(ABase), FBaseViVur(ABaseViVur),
      FExportsSuiventBase(AExportsSuiventBase) {}

void TImplTachesAutoTav::AfterConstruction() {
    TTachesAutoDizudo::AfterConstruction();
    // Must precede AbonnerParametres, which skips empty slots: an export created afterwards would
    // not hear of parameter changes.
    CreerTaches();
    if (FBase)
        FBase->GetInvocateurEvenementNetBase()->Abonner(
            TEvenementNetBase::TM::De<&TImplTachesAutoTav::SurEvenementNetBase>(this));
    AbonnerParametres(true);
    if (FBaseViVur) FBaseViVur->EnregistrerObjet(TTachesAutoDizudo::ClassType(), this, true);
}

void TImplTachesAutoTav::Destroy() {
    // The base's events are cut first, so that none reaches the object while its tasks are being
    // released.
    OublierBase();
    // Needs the export slots still filled: each callback to remove is rebuilt from its export's
    // pointer, and an empty slot is skipped.
    AbonnerParametres(false);
    if (FBackup) FBackup->Free();
    FBackup = nullptr;
    FExporteurDorvane = nullptr;
    FExportDorvane = nullptr;
    FExportENT = nullptr;
    // Iterates by non-const reference, so the array's own slots are emptied and not copies of
    // them.
    for (TPtr<TTacheExportAuto> &e : FExportsICAL) e = nullptr;
    TTachesAutoDizudo::Destroy();
}

// Can be called twice: after evt_DestructionBase has set FBase to nil, the call from Destroy
// returns at once and does not touch a base that is gone.
void TImplTachesAutoTav::OublierBase() {
    if (!FBase) return;
    FBase->GetInvocateurEvenementNetBase()->Desabonner(
        TEvenementNetBase::TM::De<&TImplTachesAutoTav::SurEvenementNetBase>(this));
    FBase = nullptr;
}

// The exports come with their own units; until then their slots stay empty.
void TImplTachesAutoTav::CreerTaches() {
    FBackup = Creer<TTacheBackupNetBase>(FBase, false, PeriodeBackupMinutes);
}

void TImplTachesAutoTav::Suspendre(bool ASuspendre) {
    if (FBackup) FBackup->Suspendre(ASuspendre);
}

void TImplTachesAutoTav::ExecuterTachesEnAttente() {
    if (FBackup) FBackup->ExecuterUneFoisMemeSuspendue();
}

void TImplTachesAutoTav::DesactiverTaches() {
    // The braced list holds copies of the pointers: fine for calling the exports, but assigning
    // through it would not change the fields.
    for (const TPtr<TTacheExportAuto> &e : {FExportDorvane, FExportENT})
        if (e) e->Desactiver();
    for (const TPtr<TTacheExportAuto> &e : FExportsICAL)
        if (e) e->Desactiver();
}

// Subscribes and unsubscribes through the same path, so that the callback, block and suffix given
// at removal match those given at subscription. Does nothing without a block or a publisher.
void TImplTachesAutoTav::AbonnerParametres(bool AAbonner) {
    if (!FBaseViVur || !FBaseViVur->ParametresTachesAuto) return;
    TParametresBase *bloc = FBaseViVur->ParametresTachesAuto;
    TPublisherParametresBase *publisher = bloc->Publisher().get();
    if (!publisher) return;
    const auto abonner = [&](const TPtr<TTacheExportAuto> &AExport, const QString &ASuffixe) {
        if (!AExport) return;
        publisher->GestionAbonnementParametreBase(
            AAbonner,
            TypeCallbackNotification::De<&TTacheExportAuto::SurModificationParametres>(
                AExport.get()),
            bloc, ASuffixe, cNotifApresModification);
    };
    abonner(FExportDorvane, QStringLiteral("PEXPORTDV"));
    abonner(FExportENT, QStringLiteral("PSEEXPORT"));
    // The calendar exports share one suffix but each has its own callback, so a change under it
    // concerns every filled slot.
    for (const TPtr<TTacheExportAuto> &e : FExportsICAL) abonner(e, QStringLiteral("PEXPICAL"));
}

void TImplTachesAutoTav::AppliquerModeConsultation(bool AConsultation) {
    // The two senses are opposite: SetActif takes whether the backup runs, AppliquerParametres
    // takes the consultation mode itself. In consultation the backup gets false and the exports
    // get true.
    if (FBackup) FBackup->SetActif(!AConsultation);
    for (const TPtr<TTacheExportAuto> &e : {FExportDorvane, FExportENT})
        if (e) e->AppliquerParametres(AConsultation);
    for (const TPtr<TTacheExportAuto> &e : FExportsICAL)
        if (e) e->AppliquerParametres(AConsultation);
}

void TImplTachesAutoTav::SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement) {
    // Holds a reference for the whole handler, so the object outlives the switch even if a task it
    // calls drops the last other one.
    const TPtr<TImplTachesAutoTav> garde(this);
    switch (AEvenement) {
    // The mode is asked for again at the end of each reading, not remembered from an earlier one.
    case evt_FinLectureBase: AppliquerModeConsultation(ApplicationEnConsultation()); break;
    case evt_FinEnregistrer:
    case evt_FinEnregistrerSous:
        if (!FExportsSuiventBase) break;
        if (!ABase->EstModifiee())
            for (const TPtr<TTacheExportAuto> &e : {FExporteurDorvane, FExportENT})
                if (e) e->ApresEnregistrement();
        for (const TPtr<TTacheExportAuto> &e : FExportsICAL)
            if (e) e->ApresEnregistrement();
        break;
    case evt_AvantFermetureBase:
        // Comes before the test, so the exports are switched off even when they do not follow the
        // base or the base is not loaded. Only a loaded base whose exports follow it goes on to
        // AvantFermeture.
        DesactiverTaches();
        if (!FExportsSuiventBase || !ABase->AEtat(EtatNetBaseChargee)) break;
        for (const TPtr<TTacheExportAuto> &e : {FExportDorvane, FExportENT})
            if (e) e->AvantFermeture();
        for (const TPtr<TTacheExportAuto> &e : FExportsICAL)
            if (e) e->AvantFermeture();
        break;
    // Unsubscribes while the base is still there to be called, and leaves no dangling pointer for
    // Destroy.
    case evt_DestructionBase: OublierBase(); break;
    default: break;
    }
}
