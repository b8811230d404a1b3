#pragma once

// The stream service's deletion and the two synchronisations the stream table's converters call,
// in a test base: the deletion goes through the table, each synchronisation is counted (one base
// registers only one of them), and a refusal is what the test sets.

#include "stored/contrats/ServicesFiliere.h"

#include "school/BaseEcoleEssai.h"
#include "school/etablissement/Filiere.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

class TServicesFiliereEssai : public TObjetInterfacable,
                              public IServiceFiliere,
                              public IServiceImportSIDI,
                              public IServiceLivretScolaire {
    TAV_INTERFACES(TServicesFiliereEssai, TObjetInterfacable, IServiceFiliere, IServiceImportSIDI,
                   IServiceLivretScolaire)
public:
    explicit TServicesFiliereEssai(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    int Synchronisations = 0;
    bool Refuser = false;

    void Supprimer(uint32_t ANumeroFiliere) override {
        if (Refuser) throw Exception(QStringLiteral("Suppression refusée"));
        FBase.XiFiliere->Supprimer(TCardinalDynArray{ANumeroFiliere});
    }
    void SynchroniserBaseDepuisXml() override {
        if (Refuser) throw Exception(QStringLiteral("Synchronisation refusée"));
        ++Synchronisations;
    }

private:
    TBaseEcoleEssai &FBase;
};

// Made and put into ABase's extensions for the two synchronisations (every older base read
// runs one); a test that deletes streams adds it under IServiceFiliere. The base keeps it.
inline TServicesFiliereEssai *DeclarerServicesFiliereEssai(TBaseEcoleEssai &ABase) {
    const TPtr<TServicesFiliereEssai> s = Creer<TServicesFiliereEssai>(ABase);
    ABase.DictionnaireExtensions().AjouterExtension(
        IServiceImportSIDI::IID, TPtr<IInterface>(static_cast<IServiceImportSIDI *>(s.get())));
    ABase.DictionnaireExtensions().AjouterExtension(
        IServiceLivretScolaire::IID,
        TPtr<IInterface>(static_cast<IServiceLivretScolaire *>(s.get())));
    return s.get();
}
