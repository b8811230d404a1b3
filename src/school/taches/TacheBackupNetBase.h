#pragma once

#include "school/taches/Sauvegardable.h"
#include "school/taches/TacheSauvegarde.h"

#include "data/net/NetBase.h"

#include <QString>
#include <QStringList>

// The crash copy of an open base: every period, when the base has unsaved changes, its
// complete image beside the base file under the extension ".~tav". A normal save or a save
// under a new name deletes it; a failed save keeps it. Only for ".tav" bases, never in
// consultation, and only with the option BackupAutoActif. Its only savable object is itself.
class TTacheBackupNetBase : public TTacheSauvegarde, public ISauvegardable {
    TAV_INTERFACES(TTacheBackupNetBase, TTacheSauvegarde, ISauvegardable)
    TAV_CLASSE(TTacheBackupNetBase, TTacheSauvegarde)
public:
    static QString ExtensionCopie() { return QStringLiteral(".~tav"); }

    // Inactive; AActiverFinLecture switches it after the base is read.
    TTacheBackupNetBase(TNetBase *ABase, bool AActiverFinLecture, int32_t APeriodeMinutes);
    void Destroy() override;

    // Switching on: only for a ".tav" base (any case), the period starting now. Both ways
    // the last copy is deleted.
    void SetActif(bool AActif) override;
    // 0 now; 2 while suspended, inactive, not loaded or inside a transaction.
    int32_t EtatExecution() override;

    void SignalerEchecArchivage(const QString &) override {}
    void Sauvegarder() override;

    TNetBase *Base() const { return FBase; }
    const QString &DerniereCopie() const { return FDerniereCopie; }
    // The copy's path: the base's with the extension ".~tav".
    QString CheminCopie() const;

private:
    void SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement);
    // The last copy, and AAutre when it is another existing file.
    void SupprimerCopies(const QString &AAutre = QString());
    void Abandonner();

    TNetBase *FBase;
    QString FDerniereCopie;
    bool FActiverFinLecture;
};
