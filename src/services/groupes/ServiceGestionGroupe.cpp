/*
 * Adds a component (a class or a part of a class) to a group or takes it out, and carries the
 * change through the pupils' data, the group's courses and its teaching services. A removal checks
 * the pupils' data first, then works on the group itself or on a copy made for history, and ends
 * with the normal, substitute and frozen courses. Writing methods share one pattern: a transaction
 * is opened, the steps run, and it is validated only at the end. The trial methods run the same
 * steps, always cancel their transaction and turn the exceptions or reasons met into bits.
 */
#include "services/groupes/ServiceGestionGroupe.h"
#include "services/classes/ServicePartition.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/groupes/MoteurComposantesGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"
#include "services/parties/ServiceGestionParties.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/GroupeGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/NoteDEleve.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesNotation.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/Stage.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/InfoServiceInvocableAuto.h"

using G = TypeGenreRessource;

namespace {

// A kind other than a class is read as a part number, so a group number must not be passed here.
uint32_t ClasseDeComposante(const TBaseViVur &ABase, uint32_t AComposante, G AGenre) {
    return AGenre == G::Classe ? AComposante : ABase.XiPartieDeClasse->GetNumeroClasse(AComposante);
}

// A group is unfolded into its components and the first one that holds the pupil settles the
// answer; a group without component holds nobody.
bool EleveDansRessource(const TBaseViVur &ABase, uint32_t AEleve, G AGenre, uint32_t ARessource,
                        TDateTime ADebut, TDateTime AFin) {
    const TXiRelationRessourceEleve &t = *ABase.XiRelationRessourceEleve;
    if (AGenre != G::Groupe)
        return t.EleveEstDansRessourceEntreDates(AEleve, AGenre, ARessource, ADebut, AFin);
    // A pupil is in a group only through its components.
    for (const TypeGenreRessourceEtNumero &c :
         ABase.XiRelationGroupeComposante->TableauComposantesDuGroupe(ARessource))
        if (t.EleveEstDansRessourceEntreDates(AEleve, c.Genre, c.Numero, ADebut, AFin)) return true;
    return false;
}

// Keeps the order of first arrival. A pupil with two memberships in the component, or with several
// notes, is listed once.
void AjouterUnique(TCardinalDynArray &AListe, uint32_t AValeur) {
    if (!AListe.contains(AValeur)) AListe.append(AValeur);
}

// Whether the parent course can give the class up over the weeks: neither it nor its
// children hold the class, one of its parts or a group on them there.
bool ClasseLibereeParPere(const TBaseViVur &ABase, uint32_t APere, uint32_t AClasse,
                          TypeDomaine ADomaine) {
    // Answers false for a course that is not a father, and the caller then leaves its class alone.
    // It must be asked after the component has left the child course, because that child is among
    // the courses looked at and would still hold the class.
    if (!ABase.XiCours->EstCoursPere(APere)) return false;
    const TXiRelationCoursRessource &rcr = *ABase.XiRelationCoursRessource;
    const TXiRelationGroupeComposante &composantes = *ABase.XiRelationGroupeComposante;
    for (const uint32_t c : ABase.XiCours->CoursFilsOuLuiMeme(APere)) {
        for (const uint32_t n : rcr.RelationsDuCoursSurDomaine(c, ADomaine)) {
            const TypeRelationCoursRessource r = rcr.GetExistant(n);
            if (r.GenreRessource == G::Classe && r.NumeroRessource == AClasse) return false;
            if (r.GenreRessource == G::PartieDivision &&
                ABase.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource) == AClasse)
                return false;
            if (r.GenreRessource == G::Groupe &&
                composantes.ClassesDuGroupe(r.NumeroRessource).contains(AClasse))
                return false;
        }
    }
    return true;
}

