#pragma once

// What the periodic work calls on the school base's backup and archiving services, whose
// units come later; both are found in the school base's extension dictionary.

#include "school/types/OptionsArchivage.h"

#include "core/objets/Interface.h"

#include <QString>

// ADodudadiv chooses the single seat's block. The nine values in one transaction, recorded
// as a modification of the base.
struct IServiceArchivage : IInterface {
    TAV_GUID("{CDDF8DD4-7FE4-47F9-8F81-C60BEC5157AA}")
    virtual void ModifierParametres(bool ADodudadiv, bool AArchivageActif,
                                    const TypeOptionsArchivage &AOptionsArchivage,
                                    TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                    const QString &ARepertoireArchivage,
                                    TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                    bool AAvecDocJoint, bool AAvecLettreEnvoyee) = 0;

protected:
    ~IServiceArchivage() = default;
};

// The twin of the archiving service for the five backup values.
struct IServiceSauvegarde : IInterface {
    TAV_GUID("{56CCB209-6B0F-46B8-8ACA-F59038F24D5D}")
    virtual void ModifierParametres(bool ADodudadiv, bool ASauvegardeActive,
                                    int32_t AFrequenceSauvegarde,
                                    const QString &ARepertoireSauvegarde,
                                    int32_t ACompteurDerniereSauvegarde,
                                    TDateTime ADateDerniereSauvegarde) = 0;

protected:
    ~IServiceSauvegarde() = default;
};

// Those who follow the saves and archives of a base, in its extension dictionary.
struct IAbonneEvenementSauvegardeArchivage : IInterface {
    TAV_GUID("{2773C3EF-ED43-47CE-8614-53F246CDA391}")
    // ADate: the day, "dd/mm/yyyy".
    virtual void EchecArchivage(const QString &ADate) = 0;
    virtual void FichierSauvegardeEcrit(const QString &AFichier) = 0;

protected:
    ~IAbonneEvenementSauvegardeArchivage() = default;
};
