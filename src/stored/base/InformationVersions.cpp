/*
 * Converts first version numbers to generations and back, and builds release names from a
 * product's text and the numbers. The constructor reads the product once and only NomProduit uses
 * it; the other methods work from their arguments. InformationVersionsDe chooses between the
 * application's own answers and this default object.
 */
#include "stored/base/InformationVersions.h"

#include "core/systeme/InformationApplication.h"

TInformationVersionsParDefaut::TInformationVersionsParDefaut(IInformationApplication *AInformation)
    : TObjetInterfacable(true) {
    if (AInformation) FProduit = AInformation->Produit();
}

uint32_t TInformationVersionsParDefaut::GenerationVersion(TypeProduitOrlek, uint32_t APremierNumero,
                                                          int32_t) {
    // 2017 gives 28, while 27 stays 27; the product and the count of numbers play no part.
    return APremierNumero >= KPremiereAnnee ? APremierNumero - KDecalageAnnee : APremierNumero;
}

QString TInformationVersionsParDefaut::NomVersion(TypeProduitOrlek AProduit,
                                                  const TypeVersion &AVersion, int32_t ANombre) {
    const QString numeros = TypeVersion::Create(AVersion.Numeros, ANombre).EnChaine();
    const QString produit = ProduitVersTexte(AProduit);
    return produit.isEmpty() ? numeros : produit + QLatin1Char(' ') + numeros;
}

QString TInformationVersionsParDefaut::NomVersionDeGeneration(TypeProduitOrlek AProduit,
                                                              uint32_t AGeneration) {
    // Undoes GenerationVersion from 28 on: 28 becomes 2017, while 27 stays 27.
    const uint32_t premier =
        AGeneration >= KPremiereGenerationAnnee ? AGeneration + KDecalageAnnee : AGeneration;
    return NomVersion(AProduit, TypeVersion::Create({premier}), 1);
}

QString TInformationVersionsParDefaut::NomProduit() { return ProduitVersTexte(FProduit); }

TPtr<IInformationVersionsApplication>
InformationVersionsDe(const TPtr<IInformationApplication> &AInformation) {
    TPtr<IInformationVersionsApplication> r;
    if (AInformation && Supports(AInformation, r) && r) return r;
    // The temporary from Creer lives until the returned TPtr has been built on its raw pointer.
    return TPtr<IInformationVersionsApplication>(
        Creer<TInformationVersionsParDefaut>(AInformation.get()).get());
}
