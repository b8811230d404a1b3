/*
 * Carries the user's placement options over to a loaded base and launches the automatic placement
 * on it. PreparerBase writes the preferences through the base's calculation and statistics
 * services, and the depth settings into OptionsPlacementAuto; Executer then brackets the
 * calculation between the preparation and the closing of the extracted courses. During the search,
 * the calculation calls back into AdapterOptionsCours for the limits of each depth.
 */
#include "calc/lots/PlacementAutoBase.h"

#include "calc/contrats/AccesServices.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServiceParametresStatistiques.h"
#include "calc/pilotage/LancerCalcul.h"
#include "calc/pilotage/OptionsPlacementAuto.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/DateEffet.h"

#include "core/diagnostics/Logger.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TPlacementAutoBase::TPlacementAutoBase(TLogger *AMessageLog, TLogger *AErrorLog)
    : TTraitementBase(AMessageLog, AErrorLog) {
    FMessageLog->adln(u"Création "_s + ClassName());
}

TPlacementAutoBase::~TPlacementAutoBase() { FMessageLog->adln(u"Destruction "_s + ClassName()); }

void TPlacementAutoBase::Prepare() {
    // The output folder is read from FOptions here, so the options must be complete before the
    // batch prepares its treatments.
    PreparerAvecSortie(FOptions.RepertoireSortie, FOptions.SauveBases);
}

void TPlacementAutoBase::Finalize() {
    EcrireStatistiques(FOptions.SauveStats, u"PlacementAuto.csv"_s, false);
}

void TPlacementAutoBase::AdapterOptionsCours(int32_t AProfondeur, int32_t ANbDeposes,
                                             TypeOptionsResolCours &AResolution) const {
    // The limits come from the integrated solver's options, not from those of a separate solver
    // treatment.
    AdapterOptionsResolution(FOptions.OptionResoluteurIntegre, AProfondeur, ANbDeposes,
                             AResolution);
}

void TPlacementAutoBase::PreparerBase() {
    TBaseViVur &base = *FBase;
    const TPtr<IServiceParametresCalculateur> calcul =
        AccesServiceDeBase<IServiceParametresCalculateur>(base);
    const TPtr<IServiceParametresStatistiques> stats =
        AccesServiceDeBase<IServiceParametresStatistiques>(base);
    // An option that is ticked takes the value the base's own parameters hold for it, and one that
    // is not takes 0. The batch thus turns a preference on or off without choosing its strength.
    const auto reference = [&](TypeGenreOption AGenre, bool AActive) {
        return AActive ? base.ParametresCalculateur->GetOptionsCalcul(AGenre) : 0;
    };
    calcul->ModifierOptionCalcul(
        TypeGenreOption::TrouQuinzaine,
        reference(TypeGenreOption::TrouQuinzaine, FOptions.RegrouperCoursQuinzaine));
    calcul->ModifierOptionCalcul(
        TypeGenreOption::DemiHeureStupide,
        reference(TypeGenreOption::DemiHeureStupide, FOptions.LaisserTrousDemiHeure));
    calcul->ModifierRegrouperAutourDemiPension(FOptions.RegrouperAutourDemiPension);
    // The set starts empty, so an option left unticked is absent from what the service receives.
    TypeOptionsCalculQuinzaines q;
    if (FOptions.RepartirCoursQuinzaineMemeMatiere) q.Inclure(oqRepartirQuinzaineMemeMatiere);
    if (FOptions.MaxHMat_Q) q.Inclure(oqMaxHoraireMatiereStrictChaqueQuinzaine);
    // One option covers two resources: it makes the maximum strict for teachers and for classes
    // together.
    if (FOptions.MaxHRess_Q) {
        q.Inclure(oqMaxHoraireProfStrictChaqueQuinzaine);
        q.Inclure(oqMaxHoraireClasseStrictChaqueQuinzaine);
    }
    calcul->ModifierOptionsCalculQuinzaines(q);
    stats->ModifierCompterTrousAutourDPClasse(!FOptions.CompterTrousAutourDPClasse);
    stats->ModifierCompterTrousAutourDPProf(!FOptions.CompterTrousAutourDPProf);
    // The depths are unsigned in the options and signed at their destination. Capping them first
    // keeps 3000000000 from turning negative: it becomes 2147483647.
    const TOptionResoluteur &integre = FOptions.OptionResoluteurIntegre;
    OptionsPlacementAuto.premiere_passe_largeur_resoluteur =
        int32_t(std::min<uint32_t>(integre.LargeurDepuis, INT32_MAX));
    OptionsPlacementAuto.profondeur_limite_resoluteur =
        int32_t(std::min<uint32_t>(integre.ProfondeurLimite, INT32_MAX));
}

bool TPlacementAutoBase::Executer(const QString &) {
    TBaseViVur &base = *FBase;
    TypeStatistiquesPlacement s;
    StatistiquesPlacement(base, s);
    // The progress total is the count of extracted courses still to place, taken before the
    // preparation below touches the base.
    if (FInterfaceProgressionCalculCours)
        FInterfaceProgressionCalculCours->FixerAvancement(int32_t(s.ResteExtraits));
    // Filled by the preparation and handed back to TerminerCalculCoursExtraits, so the same set
    // must live through the whole calculation.
    TypeEnsembleCardinal peres;
    PreparerCalculCoursExtraits(base, peres);
    const TypeOptionsLancerCalcul options =
        FOptions.OptionResoluteurIntegre.Actif ? OptionCalculResoudreEchecs : 0;
    // The callback captures this treatment by pointer and reads FOptions at each call, so the
    // options must not change while the calculation runs.
    const TProcAdapterOptions adapter = [this](int32_t AProfondeur, int32_t ANbDeposes,
                                               TypeOptionsResolCours &AResolution) {
        AdapterOptionsCours(AProfondeur, ANbDeposes, AResolution);
    };
    // What the placement did before a failure stays: the fathers taken out come back
    // either way.
    try {
        LancerCalcul(base, TypeDateEffet(), FInterfaceProgressionCalculCours, options, adapter);
    } catch (...) {
        TerminerCalculCoursExtraits(base, peres, false);
        throw;
    }
    TerminerCalculCoursExtraits(base, peres, false);
    // Success means that the calculation ran to its end, even if courses remain unplaced; a
    // failure leaves by exception.
    return true;
}
