/*
 * Runs the failure solver over one open base and records how the number of unresolved courses
 * falls with time. Executer collects the failed courses of the calculation weeks, sets the counter
 * and the start tick, then hands the search a local control object. That object passes the
 * search's calls on to the frame's control when there is one, and tells the treatment of each
 * course search's end, which adds a point to the curve. The curve goes to its own file after the
 * search, while the statistics wait for Finalize.
 */
#include "calc/lots/ResoluteurBase.h"

#include "calc/resolution/ResoluteurCours.h"
#include "calc/resolution/Squelette.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/types/DateEffet.h"

#include "data/transactions/TransactionBase.h"

#include "core/diagnostics/Logger.h"
#include "core/systeme/CompteurTicks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Each course search's end reaches the treatment's curve, then the frame's control when
// there is one; without it every solution is definitive and nothing stops the search.
class TControleResoluteurBase : public IControleResoluteur {
public:
    TControleResoluteurBase(TResoluteurBase &ATraitement, TBaseViVur &ABase,
                            IControleResoluteur *AControle)
        : FTraitement(ATraitement), FBase(ABase), FControle(AControle) {}

    int32_t AccepterSolution(const TCardinalDynArray &ACoursPlaces) override {
        return FControle ? FControle->AccepterSolution(ACoursPlaces) : 1;
    }
    void DebutTour() override {
        if (FControle) FControle->DebutTour();
    }
    void DebutPasse(int32_t AProfondeur, int32_t ARang, int32_t ANombre, uint32_t ACours,
                    int32_t ANbNoeuds) override {
        if (FControle) FControle->DebutPasse(AProfondeur, ARang, ANombre, ACours, ANbNoeuds);
    }
    void NoeudExplore() override {
        if (FControle) FControle->NoeudExplore();
    }
    void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison, TypeProfondeur AProfondeur,
                  const QString &ATexte, const TCardinalDynArray &ADeplaces) override {
        // Item 0 at depth -1 ends the whole run, not a course search.
        if (ACours != 0 || AProfondeur != -1)
            FTraitement.NotifierFinRecherche(ACours, ARaison, AProfondeur, ATexte, ADeplaces);
        // The treatment is told first, so the count and the curve are already up to date when the
        // frame's control hears of the same end.
        if (FControle) FControle->FinCours(ACours, ARaison, AProfondeur, ATexte, ADeplaces);
    }
    TPtr<ITransactionBase> NouvelleTransaction() override {
        return FControle ? FControle->NouvelleTransaction() : FBase.DebuterTransaction(false);
    }
    bool InterruptionDemandee() override { return FControle && FControle->InterruptionDemandee(); }
    ITracable *Traceur() override { return FControle ? FControle->Traceur() : nullptr; }

private:
    TResoluteurBase &FTraitement;
    TBaseViVur &FBase;
    IControleResoluteur *FControle;
};

} // namespace

TResoluteurBase::TResoluteurBase(TLogger *AMessageLog, TLogger *AErrorLog)
    : TTraitementBase(AMessageLog, AErrorLog) {
    // A virtual call made in a constructor stops at this class's version, so an object of a
    // derived class would be logged under this name too.
    FMessageLog->adln(u"Création "_s + ClassName());
}

TResoluteurBase::~TResoluteurBase() { FMessageLog->adln(u"Destruction "_s + ClassName()); }

void TResoluteurBase::Prepare() {
    PreparerAvecSortie(FOptions.RepertoireSortie, FOptions.SauveBases);
}

void TResoluteurBase::Finalize() {
    EcrireStatistiques(FOptions.SauveStats, u"Resoluteur.csv"_s, false);
}

void TResoluteurBase::AdapterOptionsCours(int32_t AProfondeur, int32_t ANbDeposes,
                                          TypeOptionsResolCours &AResolution) const {
    AdapterOptionsResolution(FOptions, AProfondeur, ANbDeposes, AResolution);
}

void TResoluteurBase::NotifierFinRecherche(uint32_t, TypeRaisonInterruption ARaison, TypeProfondeur,
                                           const QString &, const TCardinalDynArray &) {
    // A success outside the starting set must not take the count below zero.
    if (ARaison == cResolSucces && FNbNonResolus > 0) --FNbNonResolus;
    // Unsigned 32-bit subtraction stays right when the tick counter wraps. After 3,725,400 ms with
    // 12 failures left, this gives 3725 seconds and the point 01:02:05;12.
    const uint32_t secondes = (CompteurTicks() - FDebutTraitement) / 1000;
    FGrapheCSV.append(QStringLiteral("%1:%2:%3;%4")
                          .arg(secondes / 3600, 2, 10, QChar(u'0'))
                          .arg(secondes / 60 % 60, 2, 10, QChar(u'0'))
                          .arg(secondes % 60, 2, 10, QChar(u'0'))
                          .arg(uint32_t(FNbNonResolus)));
}

bool TResoluteurBase::Executer(const QString &ANomFichier) {
    TBaseViVur &base = *FBase;
    const TypeDomaine domaine = DomaineCalculBase(base);
    const TCardinalDynArray echecs = base.XiCours->CoursEnEchecExtraitsSurDomaine(domaine);
    TypeEnsembleCardinal cours(std::span<const uint32_t>(echecs.data(), size_t(echecs.size())));
    // The counter, the curve and the start tick must be set before the search, since
    // NotifierFinRecherche uses all three; clearing the curve also keeps out the points of the
    // previous base.
    FNbNonResolus = int32_t(echecs.size());
    FGrapheCSV.clear();
    FDebutTraitement = CompteurTicks();
    // Zero means no depth limit. Larger values are capped because a direct cast would turn
    // 3,000,000,000 into a negative limit.
    const int32_t limite = FOptions.ProfondeurLimite == 0
                               ? INT32_MAX
                               : int32_t(std::min<uint32_t>(FOptions.ProfondeurLimite, INT32_MAX));
    const TProcAdapterOptions adapter = [this](int32_t AProfondeur, int32_t ANbDeposes,
                                               TypeOptionsResolCours &AResolution) {
        AdapterOptionsCours(AProfondeur, ANbDeposes, AResolution);
    };
    TControleResoluteurBase controle(*this, base, FControleResoluteur);
    TypeEnsembleCardinal exclus;
    ResoudreCoursParPasses(base, TypeDateEffet(), cours, domaine, FOptions.DeplacerCoursFixes,
                           int32_t(std::min<uint32_t>(FOptions.LargeurDepuis, INT32_MAX)), limite,
                           adapter, controle, exclus, true);
    // An empty curve leaves no file. The suffix is added to the full name, so a base named a.x
    // gives a.x.dat.
    if (FOptions.SauveGraphes && !FGrapheCSV.isEmpty())
        EcrireFichierLignes(FRepertoireSortie + ANomFichier + u".dat"_s, FGrapheCSV, false);
    return true;
}