// The group's teaching services for the class the component belonged to, less those whose
// father is among them (they go with it). The deletion may fail without stopping the removal:
// the services then stay.
void SupprimerServicesDeLaClasse(TBaseViVur &ABase, uint32_t AGroupe, uint32_t AClasse) {
    // Only the topmost services are handed to the deletion, so that no service is asked for twice,
    // once by itself and once through its father.
    const TXiService &services = *ABase.XiService;
    const TCardinalDynArray tous = services.ServicesDeLaClasseDansLeGroupe(AGroupe, AClasse, true);
    TCardinalDynArray racines;
    for (const uint32_t s : tous) {
        bool ancetreParmi = false;
        // A damaged tree may loop: the climb stops on a service already met.
        TypeEnsembleCardinal vus{s};
        // The climb goes through fathers that are not in the list. With C under B under A and a
        // list of A and C, the climb from C passes B, meets A and drops C, which leaves A as the
        // only root.
        for (uint32_t p = services.NumeroServicePere(s); p != 0 && !ancetreParmi && vus.Add(p);
             p = services.NumeroServicePere(p))
            ancetreParmi = tous.contains(p);
        if (!ancetreParmi) racines.append(s);
    }
    if (racines.isEmpty()) return;
    try {
        DonnerService<IServiceService>(ABase)->SupprimerTableau(racines, false,
                                                                OOT_AnnulerSiErreur);
    } catch (const Exception &) {}
}

} // namespace

void TServiceGestionGroupe::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGestionGroupe::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceIntegriteGestionGroupe::IID));
}

