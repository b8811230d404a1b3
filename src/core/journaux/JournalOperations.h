#pragma once

#include "core/journaux/Journal.h"

#include <QString>
#include <QStringList>

#include <cstdint>

struct IDocumentXml;
struct IEvenementJournal;

// Status of a journal event ("STATUT").
constexpr int32_t StatutEvenementInformation = 0; // success, information
constexpr int32_t StatutEvenementAvertissement = 1;
constexpr int32_t StatutEvenementErreur = 2; // failure, error

// The application's operations journal (its events journal). Users tolerate its absence.
struct IAdminJournalEvenement : IInterface {
    TAV_GUID("{E224C59B-27CE-46F0-991C-9B24C07779AD}")
    // One event dated now. Never raises: an event that cannot be written is lost.
    virtual void AjouterEvenement(const QStringList &ACategories, int32_t AStatut,
                                  const QString &AMessage) = 0;
    // The same with an event, written into the entry (its "metainfo" and attributes), its
    // text as "MESSAGE".
    virtual void AjouterEvenementJournal(const QStringList &ACategories, int32_t AStatut,
                                         const TPtr<IEvenementJournal> &AEvenement) = 0;
    // The full name of the journal's current file.
    virtual QString GetNomFichier() = 0;
};

// A journal handed out in numbered blocks of XML, block 0 holding the newest events.
struct ISourceJournalEvenements : IInterface {
    TAV_GUID("{BAC0EC7E-1E3D-41FA-B516-36CDFC85D1BB}")
    // Block ABloc, only the events of one of ACategories (all for an empty list): root
    // "ROOT", its "EVENTS" with one "EVENT" per event in time order, and "JOURNALSUIVANT"
    // holding "true" when an older block exists, "false" otherwise.
    virtual void LireEvenements(TPtr<IDocumentXml> &ADocument, const QStringList &ACategories,
                                int32_t ABloc) = 0;
};

// Events of at most this many per file, and per block.
constexpr int32_t EvenementsParFichierJournal = 500;

// The operations journal over numbered XML files "JournalOperations_%d.xml" of its folder
// (from 1), each a document "ROOT" / "EVENTS" / "EVENT" whose attributes are "CATEGORIE"
// (the categories joined by ";"), "STATUT" (decimal), "MESSAGE" and "DATE" (XML date-time).
// The newest file takes the events until it holds EvenementsParFichierJournal of them; the
// next number then starts, which purges the oldest files beyond the size limit. File n
// from the newest is block n. Every write and read holds an advisory lock on the folder,
// so that two processes sharing the journal never lose each other's events.
class TJournalOperations : public TCustomJournal,
                           public IAdminJournalEvenement,
                           public ISourceJournalEvenements {
    TAV_INTERFACES(TJournalOperations, TCustomJournal, IAdminJournalEvenement,
                   ISourceJournalEvenements)
public:
    // Active; ALimiteMo in mebibytes, 0 for none.
    TJournalOperations(const QString &ANom, const QString &ADossier, uint32_t ALimiteMo,
                       bool AAdministrable);

    void AjouterEvenement(const QStringList &ACategories, int32_t AStatut,
                          const QString &AMessage) override;
    void AjouterEvenementJournal(const QStringList &ACategories, int32_t AStatut,
                                 const TPtr<IEvenementJournal> &AEvenement) override;
    QString GetNomFichier() override { return GetNomFichierCourant(); }
    void LireEvenements(TPtr<IDocumentXml> &ADocument, const QStringList &ACategories,
                        int32_t ABloc) override;

    QString GetTypeContenu() override;
    // The newest file, whatever the date (the first one while there is none).
    QString GetNomFichierPeriode(TDateTime ADateHeure) override;

    static QString NomFichierNumero(int64_t ANumero);

protected:
    // A text written through Tracer: an event without category, status information.
    void EcrireLigne(const QString &ATexte) override;
    bool EstFichierDuJournal(const QString &ANom) const override;

private:
    // 0 when the folder holds no file of the journal.
    int64_t NumeroCourant();
    void Ajouter(const QStringList &ACategories, int32_t AStatut, const QString &AMessage,
                 const TPtr<IEvenementJournal> &AEvenement = {});
};
