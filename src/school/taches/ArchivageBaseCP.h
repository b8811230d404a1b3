#pragma once

#include "school/taches/FenetrePatience.h"
#include "school/taches/NomsArchives.h"
#include "school/taches/Sauvegardable.h"

#include "core/journaux/JournalOperations.h"
#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TTacheArchivageCP;

// The archiver of an archive task: names, writes and prunes the archives of the base in
// the block's folder. Each run reports its steps as lines of text, journaled under
// "ARCHIVAGE"; the entries of one archive go to the journal it was given (none in the
// single seat). It registers in its task's list and leaves it when it goes.
class TArchivageBaseCP : public TObjetInterfacable, public ISauvegardable {
    TAV_INTERFACES(TArchivageBaseCP, TObjetInterfacable, ISauvegardable)
    TAV_CLASSE(TArchivageBaseCP, TObjetInterfacable)
public:
    TArchivageBaseCP(TTacheArchivageCP *ATache,
                     const TPtr<IInstanciateurProgression> &AInstanciateur,
                     const TPtr<IAdminJournalEvenement> &AJournal, bool AElaguerAutresBases);
    void Destroy() override;

    // Tells the base's save subscribers, with the day as "dd/mm/yyyy".
    void SignalerEchecArchivage(const QString &ADate) override;
    // The daily run: moves DateProchainArchivage on through the archiving service, then
    // archives when the old date has come.
    void Sauvegarder() override;

    void ArchiverManuellement();
    // One archive, then the pruning; false when the folder could not be made.
    bool Archiver(QStringList &ARapport);
    // The latest archive of this base in the folder other than AExclue (a file name), as a
    // file name; empty when none.
    QString DerniereArchive(const QString &AExclue) const;
    bool AucuneArchiveAujourdhui() const;
    // Keeps NombreArchivesMax archives of this base, the most recent.
    void GestionAnciennesArchives();
    QString TexteParametres(const QString &ATitre) const;

    // AErreur: why it failed.
    virtual bool ConstruireArchive(const QString &AArchive, const QString &APrecedente,
                                   QString &AErreur) = 0;
    virtual bool EstArchivageDodudadiv() const { return false; }

    TTacheArchivageCP *Tache() const { return FTache; }
    QString Repertoire() const;
    // The base file's name without extension: the prefix of its archives.
    QString NomBase() const;

private:
    void Journaliser(const QString &ACategorie, int32_t AStatut, const QString &AMessage);
    // The archives of the folder whose names decompose, with their prefixes.
    QList<QPair<QString, TypeInfosArchive>> Archives() const;

    TTacheArchivageCP *FTache; // not owned
    TPtr<IInstanciateurProgression> FInstanciateur;
    TPtr<IAdminJournalEvenement> FJournal;
    bool FElaguerAutresBases;
};
