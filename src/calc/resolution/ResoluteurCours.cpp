/*
 * Places a set of courses automatically in two stages. First each course is compared with the
 * weeks on which it can be placed: it is kept, split or excluded, and parts split off may join the
 * list being walked. Then one placer runs over the kept list in sweeps of growing width, each
 * later sweep taking the courses the one before handed back. The caller's control is wrapped for
 * the whole run, because an interruption noted in any sweep decides whether unplaced courses are
 * marked in failure at the end.
 */
#include "calc/resolution/ResoluteurCours.h"

#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/GenreEchec.h"

#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/requetes/RequetesDomaines.h"

namespace {

// The caller's control, which also notes whether the run was interrupted.
class TControleDeRun : public IControleResoluteur {
public:
    explicit TControleDeRun(IControleResoluteur &AControle) : FControle(AControle) {}
    int32_t AccepterSolution(const TCardinalDynArray &ACours) override {
        return FControle.AccepterSolution(ACours);
    }
    void DebutTour() override { FControle.DebutTour(); }
    void DebutPasse(int32_t AProfondeur, int32_t ARang, int32_t ANombre, uint32_t ACours,
                    int32_t ANbNoeuds) override {
        FControle.DebutPasse(AProfondeur, ARang, ANombre, ACours, ANbNoeuds);
    }
    void NoeudExplore() override { FControle.NoeudExplore(); }
    void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison, TypeProfondeur AProfondeur,
                  const QString &ATexte, const TCardinalDynArray &ADeplaces) override {
        // Both ways of stopping count, and the flag is not reset between sweeps.
        if (ARaison == cResolAbort || ARaison == cResolCommit) Interrompu = true;
        FControle.FinCours(ACours, ARaison, AProfondeur, ATexte, ADeplaces);
    }
    TPtr<ITransactionBase> NouvelleTransaction() override {
        return FControle.NouvelleTransaction();
    }
    bool InterruptionDemandee() override { return FControle.InterruptionDemandee(); }
    ITracable *Traceur() override { return FControle.Traceur(); }

    bool Interrompu = false;

private:
    IControleResoluteur &FControle;
};

struct TInhibitionAffichage {
    TPublisherBaseXi &Publisher;
    explicit TInhibitionAffichage(TPublisherBaseXi &APublisher) : Publisher(APublisher) {
        Publisher.InhiberAffichage();
    }
    ~TInhibitionAffichage() { Publisher.DesinhiberAffichage(); }
};

void MarquerEchecs(TBaseViVur &ABase, const TypeEnsembleCardinal &ACours) {
    TPtr<IServiceCours> service = AccesServiceCours(ABase);
    for (uint32_t c : ACours.Items()) {
        const TypeCours *cours = ABase.XiCours->Get(c);
        // Courses that are gone, placed or imposed are left alone. For the others a kind already
        // found is kept, and just the two neutral values become AucuneSolution.
        if (!cours || cours->Etat == Pose || cours->Etat == Impose) continue;
        const TypeRaisonEchec raison =
            cours->RaisonEchec == Indetermine || cours->RaisonEchec == PasEnEchec
                ? AucuneSolution
                : cours->RaisonEchec;
        const uint32_t un[1] = {c};
        service->ModifierRaisonEchec(un, raison);
    }
}

} // namespace

