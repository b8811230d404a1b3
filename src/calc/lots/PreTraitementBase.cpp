/*
 * Prepares a base for placement by unplacing the courses the options select, then choosing which
 * courses are extracted. The order matters: the extraction criteria are evaluated on the timetable
 * as the unplacing leaves it. Both steps work on normal courses that are not children, and use the
 * extraction state of the base itself.
 */
#include "calc/lots/PreTraitementBase.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/resolution/EvaluationsEnCache.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/extraction/ExtractionCours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DateEffet.h"

#include "core/diagnostics/Logger.h"

using namespace Qt::StringLiterals;

namespace {

// The normal courses that are not children: the ones the treatment works on.
template <class F> void PourCoursNormauxNonFils(TBaseViVur &ABase, F &&AFaire) {
    for (const uint32_t n : ABase.XiCours->TousLesNumeros()) {
        const TypeCours *c = ABase.XiCours->Get(n);
        if (c && c->StatutCours == EnseignementNormal && c->Parente != TypeParenteCours::CoursFils)
            AFaire(n, *c);
    }
}

} // namespace

TPreTraitementBase::TPreTraitementBase(TLogger *AMessageLog, TLogger *AErrorLog)
    : TTraitementBase(AMessageLog, AErrorLog) {
    FMessageLog->adln(u"Création "_s + ClassName());
}

TPreTraitementBase::~TPreTraitementBase() { FMessageLog->adln(u"Destruction "_s + ClassName()); }

void TPreTraitementBase::Prepare() {
    PreparerAvecSortie(FOptions.RepertoireSortie, FOptions.SauveBases);
}

void TPreTraitementBase::Finalize() {
    EcrireStatistiques(FOptions.SauveStats, u"PreTraitement.csv"_s, true);
}

bool TPreTraitementBase::Executer(const QString &) {
    // This extraction holds only while courses are unplaced; Extraire sets its own afterwards.
    ExtraireTousLesCours(*FBase, true);
    DeposerCours();
    Extraire();
    return true;
}

void TPreTraitementBase::DeposerCours() {
    TBaseViVur &base = *FBase;
    const uint32_t sansPlace = base.ParametresGrille->GetPlacesParCycle();
    // The numbers are gathered first and the courses unplaced after, so the timetable does not
    // change under the enumeration.
    TCardinalDynArray aDeposer;
    PourCoursNormauxNonFils(base, [&](uint32_t ANumero, const TypeCours &ACours) {
        // Places run from 0 to the cycle's count less one; a value at or above the count means the
        // course is not placed, and there is nothing to remove.
        if (ACours.Place >= sansPlace) return;
        // odTous takes each placed course whatever its state. With another value the two flags
        // decide, and with both off nothing is unplaced.
        if (FOptions.Depose == odTous || (FOptions.NonVerrouilles && ACours.Etat == Pose) ||
            (FOptions.VerrousRouges && ACours.Etat == Impose))
            aDeposer.append(ANumero);
    });
    if (aDeposer.isEmpty()) return;
    const TPtr<IServiceCours> service = AccesServiceCours(base);
    const TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles};
    // Each course goes in a call of its own because the domain passed is that course's.
    for (const uint32_t n : aDeposer) {
        const uint32_t un[] = {n};
        service->Deposer(TypeDateEffet(), un, base.XiCours->GetDomaineCours(n), options);
    }
}

void TPreTraitementBase::Extraire() {
    TBaseViVur &base = *FBase;
    if (FOptions.Extraction == oeTous) {
        ExtraireTousLesCours(base, true);
        return;
    }
    // The weeks of the selected periods; the whole year when none is selected, as the
    // placement takes them.
    const TypeDomaine domaine = DomaineCalculBase(base);
    // The two remaining modes start with nothing extracted and add the courses that meet their
    // criterion.
    ExtraireTousLesCours(base, false);
    if (FOptions.Extraction == oeCoursComplexes) {
        FMessageLog->adln(u"Extraction en cours ..."_s);
        PourCoursNormauxNonFils(base, [&](uint32_t ANumero, const TypeCours &) {
            ModifierExtractionCours(base, ANumero, EstCoursComplexe(base, ANumero, domaine), false);
        });
        return;
    }
    // The counts must reflect the timetable after DeposerCours, so results cached earlier are
    // dropped first.
    ViderEvaluationsEnCache();
    PourCoursNormauxNonFils(base, [&](uint32_t ANumero, const TypeCours &) {
        // The bound is inclusive: with MaxNbPlaces at 3, a course with 3 possible places is
        // extracted and one with 4 is not. At 0, only courses without a possible place are taken.
        if (NombrePlacesPossiblesEnCache(base, TypeDateEffet(), ANumero, domaine) <=
            FOptions.MaxNbPlaces)
            ModifierExtractionCours(base, ANumero, true, true);
    });
}
