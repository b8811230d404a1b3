/*
 * Replaces, adds or removes resources of one genre on a list of courses, over given weeks.
 * Executer runs the courses one by one, a transaction for each, and TraiterCours does the work: it
 * settles the weeks, splits the course if needed, takes the weeks off the old relations, then
 * checks, tries out and adds the new resources. An added relation is carried on to group
 * components, father and children by nested engines that ChangerCours builds. FNumero and FDerives
 * describe the current course, so the other methods rely on TraiterCours having set them.
 */
#include "services/cours/AuxServiceRessourceCoursDirect.h"

#include "services/contrats/FairePlaceRessource.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ChevauchementCours.h"
#include "services/cours/CoursLiesParGroupes.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"

#include "verify/contrats/ServiceAnnulationCours.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesServiceGEP.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>

// Text of the exception that TraiterCours throws when a course's StatutCours is not
// EnseignementNormal.
TAV_RESSOURCE(AuxServiceRessourceCoursDirect, RS_StatutNonNormal,
              "Modif ressource de substitut ou historique via service normal")

namespace {

// Genres for which TraiterCours notes a resource met in two or more relations of one course. That
// note ends up as the exclusion flag, which keeps an addition to a father from being passed on to
// its children.
bool EstGenreAOccurrencesMultiples(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Salle ||
           AGenre == TypeGenreRessource::Materiel;
}

// Both states count as placed. TraiterCours makes room only for a placed course, and
// SimulerPlacementAjout tries an unplaced one only when it is a child.
bool EstCoursPlace(const TypeCours &ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// The locks of a run, taken in order and released on every exit.
class TVerrousModifRessources {
public:
    // The substitute service is optional: without it FSubstitut stays null and only the compaction
    // lock is taken.
    explicit TVerrousModifRessources(TBaseViVur &ABase) {
        if (EssayerDonnerService(ABase, IServiceSubstitut::IID)) {
            FSubstitut = DonnerService<IServiceSubstitut>(ABase);
            FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
        }
        FCours = DonnerService<IServiceCoursDirect>(ABase);
        // The destructor does not run for an object whose constructor throws, so a failure here
        // has to release the substitute lock by hand before the exception goes on.
        try {
            FCours->VerrouillerCompactage(+1, {});
        } catch (...) {
            if (FSubstitut) FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
    }
    // A copy would release both locks a second time on its destruction.
    TVerrousModifRessources(const TVerrousModifRessources &) = delete;
    TVerrousModifRessources &operator=(const TVerrousModifRessources &) = delete;
    // Released in the reverse order of taking. The -1 answers the constructor's +1, so an engine
    // nested inside another gives back its own hold and leaves the outer one in force.
    ~TVerrousModifRessources() {
        FCours->VerrouillerCompactage(-1, {});
        if (FSubstitut) FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    }

private:
    TPtr<IServiceSubstitut> FSubstitut;
    TPtr<IServiceCoursDirect> FCours;
};

} // namespace

// The lists are built from the spans' elements, so the engine does not depend on the caller's
// arrays once constructed. The options are kept as the base set from which the nested runs derive
// theirs.
TAuxServiceRessourceCoursDirect::TAuxServiceRessourceCoursDirect(
    TServiceRessourceCoursDirect &AService, std::span<const uint32_t> AListeCours,
    const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
    std::span<const uint32_t> ARemplacees, std::span<const uint32_t> ARemplacantes,
    TypeDomaine ADomaine, const TypeOptionsModifRessource &AOptions)
    : FService(AService), FBase(*AService.BaseViVur()),
      FListeCours(AListeCours.begin(), AListeCours.end()), FDateEffet(ADateEffet), FGenre(AGenre),
      FRemplacees(ARemplacees.begin(), ARemplacees.end()),
      FRemplacantes(ARemplacantes.begin(), ARemplacantes.end()), FDomaine(ADomaine),
      FOptions(AOptions) {}

// Unknown resources are detected before any lock or transaction is taken. After that the courses
// are independent: a refusal cancels the transaction of that course alone and the loop goes on, so
// the result can hold refusals for some courses while the others are changed.
TypeRefusMultiple TAuxServiceRessourceCoursDirect::Executer() {
    TypeRefusMultiple resultat;
    TXiClientServeur_ *table = FBase.XiDeGenreRessource(FGenre);
    if (!table) throw EArgumentInvalide(QStringLiteral("GenreRessource"));
    for (uint32_t r : FRemplacees) table->VerifierExistence(r, false);
    for (uint32_t r : FRemplacantes) table->VerifierExistence(r, false);

    TVerrousModifRessources verrous(FBase);
    for (int32_t i = 0; i < FListeCours.size(); ++i) {
        TGardeTransaction garde(FService.OuvrirTransaction(false));
        const TypeCodeRefus code = TraiterCours(FListeCours[i]);
        if (code != CODE_REFUS_OK) {
            // The refusal is filed under the position in the list, not the course number: if the
            // third course is refused, its index is 2.
            AjouterRefus(resultat, code, uint32_t(i));
            garde.Annuler();
        } else {
            garde.Valider();
        }
    }
    return resultat;
}

// Widens weeks to the whole calendar periods they touch. With periods of weeks 1-10 and 11-20,
// week 12 gives 11-20, and weeks 9-12 touch both periods, which covers a year of weeks 1-20 and so
// gives DomaineComplet. The periods of a calendar are read once and kept in FPeriodes, so a later
// change to them is not seen by this engine.
TypeDomaine TAuxServiceRessourceCoursDirect::SemainesDePeriodes(TypeDomaine ADomaine,
                                                                uint32_t ACalendrier) {
    // The whole-base calendar and empty weeks are left to the query itself.
    if (ACalendrier == 0 || ADomaine.EstVide())
        return FBase.RequetesDomaines->DomaineDePeriodesCalendrier(ADomaine, ACalendrier);
    auto trouve = FPeriodes.find(ACalendrier);
    if (trouve == FPeriodes.end()) {
        TXiPeriodeCalendrier &periodes = *FBase.XiPeriodeCalendrier;
        const uint32_t predefinie = periodes.NumeroPeriodePredefinie();
        // The list is asked for with the predefined period included, so a count of one stands for
        // a calendar without periods of its own. The loop below leaves that period out, since it
        // would otherwise meet any weeks and widen them to its own extent.
        const TypeEnsembleCardinal liste =
            FBase.XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
                ACalendrier, TypeModePeriodePredefinie::mppAvec);
        TPeriodesCalendrier p;
        p.Annee = FBase.RequetesDomaines->DomaineAnnee();
        // A calendar of the year's period alone reads as every week.
        if (liste.Count() == 1)
            p.Seule = periodes.Get(predefinie) ? DomaineComplet : TypeDomaine();
        else
            for (const uint32_t n : liste)
                if (n != predefinie) p.Domaines.push_back(periodes.GetExistant(n).DomainePeriode);
        trouve = FPeriodes.emplace(ACalendrier, std::move(p)).first;
    }
    const TPeriodesCalendrier &p = trouve->second;
    // Seule is filled only for a calendar of a single period, and Domaines only for the others, so
    // one of the two contributes nothing here.
    TypeDomaine r = p.Seule;
    for (const TypeDomaine d : p.Domaines)
        if (!d.EstDisjoint(ADomaine)) r.AjouterDomaine(d);
    // A union that covers the year is turned into DomaineComplet, so that different ways of
    // reaching the whole year give one and the same value.
    return r >= p.Annee ? DomaineComplet : r;
}

// Kept per calendar in the same way as the periods, because a list of courses often shares a few
// calendars.
TypeDomaine TAuxServiceRessourceCoursDirect::DomaineCloture(uint32_t ACalendrier) {
    const auto trouve = FClotures.find(ACalendrier);
    if (trouve != FClotures.end()) return trouve->second;
    const TypeDomaine r = FBase.RequetesDomaines->DomaineClotureCalendrier(ACalendrier);
    FClotures.emplace(ACalendrier, r);
    return r;
}

// True when the requested weeks share none with those of the course's period: a course running on
// weeks 1, 3 and 5 asked about week 4 alone. TraiterCours then does not split and
// SimulerPlacementAjout does not try a placement. Without cAutoriserAjoutFeriePur the answer is
// false whatever the weeks.
bool TAuxServiceRessourceCoursDirect::EstHorsFrequence(const TypeCours &ACours,
                                                       TypeDomaine ADomaine) const {
    if (!Opt(cAutoriserAjoutFeriePur)) return false;
    // SemaineQ is looked up with the frequency of SemaineAB, the other periods with their own.
    const TypeGenrePeriode periode =
        ACours.Periode == TypeGenrePeriode::SemaineQ ? TypeGenrePeriode::SemaineAB : ACours.Periode;
    return (FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(periode) * ADomaine).EstVide();
}

// Changes one course and returns the first refusal met, possibly after part of the work is done:
// undoing it is left to the transaction that Executer holds. The order matters, since the split
// precedes the history, the old relations shrink before the new resources are checked, and the
// course is read again after steps that may have altered it.
TypeCodeRefus TAuxServiceRessourceCoursDirect::TraiterCours(uint32_t ANumeroCours) {
    // FDerives gathers the children touched by this course's reductions. Left over from the
    // previous course, its entries would send additions to children of another father.
    FDerives.clear();
    FNumero = ANumeroCours;
    TypeCours c = FService.LireCoursExistant(ANumeroCours);
    if (c.StatutCours != EnseignementNormal)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(AuxServiceRessourceCoursDirect_RS_StatutNonNormal));

