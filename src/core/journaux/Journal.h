#pragma once

#include "core/dates/Times.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/socle/ClasseFinalisable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>

class TCacheFormateurFichierTexte;

// The order of a journal's files, the oldest first.
enum TypeTriFichiersJournal : int32_t {
    tfjNom = 0,    // by name: periods written year first
    tfjNumero = 1, // by the number that ends the name before the extension
};

// Writing into a journal.
struct ICustomJournal : IInterface {
    TAV_GUID("{A51488D2-01F2-41EF-A5C2-DC6BFDA75D94}")
    // Written only while the journal is active; never raises.
    virtual void Tracer(const QString &ATexte) = 0;
    // A count of blanks, which the journal's line format puts before each text.
    virtual int32_t GetIndentation() = 0;
    virtual void SetIndentation(int32_t AIndentation) = 0;
};

// What an administration window sees of a journal.
struct IAdministrationJournal : IInterface {
    TAV_GUID("{543BA53A-9E15-40BD-BC65-3DD43CFA681C}")
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AActif) = 0;
    virtual QString GetNom() = 0;
    // A MIME type: "text/plain", "text/xml".
    virtual QString GetTypeContenu() = 0;
    // Full names, in the journal's order: the newest last.
    virtual QStringList GetListeFichiers() = 0;
    virtual QString GetNomFichierPeriode(TDateTime ADateHeure) = 0;
    virtual QString GetNomFichierCourant() = 0;
    virtual bool GetAdministrable() = 0;
};

// The base journal: one file per period in the folder of its file pattern, the oldest files
// deleted beyond a size limit each time a period's file starts. Main thread as a rule; the
// writing itself is serialised, and the file being written is locked against other
// processes (a second writer of the same file loses its lines).
class TCustomJournal : public TObjetInterfacable,
                       public ICustomJournal,
                       public IAdministrationJournal {
    TAV_INTERFACES(TCustomJournal, TObjetInterfacable, ICustomJournal, IAdministrationJournal)
public:
    // AModeleFichier: a full path whose folder is the journal's folder and whose extension
    // (from the last "." of the name, which may be the whole name: ".log") is that of its
    // files; the rest of the name is ignored; a relative path raises EArgumentException.
    // ALimiteMo: in mebibytes, 0 for none. The journal is registered under ANom in the
    // journal dictionary; auto-free.
    TCustomJournal(const QString &ANom, const QString &AModeleFichier, TypeTriFichiersJournal ATri,
                   bool AActif, uint32_t ALimiteMo, bool AAdministrable);
    ~TCustomJournal() override;

    void Tracer(const QString &ATexte) override;
    int32_t GetIndentation() override { return FIndentation; }
    void SetIndentation(int32_t AIndentation) override { FIndentation = AIndentation; }

    bool GetActif() override { return FActif; }
    // The base records the state.
    void SetActif(bool AActif) override { FActif = AActif; }
    QString GetNom() override { return FNom; }
    QString GetTypeContenu() override;
    QStringList GetListeFichiers() override;
    QString GetNomFichierPeriode(TDateTime ADateHeure) override = 0;
    // The file of the present moment's period.
    QString GetNomFichierCourant() override;
    bool GetAdministrable() override { return FAdministrable; }

    // With a trailing separator.
    const QString &Dossier() const { return FDossier; }
    const QString &Extension() const { return FExtension; }

    void Destroy() override;

protected:
    // One line: the base appends it to the current period's file (AjouterAuFichier).
    // Raises on failure; Tracer stops it.
    virtual void EcrireLigne(const QString &ATexte);
    // The current period's file: its folder made, the old files purged when it does not
    // exist yet, then ATexte appended as one line.
    void AjouterAuFichier(const QString &ATexte);
    // Before a file of the journal is written: its folder made, and when the file does not
    // exist yet, the purge of the old files.
    void PreparerFichier(const QString &ANomFichier);
    // Whether a file of the folder (bare name) belongs to the journal: by default, every
    // name with the journal's extension.
    virtual bool EstFichierDuJournal(const QString &ANom) const;
    // Serialises the writers of this journal.
    std::mutex &Verrou() { return FVerrou; }

private:
    // Walking from the newest file to the oldest, every file at which the sizes added up
    // pass the limit is deleted; a file that cannot be deleted stays.
    void Purger();

    QString FNom;
    QString FDossier;
    QString FExtension;
    TypeTriFichiersJournal FTri;
    uint32_t FLimiteMo;
    bool FActif;
    bool FAdministrable;
    int32_t FIndentation = 0;
    std::unique_ptr<TCacheFormateurFichierTexte> FCache;
    std::mutex FVerrou;
};

// The process-wide journal dictionary: every journal by its name while it exists. A second
// journal of the same name hides the first until it goes. Main thread.
class TDictionnaireJournaux : public TClasseFinalisable {
public:
    static TPtr<IAdministrationJournal> Journal(const QString &ANom);
    static QStringList Noms();

    static void Ajouter(TCustomJournal *AJournal);
    static void Enlever(TCustomJournal *AJournal);
    static void Finaliser();

private:
    static QHash<QString, QList<TCustomJournal *>> *FJournaux;
};
