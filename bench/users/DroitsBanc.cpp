/*
 * Sets up the rights object of an administrative user or a teacher without a real school base. The
 * constructor starts the core and school layers once per process, chooses the individual,
 * registers the object under two interface identifiers and then initialises it. The overrides
 * supply the individual and the filters that would otherwise come from a base.
 */
#include "users/DroitsBanc.h"

#include "core/Core.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/School.h"
#include "users/droits/DroitDeTav.h"

namespace {

// The individual and the filters a school base would give a teacher.
class TDroitDeTavBanc : public TDroitDeTav {
    TAV_CLASSE(TDroitDeTavBanc, TDroitDeTav)
public:
    TypeIndividuAuteur Individu;

protected:
    TypeIndividuAuteur IndividuDeBase(TBaseViVur *) override { return Individu; }
    void CalculerFiltrages() override {
        // Cleared before the test on the kind, so that anyone but a teacher ends with empty
        // filters.
        for (TypeEnsembleCardinal &e : FFiltrages) e.Clear();
        if (Individu.Genre != GIA_Professeur) return;
        // Colleagues are 20 to 27, the team 30 to 37, pupils 40 to 47; KAutreBanc, 50, is in none.
        for (uint32_t i = 0; i < 8; ++i) {
            FFiltrages[eGFA_MesCollegues].Add(KCollegueBanc + i);
            FFiltrages[eGFA_MonEquipePedagogiquePP].Add(KEquipierBanc + i);
            FFiltrages[eGFA_MesEleves].Add(KEleveBanc + i);
            FFiltrages[eGFA_MesClasses].Add(KEleveBanc + i);
            FFiltrages[eGFA_MesGroupes].Add(KEleveBanc + i);
        }
    }
};

// A base pointer that is never read: it only says "a base is open".
TBaseViVur *const KBase = reinterpret_cast<TBaseViVur *>(uintptr_t(8));

} // namespace

TDroitsBanc::TDroitsBanc(bool AProfesseur) {
    static const bool demarre = [] {
        InitialiserCore();
        InitialiserSchool();
        return true;
    }();
    (void)demarre;
    const TPtr<TDroitDeTavBanc> d = Creer<TDroitDeTavBanc>();
    // Set before Initialiser, so that the overrides already see the teacher.
    if (AProfesseur) d->Individu = {GIA_Professeur, KProfesseurBanc};
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IDroitDeTav::IID, IDroitDeVUZ::IID},
        TPtr<IInterface>(static_cast<IDroitDeTav *>(d.get())));
    d->Initialiser(AutoriseModif, DroitsParDefautSelonGenre(GA_Modif),
                   TypeLoginChiffre::Create(QStringLiteral("adm")), AProfesseur ? KBase : nullptr,
                   false, 0, 0);
}

TDroitsBanc::~TDroitsBanc() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeTav::IID);
}