// Goes through the component's pupils over the date effect and deals with their notes, evaluations
// and placements in the group. A real run deletes what it may and throws at the first note or
// evaluation whose deletion is not forced, so the caller must hold a transaction that undoes the
// earlier deletions. A trial lists the pupils concerned and throws only at the end. It must run
// while the component is still in the group, since it reads the group's current components.
void TServiceGestionGroupe::VerifierDonneesEleves(const TypeDateEffet &ADateEffet, uint32_t AGroupe,
                                                  uint32_t AComposante, TypeGenreRessource AGenre,
                                                  bool AForcerNotes, bool AForcerEvaluations,
                                                  bool AForcerStages, bool AEssai,
                                                  TDonneesElevesComposante &ADonnees) {
    TBaseViVur &base = *BaseViVur();
    ADonnees = TDonneesElevesComposante();
    // Only a date effect shorter than the year can call for a copy of the group. When one is
    // needed, nothing below runs: no data is checked or deleted, and the lists stay empty.
    if (!base.RequetesDateEffet->CouvreToutLAnnee(ADateEffet)) {
        TCardinalDynArray classes, parties;
        (AGenre == G::Classe ? classes : parties).append(AComposante);
        ADonnees.Historique =
            GroupeADupliquerPourHistorique(base, AGroupe, ADateEffet, true, classes, parties, {});
        // The group itself keeps its pupils' data.
        if (ADonnees.Historique) return;
    }
    const uint32_t classe = ClasseDeComposante(base, AComposante, AGenre);
    // A pupil still in another part of the same class stays in the group.
    TCardinalDynArray autresParties;
    // When the component is a whole class, the list stays empty and no pupil is taken as remaining
    // through another part.
    if (AGenre == G::PartieDivision)
        for (const uint32_t p :
             base.XiRelationGroupeComposante->PartiesDuGroupeDansClasse(AGroupe, classe))
            if (p != AComposante) autresParties.append(p);
    // Tests a single day, with the same date as start and end, because a pupil may change parts
    // during the year and each note is judged on its own date.
    const auto resteDansGroupe = [&](uint32_t AEleve, TDateTime ADate) {
        for (const uint32_t p : autresParties)
            if (base.XiRelationRessourceEleve->EleveEstDansRessourceEntreDates(
                    AEleve, G::PartieDivision, p, ADate, ADate))
                return true;
        return false;
    };
    const TCardinalDynArray sessionsDuGroupe =
        base.XiRelationSessionDeStageRessource->SessionsDeRessource(AGroupe, G::Groupe);
    // Shared by all the pupils of the loop: once a session has been opened to the class, the next
    // pupils' placements in it need no further work.
    TCardinalDynArray sessionsOuvertes;
    const TDateTime debut = DebutEffet(ADateEffet), fin = FinEffet(ADateEffet);
    const uint32_t groupe[] = {AGroupe};
    TXiRelationRessourceEleve &appartenances = *base.XiRelationRessourceEleve;
    for (const uint32_t e :
         appartenances.ElevesDeRessourceEntreDates(AComposante, AGenre, debut, fin)) {
        // A pupil may have several stays in the component, so each membership line is handled with
        // its own dates.
        for (const uint32_t ligne : appartenances.RelationsDEleveEtRessourceEntreDates(
                 e, AGenre, AComposante, debut, fin)) {
            const TypeRelationRessourceEleve r = appartenances.GetExistant(ligne);
            // Keeps the days common to the membership and the date effect. A membership from day
            // 10 to day 50 with an effect from day 30 to day 90 gives day 30 to day 50, so notes
            // from before the effect are not touched.
            const TDateTime d1 = std::max(r.DateDebut, debut), d2 = std::min(r.DateFin, fin);
            for (const uint32_t n :
                 base.RequetesNotation->NotesDeLEleveDans(e, G::Groupe, groupe, d1, d2, false)
                     .Items()) {
                if (resteDansGroupe(e, base.XiNoteDEleve->DateDeNote(n))) continue;
                // A note that only records an absence is no obstacle: a real run deletes it
                // without needing the force flag and without listing the pupil, and a trial passes
                // over it.
                if (TXiNoteDEleve::EstAbsence(base.XiNoteDEleve->GetExistant(n).Note)) {
                    if (!AEssai) base.XiNoteDEleve->Supprimer({n});
                    continue;
                }
                // One real note is enough to list the pupil. The break leaves the loop on notes
                // only, so the evaluations below are still looked at and both lists get filled.
                if (AEssai) {
                    AjouterUnique(ADonnees.AvecNotes, e);
                    break;
                }
                if (!AForcerNotes) throw EErreurGroupeComposanteNotes();
                base.XiNoteDEleve->Supprimer({n});
                AjouterUnique(ADonnees.AvecNotes, e);
            }
            const TXiNiveauDAcquisition &niveaux = *base.XiNiveauDAcquisition;
            for (const uint32_t n :
                 base.RequetesCompetenceEleve
                     ->ResultatsDEleveDansLesRessourcesEntreLesDates(e, groupe, G::Groupe, d1, d2)
                     .Items()) {
                const uint32_t niveau =
                    base.XiRelationEvaluationEleve->GetExistant(n).NumeroNiveauDAcquisition;
                // The test on 0 keeps a result without level from matching a lookup that would
                // itself give 0. Such a result counts as a real evaluation.
                if (niveau != 0 &&
                    (niveau == niveaux.NumeroAbsent() || niveau == niveaux.NumeroNonEvalue())) {
                    if (!AEssai) base.XiRelationEvaluationEleve->Supprimer({n});
                    continue;
                }
                // Same rule as for the notes: a trial lists the pupil and goes no further in this
                // stay, while a real run needs the force flag or throws.
                if (AEssai) {
                    AjouterUnique(ADonnees.AvecEvaluations, e);
                    break;
                }
                if (!AForcerEvaluations) throw EErreurGroupeComposanteEvaluations();
                base.XiRelationEvaluationEleve->Supprimer({n});
                AjouterUnique(ADonnees.AvecEvaluations, e);
            }
        }
        if (sessionsDuGroupe.isEmpty()) continue;
        for (const uint32_t s : base.XiStage->StagesDeEleve(e)) {
            const uint32_t session = base.XiStage->GetExistant(s).NumeroSessionDeStage;
            if (!sessionsDuGroupe.contains(session) || sessionsOuvertes.contains(session)) continue;
            // The pupil remains enrolled if another component of the group, or another resource of
            // the session, still holds him. The component being removed and the group itself are
            // left out of the search, since the group still contains that component at this point.
            // The dates run from 0.0 to DateInfinie, so a membership outside the date effect
            // counts too.
            bool resteInscrit = false;
            for (const TypeGenreRessourceEtNumero &c :
                 base.XiRelationGroupeComposante->TableauComposantesDuGroupe(AGroupe))
                if (!(c.Genre == AGenre && c.Numero == AComposante) &&
                    EleveDansRessource(base, e, c.Genre, c.Numero, 0.0, DateInfinie))
                    resteInscrit = true;
            for (const TypeGenreRessourceEtNumero &r :
                 base.XiRelationSessionDeStageRessource->RessourcesDeSession(session).Items())
                if (!(r.Genre == G::Groupe && r.Numero == AGroupe) &&
                    EleveDansRessource(base, e, r.Genre, r.Numero, 0.0, DateInfinie))
                    resteInscrit = true;
            if (resteInscrit) continue;
            // With the force flag the placement goes and the session is not opened to the class.
            // Without it the placement is kept, which is why the class must then be linked to the
            // session.
            if (AForcerStages) {
                base.XiStage->Supprimer({s});
                AjouterUnique(ADonnees.AvecStages, e);
                continue;
            }
            // The session stays open to the pupil through the component's class.
            sessionsOuvertes.append(session);
            // A trial writes no link, and a class already linked to the session is not linked
            // twice. In both cases the session is already in sessionsOuvertes, so the question is
            // not asked again for the next pupil.
            if (AEssai || base.XiRelationSessionDeStageRessource->NumeroRelationSessionRessource(
                              session, G::Classe, classe) != 0)
                continue;
            TypeRelationSessionDeStageRessource lien =
                base.XiRelationSessionDeStageRessource->Defaut();
            lien.NumeroSessionDeStage = session;
            lien.GenreRessource = G::Classe;
            lien.NumeroRessource = classe;
            base.XiRelationSessionDeStageRessource->Creer(lien);
        }
    }
    // Thrown after the whole loop so that the lists are complete. When both kinds of data are
    // present, only the exception for notes leaves, yet both lists are filled for the caller.
    if (AEssai && !ADonnees.AvecNotes.isEmpty()) throw EErreurGroupeComposanteNotes();
    if (AEssai && !ADonnees.AvecEvaluations.isEmpty()) throw EErreurGroupeComposanteEvaluations();
}