    const TypeDomaine clotures = DomaineCloture(c.NumeroCalendrier);
    // Two sets of weeks are used from here on. The requested ones are cut from the relations,
    // while the treated ones are the course's own weeks within the calendar periods that the
    // request touches.
    TypeDomaine demandees = FDomaine;
    if (Opt(cIgnorerDomaineCloture)) demandees = demandees - clotures;
    // For a course on weeks 1-20 with periods 1-10 and 11-20, week 15 closed, a request for week
    // 12 gives 11-14 and 16-20; with cAussiDomaineCloture week 15 stays in. It is a lambda because
    // the split below changes DomainePotentiel and the weeks must then be worked out again.
    const auto domaineTraite = [&](const TypeCours &ACours) {
        TypeDomaine t = ACours.DomainePotentiel;
        if (!Opt(cAussiDomaineCloture)) t = t - clotures;
        return t * SemainesDePeriodes(demandees, ACours.NumeroCalendrier);
    };
    TypeDomaine traitees = domaineTraite(c);

    // A father or child reaching outside the weeks is split first, so the change holds on
    // them only.
    if (!(c.DomainePotentiel - traitees).EstVide() && !Opt(sSansRepercuterSurFils) &&
        !Opt(cSansFractionnerPere) && (c.Parente == CoursPere || c.Parente == CoursFils) &&
        !EstHorsFrequence(c, traitees) && !(c.Parente == CoursFils && Opt(cFilsAuSeinDuPere))) {
        // Fractionner is called on the concrete class, so a service of another type cannot split
        // and the course is refused.
        auto *cours =
            dynamic_cast<TServiceCoursDirect *>(DonnerService<IServiceCoursDirect>(FBase).get());
        if (!cours) return CODE_REFUS_FRACTIONNEMENT;
        uint32_t cree = 0;
        const TypeRefus refus =
            cours->Fractionner(ANumeroCours, traitees, cModeManuel, true, false, cree);
        if (!refus.EstVide()) return CODE_REFUS_FRACTIONNEMENT;
        // The copy read at the start still has the weeks from before the split, so the course and
        // its treated weeks are both taken afresh.
        c = FService.LireCoursExistant(ANumeroCours);
        traitees = domaineTraite(c);
    }

    // Done before the first relation is touched, so that what is recorded for the date is the
    // state before the replacement.
    FService.HistoriserStd(ANumeroCours, FDateEffet);

    TypeListeGenreRessourceEtNumero paires;
    for (uint32_t r : FRemplacees) paires.Append({FGenre, r});
    // A group added takes the place of its components that the course holds.
    if (FGenre == TypeGenreRessource::Groupe && FRemplacees.isEmpty() &&
        !Opt(cSansGererComposantes)) {
        // Adding a group made of class 1 and part 2 to a course that holds class 1 puts the pair
        // for class 1 in the list. Its relation gives up the weeks below, then the group's
        // addition brings the class back with the other components through CompleterAjoutRelation.
        TypeEnsemblesRessources tenues;
        FBase.XiRelationCoursRessource->EnsemblesRessourcesDuCoursAvecOptions(
            ANumeroCours, DomainePlein, true, true, tenues);
        for (uint32_t g : FRemplacantes)
            for (const TypeGenreRessourceEtNumero &composante :
                 FBase.XiRelationGroupeComposante->ListeComposantesDuGroupe(g))
                if (tenues[composante.Genre].Contains(composante.Numero)) paires.Append(composante);
    }

    // A class or class part that the father shares with this child cannot be changed here.
    if ((FGenre == TypeGenreRessource::Classe || FGenre == TypeGenreRessource::PartieDivision) &&
        !Opt(cSansGererComposantes) && c.Parente == CoursFils) {
        // Both lists are looked at, so a class held by the father on the treated weeks can be
        // neither removed from the child nor added to it.
        for (uint32_t r : FBase.XiRelationCoursRessource->RessourcesDuCours(
                 c.NumeroCoursPere, FGenre, traitees, false, true))
            if (FRemplacees.contains(r) || FRemplacantes.contains(r))
                return CODE_REFUS_GROUPE_INDIVISIBLE;
    }

