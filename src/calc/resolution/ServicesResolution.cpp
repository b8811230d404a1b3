/*
 * Connects the solver to a base. One registration call gives the linked-courses search a callback
 * that counts the open places of a course, and puts into the base's extension dictionary an
 * adapter that answers questions on volatile children. The adapter keeps only a reference to the
 * base and forwards each request to the free functions of the placement code.
 */
#include "calc/resolution/ServicesResolution.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/resolution/AgencementsFils.h"
#include "calc/resolution/EvaluationCours.h"

#include "school/base/BaseViVur.h"

namespace {

class TAgencementsFilsVolatilesResolution : public TObjetInterfacable,
                                            public IAgencementsFilsVolatiles {
    TAV_INTERFACES(TAgencementsFilsVolatilesResolution, TObjetInterfacable,
                   IAgencementsFilsVolatiles)
public:
    explicit TAgencementsFilsVolatilesResolution(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    int32_t NbAgencementsPossiblesPourCoursNumero(const TypeDateEffet &ADateEffet,
                                                  uint32_t APere) override {
        // The :: is needed: the unqualified name would find this method, which hides the free
        // function.
        return ::NbAgencementsPossiblesPourCoursNumero(FBase, ADateEffet, APere);
    }
    TypeMeilleureDispositionsFilsVolatiles
    CalculerMeilleuresDispositionsFilsVolatiles(const TypeDateEffet &ADateEffet, uint32_t APere,
                                                TypeDomaine ADomaine, bool AAutomatique) override {
        // Fresh values at each call, so that nothing carries over from one father to the next.
        TValeursPlacesAssouplies valeurs(FBase);
        return AppliquerContraintesCoursPereVolatile(
            FBase, ADateEffet, APere, ADomaine, meEvaluerCoursMeilleurePlace, nullptr, nullptr, {},
            valeurs, AAutomatique ? cModeAutomatique : cModeManuel, nullptr, {});
    }
    void AppliquerAgencementPere(const TypeDateEffet &ADateEffet, uint32_t APere,
                                 const TypeAgencementPere &AAgencement) override {
        AppliquerAgencement(FBase, ADateEffet, APere, AAgencement);
    }

private:
    // Not owned: the base must outlive the adapter that its dictionary holds.
    TBaseViVur &FBase;
};

} // namespace

TypeCompteurPlacesOuvertes CompteurPlacesOuvertesResolution() {
    // Values of its own: the caller's are those of the course being placed.
    return [](uint32_t ACours, TValeursPlacesAssouplies &AValeurs, const TypeDateEffet &ADateEffet,
              TypeDomaine ADomaine) {
        TValeursPlacesAssouplies valeurs(AValeurs.Base());
        return NombrePlacesPossiblesCours(AValeurs.Base(), ADateEffet, ADomaine, ACours, valeurs,
                                          cModeAutomatique);
    };
}

void EnregistrerServicesResolution(TBaseViVur &ABase) {
    EnregistrerCoursComplices(ABase, CompteurPlacesOuvertesResolution());
    TPtr<TAgencementsFilsVolatilesResolution> a = Creer<TAgencementsFilsVolatilesResolution>(ABase);
    // The cast selects the interface's own base subobject, so that the stored pointer matches the
    // IID it is filed under.
    ABase.DictionnaireExtensions().AjouterExtension(
        IAgencementsFilsVolatiles::IID,
        TPtr<IInterface>(static_cast<IAgencementsFilsVolatiles *>(a.get())));
}
