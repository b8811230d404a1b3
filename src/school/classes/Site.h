#pragma once

#include "core/graphisme/Couleurs.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/OrigineCreationSite.h"

#include <QString>
#include <cstdint>

// A building or campus that rooms belong to.
struct TypeSite {
    uint32_t Ident;
    TypeOrigineCreationSite OrigineCreation;
    QString Nom; // unique
    TColor Couleur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSite, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom),
                             TAV_CHAMP(Couleur))

class TXiSite_Base : public TXiClientServeur<TypeSite> {
    TAV_CLASSE_XI(TXiSite_Base, TXiClientServeur_)
public:
    TXiSite_Base();

    const TIndexComparaison<TypeSite> &IndexOrdreNom() const { return *FIndexNom; }

protected:
    TIndexComparaison<TypeSite> *FIndexNom;
    // The principal site only.
    TIndexComparaison<TypeSite> *FIndexOrigine;
};

class TXiSite : public TXiSite_Base {
    TAV_CLASSE_XI(TXiSite, TXiSite_Base)
public:
    TXiSite() : FSitePrincipal(*this) {}

    // The principal site may be renamed or recoloured, never deleted.
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeSite &ARecord) const override;

    uint32_t NumeroSitePrincipal() const { return FSitePrincipal; }
    void SetNumeroSitePrincipal(uint32_t ASite) { FSitePrincipal = ASite; }
    // The row of origin OCS_Pre_Principal; 0 when none.
    uint32_t SitePrincipalExistant() const;
    // The name the principal site is created with ("Principal").
    static QString NomSitePrincipalParDefaut();
    // The colour the principal site is created with, and that of a missing site.
    static constexpr TColor CouleurParDefaut = CouleurRGB(192, 192, 192);

    // Exact name; 0 when none.
    uint32_t NumeroSiteDeNom(const QString &ANom) const;
    TColor GetCouleur(uint32_t ASite) const;
    QString GetNom(uint32_t ASite) const;

private:
    // Follows rollbacks; 0 after Vider.
    TCelluleTransactionnelle FSitePrincipal;
};