    // One relation per pair: the first whose weeks meet the requested ones.
    TypeEnsembleCardinal aRemplacer;
    // Holds resource numbers, whereas aRemplacer holds relation numbers.
    TypeEnsembleCardinal plusieurs;
    // A resource listed twice takes two relations: with room 7 asked for twice and relations 40
    // and 41 both on the weeks, the first pair keeps 40 and the second, finding it taken, keeps
    // 41. The counter still sees both relations for each pair, so room 7 also goes into plusieurs.
    // A pair without a matching relation is passed over without refusal.
    for (const TypeGenreRessourceEtNumero &p : paires) {
        int32_t rencontrees = 0;
        bool retenue = false;
        for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCoursEtRessource(
                 ANumeroCours, p.Genre, p.Numero)) {
            if ((FBase.XiRelationCoursRessource->GetExistant(rel).DomaineRelation * demandees)
                    .EstVide())
                continue;
            ++rencontrees;
            if (!retenue && !aRemplacer.Contains(rel)) {
                aRemplacer.Add(rel);
                retenue = true;
            }
        }
        if (EstGenreAOccurrencesMultiples(p.Genre) && rencontrees >= 2) plusieurs.Add(p.Numero);
    }

    // Counted before the relations are reduced, while the outgoing teacher is still there. With a
    // second teacher on the requested weeks nothing is detached; with a single one the detachment
    // covers all the course's potential weeks, not just the requested ones.
    if (FGenre == TypeGenreRessource::Professeur && !FRemplacees.isEmpty() &&
        aRemplacer.Count() > 0 &&
        FBase.XiRelationCoursRessource->NombreRessourcesDuCours(
            ANumeroCours, TypeGenreRessource::Professeur, demandees, true) == 1 &&
        EssayerDonnerService(FBase, IServiceCahierDeTexte::IID)) {
        TCardinalDynArray detaches;
        DonnerService<IServiceCahierDeTexte>(FBase)->DetacherCDTsDuCours(
            ANumeroCours, c.DomainePotentiel, detaches);
    }

    // A copy, so that cModificationCollective reaches the reductions of this course but not the
    // nested runs, which start from FOptions.
    TypeOptionsModifRessource options = FOptions;
    if (aRemplacer.Count() >= 2) options.Inclure(cModificationCollective);

    // One-to-one replacement of real teachers: the new relation takes the old one's
    // precisions.
    std::optional<TypeRelationCoursRessource> modele;
    // Read before the reductions, because the old relation may no longer exist afterwards. The
    // conditions make the match unambiguous: one relation to replace and one replacing teacher,
    // both teachers being real.
    if (FGenre == TypeGenreRessource::Professeur && aRemplacer.Count() == 1 &&
        FRemplacantes.size() == 1 && FRemplacees.size() >= 1 &&
        FBase.XiProfesseur->EstProfesseurReel(FRemplacees[0]) &&
        FBase.XiProfesseur->EstProfesseurReel(FRemplacantes[0])) {
        // For a child the details are taken from the father's relation, and they are written back
        // to the father's relation further down.
        const uint32_t porteur = c.Parente == CoursFils ? c.NumeroCoursPere : ANumeroCours;
        if (const uint32_t rel = FBase.XiRelationCoursRessource->NumeroRelationCoursRessource(
                porteur, TypeGenreRessource::Professeur, FRemplacees[0]))
            modele = FBase.XiRelationCoursRessource->GetExistant(rel);
    }

    // Weeks on which the new resources are added: the treated weeks common to all the replaced
    // relations. Treated weeks 11-20 with relations on 1-15 and 13-30 leave 13-15. With nothing to
    // replace they remain the treated weeks.
    TypeDomaine communes = traitees;
    TypeListeSaisiesPrecision precisions;
    for (uint32_t x : aRemplacer) {
        const TypeRelationCoursRessource rel = FBase.XiRelationCoursRessource->GetExistant(x);
        communes = communes * rel.DomaineRelation;
        TypeCoursDerives derives;
        // The domain passed is what the relation keeps, not what it loses: a relation on weeks
        // 1-20 with 11-20 requested is cut to 1-10. The call also reports the children it touched
        // and the precisions to carry over.
        const TypeCodeRefus code =
            FService.ModifierDomaineRelation(FDateEffet, x, rel.DomaineRelation - demandees,
                                             FRemplacantes, options, derives, precisions);
        if (code != CODE_REFUS_OK) return code;
        if (EssayerDonnerService(FBase, IServiceSubstitut::IID))
            DonnerService<IServiceSubstitut>(FBase)->MettreAJourAnnulationsPourFairePlace(
                demandees *
                FBase.RequetesCours->DomaineDuCoursSelonDates(ANumeroCours, FDateEffet));
        // The reduction may have removed the relation altogether, which is found out by asking
        // whether it still exists.
        if (!FBase.XiRelationCoursRessource->Existe(x)) FSupprimees.append(x);
        // Weeks add up when several reductions touch the same child: weeks 1-5 from one relation
        // and 6-10 from the next make 1-10.
        for (auto it = derives.cbegin(); it != derives.cend(); ++it)
            FDerives[it.key()] = FDerives.value(it.key()) + it.value();
    }

    for (uint32_t r : FRemplacantes) {
        // Adding the previous resource may have changed the course, so each turn starts from a
        // fresh reading.
        c = FService.LireCoursExistant(ANumeroCours);
        // Set when a replaced resource was met several times in the course, and lifted when the
        // resource added is the room group of one of those rooms. It matters for a father under
        // replacement, whose children then do not receive the new resource.
        bool exclusion = plusieurs.Count() > 0;
        if (FGenre == TypeGenreRessource::Salle)
            for (uint32_t salle : plusieurs)
                if (FBase.RequetesRessource->GroupeDeSalleDeRessource(TypeGenreRessource::Salle,
                                                                      salle) == r)
                    exclusion = false;
        const TypeCodeRefus code = VerifierEtAjouterRessource(c, r, communes, aRemplacer, exclusion,
                                                              Opt(cSallesReaffectables));
        if (code != CODE_REFUS_OK) return code;
        if (modele) {
            const uint32_t porteur = c.Parente == CoursFils ? c.NumeroCoursPere : ANumeroCours;
            if (const uint32_t rel = FBase.XiRelationCoursRessource->NumeroRelationCoursRessource(
                    porteur, TypeGenreRessource::Professeur, r)) {
                // Only the alternation, weighting, subject and group name are taken from the old
                // relation. The weeks and the resource remain those just written by the addition.
                TypeRelationCoursRessource nouvelle =
                    FBase.XiRelationCoursRessource->GetExistant(rel);
                nouvelle.NumeroAlternance = modele->NumeroAlternance;
                nouvelle.NumeroPonderation = modele->NumeroPonderation;
                nouvelle.NumeroMatiere = modele->NumeroMatiere;
                nouvelle.NomGroupe = modele->NomGroupe;
                FService.DoModifierRelationCoursRessource(rel, nouvelle);
            }
        }
        // The list is emptied by the call, so with several replacing resources the precisions are
        // carried over on the first turn only.
        ReporterPrecisions(c, precisions);
        // A father is left out here. Groups are too: their components come through nested runs of
        // their own genre, which reach this same step.
        if (c.Parente != CoursPere && FGenre != TypeGenreRessource::Groupe && EstCoursPlace(c))
            FairePlace(c, r, communes);
    }

    c = FService.LireCoursExistant(ANumeroCours);
    if (FGenre == TypeGenreRessource::Professeur && c.Parente == CoursFils) {
        // A child whose only teacher over the treated weeks is one the caller asked to
        // replace would keep that teacher: refused.
        if (!FRemplacees.isEmpty()) {
            // These are relation numbers, as in aRemplacer, so the test below recognises a
            // relation that is still on the treated weeks after its reduction.
            const TCardinalDynArray profs =
                FBase.XiRelationCoursRessource->RelationsDuCoursDeGenreSurDomaine(
                    ANumeroCours, TypeGenreRessource::Professeur, traitees);
            if (profs.size() == 1 && aRemplacer.Contains(profs.first()))
                return CODE_REFUS_MULTIPLICITE;
        }
        // Counts the child's teacher relations on all its weeks, since the co-teaching flag
        // belongs to the course and not to a part of its weeks. The flag is written only when it
        // differs, and any refusal from that change refuses the course.
        const bool coEnseigne =
            FBase.XiRelationCoursRessource
                ->RelationsDuCoursDeGenre(ANumeroCours, TypeGenreRessource::Professeur)
                .size() > 1;
        if (coEnseigne != c.CoEnseignement) {
            const uint32_t un[] = {ANumeroCours};
            if (!DonnerService<IServiceCoursDirect>(FBase)
                     ->ModifierCoEnseignement(FDateEffet, un, DomainePlein, coEnseigne)
                     .isEmpty())
                return CODE_REFUS_COENSEIGNEMENT;
        }
    }

    // A course changed over the whole year takes the calendar its classes and groups prefer,
    // when it fits the course's weeks.
    if (Opt(cAffecteCalendrierPreferentiel) && traitees == DomainePlein &&
        (FGenre == TypeGenreRessource::Groupe || FGenre == TypeGenreRessource::Classe ||
         FGenre == TypeGenreRessource::PartieDivision)) {
        TypeEnsemblesRessources ressources;
        FBase.XiRelationCoursRessource->EnsemblesRessourcesDuCoursParGenre(
            ANumeroCours, DomainePlein, ressources);
        // Zero stands for no preference. The course also keeps its calendar when it already has
        // the preferred one or when the new one does not suit its weeks.
        const uint32_t prefere =
            FBase.RequetesRessource->CalendrierPrefereDesRessources(ressources);
        if (prefere != 0 && prefere != c.NumeroCalendrier &&
            FBase.RequetesCours->CalendrierAcceptablePourCours(ANumeroCours, prefere)) {
            const uint32_t un[] = {ANumeroCours};
            DonnerService<IServiceCoursDirect>(FBase)->ModifierCalendrier(un, prefere);
        }
    }
    return CODE_REFUS_OK;
}

