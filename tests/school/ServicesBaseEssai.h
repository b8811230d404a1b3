#pragma once

// The services a school base is made with, for the tests: an application identity whose
// country a test sets, a users base, a duration tool and no holiday file.

#include "core/systeme/InformationApplicationTest.h"
#include "school/base/BaseViVur.h"
#include "school/tables/GestionBaseUtilisateurs.h"

#include <functional>

class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public IGestionBaseUtilisateurs {
    TAV_INTERFACES(TGestionBaseUtilisateursEssai, TObjetInterfacable, IGestionBaseUtilisateurs)
public:
    TGestionBaseUtilisateursEssai() : TObjetInterfacable(true) {}
    uint32_t NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur) override { return 0; }
    TCardinalDynArray GroupesCreesParUtilisateur() override { return {}; }
    uint32_t NumeroUtilisateurConnecte() override { return 0; }
};

struct TServicesBaseEssai {
    TPtr<TInformationApplicationTest> Information = Creer<TInformationApplicationTest>();
    TPtr<TGestionBaseUtilisateursEssai> GestionBaseUtilisateurs =
        Creer<TGestionBaseUtilisateursEssai>();
    TPtr<IOutilDuree> OutilDuree;
    TPtr<IFichierVacances> FichierVacances;

    TServicesBaseEssai();
    // A base under APays (the identity keeps it), with AProcedure as the creator's.
    TPtr<TBaseViVur>
    CreerBase(TypePaysDistribution APays = FRANCE,
              const std::function<void(TDictionnaireExtensions &)> &AProcedure = {});
};
