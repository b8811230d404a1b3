#pragma once

#include "core/systeme/ListePersistanceParametresApplicatif.h"

#include <QHash>
#include <QString>

// The models of the settings document that each version of the program keeps, so that a
// newer version without settings of its own starts from the most recent model of an earlier
// one. Implemented by the application layer.
struct IRecuperateurConfiguration : IInterface {
    TAV_GUID("{AB24EBC1-FC36-46B1-A832-75CE1A3156BA}")
    // The running version's model; raises when it cannot be written.
    virtual void Sauvegarder(const TPtr<IDocumentXml> &ADocument) = 0;
    // The best earlier model, or empty.
    virtual TPtr<IDocumentXml> Lire() = 0;
};

// One parameter file: an XML document rooted at "ROOT", written in UTF-8.
//
// - The file is read when the store is made. A missing file, or one that is no parameter
//   document, gives the recoverer's model when there is one, else an empty document; a file
//   that is no parameter document marks the store corrupt and is first copied to
//   "<file>.corrompu", so that the next write loses nothing of it.
// - Several holders may keep one file (two programs, two parts of one): a write takes the
//   file as it stands on the disk and replaces there only the sections (top-level elements,
//   by name) that this holder created, changed or removed since it last read or wrote, and
//   the root's attributes when it changed them; the others' sections are kept. The holder's
//   own document is left as it is.
// - Every write replaces the file whole: the document goes into "<file>.tmp", which reaches
//   the disk before it is renamed over the file, so that a crash leaves either the former
//   file or the new one; the file keeps its mode. With a recoverer, each write also saves
//   the running version's model, the document written.
// - A file that exists but cannot be read leaves the store on its defaults, and every write
//   fails until a reading succeeds or the document is re-initialised (ReInitialiserDocument):
//   defaults never replace settings that could not be read.
// - Processes are kept apart by a lock on "<file>.lock" (flock), taken for each reading and
//   each writing only, not for the life of the store: two programs may keep the same file
//   open. A write that cannot have the lock within 10 seconds fails; a reading goes on
//   without it (the file it reads is always whole).
//
// One thread at a time, as the document.
class TPersistanceParametresApplicatif : public TObjetInterfacable,
                                         public IPersistanceParametresApplicatif {
    TAV_INTERFACES(TPersistanceParametresApplicatif, TObjetInterfacable,
                   IPersistanceParametresApplicatif)
public:
    // The file ANomFichier, reporting the level ANiveau.
    explicit TPersistanceParametresApplicatif(const QString &ANomFichier,
                                              TypeNiveauDossierSpecial ANiveau = NDS_Application);
    // The program's settings file of the application level ("<program>.xcfg" in the
    // application's folder of the data root), with the models of ARecuperateur (may be empty).
    TPersistanceParametresApplicatif(const TPtr<IDossierSpecial> &ADossierSpecial,
                                     const TPtr<IRecuperateurConfiguration> &ARecuperateur);
    // The program's settings file of the level ANiveau.
    TPersistanceParametresApplicatif(const TPtr<IDossierSpecial> &ADossierSpecial,
                                     TypeNiveauDossierSpecial ANiveau);

    TPtr<IDocumentXml> GetDocument() override { return FDocument; }
    // The root's "VERSION" attribute, 0 without one.
    int32_t GetVersion() override;
    bool GetCorrompu() override { return FCorrompu; }
    bool EcrireFichier() override;
    bool LireFichier() override;
    // Made again when a caller has removed it.
    TPtr<IElementXml> GetNodeRoot() override;
    bool AtteindreNoeud(const QString &ANom, TPtr<IElementXml> &ANoeud, bool &AModele,
                        int32_t &AVersion) override;
    TPtr<IElementXml> AjouterNoeud(const QString &ANom, int32_t AVersion, bool ARecreer) override;
    void ReInitialiserDocument() override;
    void EffacerStatutCorrompu() override { FCorrompu = false; }
    TypeNiveauDossierSpecial GetNiveauDossierSpecial() override { return FNiveau; }
    void Destroy() override;

    const QString &NomFichier() const { return FNomFichier; }
    // The program's settings file of a level: "<program>.xcfg" in ADossierSpecial's folder of
    // the data root at that level.
    static QString NomFichierProgramme(IDossierSpecial *ADossierSpecial,
                                       TypeNiveauDossierSpecial ANiveau);

private:
    TPersistanceParametresApplicatif(const QString &ANomFichier, TypeNiveauDossierSpecial ANiveau,
                                     const TPtr<IRecuperateurConfiguration> &ARecuperateur);
    // The model, else an empty document.
    void DemarrerSansFichier();
    TPtr<IElementXml> Section(const QString &ANom);
    // The sections of the document as they now stand are those known from the file.
    void NoterSectionsConnues();
    // Carries into AFichier, the file as it stands, what this holder changed.
    void ReporterSur(const TPtr<IDocumentXml> &AFichier);

    QString FNomFichier;
    TypeNiveauDossierSpecial FNiveau;
    TPtr<IRecuperateurConfiguration> FRecuperateur;
    TPtr<IDocumentXml> FDocument;
    bool FCorrompu = false;
    bool FDepuisModele = false;
    // The file existed and could not be read.
    bool FLectureEchouee = false;
    // Re-initialised since the last reading: the document may replace an unreadable file.
    bool FReinitialise = false;
    // The text of each section, and of the root's attributes, as last read or written.
    QHash<QString, QString> FSectionsConnues;
    QString FRacineConnue;
};
