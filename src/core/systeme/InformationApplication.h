#pragma once

#include "core/objets/Interface.h"
#include "core/systeme/DossierSpecial.h"
#include "core/systeme/ProduitOrlek.h"

#include <QList>
#include <QString>

// The running application's identity, implemented by the product layers. These are the
// answers the core asks of it; the product layers add theirs.
struct IInformationApplication : IInterface {
    TAV_GUID("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
    // The version's numbers, most significant first (2017, 0, 2, 10).
    virtual QList<uint32_t> Version() = 0;
    // A label of the version; may be empty.
    virtual QString LibelleVersion() = 0;
    virtual QString NomDossierProduit() = 0;
    // The application's folder name for a root kind and a level.
    virtual QString NomDossierApplication(uint8_t ARacine, TypeNiveauDossierSpecial ANiveau) = 0;
    virtual TypePaysDistribution PaysDistribution() = 0;
    virtual TypeProduitOrlek Produit() = 0;
    // The kind of the running application (client, data server, ...).
    virtual TypeGenreApplicationOrlek GenreApplication() = 0;
    // The product-name identifier; empty when the product layer gives none.
    virtual QString IdentifiantNomProduit() { return {}; }
    // The title with the version; the three numbers choose how the version is written into
    // it. Empty when the product layer gives none.
    virtual QString TitreApplication(int32_t, int32_t, int32_t) { return {}; }
};

enum TypeGenreContexteExecution : uint8_t {
    gceServeur,
    gcePlanning,
    gceInstallation,
    gceAucun,
};

// The context an application runs in (a server, a planning, an installation), implemented by
// the product layers.
struct IContexteExecution : IInterface {
    TAV_GUID("{E6DCE300-4977-43EE-B67C-2FAC5A354AB8}")
    virtual TypeGenreContexteExecution GenreContexte() = 0;
    virtual QString NomContexte() = 0;
};