// Runs the checks, the trial placement and the writing, in that order, so nothing is written for a
// resource that cannot be held. An accepted check with no weeks to add means that the course
// already has the resource there, and the work stops without refusal.
TypeCodeRefus TAuxServiceRessourceCoursDirect::VerifierEtAjouterRessource(
    const TypeCours &ACours, uint32_t ARessource, TypeDomaine ADomaine,
    const TypeEnsembleCardinal &AExclues, bool AExclusion, bool AReaffectable) {
    TypeDomaine ajout;
    bool present = false;
    TypeCodeRefus code = VerifierAjoutRessource(ARessource, ADomaine, AExclues, ajout, present);
    if (code != CODE_REFUS_OK || ajout.EstVide()) return code;
    // A group added without its components skips the trial; VerifierAjoutRessource has already
    // required its classes and parts to be in the course.
    if (!(FGenre == TypeGenreRessource::Groupe && Opt(cSansGererComposantes))) {
        code = SimulerPlacementAjout(ACours, ARessource, ADomaine, present, ajout);
        if (code != CODE_REFUS_OK) return code;
    }
    return AjouterRelation(ACours, ARessource, ajout, AExclusion, AReaffectable);
}

// Works out in AAjout the weeks really to be added and says in APresent whether the course already
// holds the resource on part of ADomaine. Nothing is written. AAjout may be empty on success, and
// it may be partly filled on a refusal, so the caller looks at the code first.
TypeCodeRefus
TAuxServiceRessourceCoursDirect::VerifierAjoutRessource(uint32_t ARessource, TypeDomaine ADomaine,
                                                        const TypeEnsembleCardinal &AExclues,
                                                        TypeDomaine &AAjout, bool &APresent) {
    const uint32_t numero = FNumero;
    if (FGenre == TypeGenreRessource::Groupe &&
        FBase.XiRelationGroupeComposante->ListeComposantesDuGroupe(ARessource).IsEmpty())
        return CODE_REFUS_GROUPE_INVALIDE;

    const TypeDomaine present = FBase.XiRelationCoursRessource->DomaineDeRessourceDansCours(
        FGenre, ARessource, numero, ADomaine);
    APresent = !present.EstVide();
    if (!present.EstVide()) {
        if (Opt(cInterdireDomainesConjoints)) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
        // Asked for weeks 1-10 with the resource present on 1-4, cumulating leaves 5-10 to add.
        // Without it the set is emptied, and the test further down decides between a refusal and a
        // second occurrence.
        AAjout = Opt(cCumulerDomainesConjoints) ? ADomaine - present : TypeDomaine();
    } else {
        AAjout = ADomaine;
    }
    // A teacher record that is not a real teacher can be added on all the weeks, without the
    // occupation checks. The refusal for cInterdireDomainesConjoints comes earlier and still
    // applies to it.
    if (FGenre == TypeGenreRessource::Professeur &&
        !FBase.XiProfesseur->EstProfesseurReel(ARessource)) {
        AAjout = ADomaine;
        return CODE_REFUS_OK;
    }
    // Reached when the resource is already there. Under cumulation it means that no week is
    // missing; otherwise a single resource is refused and a multiple one is asked for again on all
    // the weeks, as one more occurrence.
    if (AAjout.EstVide()) {
        if (Opt(cCumulerDomainesConjoints)) return CODE_REFUS_OK;
        if (!FBase.RequetesRessource->EstRessourceMultiple(FGenre, ARessource))
            return CODE_REFUS_SUPERPOSITION_MEME_COURS;
        AAjout = ADomaine;
    }
    // The full domain is brought back to the weeks of the year before occupation is looked at. If
    // none remain, the refusal is the one the service gives for closed weeks.
    if (AAjout == DomainePlein) AAjout = AAjout * FBase.RequetesDomaines->DomaineAnnee();
    if (AAjout.EstVide()) return FService.CodeCloture();

    // The group-integrity rules of variable-size groups decide whether the first replacing
    // resource may take the first replaced one's place.
    if ((FGenre == TypeGenreRessource::Groupe || FGenre == TypeGenreRessource::Classe ||
         FGenre == TypeGenreRessource::PartieDivision) &&
        !FRemplacantes.isEmpty() && EssayerDonnerService(FBase, IServiceIntegriteGAEV::IID) &&
        !DonnerService<IServiceIntegriteGAEV>(FBase)->RessourceCompatibleAvecCours(
            FGenre, FRemplacantes.first(), numero, FRemplacees.isEmpty() ? 0 : FRemplacees.first(),
            AAjout))
        return CODE_REFUS_GAEV_INCOMPATIBLE;

    // The resource busy at the course's time over the weeks, the relations being replaced
    // left out. A single resource counts those it shares pupils with, but for a part; groups
    // and their components do not count each other when they are not managed together.
    const TRequetesCoursDeRessource &rcr = *FBase.RequetesCoursDeRessource;
    // A replaced relation may still exist with fewer weeks, so it is left out by number and does
    // not count against its own replacement.
    const TCardinalDynArray exclues = AExclues.Items();
    const bool sansComposantes = FGenre == TypeGenreRessource::Groupe && Opt(cSansGererComposantes);
    int32_t occurrences = 1;
    if (FBase.RequetesRessource->EstRessourceMultiple(FGenre, ARessource, occurrences)) {
        // With 3 occurrences, two other courses at that time let the addition through and a third
        // refuses it. The count must stay strictly below the number of occurrences, since this
        // course needs one for itself.
        if (rcr.NombreCoursDeRessourceSurPlace(FGenre, ARessource, numero, AAjout, exclues) >=
            occurrences)
            return CODE_REFUS_TROP_OCCURRENCES;
    } else if (const bool partie = FGenre == TypeGenreRessource::PartieDivision;
               rcr.CoursDeRessourceEtendus(FDateEffet, FGenre, ARessource, numero, AAjout,
                                           !partie && !Opt(cSansGererComposantes), !partie,
                                           exclues)) {
        return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    }

    // Without component management nothing will add the classes and parts, so the course must
    // already hold them on all the added weeks: with 5-10 to add, a part held on 5-8 refuses the
    // group. Components of other genres are not looked at.
    if (sansComposantes) {
        for (const TypeGenreRessourceEtNumero &composante :
             FBase.XiRelationGroupeComposante->ListeComposantesDuGroupe(ARessource))
            if ((composante.Genre == TypeGenreRessource::Classe ||
                 composante.Genre == TypeGenreRessource::PartieDivision) &&
                FBase.XiRelationCoursRessource->DomaineDeRessourceDansCours(
                    composante.Genre, composante.Numero, numero, AAjout) != AAjout)
                return CODE_REFUS_OPERATION_COMPOSANTE;
    } else if (FGenre == TypeGenreRessource::Groupe &&
               rcr.GroupeOccupeSurPlace(FDateEffet, ARessource, numero, AAjout, exclues)) {
        return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    }
    return CODE_REFUS_OK;
}

