#pragma once

#include "core/application/ServiceOrlek.h"
#include "data/publication/Publisher.h"
#include "data/verification/Verifiable.h"
#include "data/verification/VerificateurTable.h"
#include "data/verification/VerificationUnitaire.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class TBaseXi;
class TCustomXi;
class TServiceOrlekVerificateurBase;

// What the base verifier needs of its base; the base object implements it.
class IBaseVerifiee {
public:
    virtual ~IBaseVerifiee() = default;
    // Handed to the global checks; may be nil.
    virtual TBaseXi *BaseVerifiee() = 0;
    // The tables in the base's own order.
    virtual int32_t NombreTablesVerifiees() = 0;
    virtual TCustomXi *TableVerifiee(int32_t AIndice) = 0;
    // Where every change event of the base is published; may be nil.
    virtual TPublisher *PublisherVerifie() = 0;
};

// Where the reports of a base's runs are kept, by the identifier of their verifier.
struct IJournalErreursVerification : IInterface {
    TAV_GUID("{C94E27A3-1B6D-4F85-9A0E-73D2B5F81C46}")
    // AAvecOptions: the run was asked (end of reading, developer menu) rather than idle.
    virtual void Signaler(const QString &ATitre, const TPtr<IErreur> &AErreur,
                          const QString &AIdentifiant, bool AVerification, bool AAvecOptions) = 0;
    virtual void Oublier(const QString &AIdentifiant) = 0;
};

// The verifier of a whole base: one table verifier per verified table class, global
// checks, and an idle service that runs again after the base has changed.
class TVerificateurBase : public TCustomVerifiable {
    TAV_CLASSE(TVerificateurBase, TCustomVerifiable)
public:
    // Idle runs are at least this far apart.
    static constexpr uint32_t KDelaiEntreVerifications = 2000;
    // The flags of the end-of-reading run (forced, end-of-reading mark).
    static constexpr uint8_t KFlagsFinLecture = 72;

    // AFlags: those of idle runs. Inactive once built (Creer), which calls
    // AjouterVerificateursTables and AjouterVerificateursGlobaux, then registers the idle
    // service.
    TVerificateurBase(IBaseVerifiee *ABase, uint8_t AFlags, bool AVerifierFinLecture,
                      const TPtr<IJournalErreursVerification> &AJournal);
    void AfterConstruction() override;
    void Destroy() override;

    virtual void AjouterVerificateursTables() {}
    virtual void AjouterVerificateursGlobaux() {}

    // A second verifier for one table class raises EListError; a verifier without a
    // table is never visited and is not kept.
    void AjouterVerificateurTable(const TPtr<TVerificateurTable> &AVerificateur);
    // Raises EListError when the table has none.
    TVerificateurTable *GetVerificateurTable(const TCustomXi *ATable) const;
    TVerificateurTable *TrouverVerificateurTable(const TCustomXi *ATable) const;
    void AjouterVerificateurGlobal(const TPtr<TVerificateurGlobal> &AVerificateur);

    // With options, one run. Without (the idle step): a run with the idle flags, only
    // after a change, at least KDelaiEntreVerifications after the previous idle run, and
    // only while active unless the idle flags force it.
    void Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions) override;
    // With the end-of-reading switch: a run with flags 72 (73 while Ctrl is down), titled
    // "---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE".
    void VerifierFinLecture(TPtr<IErreur> &AErreur);

    bool Modifiee() const { return FModifiee; }
    const QString &Identifiant() const { return FIdentifiant; }
    uint8_t FlagsVeille() const { return FFlags; }
    IBaseVerifiee *Base() const { return FBase; }
    TServiceOrlekVerificateurBase *Service() const { return FService.get(); }

protected:
    void ActifChange() override;

private:
    // One run; false when pending input interrupted it.
    bool Executer(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions, bool AAvecOptions);
    bool PasseReferences(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                         TNumerosParTable *AEnErreur);
    bool PasseMetiers(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                      const TNumerosParTable &AEnErreur);
    void TracerCouts(uint32_t ADuree);
    void SurChangement(TPublisher *AEmetteur, const TCheminEvenement &AEvenement,
                       const void *AArgument);
    TypeCallbackNotification Abonne();
    void Desabonner();

    IBaseVerifiee *FBase;
    uint8_t FFlags;
    bool FVerifierFinLecture;
    TPtr<IJournalErreursVerification> FJournal;
    QString FIdentifiant;
    QHash<QString, TPtr<TVerificateurTable>> FVerificateursTables;
    QList<TPtr<TVerificateurGlobal>> FVerificateursGlobaux;
    TPtr<TServiceOrlekVerificateurBase> FService;
    // Held, so that a publisher freed before the verifier is still there to unsubscribe from.
    TPtr<TPublisher> FAbonnement;
    bool FModifiee = false;
    std::optional<uint32_t> FDernierPassage;
};

// The idle service of a base verifier: each step is an idle run.
class TServiceOrlekVerificateurBase : public TServiceOrlekAncienneFacon {
    TAV_CLASSE(TServiceOrlekVerificateurBase, TServiceOrlekAncienneFacon)
public:
    explicit TServiceOrlekVerificateurBase(TVerificateurBase *AVerificateur);
    void Detacher() { FVerificateur = nullptr; }

protected:
    void ExecuterEtape(TPtr<IErreur> &AErreur) override;

private:
    TVerificateurBase *FVerificateur;
};
