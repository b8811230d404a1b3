#pragma once

#include "stored/socle/NetViVur.h"

#include "school/suivi/LienExterne.h"

#include <QString>

#include <cstdint>

// The stored external link of the document tables. The nature is the ordinal of
// TypeNatureLienExterne in two bytes: reading keeps its low byte.
struct TypeNetLienExterne {
    uint16_t NatureDocument;
    QString LibellePublie;
    QString AdressePhysique;
    QString DataLienKiosque;
    uint32_t IdentFichierExterne;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLienExterne, TAV_CHAMP(NatureDocument),
                             TAV_CHAMP(LibellePublie), TAV_CHAMP(AdressePhysique),
                             TAV_CHAMP(DataLienKiosque), TAV_CHAMP(IdentFichierExterne))

// Below 27: no kiosk data.
struct TypeNetLienExterneAvant27 {
    uint16_t NatureDocument;
    QString LibellePublie;
    QString AdressePhysique;
    uint32_t IdentFichierExterne;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLienExterneAvant27, TAV_CHAMP(NatureDocument),
                             TAV_CHAMP(LibellePublie), TAV_CHAMP(AdressePhysique),
                             TAV_CHAMP(IdentFichierExterne))

// The link of the attached documents: every text kept, the external file optional.
void LireLienExterne(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                     const TypeNetLienExterne &AStocke, TypeLienExterne &ALien);
void LireLienExterne(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                     const TypeNetLienExterneAvant27 &AStocke, TypeLienExterne &ALien);
void EcrireLienExterne(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TypeLienExterne &ALien,
                       TypeNetLienExterne &AStocke);

// The link of the locker documents: neither the physical address nor the kiosk data is
// stored, and only a file link names its external file, which it then requires.
void LireLienExterneCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                           const TypeNetLienExterne &AStocke, TypeLienExterne &ALien);
void LireLienExterneCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                           const TypeNetLienExterneAvant27 &AStocke, TypeLienExterne &ALien);
void EcrireLienExterneCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                             const TypeLienExterne &ALien, TypeNetLienExterne &AStocke);