// Writes the weeks, either by widening the relation that the course already has for the resource
// or by creating one. With a relation on 1-4, adding 5-10 widens it to 1-10, while adding 3-6
// without cumulation creates a second relation beside it, which is how a second occurrence is
// represented.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterRelation(const TypeCours &ACours,
                                                               uint32_t ARessource,
                                                               TypeDomaine AAjout, bool AExclusion,
                                                               bool AReaffectable) {
    const uint32_t numero = FNumero;
    const TypeDomaine semaines = SemainesDePeriodes(AAjout, ACours.NumeroCalendrier);
    const uint32_t trouvee =
        FBase.XiRelationCoursRessource->NumeroRelationCoursRessource(numero, FGenre, ARessource);
    const TypeReaffectabiliteSalle reaffectable =
        AReaffectable ? cSalleReaffectableOptimisation : cSalleReaffectableRepartition;
    // Each relation created here is noted in FCreees, which a calling engine adds to its own list.
    const auto creer = [&] {
        TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->Defaut();
        r.NumeroCours = numero;
        r.NumeroRessource = ARessource;
        r.GenreRessource = FGenre;
        r.DomaineRelation = semaines;
        r.SalleReaffectable = reaffectable;
        const uint32_t n = FService.DoCreerRelationCoursRessource(r);
        FCreees.append(n);
        return n;
    };
    // cSansCumulerDomainesDisjoints asks for a separate relation even when the weeks do not meet.
    // Combined with a ban on joint domains, an existing relation is then refused as abnormal.
    if (!trouvee || Opt(cSansCumulerDomainesDisjoints)) {
        if (trouvee && Opt(cInterdireDomainesConjoints)) return CODE_REFUS_ANORMAL;
        return CompleterAjoutRelation(true, creer(), AExclusion);
    }
    TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->GetExistant(trouvee);
    if (!Opt(cCumulerDomainesConjoints) && !(semaines * r.DomaineRelation).EstVide())
        return CompleterAjoutRelation(true, creer(), AExclusion);
    // The union is widened again, as the two sets of weeks together are what must fill whole
    // calendar periods.
    r.DomaineRelation = SemainesDePeriodes(semaines + r.DomaineRelation, ACours.NumeroCalendrier);
    // The lower of the two enum values is kept, so the result does not depend on which occurrence
    // was added first.
    r.SalleReaffectable = std::min(r.SalleReaffectable, reaffectable);
    FService.DoModifierRelationCoursRessource(trouvee, r);
    return CompleterAjoutRelation(false, trouvee, AExclusion);
}

