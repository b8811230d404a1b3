#pragma once

#include "core/application/DossierSpecial.h"
#include "core/objects/ObjetInterfacable.h"

#include <array>

// The object that reads and writes the application's parameter file of one special-folder
// level (an XML document guarded by a machine-wide lock), implemented by the parameter-file
// persistence. The operations on the document and its nodes come with the XML layer.
struct IPersistanceParametresApplicatif : IInterface {
    TAV_GUID("{82CD5F7D-0452-4735-A581-B3FB0563599B}")
    virtual int32_t GetVersion() = 0;
    virtual bool GetCorrompu() = 0;
    virtual bool EcrireFichier() = 0;
    virtual bool LireFichier() = 0;
    virtual void ReInitialiserDocument() = 0;
    virtual void EffacerStatutCorrompu() = 0;
    virtual TypeNiveauDossierSpecial GetNiveauDossierSpecial() = 0;
};

// The parameter files of the application, one per special-folder level.
struct IListePersistanceParametresApplicatif : IInterface {
    TAV_GUID("{B2EA519B-0992-4FCB-A983-1B7EDE147D27}")
    // Empty when no object is registered for that level.
    virtual TPtr<IPersistanceParametresApplicatif> GetPersistance(TypeNiveauDossierSpecial ANiveau) = 0;
    // Under the level the object reports; a second object for a level raises EListError
    // ("Doublons non autorisés") and the first stays.
    virtual void Ajouter(const TPtr<IPersistanceParametresApplicatif> &APersistance) = 0;
};

class TListePersistanceParametresApplicatif : public TObjetInterfacable,
                                              public IListePersistanceParametresApplicatif {
    TAV_INTERFACES(TListePersistanceParametresApplicatif, TObjetInterfacable,
                   IListePersistanceParametresApplicatif)
public:
    TListePersistanceParametresApplicatif();

    TPtr<IPersistanceParametresApplicatif> GetPersistance(TypeNiveauDossierSpecial ANiveau) override;
    void Ajouter(const TPtr<IPersistanceParametresApplicatif> &APersistance) override;
    void Destroy() override;

private:
    std::array<TPtr<IPersistanceParametresApplicatif>, NDS_AppliVersionnee + 1> FPersistances;
};