// Passes the removal on to the group's courses and returns false as soon as a normal course
// refuses; changes already made then stand until the caller cancels its transaction. Without
// history, ACopie is the group itself and the component is taken out of each course. With history,
// the group gives way to its copy over the date effect. AVide says that the group ends without
// component and must leave the courses as well.
bool TServiceGestionGroupe::RetirerDesCours(const TypeDateEffet &ADateEffet, uint32_t AGroupe,
                                            uint32_t ACopie, uint32_t AComposante,
                                            TypeGenreRessource AGenre, bool AHistorique,
                                            bool AVide) {
    TBaseViVur &base = *BaseViVur();
    const TXiRelationCoursRessource &rcr = *base.XiRelationCoursRessource;
    const TPtr<IServiceCours> cours = DonnerService<IServiceCours>(base);
    // Reads the current state at each call, so the answer shrinks as the changes below take the
    // group out of weeks. Weeks needed after a change must be kept in a variable beforehand.
    const auto semaines = [&](uint32_t ACours) {
        return rcr.DomaineDeRessourceDansCours(G::Groupe, AGroupe, ACours, DomainePlein);
    };
    const auto coursDeStatut = [&](TypeStatutCours AStatut, TypeParentesCours AExclues) {
        return rcr.CoursDeRessource(G::Groupe, AGroupe, TypeEnsembleStatut{AStatut}, DomainePlein,
                                    AExclues, false);
    };
    // Gathered before any change: the changes below move the group out of some of them.
    const TCardinalDynArray normaux = coursDeStatut(EnseignementNormal, {});
    const TCardinalDynArray substituts = coursDeStatut(EnseignementRemplacement, {});
    const TCardinalDynArray historiques = coursDeStatut(EnseignementHistorique, {});
    // Output parameters of ModifierRessourceUnique; their values are not used here.
    uint32_t relation = 0, ident = 0;
    const uint32_t classe = ClasseDeComposante(base, AComposante, AGenre);
    if (!AHistorique) {
        for (const uint32_t c : normaux) {
            // Read once, because the same weeks serve the removal of the component, that of the
            // group and the question put to the father course.
            const TypeDomaine w = semaines(c);
            if (w.EstVide()) continue;
            // The 0 in the place of the new resource makes this a plain removal. A result that is
            // not empty is taken as a refusal and stops everything.
            if (!cours
                     ->ModifierRessourceUnique(ADateEffet, c, AGenre, AComposante, 0, w, {},
                                               relation, ident)
                     .EstVide())
                return false;
            if (AVide && !cours
                              ->ModifierRessourceUnique(TypeDateEffet::MakeAnnuelAction, c,
                                                        G::Groupe, AGroupe, 0, w,
                                                        {cSansGererComposantes}, relation, ident)
                              .EstVide())
                return false;
            // A child course may have been the last reason for its father to hold the whole class.
            // The result of the change is not tested, so a father that refuses keeps the class
            // without stopping the removal.
            if (base.XiCours->EstCoursFils(c)) {
                const uint32_t pere = base.XiCours->GetNumeroCoursPere(c);
                if (ClasseLibereeParPere(base, pere, classe, w))
                    cours->ModifierRessourceUnique(TypeDateEffet::MakeAnnuelAction, pere, G::Classe,
                                                   classe, 0, w, {cSansGererComposantes}, relation,
                                                   ident);
            }
        }
    } else {
        // Courses that are not children first, so that a child follows its father.
        for (const bool fils : {false, true})
            for (const uint32_t c : normaux) {
                if (base.XiCours->EstCoursFils(c) != fils) continue;
                // Read inside the loop: a child whose weeks have already changed along with its
                // father comes out empty and is skipped.
                const TypeDomaine w = semaines(c);
                if (w.EstVide()) continue;
                if (!cours
                         ->ModifierRessourceUnique(ADateEffet, c, G::Groupe, AGroupe, ACopie, w, {},
                                                   relation, ident)
                         .EstVide())
                    return false;
            }
    }
    // Left null when there is no substitute course; the two loops that use it then have nothing to
    // go through.
    const TPtr<IServiceSubstitut> substitution =
        substituts.isEmpty() ? TPtr<IServiceSubstitut>() : DonnerService<IServiceSubstitut>(base);
    const TypeDomaine annee = base.RequetesDomaines->DomaineAnnee();
    // The group's weeks in the course that fall within the date effect. With the group on weeks 1
    // to 30 and an effect on weeks 11 to 40, this gives weeks 11 to 30.
    const auto dansEffet = [&](uint32_t ACours) {
        return semaines(ACours) * base.RequetesCours->DomaineDuCoursSelonDates(ACours, ADateEffet);
    };
    // Computed first: the changes within the date effect take the group out of some weeks.
    QList<TypeDomaine> horsEffetSubstituts, horsEffetHistoriques;
    // The group's weeks left out of the date effect: in the same example, weeks 1 to 10. The entry
    // at position i belongs to the course at position i, so every course adds one, even when it is
    // empty.
    for (const uint32_t c : substituts)
        horsEffetSubstituts.append((annee - dansEffet(c)) * semaines(c));
    for (const uint32_t c : historiques)
        horsEffetHistoriques.append((annee - dansEffet(c)) * semaines(c));
    for (const uint32_t c : substituts) {
        const TypeDomaine w = dansEffet(c);
        if (w.EstVide()) continue;
        const uint32_t place = base.XiCours->GetPlace(c);
        const uint32_t duree = base.XiCours->GetExistant(c).Duree;
        // The returned number, not c, identifies the course that the next call works on.
        const uint32_t s = substitution->ModifierRessourceSubstitut(
            c, AGenre, AComposante, 0, 0, annee, w, place, duree, cForcerCyclesMemeVerrouilles, {});
        // With history, the copy comes in if it still has a component. Without history, the group
        // goes out if it is empty. An empty copy is not put into the course, and a group that
        // keeps components stays where it is.
        if (AHistorique && !AVide)
            substitution->ModifierRessourceSubstitut(s, G::Groupe, 0, ACopie, 0, annee, w, place,
                                                     duree, cForcerCyclesMemeVerrouilles,
                                                     {cSansGererComposantesSubstitut});
        else if (AVide && !AHistorique)
            substitution->ModifierRessourceSubstitut(s, G::Groupe, AGroupe, 0, 0, annee, w, place,
                                                     duree, cForcerCyclesMemeVerrouilles,
                                                     {cSansGererComposantesSubstitut});
    }
    // Frozen courses follow the same three cases as the substitutes: the component goes first,
    // then the copy's name is added, or the group's name is taken out, or nothing more happens.
    for (const uint32_t c : historiques) {
        const TypeDomaine w = dansEffet(c);
        if (w.EstVide()) continue;
        RetirerRessourceCoursHisto(base, c, w, AGenre, AComposante);
        if (AHistorique && !AVide)
            RemplacerNomGroupeCoursHisto(base, c, w, 0, ACopie);
        else if (AVide && !AHistorique)
            RemplacerNomGroupeCoursHisto(base, c, w, AGroupe, 0);
    }
    // With history, the original group keeps its component, so the weeks outside the date effect
    // still describe it correctly and need no change.
    if (AHistorique) return true;
    // The group's composition changes over its whole life: before the date effect its
    // frozen courses keep the component itself, not the group.
    for (int i = 0; i < historiques.size(); ++i)
        if (!horsEffetHistoriques[i].EstVide())
            RemplacerNomGroupeCoursHisto(base, historiques[i], horsEffetHistoriques[i], AGroupe, 0);
    for (int i = 0; i < substituts.size(); ++i) {
        const uint32_t c = substituts[i];
        // The course is checked again because the changes within the date effect may have made it
        // disappear. Its place and duration are read afresh for the same reason.
        if (horsEffetSubstituts[i].EstVide() || !base.XiCours->Existe(c)) continue;
        substitution->ModifierRessourceSubstitut(
            c, G::Groupe, AGroupe, 0, 0, annee, horsEffetSubstituts[i], base.XiCours->GetPlace(c),
            base.XiCours->GetExistant(c).Duree, cForcerNon, {cSansGererComposantesSubstitut});
    }
    return true;
}

