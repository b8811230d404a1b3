#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The converters of the tables only older files hold (made by the provider of the older bases'
// converters): each stored row is handed on, its references as article numbers of this base.

// A teacher outside the restricted teaching team of a class, below 2017.
struct TypeHorsEquipePedagogiqueRestreinteAvant2017 {
    uint32_t NumeroProfesseur;
    uint32_t NumeroClasse;
    bool EstRemplacant;
};

struct IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017 : IInterface {
    TAV_GUID("{A4D61E93-2B7C-4F58-8E03-71C9B5D2E6A4}")
    virtual void AjouterArticle(const TypeHorsEquipePedagogiqueRestreinteAvant2017 &AArticle) = 0;

protected:
    ~IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017() = default;
};
inline constexpr const char16_t *KNomConvertisseurHorsEquipePedagogiqueRestreinteAvant2017 =
    u"C_Cvt_HorsEquipePedagogiqueRestreinteAvant2017";

// A file attached to a message, below 27.
struct TypeRelationMessageFichierExterneAvant27 {
    uint32_t NumeroMessage;
    uint32_t NumeroFichierExterne;
    QString Libelle;
};

struct IConvertisseurRelationMessageFichierExterneAvant27 : IInterface {
    TAV_GUID("{C81F4A27-6D95-4B3E-A0C7-2E58D9F1B364}")
    virtual void AjouterArticle(const TypeRelationMessageFichierExterneAvant27 &AArticle) = 0;

protected:
    ~IConvertisseurRelationMessageFichierExterneAvant27() = default;
};
inline constexpr const char16_t *KNomConvertisseurRelationMessageFichierExterneAvant27 =
    u"C_Cvt_RelationMessageFichierExterneAvant27";