// Carries a written relation on to whatever depends on it: a new child for a teacher, the national
// group name, the group's components, the father, then the children. The relation is read back
// from the base, so its weeks are the widened ones and not those first asked for. A refusal leaves
// earlier steps in place for the caller's transaction to undo.
TypeCodeRefus TAuxServiceRessourceCoursDirect::CompleterAjoutRelation(bool ACree,
                                                                      uint32_t ARelation,
                                                                      bool AExclusion) {
    const TypeRelationCoursRessource x = FBase.XiRelationCoursRessource->GetExistant(ARelation);
    const TypeCours c = FService.LireCoursExistant(x.NumeroCours);
    const bool professeur = x.GenreRessource == TypeGenreRessource::Professeur;

    // A teacher given to a father gets a child of his own.
    if (professeur && c.Parente == CoursPere && ACree && FRemplacees.isEmpty()) {
        const uint32_t fils = DonnerService<IServiceCoursDirect>(FBase)->CreerFils(
            FDateEffet, x.NumeroCours, c.Periode, 0, c.Duree, c.NumeroMatiere, 0, 0,
            x.DomaineRelation);
        if (!fils) return CODE_REFUS_ANORMAL;
        TypeOptionsModifRessource options = FOptions;
        // The father already holds the teacher. Without this option the run on the child would go
        // through AjouterAuPere and back to the father.
        options.Inclure(cSansAjouterAuPere);
        const uint32_t prof[] = {x.NumeroRessource};
        const TypeRefus refus = ChangerCours(fils, TypeGenreRessource::Professeur, {}, prof,
                                             x.DomaineRelation, options);
        if (!refus.EstVide()) {
            // A lone superposition is passed on as such, so the caller can tell it apart; any
            // other refusal, or a mixture, becomes the abnormal code.
            TypeRefus superposition;
            superposition.Inclure(CODE_REFUS_SUPERPOSITION);
            return refus == superposition ? CODE_REFUS_SUPERPOSITION : CODE_REFUS_ANORMAL;
        }
    }

    // A simple course's only teacher carries the name of the course's national group (the
    // name read first: most courses have none, and counting teachers walks an index).
    if (professeur && c.Parente == CoursSimple) {
        QString nom;
        FBase.RequetesServiceGEP->NomGroupeGEPDeCours(nom, x.NumeroCours);
        if (!nom.isEmpty() && nom != x.NomGroupe &&
            FBase.XiRelationCoursRessource
                    ->RelationsDuCoursDeGenreSurDomaine(
                        x.NumeroCours, TypeGenreRessource::Professeur, x.DomaineRelation)
                    .size() == 1) {
            // The group name is set on a copy of the relation and written to the same number, so
            // the teacher and the weeks are unchanged.
            TypeRelationCoursRessource r = x;
            r.NomGroupe = nom;
            FService.DoModifierRelationCoursRessource(ARelation, r);
        }
    }

    if (x.GenreRessource == TypeGenreRessource::Groupe && !Opt(cSansGererComposantes)) {
        // The first option keeps the nested run from managing components in its turn. The second
        // lets a component already in the course receive just its missing weeks, where it would
        // otherwise be refused as present twice.
        TypeOptionsModifRessource options = FOptions;
        options.Inclure(cSansGererComposantes);
        options.Inclure(cCumulerDomainesConjoints);
        for (const TypeGenreRessourceEtNumero &composante :
             FBase.XiRelationGroupeComposante->ListeComposantesDuGroupe(x.NumeroRessource)) {
            const uint32_t un[] = {composante.Numero};
            if (!ChangerCours(x.NumeroCours, composante.Genre, {}, un, x.DomaineRelation, options)
                     .EstVide())
                return CODE_REFUS_OPERATION_COMPOSANTE;
        }
    }

    if (c.Parente == CoursFils && x.GenreRessource != TypeGenreRessource::Groupe &&
        !Opt(cSansAjouterAuPere)) {
        // The relation is carried up before the children step, and a refusal by the father refuses
        // the whole addition to the child.
        const TypeCodeRefus code = AjouterAuPere(x);
        if (code != CODE_REFUS_OK) return code;
    }

    if (c.Parente == CoursPere && !FRemplacees.isEmpty()) {
        // For a father under replacement, a child that cannot take the resource does not refuse
        // the father. In the other cases below the same failure refuses the course.
        if (!AExclusion) RepercuterAjoutSurFils(x);
    } else if (!RepercuterAjoutSurFils(x)) {
        return CODE_REFUS_CORRECTION_FILS;
    }
    return CODE_REFUS_OK;
}

// Makes the father hold what its child has just received. It may change nothing, widen a relation
// of the father or create one, and a part may be turned into its class. It returns a refusal when
// the father would end up with both a class and one of its parts on the same weeks.
TypeCodeRefus TAuxServiceRessourceCoursDirect::AjouterAuPere(const TypeRelationCoursRessource &AX) {
    const TypeCours fils = FService.LireCoursExistant(AX.NumeroCours);
    const uint32_t pere = fils.NumeroCoursPere;
    TXiRelationCoursRessource &rcr = *FBase.XiRelationCoursRessource;
    const auto dansPere = [&](TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine) {
        return rcr.DomaineDeRessourceDansCours(AGenre, ANumero, pere, ADomaine);
    };
    const auto unePartieDansPere = [&](uint32_t AClasse, TypeDomaine ADomaine) {
        for (uint32_t q : FBase.XiPartieDeClasse->PartiesDeLaClasse(AClasse))
            if (!dansPere(TypeGenreRessource::PartieDivision, q, ADomaine).EstVide()) return true;
        return false;
    };

    // A father holds a class or parts of it, never both on the same weeks.
    TypeGenreRessource genre = AX.GenreRessource;
    uint32_t ressource = AX.NumeroRessource;
    // Looked up on all weeks, not just the child's: a resource held elsewhere in the year leads to
    // widening instead of a new relation.
    TypeDomaine present = dansPere(genre, ressource, DomainePlein);
    if (genre == TypeGenreRessource::PartieDivision) {
        const uint32_t classe = FBase.XiPartieDeClasse->GetNumeroClasse(ressource);
        const TypeDomaine classeDansPere =
            dansPere(TypeGenreRessource::Classe, classe, DomainePlein);
        if (!present.EstVide() && !(classeDansPere * AX.DomaineRelation).EstVide())
            return CODE_REFUS_SUPERPOSITION_MEME_COURS;
        if (present.EstVide()) {
            // The class replaces the part when the father has the class on some weeks, or when
            // cPartieFilsAjouteClassePere asks for it, provided none of its parts is there on the
            // child's weeks. If the father holds the class on 1-10 and the child's part is on
            // 11-15, the class is widened and no part is added.
            if ((!classeDansPere.EstVide() || Opt(cPartieFilsAjouteClassePere)) &&
                !unePartieDansPere(classe, AX.DomaineRelation)) {
                genre = TypeGenreRessource::Classe;
                ressource = classe;
            }
            // The part's weeks read as its class's: a class covering them needs no part.
            present = classeDansPere;
        }
    } else if (genre == TypeGenreRessource::Classe &&
               unePartieDansPere(ressource, AX.DomaineRelation)) {
        return CODE_REFUS_SUPERPOSITION_MEME_COURS;
    }

    const bool multiple = FBase.RequetesRessource->EstRessourceMultiple(genre, ressource);
    if (!present.EstVide()) {
        if (!multiple) {
            // A father on weeks 1-20 already covers a child on 5-10; a child on 15-25 goes on to
            // the widening below.
            if ((AX.DomaineRelation - present).EstVide()) return CODE_REFUS_OK;
        } else {
            // Enough relations in the father for its children that run with this one.
            int32_t besoin = 0;
            // Two overlapping children that each hold the same room need two relations for it in
            // the father. If it has one, the code goes on to find or create the other.
            for (uint32_t f : FBase.XiCours->CoursDePere(pere))
                if (f != pere && TChevauchementCours::Existe(FBase, AX.NumeroCours, f))
                    besoin += int32_t(rcr.RelationsDuCoursEtRessourceSurDomaine(f, genre, ressource,
                                                                                AX.DomaineRelation)
                                          .size());
            if (int32_t(rcr.RelationsDuCoursEtRessourceSurDomaine(pere, genre, ressource,
                                                                  AX.DomaineRelation)
                            .size()) >= besoin)
                return CODE_REFUS_OK;
        }
    }
    uint32_t aElargir = 0;
    for (uint32_t rel : rcr.RelationsDuCoursEtRessource(pere, genre, ressource)) {
        // A single resource is widened on the first relation found. A multiple one may extend only
        // a relation that has no week in common with the child's, since merging shared weeks would
        // lose an occurrence.
        if (!multiple || (rcr.GetExistant(rel).DomaineRelation * AX.DomaineRelation).EstVide()) {
            aElargir = rel;
            break;
        }
    }
    if (aElargir) {
        TypeRelationCoursRessource r = rcr.GetExistant(aElargir);
        r.DomaineRelation =
            SemainesDePeriodes(r.DomaineRelation + AX.DomaineRelation, fils.NumeroCalendrier);
        FService.DoModifierRelationCoursRessource(aElargir, r);
    } else {
        // Starts from the child's relation, so its other fields go up with it. Ident is reset
        // because this is a new record, and genre and resource may be the class chosen above.
        TypeRelationCoursRessource r = AX;
        r.Ident = 0;
        r.NumeroCours = pere;
        r.GenreRessource = genre;
        r.NumeroRessource = ressource;
        FCreees.append(FService.DoCreerRelationCoursRessource(r));
    }
    return CODE_REFUS_OK;
}