// Returns the group that no longer has the component: the group received, its copy when history
// had to be kept, or 0 when a course refused. Refusals due to the pupils' data leave as
// exceptions, before the transaction is validated.
uint32_t TServiceGestionGroupe::SupprimerUneComposanteDuGroupe(
    const TypeDateEffet &ADateEffetSuppression, uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
    TypeGenreRessource AGenreComposante, bool AConserverGroupeVideDansCours,
    bool AForcerSuppressionNotes, bool AForcerSuppressionEvaluations, bool AForcerSuppressionStages,
    bool AMiseAJourServices) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationGroupeComposante &composantes = *base.XiRelationGroupeComposante;
    TypeDateEffet effet = ADateEffetSuppression;
    effet.AvecOubli = false;
    TGardeTransaction transaction(base);
    TDonneesElevesComposante donnees;
    // Comes before the component's line is deleted, since the check finds the pupils who remain
    // through the group's present components.
    VerifierDonneesEleves(effet, ANumeroGroupe, ANumeroComposante, AGenreComposante,
                          AForcerSuppressionNotes, AForcerSuppressionEvaluations,
                          AForcerSuppressionStages, false, donnees);
    // From here on, copie is the group being changed, whether it is a real copy or the group
    // itself.
    uint32_t copie = ANumeroGroupe;
    if (donnees.Historique) {
        copie = DupliquerGroupePourHistorique(base, ANumeroGroupe);
        if (copie == 0) throw EErreurGroupeComposanteDuplicationGroupe();
    }
    const TCardinalDynArray classesAvant = composantes.ClassesDuGroupe(ANumeroGroupe);
    // The line is looked up in the copy, which must therefore have received the original's
    // components. With history, the original's own line is left in place.
    const uint32_t ligne = composantes.NumeroRelation(copie, AGenreComposante, ANumeroComposante);
    if (ligne == 0) throw EExceptionArticleInexistant(&composantes, ligne);
    DonnerService<IServiceRelationGroupeComposante>(base)->Supprimer(ligne);
    const TCardinalDynArray classesApres = composantes.ClassesDuGroupe(copie);
    const TPtr<IServiceGroupe> groupes = DonnerService<IServiceGroupe>(base);
    groupes->MettreAJourContratSiNecessaire(copie);
    // A group that still has a component, or that the caller wants kept even when empty, stays in
    // its courses.
    const bool vide = composantes.GroupeSansComposante(copie) && !AConserverGroupeVideDansCours;
    // Declared outside the block so that Restituer has run before the transaction is cancelled or
    // validated.
    bool valider = true;
    {
        TLeveeVerrous verrous(base);
        valider = RetirerDesCours(effet, ANumeroGroupe, copie, ANumeroComposante, AGenreComposante,
                                  donnees.Historique, vide);
        verrous.Restituer();
    }
    // Cancelling undoes all that came before: the data deleted, the copy and the component's line.
    if (!valider) {
        transaction.Annuler();
        return 0;
    }
    groupes->ActualiserGenreNotation(copie);
    if (!donnees.Historique) {
        AbandonnerCorrespondancesObsoletes(base, ANumeroGroupe);
        // The services go only when the group has lost the class itself. If it held two parts of a
        // class and loses one, the two class lists are equal and the services stay.
        if (AMiseAJourServices && classesAvant != classesApres)
            SupprimerServicesDeLaClasse(
                base, ANumeroGroupe, ClasseDeComposante(base, ANumeroComposante, AGenreComposante));
    }
    transaction.Valider();
    return copie;
}