TypeListeCardinal ResoudreCoursParPasses(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                         TypeEnsembleCardinal &ACours, TypeDomaine ADomaine,
                                         bool AFractionnerCoursFixes,
                                         int32_t APremierePasseEnLargeur, int32_t AProfondeurLimite,
                                         const TProcAdapterOptions &AAdaptateur,
                                         IControleResoluteur &AControle,
                                         TypeEnsembleCardinal &AExclus, bool ASeparer,
                                         TypeCompteursPlaceur *ACompteurs) {
    TCardinalDynArray liste = ACours.Items();
    AExclus.Clear();
    TPtr<IServiceCours> service = AccesServiceCours(ABase);
    // The size is read again on each turn because Fractionner can yield a new part, which is
    // appended and then examined like the rest; a range-based loop would not stand the growth.
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const uint32_t c = liste[i];
        const TypeCours cours = ABase.XiCours->GetExistant(c);
        TypeDomaine d = DomainesPourCalcul(ABase).DomainePourEvaluationCours(c, ADomaine, true);
        TypeOptionsResolCours options;
        if (AAdaptateur) AAdaptateur(1, 0, options);
        TypeDomaine d2;
        if (!options.PlaceForcee.ForcerContraintes) {
            // The check gets a copy, so d still holds the evaluated weeks for the comparisons
            // below. When the check refuses, d2 stays empty and the course is excluded.
            TypeDomaine essai = d;
            if (DeterminerRaisonEchec(ABase, ADateEffet, c, essai, AFractionnerCoursFixes))
                d2 = cours.NumeroCalendrier
                         ? d * ABase.RequetesDomaines->DomaineDePeriodesCalendrier(
                                   d, cours.NumeroCalendrier)
                         : d;
        } else {
            d2 = d;
        }
        // Three cases. No placeable week: excluded. Some weeks of d not placeable, say d covering
        // 1 to 10 and d2 1 to 6: split on 1 to 6 and the new part queued, or excluded when
        // splitting is off or refused. All of d placeable but ADomaine wider: the surplus is split
        // off.
        if (d2.EstVide()) {
            AExclus.Add(c);
        } else if (!(d - d2).EstVide()) {
            uint32_t cree = 0;
            if (ASeparer && cours.Fractionnable &&
                service->Fractionner(c, d2, cModeAutomatique, cree).EstVide()) {
                if (cree) liste.append(cree);
            } else {
                AExclus.Add(c);
            }
        } else if (ASeparer && !(ADomaine - d2).EstVide() && cours.Fractionnable) {
            uint32_t cree = 0;
            // The part outside the placeable weeks is left aside, marked for the user.
            if (service->Fractionner(c, d2, cModeAutomatique, cree).EstVide() && cree) {
                // Not queued, so this part is neither tried nor marked in failure.
                service->MarquerCours(cree, true);
                AExclus.Add(cree);
            }
        }
    }
    // Taken before the exclusions are removed, so excluded courses are also marked in failure when
    // the run ends.
    ACours = TypeEnsembleCardinal(std::span<const uint32_t>(liste.data(), size_t(liste.size())));
    for (uint32_t e : AExclus.Items()) liste.removeAll(e);

    TControleDeRun controle(AControle);
    TypeListeCardinal resultat;
    {
        TPlaceurResoluteurCours placeur(ABase, ADateEffet, ADomaine, AFractionnerCoursFixes,
                                        AAdaptateur, false);
        // Declared inside the block, so the display is released before the failures are marked and
        // the list refreshed below.
        TInhibitionAffichage inhibition(ABase.Publisher());
        int32_t largeur = APremierePasseEnLargeur;
        bool coursUnique = liste.size() == 1;
        TCardinalDynArray aPlacer = liste;
        do {
            // A single course gets the full depth limit in one sweep. Several get one less than
            // the width: from width 2 with a limit of 4 the sweeps are (2, 1), (3, 2) and (4, 3).
            const int32_t limite = coursUnique ? AProfondeurLimite : largeur - 1;
            try {
                resultat = TPasseResoluteur<TypePlacementVuz>::Lancer(aPlacer, placeur, controle,
                                                                      largeur, limite, nullptr);
            } catch (const EResoluteurOutOfMemory &e) {
                if (!coursUnique) throw;
                coursUnique = false;
                largeur = e.Profondeur + 1;
            }
            aPlacer = resultat.Items();
            // The width grows without passing the limit (which may be the largest integer).
            if (largeur >= AProfondeurLimite) break;
            ++largeur;
        } while (!coursUnique && !aPlacer.isEmpty() && !InterruptionDebug);
        // Read while the placer, shared by all the sweeps, still exists.
        if (ACompteurs) *ACompteurs = placeur.Compteurs();
    }
    // After an interruption the courses left unplaced may simply not have been tried, so they get
    // no failure.
    if (!controle.Interrompu) MarquerEchecs(ABase, ACours);
    RafraichirListeCourante();
    return resultat;
}
