/*
 * Freezes weeks of normal courses as history and undoes that freezing. Historiser sorts a course's
 * weeks outside the domain of effect into those that become substitute courses of status
 * EnseignementHistorique and those marked by the cacHistorique cancellation. OublierHistorique is
 * the way back for one course, shared by Dehistoriser, SupprimerLesHistorisations and Historiser's
 * cHistoAvecOubli option; it deletes history courses through Supprimer and turns the weeks into
 * cacPourFairePlace cancellations, which the substitute service then recomputes. RendreHistorique
 * converts the normal course itself instead of making a substitute, and RemplacerGroupe edits the
 * resources of an existing history course. These operations call one another, so their
 * transactions nest.
 */
#include "services/cours/ServiceCoursHistoriqueDirect.h"

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/cours/Alternance.h"
#include "school/cours/DomainePar.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/Matiere.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

// The code below reaches these texts by class name and identifier joined with an underscore, as in
// ServiceCoursHistoriqueDirect_RS_GroupeAbsent, so renaming one here means renaming it at its
// throw.
TAV_RESSOURCE(ServiceCoursHistoriqueDirect, RS_HistoriqueDepuisAnnuel,
              "Un cours historique doit provenir d'un cours annuel")
TAV_RESSOURCE(ServiceCoursHistoriqueDirect, RS_ReserveCoursNormal, "Réservé à un cours normal")
TAV_RESSOURCE(ServiceCoursHistoriqueDirect, RS_SeulNormalPlace,
              "Seul un cours normal placé peut devenir historique")
TAV_RESSOURCE(ServiceCoursHistoriqueDirect, RS_AnnulationSurNormaux,
              "Annulations spéciales cacHistorique seulement sur cours normaux")
TAV_RESSOURCE(ServiceCoursHistoriqueDirect, RS_SubstitutNonCreable,
              "Anormal ? substitut pour historique non créable")
TAV_RESSOURCE(ServiceCoursHistoriqueDirect, RS_GroupeAbsent,
              "le groupe à remplacer n'était pas dans le cours")

