#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// Who made an individual arrangement: the user (OCPrI_Utilisateur, ordinal 2) or one of the
// national arrangements. Ordinals are the stored values.
enum TypeOrigineCreationProjetIndividuel : uint8_t {
    OCPrI_PAI,
    OCPrI_PPS,
    OCPrI_Utilisateur,
    OCPrI_PAP,
    OCPrI_PAS,
    OCPrI_PPRE,
    OCPrI_ULIS,
    OCPrI_SEGPA,
    OCPrI_UPE2A,
    OCPrI_Disable,
    OCPrI_DSA,
    OCPrI_DisableNonAutonome,
    OCPrI_CTR
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationProjetIndividuel, u"OCPrI_PAI", u"OCPrI_PPS",
                          u"OCPrI_Utilisateur", u"OCPrI_PAP", u"OCPrI_PAS", u"OCPrI_PPRE",
                          u"OCPrI_ULIS", u"OCPrI_SEGPA", u"OCPrI_UPE2A", u"OCPrI_Disable",
                          u"OCPrI_DSA", u"OCPrI_DisableNonAutonome", u"OCPrI_CTR")

// A kind of individual support arrangement.
struct TypeProjetIndividuel {
    uint32_t Ident;
    QString Libelle;                                     // unique
    TypeOrigineCreationProjetIndividuel OrigineCreation; // each national arrangement once
    QString Code;
    bool PublicationBulletin; // printed on report cards
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProjetIndividuel, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Code),
                             TAV_CHAMP(PublicationBulletin))

class TXiProjetIndividuel_Base : public TXiClientServeur<TypeProjetIndividuel> {
    TAV_CLASSE_XI(TXiProjetIndividuel_Base, TXiClientServeur_)
public:
    TXiProjetIndividuel_Base();

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeProjetIndividuel &ARecord) const = 0;

protected:
    TIndexComparaison<TypeProjetIndividuel> *FIndexLibelle; // unique
    TIndexComparaison<TypeProjetIndividuel> *FIndexOrigine;
    TIndexComparaison<TypeProjetIndividuel> *FIndexPublicationLibelle;
};

class TXiProjetIndividuel : public TXiProjetIndividuel_Base {
    TAV_CLASSE_XI(TXiProjetIndividuel, TXiProjetIndividuel_Base)
public:
    TXiProjetIndividuel() : FProteges(*this) {}

    // Unique for a national arrangement; the user's are left out.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeProjetIndividuel &ARecord) const override;
    // User-made and printed.
    void ValeursParDefautDe(TypeProjetIndividuel &ARecord) const override;
    // False for a protected arrangement.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // Protects an existing arrangement; a missing number changes nothing. The set follows
    // rollbacks and is emptied with the table.
    void ProtegerProjet(uint32_t ANumero);
    bool EstProtege(uint32_t ANumero) const { return FProteges.Contains(ANumero); }
    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigine(TypeOrigineCreationProjetIndividuel AOrigine) const;

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    QString GetLibelle(uint32_t ANumero) const;

private:
    TEnsembleNumerosArticles FProteges;
};
