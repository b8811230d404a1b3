#pragma once

#include "school/taches/SauvegardeBaseCP.h"

// The single seat's backup: one ".sauv" per base, never numbered nor zipped, beside the
// base file, or in the backup block's folder when the base lies on a removable drive.
class TSauvegardeBaseVuzMonoUnique : public TSauvegardeBaseCP {
    TAV_CLASSE(TSauvegardeBaseVuzMonoUnique, TSauvegardeBaseCP)
public:
    using TSauvegardeBaseCP::TSauvegardeBaseCP;

    void AnnoncerFichierEcrit(const QString &) override {}
    bool ArgumentServiceSauvegarde() override { return true; }
    bool DrapeauComplementaire() override { return true; }
    QString DossierSauvegardes() override;
    QString NomFichierSauvegarde() override;

    // Where the removable-drive test looks (sysfs), for the tests.
    static void DefinirRacineSysfs(const QString &ARacine);
};
