#pragma once

#include "school/taches/FenetrePatience.h"
#include "school/taches/Sauvegardable.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

class TParametresCPSauvegarde;
class TTacheSauvegardeCPOptionnelle;

// The worker of a backup task: a run copies the base file, with its companions when the
// copy goes to another folder, to DossierSauvegardes joined with NomFichierSauvegarde,
// records the backup's count and date through the base's backup service (first argument
// ArgumentServiceSauvegarde), then AnnoncerFichierEcrit. A failed copy is journaled and
// records nothing. It registers in its task's list and leaves it when it goes.
class TSauvegardeBaseCP : public TObjetInterfacable, public ISauvegardable {
    TAV_INTERFACES(TSauvegardeBaseCP, TObjetInterfacable, ISauvegardable)
    TAV_CLASSE(TSauvegardeBaseCP, TObjetInterfacable)
public:
    TSauvegardeBaseCP(TTacheSauvegardeCPOptionnelle *ATache,
                      const TPtr<IInstanciateurProgression> &AInstanciateur);
    void Destroy() override;

    void SignalerEchecArchivage(const QString &) override {}
    void Sauvegarder() override;
    // A backup now, whatever the task's state; false when it failed.
    bool SauvegarderManuellement();

    // Tells the base's save subscribers.
    virtual void AnnoncerFichierEcrit(const QString &AFichier);
    virtual bool ArgumentServiceSauvegarde() { return false; }
    virtual bool DrapeauComplementaire() { return false; }
    // The backup block's folder.
    virtual QString DossierSauvegardes();
    // The base's name with the backup's number and ".sauv".
    virtual QString NomFichierSauvegarde();

    TTacheSauvegardeCPOptionnelle *Tache() const { return FTache; }

private:
    TParametresCPSauvegarde *BlocService();

    TTacheSauvegardeCPOptionnelle *FTache; // not owned
    TPtr<IInstanciateurProgression> FInstanciateur;
};
