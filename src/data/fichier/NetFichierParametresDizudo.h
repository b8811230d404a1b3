#pragma once

#include "data/fichier/FichierNetBase.h"

#include <QString>

// The file of a school base: the extension ".tav", a file of a later release refused before
// any block is read, and the blocks of the "PARAM" section in the order the base gives.
class TNetFichierParametresDizudo : public TFichierNetBase {
    TAV_CLASSE(TNetFichierParametresDizudo, TFichierNetBase)
public:
    explicit TNetFichierParametresDizudo(TNetBase *ABase,
                                         TClasseFormateurFichier AClasse = nullptr);

    void AfterConstruction() override;
    virtual QString GetExtensionParDefaut() const { return QStringLiteral(".tav"); }
    void LireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;
    void EcrireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;
    virtual void LireBlocsParametres(IFormatter *AFormateur);

    // EExceptionAbandonLectureVersionUlterieure when the file's version, cut to 3 numbers
    // (2 when the base offers its extension), is above the program's; nothing without
    // application information.
    static void VerifierVersionUlterieure(TNetBase &ABase);
};