// Gives the resource to the children that the reductions touched, on the weeks recorded for them:
// a child recorded on 1-5 gets 3-5 from a relation on 3-10. One refusal does not stop the others,
// but makes the result false. With no child recorded the answer is true.
bool TAuxServiceRessourceCoursDirect::RepercuterAjoutSurFils(const TypeRelationCoursRessource &AX) {
    if (Opt(sSansRepercuterSurFils)) return true;
    bool reussi = true;
    TypeOptionsModifRessource options = FOptions;
    // The resource comes from this course, so a child must not send it up again.
    options.Inclure(cSansAjouterAuPere);
    const uint32_t un[] = {AX.NumeroRessource};
    for (auto it = FDerives.cbegin(); it != FDerives.cend(); ++it) {
        const TypeDomaine communes = it.value() * AX.DomaineRelation;
        if (communes.EstVide()) continue;
        if (!ChangerCours(it.key(), AX.GenreRessource, {}, un, communes, options).EstVide())
            reussi = false;
    }
    return reussi;
}

// Runs a separate engine on one course, with its own FNumero and FDerives, so the current course's
// state is untouched. Its transaction opens inside the one held by this engine's Executer. The
// lists of created and removed relations are merged here, and the refusals are reduced to a plain
// set, empty on success.
TypeRefus TAuxServiceRessourceCoursDirect::ChangerCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                        std::span<const uint32_t> ARemplacees,
                                                        std::span<const uint32_t> ARemplacantes,
                                                        TypeDomaine ADomaine,
                                                        TypeOptionsModifRessource AOptions) {
    const uint32_t un[] = {ACours};
    TAuxServiceRessourceCoursDirect moteur(FService, un, FDateEffet, AGenre, ARemplacees,
                                           ARemplacantes, ADomaine, AOptions);
    const TypeRefusMultiple refus = moteur.Executer();
    FCreees.append(moteur.RelationsCreees());
    FSupprimees.append(moteur.RelationsSupprimees());
    return CodesDeRefusMultiple(refus);
}

// Clears the new resource's time for a course already placed, by having the substitutes in its way
// moved. It runs after the relation is written and returns no code, so it cannot refuse the
// change.
void TAuxServiceRessourceCoursDirect::FairePlace(const TypeCours &ACours, uint32_t ARessource,
                                                 TypeDomaine ADomaine) {
    const uint32_t numero = FNumero;
    const TypePlaceEtDuree place = FBase.XiCours->GetPlaceEtDuree(numero);
    // The weeks where a resource of the course is away are cancelled first, so that no
    // substitute is pushed out for a course that is not held.
    TDomaineParCardinal absences;
    if (EssayerDonnerService(FBase, IServiceSubstitut::IID) &&
        FBase.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(numero, place, &absences)) {
        const TPtr<IServiceSubstitut> substitut = DonnerService<IServiceSubstitut>(FBase);
        for (const auto &[absence, domaine] : absences) {
            // An absence may go beyond the course, so it is cut to the weeks on which the course
            // is placed, and nothing is cancelled when none remain.
            const TypeDomaine d = domaine * place.Domaine;
            if (!d.EstVide()) substitut->AnnulerCours(numero, d, cacAbsence, absence, {});
        }
    }
    if (!EssayerDonnerService(FBase, IServiceFairePlaceSubstitut::IID)) return;
    // A course placed on weeks 1-10 and not held on week 3, with a change on 1-5, needs room on 1,
    // 2, 4 and 5.
    const TypeDomaine semaines =
        (place.Domaine - FBase.RequetesSubstituts->DomaineCoursNonAssure(numero, place.Domaine,
                                                                         ToutesCausesAnnulation)) *
        ADomaine;
    if (semaines.EstVide()) return;
    // With cSansSupprimerSubstitut nothing is forced. Otherwise the lock mode decides: locked
    // weeks are spared when they have priority, and forced like the others when they do not.
    TypeForcageSubstitut forcage = cForcerNon;
    if (!Opt(cSansSupprimerSubstitut))
        forcage = OptionsDizudo.GestionSemaines.ModeVerrou == cVerrousSemainesPrioritaires
                      ? cForcerCyclesSaufVerrouilles
                      : cForcerCyclesMemeVerrouilles;
    DonnerService<IServiceFairePlaceSubstitut>(FBase)->FairePlaceRessource(
        EnseignementNormal, FGenre, ARessource, semaines, ACours.Place, ACours.Duree, numero,
        forcage);
}

// Copies the precisions gathered during the reductions to the father's relation with the first
// replacing resource. The list is emptied even when the father has no such relation, so a later
// turn of the loop does not try again.
void TAuxServiceRessourceCoursDirect::ReporterPrecisions(const TypeCours &ACours,
                                                         TypeListeSaisiesPrecision &APrecisions) {
    if (APrecisions.isEmpty() || FRemplacantes.isEmpty()) return;
    const uint32_t rel = FBase.XiRelationCoursRessource->NumeroRelationCoursRessource(
        ACours.NumeroCoursPere, FGenre, FRemplacantes.first());
    if (rel) {
        const TPtr<IServiceSaisiePrecision> service = DonnerService<IServiceSaisiePrecision>(FBase);
        for (TypeSaisiePrecision p : APrecisions) {
            // Each precision is a local copy turned into a new record: its number is reset and it
            // is tied to the new relation, while its other fields serve as the model.
            p.Ident = 0;
            p.NumeroRelationCoursRessource = rel;
            uint32_t cree = 0;
            service->CreerSurModele(p, cree);
        }
    }
    APrecisions.clear();
}