void TServiceGestionGroupe::SupprimerUneComposanteDuGroupe(
    uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
    bool AConserverGroupeVideDansCours, bool AForcerSuppressionNotes,
    bool AForcerSuppressionEvaluations, bool AForcerSuppressionStages, bool AMiseAJourServices) {
    SupprimerUneComposanteDuGroupe(TypeDateEffet::MakeAnnuelAction, AGroupe, AComposante, AGenre,
                                   AConserverGroupeVideDansCours, AForcerSuppressionNotes,
                                   AForcerSuppressionEvaluations, AForcerSuppressionStages,
                                   AMiseAJourServices);
}

// Plays the pupils' data check as a trial and always cancels. Bit 0 stands for notes, bit 1 for
// evaluations and bit 3 for any other exception; bit 2 is not used. A result of 0 means no
// refusal, which is also the answer when a copy for history would be made, since the check then
// stops before reading the data.
uint8_t TServiceGestionGroupe::TesterSuppressionComposante(
    const TypeDateEffet &ADateEffetSuppression, TypeGenreRessource AGenreComposante,
    uint32_t ANumeroComposante, uint32_t ANumeroGroupe, TCardinalDynArray &AElevesAvecNotes,
    TCardinalDynArray &AElevesAvecEvaluations, TCardinalDynArray &AElevesAvecStages) {
    TBaseViVur &base = *BaseViVur();
    TypeDateEffet effet = ADateEffetSuppression;
    effet.AvecOubli = false;
    TDonneesElevesComposante donnees;
    uint8_t refus = 0;
    {
        TGardeTransaction transaction(base);
        try {
            VerifierDonneesEleves(effet, ANumeroGroupe, ANumeroComposante, AGenreComposante, false,
                                  false, false, true, donnees);
        } catch (const EErreurGroupeComposanteNotes &) {
            refus |= 1u << 0;
        } catch (const EErreurGroupeComposanteEvaluations &) {
            refus |= 1u << 1;
        } catch (...) {
            refus |= 1u << 3;
        }
        transaction.Annuler();
    }
    // The lists were filled by reference before the exception left, so they are valid here even
    // after a refusal.
    AElevesAvecNotes = donnees.AvecNotes;
    AElevesAvecEvaluations = donnees.AvecEvaluations;
    AElevesAvecStages = donnees.AvecStages;
    return refus;
}

