#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// What an outside document is. Ordinals are the stored values.
enum TypeNatureLienExterne : uint8_t { DJ_URL, DJ_Fichier, DJ_LienCloud, DJ_LienKiosque };
TAV_INFO_TYPE_ENUMERATION(TypeNatureLienExterne, u"DJ_URL", u"DJ_Fichier", u"DJ_LienCloud",
                          u"DJ_LienKiosque")

// A link to an outside document: a web address, a stored file, a cloud or a kiosk link.
struct TypeLienExterne {
    TypeNatureLienExterne NatureDocument;
    QString LibellePublie;
    QString AdressePhysique;
    QString DataLienKiosque;
    uint32_t NumeroFichierExterne; // the external file; 0 when not a file

    // An empty file link.
    void Initialiser();
    bool EstUnFichier() const { return NatureDocument == DJ_Fichier; }
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienExterne, TAV_CHAMP(NatureDocument), TAV_CHAMP(LibellePublie),
                             TAV_CHAMP(AdressePhysique), TAV_CHAMP(DataLienKiosque),
                             TAV_CHAMP(NumeroFichierExterne))
