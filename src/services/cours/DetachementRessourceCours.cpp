/*
 * Strips a resource from the courses that use it, going from the specific services to a final
 * sweep over its remaining relations. Refusals met while deleting courses or changing normal ones
 * are collected and do not stop the work; a refusal in the final sweep raises. Most steps read
 * their list of courses at the moment they run, so each sees what the earlier ones left. The two
 * guards at the end set the locks aside for such a removal and put them back when they are
 * destroyed.
 */
#include "services/cours/DetachementRessourceCours.h"

#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresConfiguration.h"

#include "data/base/ServicesBase.h"

#include "core/conteneurs/EnsembleCardinal.h"

void DetacherRessourceDesCours(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                               std::span<const uint32_t> ACoursASupprimer,
                               std::span<const uint32_t> ASubstituts,
                               std::span<const uint32_t> AHistoriques,
                               const TypeOptionsModifRessource &AOptions,
                               const TypeOptionsModifRessourceSubstitut &AOptionsSubstitut,
                               TCardinalDynArray *ACoursRefuses) {
    const TypeDateEffet &date = TypeDateEffet::MakeAnnuelAction;
    TXiRelationCoursRessource &rcr = *ABase.XiRelationCoursRessource;
    TypeEnsembleCardinal conserves;
    // Services refuse by position in the list they were given, so positions are turned back into
    // course numbers. Positions beyond the list and courses that no longer exist are passed over,
    // and the set keeps a course refused twice only once.
    const auto noterRefus = [&](std::span<const uint32_t> ACours, const TypeRefusMultiple &ARefus) {
        for (const TypeRefusIndices &e : ARefus)
            for (uint32_t i : e.IndicesRefuses)
                if (i < ACours.size() && ABase.XiCours->Existe(ACours[i])) conserves.Add(ACours[i]);
    };

    const TPtr<IServiceCoursDirect> cours = DonnerService<IServiceCoursDirect>(ABase);
    if (!ACoursASupprimer.empty()) {
        TypeOptionsSuppressionCours suppression;
        suppression.Inclure(cAutoriserSuppressionVerrouilles);
        suppression.Inclure(cSupprimerAussiSurDomaineCloture);
        noterRefus(ACoursASupprimer, cours->Supprimer(date, ACoursASupprimer, suppression));
    }
    // Existence is tested at each turn, not once beforehand, because the deletions above may
    // already have taken a listed course.
    for (uint32_t h : AHistoriques)
        if (ABase.XiCours->Existe(h))
            DonnerService<IServiceCoursHistorique>(ABase)->Supprimer(h, DomainePlein, 0, false);
    for (uint32_t s : ASubstituts)
        if (ABase.XiCours->Existe(s))
            DonnerService<IServiceSubstitut>(ABase)->EnleverDomaineSubstitutMemeVerrouille(
                s, DomainePlein, 0);

    // A class or class part first leaves the groups built on it.
    if (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision) {
        // The groups are listed before any is touched, so the loop does not depend on relations
        // that the service changes.
        const TCardinalDynArray groupes =
            ABase.XiRelationGroupeComposante->GroupesDeComposante(AGenre, ARessource);
        if (!groupes.isEmpty()) {
            const TPtr<IServiceGestionGroupe> service = DonnerService<IServiceGestionGroupe>(ABase);
            for (uint32_t g : groupes)
                service->SupprimerUneComposanteDuGroupe(g, ARessource, AGenre, false, true, true,
                                                        true, true);
        }
    }

    // One pass over the normal courses holding the resource, leaving out the given kinds. The list
    // is read on each call, so the second pass works on what the first left behind.
    const auto retirer = [&](TypeParentesCours AExclues) {
        const TCardinalDynArray liste =
            rcr.CoursDeRessource(AGenre, ARessource, TypeEnsembleStatut{EnseignementNormal},
                                 DomainePlein, AExclues, false);
        if (liste.isEmpty()) return;
        // One replaced resource and an empty list of replacing ones make the change a pure
        // removal.
        const uint32_t un[] = {ARessource};
        TCardinalDynArray creees, supprimees;
        noterRefus(liste,
                   DonnerService<IServiceRessourceCoursDirect>(ABase)->ModifierRessources(
                       date, liste, AGenre, un, {}, DomainePlein, AOptions, creees, supprimees));
    };
    // Simple courses and fathers go first; the children that still hold the resource are then
    // handled on their own.
    retirer(TypeParentesCours{CoursFils});
    // A teacher leaves the children through their father.
    if (AGenre != TypeGenreRessource::Professeur)
        retirer(TypeParentesCours{CoursSimple, CoursPere});

    for (uint32_t s :
         rcr.CoursDeRessource(AGenre, ARessource, TypeEnsembleStatut{EnseignementRemplacement},
                              DomainePlein, {}, false)) {
        // The substitute's own weeks and place are handed back to the service along with the zero
        // replacement.
        const TypeCours c = ABase.XiCours->GetExistant(s);
        DonnerService<IServiceSubstitut>(ABase)->ModifierRessourceSubstitut(
            s, AGenre, ARessource, 0, 0, DomainePlein, c.DomaineCours, c.Place, 0,
            cForcerCyclesMemeVerrouilles, AOptionsSubstitut);
    }
    for (uint32_t s : rcr.CoursDeRessource(AGenre, ARessource, TypeEnsembleStatut{ConseilDeClasse},
                                           DomainePlein, {}, false))
        DonnerService<IServiceConseilDeClasse>(ABase)->SupprimerRessourceEx(
            ABase.XiConseilDeClasse->ConseilDuCours(s), GenreRessourceExDeGenre(AGenre),
            ARessource);

    if (ACoursRefuses) {
        ACoursRefuses->clear();
        for (uint32_t c : conserves) ACoursRefuses->append(c);
    }
    // Whatever still names the resource is emptied; a refusal stops the caller's deletion.
    TCardinalDynArray restants;
    // Copied into a list of its own because emptying relations changes what the table would
    // answer.
    for (uint32_t rel : rcr.RelationsDeRessource(ARessource, AGenre)) restants.append(rel);
    if (!restants.isEmpty()) {
        const TPtr<IServiceRessourceCoursDirect> service =
            DonnerService<IServiceRessourceCoursDirect>(ABase);
        for (uint32_t rel : restants) {
            // A relation may be gone by its turn, since emptying one can carry others away.
            if (!rcr.Existe(rel)) continue;
            // An empty refusal means success. Relations already emptied when the exception leaves
            // are not restored here: that is left to the caller's transaction.
            if (!service->SetDomaineRelationCoursRessource(date, rel, TypeDomaine(), AOptions)
                     .EstVide())
                throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
        }
    }
}