// The members gathered by the shared routine are not handed back here. If it throws, the
// transaction is not validated and the exception goes on to the caller.
uint32_t TServiceGestionGroupe::AjouterUneComposanteAuGroupe(
    const TypeDateEffet &ADateEffetAjout, const TypeDateEffet &ADateEffetLiens,
    uint32_t ANumeroGroupe, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
    bool AAutoriserSuppressionSubstituts, bool AMiseAJourServices) {
    TBaseViVur &base = *BaseViVur();
    TOptionsAjoutComposante options;
    options.AutoriserSuppressionSubstituts = AAutoriserSuppressionSubstituts;
    options.MiseAJourServices = AMiseAJourServices;
    TGenreRessourceEtNumeroDynArray membres;
    TGardeTransaction transaction(base);
    const uint32_t r =
        AjouterComposanteGroupeEtCours(base, ADateEffetAjout, ADateEffetLiens, ANumeroGroupe,
                                       ANumeroComposante, AGenreComposante, options, membres);
    transaction.Valider();
    return r;
}

// The 0 in the place of the old name means that no group is taken out: the group's name is added
// to the frozen course over the given weeks.
uint32_t TServiceGestionGroupe::AjouterGroupeACoursHistoriqueDeMemesComposantes(
    uint32_t ANumeroCours, const TypeDomaine &ADomaine, uint32_t ANumeroGroupe) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    const uint32_t r = RemplacerNomGroupeCoursHisto(base, ANumeroCours, ADomaine, 0, ANumeroGroupe);
    transaction.Valider();
    return r;
}

