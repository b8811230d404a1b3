#pragma once

#include "core/conteneurs/Version.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

struct IInformationApplication;

// What the version check of a base file asks of the running application beyond its identity:
// the generation a version belongs to and the names of releases. The application's
// information answers it when it implements it; otherwise TInformationVersionsParDefaut does.
struct IInformationVersionsApplication : IInterface {
    TAV_GUID("{DFEB1A9B-8216-4804-9D49-19652602FA68}")
    // The generation of the versions of AProduit whose first number is APremierNumero,
    // counted on ANombre numbers.
    virtual uint32_t GenerationVersion(TypeProduitOrlek AProduit, uint32_t APremierNumero,
                                       int32_t ANombre) = 0;
    // The release name of AVersion cut to ANombre numbers.
    virtual QString NomVersion(TypeProduitOrlek AProduit, const TypeVersion &AVersion,
                               int32_t ANombre) = 0;
    // The release name of a generation.
    virtual QString NomVersionDeGeneration(TypeProduitOrlek AProduit, uint32_t AGeneration) = 0;
    // The running product's name.
    virtual QString NomProduit() = 0;

protected:
    ~IInformationVersionsApplication() = default;
};

// The numbering the products share: the versions numbered from 1 up to 27, then by the year of
// the school year's start, from 2017. The year versions come after 27, so a year counts as its
// generation less 1989 (2017 is generation 28), and a generation from 28 on names a year. A
// release is named by its product and its numbers.
class TInformationVersionsParDefaut : public TObjetInterfacable,
                                      public IInformationVersionsApplication {
    TAV_INTERFACES(TInformationVersionsParDefaut, TObjetInterfacable,
                   IInformationVersionsApplication)
    TAV_CLASSE(TInformationVersionsParDefaut, TObjetInterfacable)
public:
    // AInformation (may be nil) names the running product.
    explicit TInformationVersionsParDefaut(IInformationApplication *AInformation = nullptr);

    static constexpr uint32_t KPremiereAnnee = 2000;
    static constexpr uint32_t KDecalageAnnee = 1989;
    static constexpr uint32_t KPremiereGenerationAnnee = 28;

    uint32_t GenerationVersion(TypeProduitOrlek AProduit, uint32_t APremierNumero,
                               int32_t ANombre) override;
    QString NomVersion(TypeProduitOrlek AProduit, const TypeVersion &AVersion,
                       int32_t ANombre) override;
    QString NomVersionDeGeneration(TypeProduitOrlek AProduit, uint32_t AGeneration) override;
    QString NomProduit() override;

private:
    TypeProduitOrlek FProduit = PKV_TAV;
};

// AInformation's own answers when it has them, else the default numbering; never nil.
TPtr<IInformationVersionsApplication>
InformationVersionsDe(const TPtr<IInformationApplication> &AInformation);