// Tells whether the course could stay where it is with the resource added, by building a test
// course with that resource and looking for what stands in its way. Building a separate course
// lets the analysis run before the real relation is written.
TypeCodeRefus TAuxServiceRessourceCoursDirect::SimulerPlacementAjout(const TypeCours &ACours,
                                                                     uint32_t ARessource,
                                                                     TypeDomaine ADomaine,
                                                                     bool APresent,
                                                                     TypeDomaine AAjout) {
    const uint32_t numero = FNumero;
    const bool place = EstCoursPlace(ACours);
    // Three cases need no trial: a father that does not yet hold the resource, unless a teacher is
    // being added; weeks outside the course's frequency; and an unplaced course that is not a
    // child, which has no place to test.
    if ((FGenre != TypeGenreRessource::Professeur && ACours.Parente == CoursPere && !APresent) ||
        EstHorsFrequence(ACours, AAjout) || (!place && ACours.Parente != CoursFils))
        return CODE_REFUS_OK;
    const bool filsNonPlace = ACours.Parente == CoursFils && !place;
    TXiRelationCoursRessource &rcr = *FBase.XiRelationCoursRessource;
    const TPtr<IServiceCoursDirect> cours = DonnerService<IServiceCoursDirect>(FBase);
    // Writes straight to the relation table, not through the service or the methods above, so a
    // test relation is neither passed on to other courses nor noted in FCreees.
    const auto relier = [&](uint32_t ACoursEssai, uint32_t ANumero, TypeDomaine ASemaines,
                            const TypeRelationCoursRessource *AModele) {
        TypeRelationCoursRessource r = AModele ? *AModele : rcr.Defaut();
        r.Ident = 0;
        r.NumeroCours = ACoursEssai;
        r.GenreRessource = FGenre;
        r.NumeroRessource = ANumero;
        r.DomaineRelation = ASemaines;
        rcr.Creer(r);
    };

    // Nothing of the test course outlives the answer.
    TGardeTransaction garde(FService.OuvrirTransaction(false));
    // Wrapped in a lambda so that its early returns all come back to the cancellation below.
    const TypeCodeRefus code = [&] {
        uint32_t essai = 0;
        if (filsNonPlace) {
            // An unplaced child is tried as another child of the same father, which lets the
            // analysis compare it with its brothers.
            essai = cours->CreerFils(FDateEffet, ACours.NumeroCoursPere, ACours.Periode,
                                     ACours.Place, ACours.Duree, ACours.NumeroMatiere,
                                     ACours.NumeroAlternance, ACours.NumeroPonderation, AAjout);
        } else {
            const uint32_t un[] = {ARessource};
            const TCardinalDynArray crees = cours->CreerCoursSimples(
                1, ACours.Periode, AAjout, ACours.Duree, ACours.NumeroMatiere, un, FGenre,
                ACours.NumeroCalendrier, true, 0, {});
            if (!crees.isEmpty()) essai = crees.first();
        }
        if (!essai) return CODE_REFUS_DOMAINE_INVALIDE;
        if (ACours.Parente == CoursPere) {
            // The test course is created as a simple one and becomes a father here, before test
            // children are attached to it.
            TypeCours t = FBase.XiCours->GetExistant(essai);
            t.Parente = CoursPere;
            FBase.XiCours->Modifier(essai, t);
        }
        // Weeks the course gives up to overlapping imports are not held by the test either.
        const TypeDomaine cedees = FBase.RequetesSubstituts->DomaineCoursNonAssure(
            numero, AAjout, TypeCausesAnnulationCours{cacDorvaneSuperposition});
        if (!cedees.EstVide())
            DonnerService<IServiceAnnulationCoursDirect>(FBase)->Creer(essai, cacHistorique, 0,
                                                                       cedees);

        if (filsNonPlace) relier(essai, ARessource, AAjout, nullptr);
        // The course's own occurrences of the resource (of the room's whole top group) count.
        TCardinalDynArray copiees;
        // For a room the search starts from the top of its group, because a course holding the
        // group, or another room of it, draws on the same rooms.
        if (FGenre == TypeGenreRessource::Salle) {
            const uint32_t racine = FBase.XiRelationSalles->SalleOuGroupeRacine(ARessource);
            copiees.append(racine);
            copiees += FBase.XiRelationSalles->SallesDuGroupe(racine, MembresTous);
        } else if (FGenre == TypeGenreRessource::Professeur ||
                   FGenre == TypeGenreRessource::Materiel) {
            copiees.append(ARessource);
        }
        for (uint32_t n : copiees)
            for (uint32_t rel : rcr.RelationsDuCoursEtRessource(numero, FGenre, n)) {
                const TypeRelationCoursRessource r = rcr.GetExistant(rel);
                // An existing occurrence counts on the requested weeks only: held on 1-10 with
                // 8-15 requested, it is copied on 8-10. The test course then carries the old
                // occurrence and the new one together.
                const TypeDomaine d = r.DomaineRelation * ADomaine;
                if (!d.EstVide()) relier(essai, n, d, &r);
            }
        // A father's children that take the resource are tried with it.
        if (ACours.Parente == CoursPere && !FRemplacees.isEmpty())
            for (auto it = FDerives.cbegin(); it != FDerives.cend(); ++it) {
                const TypeCours f = FBase.XiCours->GetExistant(it.key());
                // A child takes part on the weeks it shares with the addition, as recorded in
                // FDerives during the reductions.
                const TypeDomaine d = AAjout * it.value();
                const uint32_t filsEssai =
                    cours->CreerFils(FDateEffet, essai, f.Periode, f.Place, f.Duree,
                                     f.NumeroMatiere, f.NumeroAlternance, f.NumeroPonderation, d);
                if (!filsEssai) return CODE_REFUS_DOMAINE_INVALIDE;
                relier(filsEssai, ARessource, d, nullptr);
            }

        TAnalyseurSuperposition analyseur(FBase, FDateEffet, cAnalyseNormauxTavAnnuel,
                                          cAnnulationsModeNormal);
        // The real course stands at the same place with much the same resources and would
        // otherwise be found in the way of its own test copy.
        analyseur.CousinAIgnorer = numero;
        // An unplaced child is tried at its place within its father, beside its brothers.
        if (filsNonPlace) analyseur.PereEnPersonnalisation = ACours.NumeroCoursPere;
        const TypeObstaclesSuperposition cherches{rasGenantsCollectifs, rasGenantsFreres,
                                                  rasGenantsSimplesDontNormaux, rasJourFerie};
        TypePlaceEtDuree emplacement = FBase.XiCours->GetPlaceEtDuree(numero);
        if (filsNonPlace) {
            // An unplaced child is tested on its potential weeks, having no placed ones, whereas
            // the other courses use the weeks on which they are placed. Both are cut to the
            // requested weeks.
            emplacement.Place = ACours.Place;
            emplacement.Domaine = ACours.DomainePotentiel * ADomaine;
        } else {
            emplacement.Domaine = ACours.DomaineCours * ADomaine;
        }
        const TypeObstaclesSuperposition trouves =
            analyseur.ChercherGenants(essai, emplacement, cherches) * cherches;
        // A clash between brothers is reported as one within the same course and takes precedence
        // over other obstacles found with it.
        if (trouves.Contient(rasGenantsFreres)) return CODE_REFUS_SUPERPOSITION_MEME_COURS;
        return trouves.EstVide() ? CODE_REFUS_OK : CODE_REFUS_SUPERPOSITION;
    }();
    // Cancelled on success as well: the real relation is written afterwards by AjouterRelation.
    garde.Annuler();
    return code;
}
