#include "calc/pilotage/CalculCoursExtraits.h"

#include "calc/contrats/CalculCoursExtraits.h"
#include "calc/pilotage/LancerCalcul.h"

#include "school/base/BaseViVur.h"

#include "core/objets/ObjetInterfacable.h"

namespace {

// The options byte of a calculation of the series: bit 1 alone, no step-by-step, no stop at
// the first failure, no failure solver.
constexpr TypeOptionsLancerCalcul OptionsCalculSerie = 1;

// Marks the registrations this module made, so that removing never takes another's.
struct IMarqueCalculCoursExtraitsPilotage : IInterface {
    TAV_GUID("{5E2D7A91-3C48-4F0B-8D16-A97B2C4E0F35}")
};

class TCalculCoursExtraitsPilotage : public TObjetInterfacable,
                                     public ICalculCoursExtraits,
                                     public IMarqueCalculCoursExtraitsPilotage {
    TAV_INTERFACES(TCalculCoursExtraitsPilotage, TObjetInterfacable, ICalculCoursExtraits,
                   IMarqueCalculCoursExtraitsPilotage)
public:
    explicit TCalculCoursExtraitsPilotage(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    void CalculerCoursExtraits(const TypeDateEffet &ADateEffet,
                               IProgressionCalculCours *AProgression) override {
        TypeEnsembleCardinal peres;
        PreparerCalculCoursExtraits(FBase, peres);
        LancerCalcul(FBase, ADateEffet, AProgression, OptionsCalculSerie, {});
        // Cancelled: the children keep the extraction the caller rolls back anyway.
        TerminerCalculCoursExtraits(FBase, peres, true);
    }

private:
    TBaseViVur &FBase;
};

bool EstDeCeModule(const TBaseViVur &ABase) {
    TPtr<ICalculCoursExtraits> calcul;
    return ABase.TryGetExtension(calcul) && calcul &&
           Supports<IMarqueCalculCoursExtraitsPilotage>(calcul);
}

} // namespace

bool EnregistrerCalculCoursExtraits(TBaseViVur &ABase) {
    TPtr<ICalculCoursExtraits> existant;
    if (ABase.TryGetExtension(existant) && existant) return false;
    const TPtr<TCalculCoursExtraitsPilotage> calcul = Creer<TCalculCoursExtraitsPilotage>(ABase);
    ABase.DictionnaireExtensions().AjouterExtension(
        ICalculCoursExtraits::IID,
        TPtr<IInterface>(static_cast<ICalculCoursExtraits *>(calcul.get())));
    return true;
}

void RetirerCalculCoursExtraits(TBaseViVur &ABase) {
    if (EstDeCeModule(ABase))
        ABase.DictionnaireExtensions().SupprimerExtension(ICalculCoursExtraits::IID);
}