TMaintienAnnulationsFairePlace::TMaintienAnnulationsFairePlace(const TBaseViVur &ABase)
    : FSubstitution(DonnerService<IServiceSubstitut>(ABase)) {
    // If this call throws, the destructor does not run, so no release is sent for a hold that was
    // not obtained.
    FSubstitution->VerrouillerMajAnnulationsPourFairePlace();
}

// Destructors may run while an exception is unwinding, where a second one would end the program,
// so a failed release is swallowed.
TMaintienAnnulationsFairePlace::~TMaintienAnnulationsFairePlace() {
    try {
        FSubstitution->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {}
}

// The member order carries the logic: the locked weeks are saved before the body empties them, and
// the substitutes' hold is taken before that too. Should the emptying throw, the members already
// built are destroyed and the hold is released.
TVerrousRetraitRessource::TVerrousRetraitRessource(const TBaseViVur &ABase)
    : FConfiguration(DonnerService<IServiceParametresConfiguration>(ABase)),
      FVerrous(ABase.ParametresConfiguration->GetDomaineVerrouCycles().Valeur),
      FMajAnnulations(ABase) {
    FConfiguration->ModifierDomaineVerrouillageCycles(TypeDomaine());
}

// The saved weeks are put back first; the substitutes' hold ends afterwards, when the member is
// destroyed.
TVerrousRetraitRessource::~TVerrousRetraitRessource() {
    try {
        FConfiguration->ModifierDomaineVerrouillageCycles(FVerrous);
    } catch (...) {}
}