namespace {

QString TexteHistorique(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Impose and Pose both count as holding a place; a course in another state has no place to freeze
// or to compare with absences.
bool EstCoursPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// The weeks a history course leaves cancelled on itself where its course was not held.
constexpr TypeCausesAnnulationCours CausesReannulationHistorique{
    cacAbsence,    cacManuelle,   cacPourFairePlace,
    cacTemporaire, cacHistorique, cacDorvaneSuperposition};

} // namespace

// For one undoing of history: the configuration's locked weeks set aside and the update of
// make-room cancellations held, both given back on every way out.
class TServiceCoursHistoriqueDirect::TSansVerrousPourHistorique {
public:
    // The locked weeks are copied in the initializer list, before the body replaces them in the
    // configuration with an empty domain.
    explicit TSansVerrousPourHistorique(TBaseViVur &ABase)
        : FBase(ABase), FVerrouCycles(ABase.ParametresConfiguration->GetDomaineVerrouCycles()) {
        FBase.ParametresConfiguration->SetDomaineVerrouCycles(TypeDomaine());
        try {
            FSubstitut = DonnerService<IServiceSubstitut>(FBase);
            FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the locked
            // weeks have to be given back here before the exception goes on.
            FBase.ParametresConfiguration->SetDomaineVerrouCycles(FVerrouCycles);
            throw;
        }
    }
    // A copy would release the hold and restore the locked weeks a second time, hence no copying.
    TSansVerrousPourHistorique(const TSansVerrousPourHistorique &) = delete;
    TSansVerrousPourHistorique &operator=(const TSansVerrousPourHistorique &) = delete;
    ~TSansVerrousPourHistorique() {
        // Given back in the reverse order of the constructor: the hold taken last goes first, then
        // the locked weeks return.
        FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
        FBase.ParametresConfiguration->SetDomaineVerrouCycles(FVerrouCycles);
    }

private:
    TBaseViVur &FBase;
    // Held by value, so emptying the configuration's domain leaves this copy intact.
    TypeDomaine FVerrouCycles;
    TPtr<IServiceSubstitut> FSubstitut;
};

// Ties parameters, results and array elements that carry article numbers to the table those
// numbers belong to, then publishes the proxy. Methods and parameters are named by strings, so the
// compiler will not notice when a rename in the interface is not repeated here.
void TServiceCoursHistoriqueDirect::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceCoursHistoriqueDirect>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    lier({"Historiser"}, "ANumeroCoursModele", base.XiCours);
    lier({"Historiser"}, "Result.Elements", base.XiCours);
    lier({"Dehistoriser"}, "ATableauCours.Elements", base.XiCours);
    lier({"Supprimer", "RemplacerGroupe"}, "ANumeroCoursHisto", base.XiCours);
    lier({"Supprimer"}, "ANumeroDeposant", base.XiCours);
    lier({"AnnulerPourHistorique", "RendreHistorique"}, "ANumeroCoursNormal", base.XiCours);
    lier({"AnnulerPourHistorique"}, "Result", base.XiAnnulationCours);
    lier({"RemplacerGroupe"}, "ANumeroGroupeAvant", base.XiGroupe);
    lier({"RemplacerGroupe"}, "ANumeroGroupeApres", base.XiGroupe);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

// A child stores its place as an offset from its father's: with the father at 20 and the child at
// 4, the result is 24. Other courses already hold an absolute place. The father must exist, since
// it is read with GetExistant.
uint32_t TServiceCoursHistoriqueDirect::PlaceAbsolue(const TypeCours &ACours) const {
    if (ACours.Parente != CoursFils) return ACours.Place;
    return BaseViVur()->XiCours->GetExistant(ACours.NumeroCoursPere).Place + ACours.Place;
}

// --- freezing ---

TCardinalDynArray
TServiceCoursHistoriqueDirect::Historiser(uint32_t ANumeroCoursModele,
                                          const TypeDomaine &ADomaineEffet,
                                          const TypeOptionsHistorisation &AOptions) {
    // For each course the weeks outside ADomaineEffet fall into three sets: already frozen (fige),
    // to become history courses (aPoser), and planned but not held (nonPlace). Say the potential
    // weeks are 1 to 10, the effect starts at 6, the course is placed on 3 to 8 and week 1 is
    // already frozen. Then horsEffet is 1 to 5, aPoser is 3 to 5 and nonPlace is week 2.
    TBaseViVur &b = *BaseViVur();
    VerifierArticleArgument(*b.XiCours, ANumeroCoursModele, false);
    TGardeTransaction garde(OuvrirTransaction(false));
    // Done before the course is read, so that the state and weeks used below are those the
    // forgetting leaves. It covers ADomaineEffet, the weeks this call does not freeze.
    if (AOptions.Contient(cHistoAvecOubli)) OublierHistorique(ANumeroCoursModele, ADomaineEffet);
    const TypeCours modele = LireCoursExistant(ANumeroCoursModele);
    if (modele.StatutCours != EnseignementNormal)
        throw EArgumentInvalide(
            TexteHistorique(ServiceCoursHistoriqueDirect_RS_HistoriqueDepuisAnnuel));
    // Read once on the model and applied to all its children; a child's own state is not looked
    // at.
    const bool place = EstCoursPlace(modele.Etat);
    TCardinalDynArray aFiger;
    // An unplaced course without cHistoMemeSiNonPlace leaves the list empty, and so does the
    // result. With the option, aPoser stays empty and the weeks still to freeze go to the
    // cacHistorique cancellation, with no history course made.
    if (place || AOptions.Contient(cHistoMemeSiNonPlace))
        aFiger = modele.Parente == CoursPere ? b.XiCours->CoursFilsDe(ANumeroCoursModele)
                                             : TCardinalDynArray{ANumeroCoursModele};
    TCardinalDynArray resultat;
    const TPtr<IServiceSubstitutDirect> substituts =
        aFiger.isEmpty() ? nullptr : DonnerService<IServiceSubstitutDirect>(b);
    for (uint32_t n : aFiger) {
        const TypeCours c = LireCoursExistant(n);
        const TypeDomaine horsEffet = c.DomainePotentiel - ADomaineEffet;
        const TypeDomaine fige = b.RequetesSubstituts->DomaineHistorise(n, horsEffet);
        TypeDomaine aPoser = place ? (c.DomaineCours - ADomaineEffet) - fige : TypeDomaine();
        // Weeks lost to a cacJourFerie cancellation get no history course. As nonPlace is worked
        // out from what remains of aPoser, they are marked cacHistorique below instead.
        if (!aPoser.EstVide())
            aPoser = aPoser - b.RequetesSubstituts->DomaineCoursNonAssure(
                                  n, aPoser, TypeCausesAnnulationCours{cacJourFerie});
        // The product is an intersection: weeks outside the school year are not marked.
        const TypeDomaine nonPlace =
            ((horsEffet - aPoser) - fige) * b.RequetesDomaines->DomaineAnnee();
        if (!nonPlace.EstVide()) AnnulerPourHistorique(n, nonPlace);
        if (aPoser.EstVide()) continue;
        TypeListeDomaine liste;
        // The weeks may be split into several domains, and one history course is made for each, so
        // a single course can add several numbers to the result.
        b.RequetesCours->DomainesDuCoursParRessources(liste, n, aPoser);
        QList<TypeDomaine> blocs = liste.Items();
        // When no split is reported, the weeks still form one block; without this nothing would be
        // created for them.
        if (blocs.isEmpty()) blocs.append(aPoser);
        for (TypeDomaine bloc : blocs) {
            bloc = bloc * c.DomainePotentiel;
            if (bloc.EstVide()) continue;
            // These weeks stay in the block and are passed on to the creation to be cancelled on
            // the history course. cacJourFerie is not among the causes, since its weeks were taken
            // out of aPoser above.
            const TypeDomaine reannulation =
                b.RequetesSubstituts->DomaineCoursNonAssure(n, bloc, CausesReannulationHistorique);
            // The absolute place is given because c.Place alone would be an offset when the course
            // is a child.
            const uint32_t h = substituts->CreerSubstitutPlace(
                n, bloc, bloc, PlaceAbsolue(c), c.Duree, cForcerCyclesMemeVerrouilles, reannulation,
                cRolePourHistorique, false);
            // Zero means no substitute was made. The throw skips garde.Valider(), so the blocks
            // created earlier in this call are not validated on their own.
            if (h == 0)
                throw EOperationNonApplicable(
                    TexteHistorique(ServiceCoursHistoriqueDirect_RS_SubstitutNonCreable));
            substituts->TransfererAmenagementsCours(n, h, bloc, cTransfertHistorisation);
            resultat.append(h);
        }
    }
    garde.Valider();
    return resultat;
}

uint32_t
TServiceCoursHistoriqueDirect::AnnulerPourHistorique(uint32_t ANumeroCoursNormal,
                                                     const TypeDomaine &ADomaineAnnulation) {
    // Finds the course's cacHistorique cancellation and widens it, or creates it, so that repeated
    // freezing gathers in one record. It opens no transaction and relies on the caller's.
    TBaseViVur &b = *BaseViVur();
    if (LireCoursExistant(ANumeroCoursNormal).StatutCours != EnseignementNormal)
        throw EArgumentInvalide(
            TexteHistorique(ServiceCoursHistoriqueDirect_RS_AnnulationSurNormaux));
    if (const uint32_t a =
            b.XiAnnulationCours->NumeroAnnulation(ANumeroCoursNormal, cacHistorique, 0)) {
        // ModifierDomaine takes the weeks to remove, then the weeks to add. Nothing is removed
        // here, so weeks marked earlier stay marked.
        DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, TypeDomaine(),
                                                                         ADomaineAnnulation);
        return a;
    }
    // Tested after the lookup: an empty domain still returns the number of an existing
    // cancellation, but does not create one without weeks.
    if (ADomaineAnnulation.EstVide()) return 0;
    return DonnerService<IServiceAnnulationCoursDirect>(b)->Creer(ANumeroCoursNormal, cacHistorique,
                                                                  0, ADomaineAnnulation);
}

