#pragma once

#include "core/application/TachePlanifiee.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>

// What SauvegarderEtArchiverManuellement does: a backup, an archive, or both (backup first).
enum TypeOperationManuelle : uint8_t { omSauvegarde, omArchivage };
using TypeOperationsManuelles = TEnsembleDe<TypeOperationManuelle, omSauvegarde, omArchivage>;

// The automatic tasks of a school base, registered in the base under this class.
class TTachesAutoDizudo : public TObjetInterfacable {
    TAV_CLASSE(TTachesAutoDizudo, TObjetInterfacable)
public:
    // Not auto-free: the base that registers it frees it.
    TTachesAutoDizudo() : TObjetInterfacable(false) {}

    // Holds the tasks off (true) or lets them go again; calls must be balanced.
    virtual void Suspendre(bool ASuspendre) = 0;
    virtual void ExecuterTachesEnAttente() = 0;
    virtual void DesactiverTaches() = 0;
    virtual TPtr<ITachePlanifiee> GetTacheSauvegarde() = 0;
    virtual TPtr<ITachePlanifiee> GetTacheArchivage() = 0;
    virtual void SauvegarderEtArchiverManuellement(const TypeOperationsManuelles &AOperations) = 0;
    virtual QString CheminFichierSauvegarde() = 0;
    // ASansFichier: no file is wanted, the answer is empty.
    virtual QString CheminFichierSauvegardePourBase(const QString &ANomBase, bool ASansFichier) = 0;
    virtual void ArchiverManuellement() = 0;
    virtual void CreerTaches() = 0;
    virtual void AbonnerParametres(bool AAbonner) = 0;
    virtual void AppliquerModeConsultation(bool AConsultation) = 0;
};
