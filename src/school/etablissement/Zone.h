#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/OrigineCreationZone.h"

#include <QString>
#include <cstdint>

// A zone the pupils' orientations name (the academy's public sector, abroad...).
struct TypeZone {
    uint32_t Ident;
    TypeOrigineCreationZone OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeZone, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiZone_Base : public TXiClientServeur<TypeZone> {
    TAV_CLASSE_XI(TXiZone_Base, TXiClientServeur_)
public:
    TXiZone_Base();

protected:
    TIndexComparaison<TypeZone> *FIndexLibelle;
    // The predefined zones, one per origin.
    TIndexComparaison<TypeZone> *FIndexOrigine;
};

class TXiZone : public TXiZone_Base {
    TAV_CLASSE_XI(TXiZone, TXiZone_Base)
public:
    void ValeursParDefautDe(TypeZone &ARecord) const override;
    // Only a live user zone may be changed or deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    QString GetLibelle(uint32_t ANumero) const;
};