// --- undoing ---

void TServiceCoursHistoriqueDirect::OublierHistorique(uint32_t ACours, TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleArgument(*b.XiCours, ACours, false);
    if (LireCoursExistant(ACours).StatutCours != EnseignementNormal)
        throw EArgumentInvalide(
            TexteHistorique(ServiceCoursHistoriqueDirect_RS_ReserveCoursNormal));
    // Gathers the weeks freed by both passes below, history courses first and cacHistorique
    // cancellations second, so that absences and make-room cancellations are handled once at the
    // end.
    TypeDomaine rendu;
    for (uint32_t s : b.XiRelationCoursSubstitut->CoursSubstitutsDe(ACours, ADomaine, true)) {
        const TypeCours h = LireCoursExistant(s);
        // Ordinary substitutes of the course are left alone.
        if (h.StatutCours != EnseignementHistorique) continue;
        // Must be worked out before Supprimer, which takes these weeks away from the history
        // course.
        rendu = rendu + (h.DomaineCours * ADomaine);
        // With false as the last argument, Supprimer leaves the weeks cancelled as
        // cacPourFairePlace rather than cacHistorique.
        Supprimer(s, ADomaine, ACours, false);
    }
    for (uint32_t a : b.XiAnnulationCours->AnnulationsDuCoursSurDomaine(ACours, ADomaine)) {
        if (!b.XiAnnulationCours->EstAnnulationHistorique(a)) continue;
        const TypeDomaine semaines = b.XiAnnulationCours->GetDomaineAnnulation(a) * ADomaine;
        // The make-room cancellation is added before the historical one is narrowed, so the weeks
        // are not left without a cancellation in between.
        DonnerService<IServiceAnnulationCours>(b)->AjouterPourLeCours(ACours, cacPourFairePlace, 0,
                                                                      semaines);
        rendu = rendu + semaines;
        // Here the weeks are removed and none added: a cancellation on weeks 1 to 8 with ADomaine
        // 5 to 12 gives back 5 to 8 and keeps 1 to 4.
        DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, ADomaine,
                                                                         TypeDomaine());
    }
    // No week was frozen on this domain, so there is nothing to check against absences or to
    // recompute.
    if (rendu.EstVide()) return;
    // Absences are entered first, so the recomputation that follows runs with them in place.
    AnnulerSurAbsences(ACours, rendu);
    DonnerService<IServiceSubstitut>(b)->MettreAJourAnnulationsPourFairePlace(rendu);
}

