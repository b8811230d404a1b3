#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiCollecteurTaxeApprentissage;
class TXiEntreprise;

// The apprenticeship tax a company pays for one year, and the body collecting it.
struct TypeTaxeApprentissage {
    uint32_t Ident;
    uint32_t NumeroEntreprise;
    int32_t Annee;
    double Montant;
    int32_t Effectif;                           // the headcount declared
    uint32_t NumeroCollecteurTaxeApprentissage; // 0 when none

    // The company and year always come from ASource; each other field only where this one
    // has none and ASource has one.
    static void CompleterDepuis(TypeTaxeApprentissage &ACible,
                                const TypeTaxeApprentissage &ASource);
    // No amount, headcount or collector, whatever the company and year.
    static bool EstVide(const TypeTaxeApprentissage &ATaxe);
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeTaxeApprentissage, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEntreprise),
                             TAV_CHAMP(Annee), TAV_CHAMP(Montant), TAV_CHAMP(Effectif),
                             TAV_CHAMP(NumeroCollecteurTaxeApprentissage))

class TXiTaxeApprentissage_Base : public TXiClientServeur<TypeTaxeApprentissage> {
    TAV_CLASSE_XI(TXiTaxeApprentissage_Base, TXiClientServeur_)
public:
    TXiTaxeApprentissage_Base(TXiCollecteurTaxeApprentissage &ACollecteurs,
                              TXiEntreprise &AEntreprises);

    void DeclarerReferencements() override;

protected:
    TXiCollecteurTaxeApprentissage &FCollecteurs;
    TXiEntreprise &FEntreprises;
    TIndexComparaison<TypeTaxeApprentissage> *FIndexEntrepriseAnnee; // unique, newest first
    TIndexComparaison<TypeTaxeApprentissage> *FIndexAnnee;
    TIndexComparaison<TypeTaxeApprentissage> *FIndexCollecteur;
};

class TXiTaxeApprentissage : public TXiTaxeApprentissage_Base {
    TAV_CLASSE_XI(TXiTaxeApprentissage, TXiTaxeApprentissage_Base)
public:
    using TXiTaxeApprentissage_Base::TXiTaxeApprentissage_Base;

    uint32_t NumeroDeTaxe(uint32_t AEntreprise, int32_t AAnnee) const;
    TCardinalDynArray TaxesDeCollecteur(uint32_t ACollecteur) const;
    // Newest year first.
    TCardinalDynArray TaxesDEntreprise(uint32_t AEntreprise) const;
};