// Runs the real addition as a trial and turns the exception that ends it into one bit. Only the
// first cause met is reported, so the result is 0 or a single bit: 0x08, for instance, when normal
// courses stand in the way.
uint16_t TServiceGestionGroupe::TesterAjoutComposante(
    const TypeDateEffet &ADateEffetAjout, const TypeDateEffet &ADateEffetLiens,
    TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
    TGenreRessourceEtNumeroDynArray &AMembresComposante) {
    TBaseViVur &base = *BaseViVur();
    TOptionsAjoutComposante options;
    options.Essai = true;
    options.SansLigneComposante = true;
    AMembresComposante.clear();
    uint16_t refus = 0;
    TGardeTransaction transaction(base);
    // Lives until the end of the method, so it is still held while the transaction is cancelled.
    const TVerrouAnnulationsSubstituts verrou(base);
    try {
        AjouterComposanteGroupeEtCours(base, ADateEffetAjout, ADateEffetLiens, ANumeroGroupe,
                                       ANumeroComposante, AGenreComposante, options,
                                       AMembresComposante);
    } catch (const EErreurGroupeComposanteDansGroupe &) {
        refus = 1u << 0;
    } catch (const EErreurGroupeComposanteLieeGroupe &) {
        refus = 1u << 1;
    } catch (const EErreurGroupeComposanteIncompatibleGAEV &) {
        refus = 1u << 2;
    } catch (const EErreurGroupeComposanteCoursNormaux &) {
        refus = 1u << 3;
    } catch (const EErreurGroupeComposanteCoursHistorique &) {
        refus = 1u << 4;
    } catch (const EErreurGroupeComposanteSubstituts &) {
        refus = 1u << 5;
    } catch (const EErreurGroupeComposanteDuplicationGroupe &) {
        refus = 1u << 6;
    } catch (...) {
        // Must stay the last handler: whatever has no bit of its own ends here, database errors
        // included.
        refus = 1u << 7;
    }
    transaction.Annuler();
    return refus;
}

// Reduces each group to one part of the class and asks whether the two parts can be linked between
// the dates. A group without part in the class receives one for the trial. Everything is cancelled
// before returning.
uint16_t TServiceGestionGroupe::TesterSuperpositionGroupes(uint32_t ANumeroGroupe1,
                                                           uint32_t ANumeroGroupe2,
                                                           uint32_t ANumeroClasse,
                                                           TDateTime ADateDebut,
                                                           TDateTime ADateFin) {
    constexpr uint16_t SansPartie = 1u << 11, Autre = 1u << 12;
    if (ANumeroGroupe1 == 0 || ANumeroGroupe2 == 0 || ANumeroClasse == 0) return Autre;
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    uint32_t partition = 0;
    uint32_t parties[2] = {0, 0};
    const uint32_t groupes[2] = {ANumeroGroupe1, ANumeroGroupe2};
    for (int i = 0; i < 2; ++i) {
        const TCardinalDynArray dansClasse =
            base.XiRelationGroupeComposante->PartiesDuGroupeDansClasse(groupes[i], ANumeroClasse);
        // With two parts or more in the class, no single part can stand for the group, so the link
        // cannot be tested.
        if (dansClasse.size() >= 2) {
            transaction.Annuler();
            return SansPartie;
        }
        if (dansClasse.size() == 1) {
            parties[i] = dansClasse.first();
            continue;
        }
        // A part of the class made for the trial, the group given it without any copy.
        if (partition == 0)
            DonnerService<IServicePartition>(base)->Creer(
                QStringLiteral("_PartitionBidonPourTestSuperposition"), ANumeroClasse,
                GADorvaneGAEV, true, partition);
        // The partition is kept from one turn to the next: when neither group has a part in the
        // class, both trial parts are made in the same partition.
        DonnerService<IServicePartieDeClasse>(base)->CreerParGenerationAuto(
            QStringLiteral("_PartieBidonPourTestAjoutEleve"), ANumeroClasse, partition,
            GAPDorvaneNonGAEV, 0, parties[i]);
        TOptionsAjoutComposante options;
        options.Essai = true;
        TGenreRessourceEtNumeroDynArray membres;
        AjouterComposanteGroupeEtCours(base, TypeDateEffet::MakeAnnuelAction,
                                       TypeDateEffet::MakeAnnuel, groupes[i], parties[i],
                                       G::PartieDivision, options, membres);
    }
    // Must come before the cancellation, which removes the trial parts being compared.
    const TypeMotifsRefusLien motifs =
        DonnerService<IServiceIntegriteGestionParties>(base)->TesterLienPartiesEntreDates(
            parties[0], parties[1], ADateDebut, ADateFin);
    transaction.Annuler();
    // Kinds 0 to 5 and 7 to 9 keep their bit; the others stand together as bit 12.
    constexpr uint16_t Gardes = 0x03BF;
    // The mask 0x03BF covers bits 0 to 5 and 7 to 9. Reasons 2 and 6 together, 0x0044, give 0x0004
    // plus bit 12, so 0x1004. A reason numbered 11 also goes to bit 12, which leaves bit 11 to
    // mean only that a group has no single part.
    uint16_t r = uint16_t(motifs & Gardes);
    if (motifs & ~Gardes) r |= Autre;
    return r;
}