// The weeks given back to the course are cancelled again where a resource of it is absent at
// its place.
void TServiceCoursHistoriqueDirect::AnnulerSurAbsences(uint32_t ACours, TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = LireCoursExistant(ACours);
    // An unplaced course has no place at which a resource could be absent.
    if (!EstCoursPlace(c.Etat)) return;
    TDomaineParCardinal semaines;
    const TypePlaceEtDuree place =
        TypePlaceEtDuree::Create(PlaceAbsolue(c), c.Duree, c.Periode, ADomaine);
    if (!b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(ACours, place, &semaines)) return;
    const TPtr<IServiceSubstitut> substitut = DonnerService<IServiceSubstitut>(b);
    // Absences are taken one by one, so that each cancellation carries the number of its own
    // absence. The weeks are cut to ADomaine and an empty remainder is passed over.
    for (const auto &[absence, domaine] : semaines) {
        const TypeDomaine d = domaine * ADomaine;
        if (d.EstVide()) continue;
        substitut->AnnulerCours(ACours, d, cacAbsence, absence, {});
    }
}

void TServiceCoursHistoriqueDirect::Dehistoriser(std::span<const uint32_t> ATableauCours,
                                                 const TypeDomaine &ASurDomaine) {
    if (ASurDomaine.EstVide()) return;
    TBaseViVur &b = *BaseViVur();
    // Declared before the transaction guard and so destroyed after it: the locks come back once
    // the transaction is closed, whether it was validated or left by an exception.
    const TSansVerrousPourHistorique sansVerrous(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    for (uint32_t n : ATableauCours) {
        TypeCours c;
        // Numbers not found are skipped like courses that are not normal, so one stale entry in
        // the list does not stop the others.
        if (!TrouverCours(n, c) || c.StatutCours != EnseignementNormal) continue;
        // Historiser freezes the children and not the father, so the undoing goes to the children
        // too.
        if (c.Parente == CoursPere)
            for (uint32_t f : b.XiCours->CoursFilsDe(n)) OublierHistorique(f, ASurDomaine);
        else
            OublierHistorique(n, ASurDomaine);
    }
    garde.Valider();
}

void TServiceCoursHistoriqueDirect::SupprimerLesHistorisations(const TypeDomaine &ASurDomaine) {
    if (ASurDomaine.EstVide()) return;
    TBaseViVur &b = *BaseViVur();
    // As in Dehistoriser, this must outlive the transaction guard.
    const TSansVerrousPourHistorique sansVerrous(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    // Fathers are passed over because the freezing is held by courses that are not fathers.
    for (uint32_t n : b.XiCours->CoursNormaux())
        if (b.XiCours->GetExistant(n).Parente != CoursPere) OublierHistorique(n, ASurDomaine);
    // Takes the history courses the first loop did not remove, such as a course converted by
    // RendreHistorique, which no longer counts as normal. The list is drawn up beforehand, so
    // existence is tested again before each deletion.
    for (uint32_t h : b.XiCours->CoursDuStatut(EnseignementHistorique))
        if (b.XiCours->Existe(h)) Supprimer(h, ASurDomaine, 0, false);
    garde.Valider();
}

void TServiceCoursHistoriqueDirect::Supprimer(uint32_t ANumeroCoursHisto,
                                              const TypeDomaine &ASurDomaine,
                                              uint32_t ANumeroDeposant, bool AConserverAnnulation) {
    // Hands the weeks of a history course back to its normal courses, then takes them off it. With
    // the history course on weeks 3 to 6 and ASurDomaine 5 to 20, the weeks handled are 5 and 6.
    // The normal courses are looked up through the substitution relation, so the final removal
    // must come after the loop.
    TBaseViVur &b = *BaseViVur();
    VerifierArticleArgument(*b.XiCours, ANumeroCoursHisto, false);
    TGardeTransaction garde(OuvrirTransaction(false));
    // Stays empty when AConserverAnnulation is set, since cacHistorique then holds the weeks.
    TypeDomaine aRecalculer;
    DonnerService<IServiceRelationCoursSubstitut>(b)->EnleverSubstituts(
        ANumeroCoursHisto, ASurDomaine, ANumeroDeposant);
    // Read while the history course still has its weeks; after the removal below they could no
    // longer be known.
    const TypeDomaine semaines = ASurDomaine * LireCoursExistant(ANumeroCoursHisto).DomaineCours;
    bool premier = true;
    for (uint32_t n : b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ANumeroCoursHisto)) {
        const TypeCours normal = LireCoursExistant(n);
        if (normal.StatutCours != EnseignementNormal) continue;
        // What hangs on the history course goes back to the first normal course only.
        if (premier) TransfererAmenagements(ANumeroCoursHisto, n, ASurDomaine, true);
        premier = false;
        if (AConserverAnnulation) {
            // Cut to the weeks the normal course is placed on, whereas the make-room branch below
            // cuts to its potential weeks.
            AnnulerPourHistorique(n, semaines * normal.DomaineCours);
            continue;
        }
        const TypeDomaine place = semaines * normal.DomainePotentiel;
        if (!place.EstVide())
            DonnerService<IServiceAnnulationCours>(b)->AjouterPourLeCours(n, cacPourFairePlace, 0,
                                                                          place);
        // One union over all the normal courses lets the recomputation run once, after the history
        // course has let go of the weeks.
        aRecalculer = aRecalculer + place;
    }
    DonnerService<IServiceSubstitutDirect>(b)->EnleverDomaineSubstitut(
        ANumeroCoursHisto, ASurDomaine, ANumeroDeposant, cForcerCyclesMemeVerrouilles);
    if (!AConserverAnnulation)
        DonnerService<IServiceSubstitut>(b)->MettreAJourAnnulationsPourFairePlace(aRecalculer);
    garde.Valider();
}

// --- a course turned into history ---

void TServiceCoursHistoriqueDirect::SupprimerCours(uint32_t ACours) {
    // Lets the deletion go through on locked and closed weeks, which a conversion to history has
    // to reach.
    TypeOptionsSuppressionCours options;
    options.Inclure(cAutoriserSuppressionVerrouilles);
    options.Inclure(cSupprimerAussiSurDomaineCloture);
    // A refused deletion must not pass for a done one.
    options.Inclure(cRaiseSiErreur);
    const uint32_t un[] = {ACours};
    DonnerService<IServiceCoursDirect>(*BaseViVur())
        ->Supprimer(TypeDateEffet::MakeAnnuelAction, un, options);
}

void TServiceCoursHistoriqueDirect::RendreHistorique(uint32_t ANumeroCoursNormal,
                                                     const TypeDomaine &ADomaineValide) {
    // The course is rewritten in place and keeps its number. The checks apply to children too,
    // through the recursion: one that is not normal and placed makes the whole call throw.
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction garde(OuvrirTransaction(false));
    TypeCours c = LireCoursExistant(ANumeroCoursNormal);
    if (c.StatutCours != EnseignementNormal || !EstCoursPlace(c.Etat))
        throw EArgumentInvalide(TexteHistorique(ServiceCoursHistoriqueDirect_RS_SeulNormalPlace));
    // With ADomaineValide 1 to 12, the course placed on 3 to 20 and weeks 3 to 5 already frozen, 6
    // to 12 remain to freeze.
    const TypeDomaine aFiger =
        (ADomaineValide * c.DomaineCours) -
        b.RequetesSubstituts->DomaineHistorise(ANumeroCoursNormal, ADomaineValide);
    if (aFiger.EstVide() || c.Parente == CoursPere) {
        // A father does not become history itself: its children are converted one by one and the
        // father is then deleted.
        if (!aFiger.EstVide())
            for (uint32_t f : b.XiCours->CoursFilsDe(ANumeroCoursNormal))
                RendreHistorique(f, ADomaineValide);
        // A converted child is by now a simple course naming itself as its father, so it no longer
        // hangs on the course deleted here.
        SupprimerCours(ANumeroCoursNormal);
        garde.Valider();
        return;
    }
    // Must come before Parente and NumeroCoursPere are overwritten, because PlaceAbsolue reads
    // both.
    c.Place = PlaceAbsolue(c);
    c.StatutCours = EnseignementHistorique;
    c.Periode = TypeGenrePeriode::SemaineAB;
    // The potential weeks shrink to the placed ones, so no planned but unplaced week is left on
    // the history course.
    c.DomainePotentiel = c.DomaineCours;
    c.ChoixSemaine = TypeChoixSemaine{S1, S2};
    c.Etat = Pose;
    c.NumeroCalendrier = 0;
    c.NumeroAlternance = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    c.Parente = CoursSimple;
    // A course that is not a child names itself as its father.
    c.NumeroCoursPere = ANumeroCoursNormal;
    c.ModeRepartition = {};
    c.ModeRepartitionReel = {};
    DoModifierCours(ANumeroCoursNormal, c);
    const TPtr<IServiceSubstitutDirect> substituts = DonnerService<IServiceSubstitutDirect>(b);
    // The write above kept all the placed weeks; this narrows them to the ones to freeze.
    substituts->ModifierDomaineSubstitut(ANumeroCoursNormal, aFiger);
    // The cancellation marked frozen weeks on a normal course, which this no longer is, so its
    // weeks are all removed.
    if (const uint32_t a =
            b.XiAnnulationCours->NumeroAnnulation(ANumeroCoursNormal, cacHistorique, 0))
        DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(a, DomainePlein,
                                                                         TypeDomaine());
    substituts->CompacterSubstitut(ANumeroCoursNormal);
    garde.Valider();
}

// --- groups of a history course ---

bool TServiceCoursHistoriqueDirect::RemplacerGroupe(uint32_t ANumeroCoursHisto,
                                                    uint32_t ANumeroGroupeAvant,
                                                    uint32_t ANumeroGroupeApres) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleArgument(*b.XiCours, ANumeroCoursHisto, false);
    VerifierArticleArgument(*b.XiGroupe, ANumeroGroupeAvant, false);
    VerifierArticleArgument(*b.XiGroupe, ANumeroGroupeApres, false);
    TGardeTransaction garde(OuvrirTransaction(false));
    TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    // Keeps the weeks of the replaced relation for those of the new components; still empty after
    // the loop, it tells that the old group was not found.
    TypeDomaine domaine;
    for (uint32_t r : relations.RelationsDuCours(ANumeroCoursHisto)) {
        TypeRelationCoursRessource rel = relations.GetExistant(r);
        if (rel.GenreRessource != TypeGenreRessource::Groupe ||
            rel.NumeroRessource != ANumeroGroupeAvant)
            continue;
        // The relation is changed rather than recreated, so its other fields, weeks included, stay
        // as they were.
        rel.NumeroRessource = ANumeroGroupeApres;
        DoModifierRelationCoursRessource(r, rel);
        domaine = rel.DomaineRelation;
    }
    if (domaine.EstVide())
        throw EArgumentInvalide(TexteHistorique(ServiceCoursHistoriqueDirect_RS_GroupeAbsent));
    // The old group's components were attached to the course by relations of their own, which have
    // to go with it.
    const TypeEnsembleGenreRessourceEtNumero anciennes =
        b.XiRelationGroupeComposante->ComposantesDuGroupe(ANumeroGroupeAvant);
    TCardinalDynArray aEnlever;
    for (uint32_t r : relations.RelationsDuCours(ANumeroCoursHisto)) {
        const TypeRelationCoursRessource rel = relations.GetExistant(r);
        if (anciennes.Contains(TypeGenreRessourceEtNumero{rel.GenreRessource, rel.NumeroRessource}))
            aEnlever.append(r);
    }
    if (!aEnlever.isEmpty()) DoSupprimerRelationCoursRessource(aEnlever);
    for (const TypeGenreRessourceEtNumero &comp :
         b.XiRelationGroupeComposante->ListeComposantesDuGroupe(ANumeroGroupeApres)) {
        // Asked once the old components' relations are deleted, so that those cannot make a
        // component common to both groups look already present.
        const TypeEnsembleCardinal cours = b.RequetesCoursDeRessource->CoursDeRessource(
            TypeDateEffet::MakeAnnuelAction, comp.Genre, comp.Numero, DomainePlein,
            TypeEnsembleStatut::Plein(), TypeParentesCours(), false, false);
        if (cours.Contains(ANumeroCoursHisto)) {
            // Undoes the group change and the deletions already made, as the caller expects
            // nothing changed when it gets false.
            garde.Annuler();
            return false;
        }
        // Starting from the default record gives a value to the fields not set below.
        TypeRelationCoursRessource rel = relations.Defaut();
        rel.NumeroCours = ANumeroCoursHisto;
        rel.GenreRessource = comp.Genre;
        rel.NumeroRessource = comp.Numero;
        rel.DomaineRelation = domaine;
        rel.NumeroAlternance = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
        rel.NumeroMatiere = b.XiMatiere->NumeroMatiereVide();
        DoCreerRelationCoursRessource(rel);
    }
    // Tested last because the analysis needs the new relations in place; if another course is in
    // the way, they are all cancelled again.
    if (GenantsExistent(ANumeroCoursHisto)) {
        garde.Annuler();
        return false;
    }
    garde.Valider();
    return true;
}

bool TServiceCoursHistoriqueDirect::GenantsExistent(uint32_t ACours) const {
    TBaseViVur &b = *BaseViVur();
    const TypeCours x = LireCoursExistant(ACours);
    // Collective, simple and sibling obstacles: a history course keeps its weeks, so any
    // course of a new component at its place on one of them stands in the way.
    const TypeObstaclesSuperposition arret{rasGenantsCollectifs, rasGenantsSimples,
                                           rasGenantsFreres};
    TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseAvecSubstitutsTavAnnuel,
                                      cAnnulationsModeNormal);
    // x.Place is used as it stands: Historiser and RendreHistorique both give history courses an
    // absolute place, so no father's place has to be added.
    return analyseur.GenantsExistent(
        ACours,
        TypePlaceEtDuree::Create(x.Place, x.Duree, TypeGenrePeriode::SemaineAB, x.DomaineCours),
        arret);
}
