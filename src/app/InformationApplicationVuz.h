#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/InformationApplication.h"

// The identity of the school line's programs: its product and variant, the running
// program's version; the folders of its files are named after the product.
class TInformationApplicationVuz : public TObjetInterfacable, public IInformationApplication {
    TAV_INTERFACES(TInformationApplicationVuz, TObjetInterfacable, IInformationApplication)
public:
    TInformationApplicationVuz(TypeProduitOrlek AProduit, uint8_t AVariante);

    QList<uint32_t> Version() override;
    QString LibelleVersion() override { return {}; }
    QString NomDossierProduit() override;
    QString NomDossierApplication(uint8_t ARacine, TypeNiveauDossierSpecial ANiveau) override;
    TypePaysDistribution PaysDistribution() override { return FRANCE; }
    TypeProduitOrlek Produit() override { return FProduit; }
    TypeGenreApplicationOrlek GenreApplication() override { return GAI_Dodudadiv; }
    uint8_t Variante() const { return FVariante; }

private:
    TypeProduitOrlek FProduit;
    uint8_t FVariante;
};
