#pragma once

#include "data/net/InterfacesFichierNet.h"

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Progression.h"
#include "core/systeme/InformationApplication.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>
#include <QStringList>

// The converter modules are shared libraries: the files "ConvBase*.so" of the program's folder,
// then the one the switch "DllConvBase" names; none is ever taken from the base file. Each
// exports, with C linkage:
//   bool    VersionEstGeree(uint8_t AProduit, uint32_t AV1, uint32_t AV2, uint32_t AV3, uint32_t
//   AV4); int32_t Convertir(int32_t ACodeApplication, const void *AImage, uint32_t ATaille,
//                     void **AResultat, uint32_t *ATailleResultat);   // non-zero: success
//   void    LibererMemoire(void *AResultat);
// No module for the version: EExceptionAbandonLecture code 8 with its title and message; a
// module that fails: code 9, the file unchanged. On success the file is first copied beside
// itself as "<base>_CMD[n].bak" (the first free n: none, 1, 2...), then the compacted image
// replaces it atomically.
class TCompactageNetBase : public TObjetInterfacable, public ICompactageNetBase {
    TAV_INTERFACES(TCompactageNetBase, TObjetInterfacable, ICompactageNetBase)
    TAV_CLASSE(TCompactageNetBase, TObjetInterfacable)
public:
    TCompactageNetBase() : TObjetInterfacable(true) {}

    bool Compacter(const QString &ANomFichier, IInformationApplication *AInformation,
                   TypeProduitOrlek AProduit, const TypeVersion &AVersionFichier,
                   IProgressionTraitement *AProgression) override;

    // The modules, in the order they are tried.
    static QStringList Modules();
    // "<base>_CMD.bak", "<base>_CMD1.bak"...: the first name free in the base's folder.
    static QString NomCopie(const QString &ANomFichier, int32_t ARang);
};
