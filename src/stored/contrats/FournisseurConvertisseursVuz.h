#pragma once

#include "core/conteneurs/Version.h"
#include "core/objets/Interface.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

class TBaseViVur;
class TNetBase;

// What a converter of an older school base is made with: the base's product, the school base,
// the version the file had when read, and the stored school base itself (the one converter
// that works on the stored forms needs it).
struct TypeArgumentsConvertisseurVuz {
    TypeProduitOrlek Produit = TypeProduitOrlek(0);
    TBaseViVur *Base = nullptr;
    TypeVersion VersionOrigine;
    TNetBase *NetBase = nullptr;
};

// The maker of the post-read converters of older school bases ("C_Cvt_…" and the others the
// stored school base registers): their work belongs to the layers that own the archives, the
// forecast and the programme elements. Found in the school base's extension dictionary.
struct IFournisseurConvertisseursVuz : IInterface {
    TAV_GUID("{6C1E4B3A-92D7-4F05-8A61-3B7D0E2C9F48}")
    // The converter registered under ANom, nil when this provider has none for it.
    virtual TPtr<IInterface>
    CreerConvertisseur(const QString &ANom, const TypeArgumentsConvertisseurVuz &AArguments) = 0;

protected:
    ~IFournisseurConvertisseursVuz() = default;
};
