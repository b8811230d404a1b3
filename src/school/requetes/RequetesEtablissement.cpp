/*
 * Finds an establishment's contact details in two steps: the establishment gives the number of its
 * contact record, and that number gives the details. The full record is read and formatted here,
 * while the address and web views pass the same number on to FRequetesCoordonnees. A missing
 * establishment is carried along as contact number 0, so it needs no separate path. The search by
 * town works the other way round and tests the address of one establishment after another.
 */
#include "school/requetes/RequetesEtablissement.h"

#include "school/etablissement/Etablissement.h"
#include "school/lieux/Coordonnees.h"

// Only references are kept, so both tables and ARequetesCoordonnees must outlive this object.
TRequetesEtablissement::TRequetesEtablissement(TXiEtablissement &AEtablissements,
                                               TXiCoordonnees &ACoordonnees, TXiVille &, TXiPays &,
                                               TXiDepartement &,
                                               TRequetesCoordonnees &ARequetesCoordonnees)
    : FEtablissements(AEtablissements), FCoordonnees(ACoordonnees),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

uint32_t TRequetesEtablissement::NumeroCoordonnees(uint32_t AEtablissement) const {
    const TypeEtablissement *e = FEtablissements.Get(AEtablissement);
    return e ? e->NumeroCoordonnees : 0;
}

TypeCoordonneesEtablissement
TRequetesEtablissement::CoordonneesDEtablissement(uint32_t AEtablissement) const {
    TypeCoordonneesEtablissement r;
    // Formatting an empty number would give the mask's blanks: missing details stay empty.
    const TypeCoordonnees *c = FCoordonnees.Get(NumeroCoordonnees(AEtablissement));
    if (!c) return r;
    r.Adresse1 = c->Adresse1;
    r.Adresse2 = c->Adresse2;
    r.Adresse3 = c->Adresse3;
    r.Adresse4 = c->Adresse4;
    r.CodePostal = c->CodePostal;
    r.NumeroVille = c->NumeroVille;
    r.NumeroDepartement = c->NumeroDepartement;
    r.NumeroPays = c->NumeroPays;
    r.TelSecretariat = c->TelephoneFixe.NumeroFormate();
    r.TelScolarite = c->TelephonePortable.NumeroFormate();
    r.Fax = c->AutreTelephone.NumeroFormate();
    r.SiteInternet = c->SiteInternet;
    r.EMail = c->Email;
    return r;
}

TypeInfosTelephoneEtablissement
TRequetesEtablissement::InfosTelephoneEtablissement(uint32_t AEtablissement) const {
    // Reading the full record keeps in one place the formatting and the choice of which telephone
    // fills which field.
    const TypeCoordonneesEtablissement c = CoordonneesDEtablissement(AEtablissement);
    return TypeInfosTelephoneEtablissement{c.TelSecretariat, c.TelScolarite, c.Fax};
}

TypeInfosAdresse TRequetesEtablissement::InfosAdresseDEtablissement(uint32_t AEtablissement) const {
    return FRequetesCoordonnees.InfosAdresse(NumeroCoordonnees(AEtablissement));
}

TypeInfosWeb TRequetesEtablissement::InfosWebDEtablissement(uint32_t AEtablissement) const {
    return FRequetesCoordonnees.InfosWeb(NumeroCoordonnees(AEtablissement));
}

// Nothing is indexed by town: a call costs one address lookup per establishment, and
// NombreEtablissementsDeVille pays the same to get its count.
TCardinalDynArray TRequetesEtablissement::EtablissementsDeVille(uint32_t AVille) const {
    TCardinalDynArray r;
    for (const uint32_t n : FEtablissements)
        if (InfosAdresseDEtablissement(n).NumeroVille == AVille) r.append(n);
    return r;
}

int32_t TRequetesEtablissement::NombreEtablissementsDeVille(uint32_t AVille) const {
    // A walk of the slots meets each establishment once.
    return int32_t(EtablissementsDeVille(AVille).size());
}
