#pragma once

#include "school/taches/ArchivageBaseCP.h"

// The archive of a school base through the complete-base archive builder, with the
// companion files the block asks for.
class TArchivageBaseDizudo : public TArchivageBaseCP {
    TAV_CLASSE(TArchivageBaseDizudo, TArchivageBaseCP)
public:
    using TArchivageBaseCP::TArchivageBaseCP;
    bool ConstruireArchive(const QString &AArchive, const QString &APrecedente,
                           QString &AErreur) override;
};

// The single seat's archiver: the base in memory is archived directly, the single seat's
// block is the one the service changes, and a base may be archived when it is opened.
class TArchivageBaseDizudoMultiOptions : public TArchivageBaseDizudo {
    TAV_CLASSE(TArchivageBaseDizudoMultiOptions, TArchivageBaseDizudo)
public:
    using TArchivageBaseDizudo::TArchivageBaseDizudo;
    bool EstArchivageDodudadiv() const override { return true; }
    // At every opening (oaAChaqueOuverture), or at the first of the day
    // (oaAPremiereOuverture); nothing while suspended, not loaded or archiving is off.
    void ArchiverAOuverture();
};
