#pragma once

// Stand-ins of what the periodic work calls and whose units come later: the backup and
// archiving services (they write the block as the real ones will), the save subscribers,
// the archive builder (an archive is a small file) and the timed messages.

#include "school/taches/ConstructeurArchiveBaseComplete.h"
#include "school/taches/ServicesSauvegardeArchivage.h"

#include "school/base/BaseViVur.h"

#include "core/objets/MessageSimple.h"
#include "school/types/OptionsArchivage.h"

#include <QStringList>

class TServicesTachesEssai : public TObjetInterfacable,
                             public IServiceArchivage,
                             public IServiceSauvegarde,
                             public IAbonneEvenementSauvegardeArchivage {
    TAV_INTERFACES(TServicesTachesEssai, TObjetInterfacable, IServiceArchivage, IServiceSauvegarde,
                   IAbonneEvenementSauvegardeArchivage)
public:
    TServicesTachesEssai() : TObjetInterfacable(true) {}
    // Set once the base is made.
    TBaseViVur *Base = nullptr;
    // "archivage <dodudadiv> <date>", "sauvegarde <dodudadiv> <compteur>", "échec <date>",
    // "écrit <fichier>".
    QStringList Appels;

    void ModifierParametres(bool ADodudadiv, bool AArchivageActif,
                            const TypeOptionsArchivage &AOptionsArchivage,
                            TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                            const QString &ARepertoireArchivage, TDateTime ADateProchainArchivage,
                            bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreEnvoyee) override;
    void ModifierParametres(bool ADodudadiv, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                            const QString &ARepertoireSauvegarde,
                            int32_t ACompteurDerniereSauvegarde,
                            TDateTime ADateDerniereSauvegarde) override;
    void EchecArchivage(const QString &ADate) override {
        Appels << QStringLiteral("échec ") + ADate;
    }
    void FichierSauvegardeEcrit(const QString &AFichier) override {
        Appels << QStringLiteral("écrit ") + AFichier;
    }

    // The base's procedure that registers them.
    std::function<void(TDictionnaireExtensions &)> Procedure();
};

// While it lives, archives are built as files holding "archive", or fail with AErreur when
// it is not empty. Built archives are noted with their companion sets.
class TConstructeurArchiveEssai {
public:
    TConstructeurArchiveEssai();
    ~TConstructeurArchiveEssai();
    QString Erreur;
    // Raised only after part of the archive is written.
    QString ErreurApresEcriture;
    QStringList Construites; // "<archive> <previous> <companions as a number>"
    // Also told "archive <name>" of each archive built, when set.
    QStringList *Journal = nullptr;

private:
    TConstructeurArchiveBaseComplete::TFabrique FAncienne;
};

// While it lives, the simple messages are noted: "<delay> <text>".
class TMessagesEssai {
public:
    TMessagesEssai();
    ~TMessagesEssai();
    QStringList Vus;
};
