#pragma once

// The checked course writes the substitutes API copies relations through, straight onto the
// tables: enough for the splits and copies of substitutes in these tests; and the creation
// school with it.

#include "services/socle/ProxyServiceLocal.h"
#include "services/substituts/EssaiCreationSubstitut.h"
#include "services/support/FauxServicesCours.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <functional>

class TCorrectionCoursEssai : public TFauxServiceCours, public IServiceCorrectionCoursDirect {
    TAV_INTERFACES(TCorrectionCoursEssai, TFauxServiceCours, IServiceCorrectionCoursDirect)
    TAV_CLASSE(TCorrectionCoursEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        BaseViVur()->XiCours->Modifier(ANumeroCours, AContenuCours);
    }
    uint32_t DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource &ARelation) override {
        return BaseViVur()->XiRelationCoursRessource->Creer(ARelation);
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCorrectionCoursDirect::IID));
    }
};

struct TEssaiSubstitutionCorrigee : TEssaiCreationSubstitut {
    TPtr<TCorrectionCoursEssai> Corrections;
    void SetUp() override {
        TEssaiCreationSubstitut::SetUp();
        Corrections = ::Creer<TCorrectionCoursEssai>(&Liste, Base.get());
    }
    void TearDown() override {
        Corrections.reset();
        TEssaiCreationSubstitut::TearDown();
    }
    const TypeCours &Lire(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    // The course's record changed straight on the table.
    void Modifier(uint32_t ACours, const std::function<void(TypeCours &)> &AChangement) {
        TypeCours c = Base->XiCours->GetExistant(ACours);
        AChangement(c);
        Base->XiCours->Modifier(ACours, c);
    }
};
