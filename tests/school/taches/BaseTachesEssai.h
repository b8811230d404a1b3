#pragma once

// A school base with its file, for the tests of the periodic work: the base written by the
// base-file store under a name in a folder of the test's, and the clocks of the tests.

#include "school/ServicesBaseEssai.h"

#include "data/fichier/NetFichierParametresDizudo.h"
#include "data/net/NetBase.h"

#include "core/application/HorlogeDateTest.h"
#include "core/application/PompeTest.h"
#include "core/application/ServiceOrlek.h"
#include "core/journaux/JournalOperations.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/base/BaseViVur.h"

#include <QString>
#include <QStringList>

// A school file whose write can be made to fail once its header is written.
class TFichierTachesEssai : public TNetFichierParametresDizudo {
public:
    using TNetFichierParametresDizudo::TNetFichierParametresDizudo;
    bool Echouer = false;
    void EcrireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;
};

struct TBaseTachesEssai {
    TServicesBaseEssai Services;
    TPtr<TBaseViVur> Base;
    TPtr<TNetBase> Net;
    TPtr<TFichierTachesEssai> Fichier;

    // Created at ANomFichier, its file open, loaded and without changes. AProcedure
    // registers the base's services.
    explicit TBaseTachesEssai(
        const QString &ANomFichier,
        const std::function<void(TDictionnaireExtensions &)> &AProcedure = {});
    ~TBaseTachesEssai();
    // Closed and read again; the errors, as text.
    QString Rouvrir();
    TBaseTachesEssai(const TBaseTachesEssai &) = delete;
    TBaseTachesEssai &operator=(const TBaseTachesEssai &) = delete;
};

// A journal of events that keeps its entries as "CATEGORIE statut message".
class TJournalEssai : public TObjetInterfacable, public IAdminJournalEvenement {
    TAV_INTERFACES(TJournalEssai, TObjetInterfacable, IAdminJournalEvenement)
public:
    TJournalEssai() : TObjetInterfacable(true) {}
    QStringList Entrees;
    void AjouterEvenement(const QStringList &ACategories, int32_t AStatut,
                          const QString &AMessage) override {
        Entrees << ACategories.join(u';') + u' ' + QString::number(AStatut) + u' ' + AMessage;
    }
    void AjouterEvenementJournal(const QStringList &, int32_t,
                                 const TPtr<IEvenementJournal> &) override {}
    QString GetNomFichier() override { return {}; }
};

// Registers an extension in the process registry for the time of a scope.
template <class I> class TExtensionTemporaire {
public:
    explicit TExtensionTemporaire(const TPtr<I> &AExtension) {
        TSingletonDictionnaireExtensions::AjouterExtension(I::IID,
                                                           TPtr<IInterface>(AExtension.get()));
    }
    ~TExtensionTemporaire() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
    TExtensionTemporaire(const TExtensionTemporaire &) = delete;
    TExtensionTemporaire &operator=(const TExtensionTemporaire &) = delete;
};

// The test clocks, a minute at a time, and one pass of both places where timers and tasks run.
struct THorlogesTaches {
    THorlogeTest Ticks{5000};
    THorlogeDateTest Date;
    explicit THorlogesTaches(TDateTime ADepart) : Date(ADepart) {}
    static void Avancer(double AMinutes);
    static void Passe();
};

// The names of the files of a folder, sorted.
QStringList FichiersDe(const QString &ADossier);
