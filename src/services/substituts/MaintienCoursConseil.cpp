// The courses kept despite class councils, apart from the rest of the substitution service.

#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/conseils/ServiceCoursGenantSession.h"
#include "services/contrats/ServicesAutourDesCours.h"

#include "calc/conseils/EssaiParticipantConseil.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/transactions/CompteurVerrouillage.h"

#include <algorithm>
#include <utility>

namespace {

// Whether the occurrence of the co-taught course under the session's councils keeps going
// without the teachers they convene (AConvoques), the councils concerned in AConseils. Not
// when the occurrence is not taken away by a council alone, when a resource would suffer at a
// council, when a council convenes all its teachers or one of its rooms or staff, or when no
// teacher is convened.
bool CoEnseignementAMaintenir(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ASemainesSession,
                              const TypePlaceEtDuree &AOccurrence,
                              const TCardinalDynArray &AConseilsSession,
                              TypeEnsembleCardinal &AConvoques, TypeEnsembleCardinal &AConseils) {
    const TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    TypeEnsembleCardinal restants;
    // restants starts with the course's teachers over the session's weeks and shrinks as councils
    // convene them; those left at the end keep the lesson going.
    for (const uint32_t p : relations.RessourcesDuCours(ACours, TypeGenreRessource::Professeur,
                                                        ASemainesSession, false, true))
        restants.Add(p);
    const TypeDomaine semaine = AOccurrence.Domaine;
    if (ABase.RequetesSubstituts->DomaineCoursNonAssure(ACours, semaine, {cacConseilDeClasse})
            .EstVide())
        return false;
    // This query takes the complement of the causes tested above, so a lesson lost both to a
    // council and to something else passes the first test and is refused here.
    if (!ABase.RequetesSubstituts
             ->DomaineCoursNonAssure(ACours, semaine,
                                     ToutesCausesAnnulation -
                                         TypeCausesAnnulationCours{cacConseilDeClasse})
             .EstVide())
        return false;
    // Each genre is paired with its extended form because the symptom check takes a
    // TypeRessourceEx, while relations and participants go by the plain genre.
    static constexpr std::pair<TypeGenreRessource, TypeGenreRessourceEx> genres[] = {
        {TypeGenreRessource::Professeur, ProfesseurEx},
        {TypeGenreRessource::Salle, SalleEx},
        {TypeGenreRessource::Personnel, PersonnelEx}};
    for (const uint32_t conseil : AConseilsSession) {
        const TypeEnsemblesRessources participants =
            ABase.RequetesConseils->RessourcesDuConseilParGenre(conseil, false);
        // A council that does not overlap this occurrence has no say: its participants neither
        // block the course nor count as convened.
        if (!ABase.RequetesConseils->ChevaucheConseil(AOccurrence, conseil)) continue;
        bool concerne = false;
        for (const auto &[genre, genreEx] : genres) {
            const TCardinalDynArray rels =
                relations.RelationsDuCoursDeGenres(ACours, TypeGenresRessource{genre}, semaine);
            // For teachers the limit is their number of relations, for rooms and staff it is 1.
            // With three teacher relations, a council convening two passes and the third returns
            // false, while a single convened room returns false at once.
            const qsizetype limite = genre == TypeGenreRessource::Professeur ? rels.size() : 1;
            qsizetype compte = 0;
            for (const uint32_t n : rels) {
                const TypeRelationCoursRessource &r = relations.GetExistant(n);
                // A room with several occurrences skips the symptom check, but still counts below
                // when the council uses it.
                if (genre != TypeGenreRessource::Salle ||
                    !ABase.XiSalle->APlusieursOccurrences(r.NumeroRessource)) {
                    const TypeSymptomes symptomes = SymptomesAjoutParticipant(
                        ABase, conseil, TypeRessourceEx(genreEx, r.NumeroRessource), true, true,
                        false, TypeSymptomes::Plein());
                    // One symptom refuses the whole occurrence, even for a resource the council
                    // does not convene, since this comes before the participant test.
                    if (!symptomes.EstVide()) return false;
                }
                if ((r.DomaineRelation * semaine).EstVide() ||
                    !participants[genre].Contains(r.NumeroRessource))
                    continue;
                if (++compte >= limite) return false;
                if (genre == TypeGenreRessource::Professeur) {
                    restants.Remove(r.NumeroRessource);
                    AConvoques.Add(r.NumeroRessource);
                    concerne = true;
                    // restants spans the councils while compte restarts for each. Two teachers
                    // convened by two different councils leave nobody, although each council stays
                    // at 1 of its limit of 2.
                    if (restants.Count() == 0) return false;
                }
            }
        }
        if (concerne) AConseils.Add(conseil);
    }
    return AConvoques.Count() > 0 && restants.Count() > 0;
}

} // namespace

// While the counter is raised, the treatment by session only notes its session number. Each call
// needs a matching DeverrouillerMaintienDeCoursCoEnseignement, which runs the noted sessions once
// the last lock goes.
void TServiceSubstitutDirect::VerrouillerMaintienDeCoursCoEnseignement() {
    BaseViVur()->CompteursVerrouillages->FPourMaintienCoursCoEnseignement.IncCompteur(1);
}

// Inner releases just lower the count, and the last one treats the waiting sessions: going from 3
// to 2 does nothing more, going from 1 to 0 runs them.
void TServiceSubstitutDirect::DeverrouillerMaintienDeCoursCoEnseignement() {
    TGestionCompteurVerrouillage &verrou =
        BaseViVur()->CompteursVerrouillages->FPourMaintienCoursCoEnseignement;
    if (verrou.Compteur() > 1) {
        verrou.IncCompteur(-1);
        return;
    }
    // The level, opened before the count falls, gives back the count and the waiting
    // sessions when a treatment fails.
    TGardeTransaction garde(OuvrirTransaction());
    // The count has to fall before the loop; otherwise each session would find the lock still held
    // and be queued again instead of treated.
    verrou.IncCompteur(-1);
    for (uint32_t session : BaseViVur()->CompteursVerrouillages->GetNumerosSessionConseil())
        CreerMaintienDeCoursCoEnseignementAnnuleParSession(session);
    garde.Valider();
}

// Deletes the co-taught courses kept earlier for the session's councils, then creates them again
// from the present state and returns their numbers. An empty list means either that nothing
// qualified or that the lock deferred the work.
TCardinalDynArray TServiceSubstitutDirect::CreerMaintienDeCoursCoEnseignementAnnuleParSession(
    uint32_t ANumeroSessionConseil) {
    TBaseViVur &b = *BaseViVur();
    TCompteursVerrouillagesDizudo &compteurs = *b.CompteursVerrouillages;
    if (compteurs.FPourMaintienCoursCoEnseignement.EstVerrouille()) {
        compteurs.AjouterNumeroSessionConseil(ANumeroSessionConseil);
        return {};
    }
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcCreation, b);
    TGardeTransaction garde(OuvrirTransaction());
    const TCardinalDynArray conseils =
        b.XiConseilDeClasse->ConseilsDeLaSession(ANumeroSessionConseil);
    // Afresh: what the previous treatment kept goes, with what hangs on it.
    for (uint32_t cours :
         b.XiRelationConseilCoursMaintenu->CoursMaintenusDesConseils(conseils, true))
        if (b.XiCours->Existe(cours)) DoSupprimerCours(cours);
    const TypeDomaine semaines =
        b.RequetesDomaineSessionConseil->DomaineDeLaSession(ANumeroSessionConseil);
    TCardinalDynArray crees;
    for (uint32_t cours : b.XiCours->CoursDesStatutsSurDomaine(
             {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique}, semaines)) {
        if (!EstCoursEnCoEnseignement(cours)) continue;
        // A course that is itself kept by such a link is no candidate, or kept courses would be
        // built on top of kept courses.
        if (b.XiRelationConseilCoursMaintenu->RelationsDuCoursMaintenuEnCoEnseignement(cours, true)
                .Count() > 0)
            continue;
        const TypePlaceEtDuree creneau = b.XiCours->GetPlaceEtDuree(cours);
        // Each place the slot takes in the session is judged apart, so one course can give several
        // kept courses.
        for (const TypePlaceEtDuree &occurrence :
             b.RequetesPlacesSessionConseil->PlacesDansLaSession(ANumeroSessionConseil, creneau)) {
            // Declared inside the loop so that both sets start empty for each occurrence:
            // CoEnseignementAMaintenir only adds to them.
            TypeEnsembleCardinal convoques, conseilsConcernes;
            if (!CoEnseignementAMaintenir(b, cours, semaines, occurrence, conseils, convoques,
                                          conseilsConcernes))
                continue;
            // The substitute is created without the convened teachers, who are expected at their
            // council.
            TypeEnsemblesRessources exclues;
            exclues[TypeGenreRessource::Professeur] = convoques;
            // The kept course takes the priority its source has in this session; rang 0 means no
            // record there, and pcgObligatoire applies.
            const uint32_t rang =
                b.XiCoursGenantSession->CoursGenantDuCoursDansSession(cours, ANumeroSessionConseil);
            const TypePrioriteCoursGenant priorite =
                rang != 0 ? b.XiCoursGenantSession->GetExistant(rang).Priorite : pcgObligatoire;
            // Only the exception for a substitute left without resources is absorbed, and the loop
            // goes on. Another exception leaves the function before the transaction is validated.
            try {
                const uint32_t maintenu = CreerSubstitutPlace(
                    cours, occurrence.Domaine, occurrence.Domaine, creneau.Place, creneau.Duree,
                    cForcerNon, TypeDomaine(), cRolePourSubstitut, true, exclues);
                DonnerService<IServiceCoursGenantSession>(b)->AffecterPrioriteCoursDeSession(
                    maintenu, ANumeroSessionConseil, priorite);
                const TPtr<IServiceRelationConseilCoursMaintenu> liens =
                    DonnerService<IServiceRelationConseilCoursMaintenu>(b);
                // Links only the councils that convened a teacher, not the whole session. A later
                // run follows these links to find the course and delete it.
                for (const uint32_t k : conseilsConcernes.GetItems()) {
                    uint32_t lien = 0;
                    liens->Creer(k, maintenu, creneau.Place, creneau.Duree, true, lien);
                }
                crees.append(maintenu);
            } catch (const EErreurPoseSubstitutSansRessource &) {
                // Nothing would be left to hold this occurrence.
            }
        }
    }
    garde.Valider();
    return crees;
}

namespace {

// The place p of cycle ACycle lies under the council's placed course, on its session's grid.
bool PlacePriseParConseil(TBaseViVur &ABase, uint32_t AConseil, uint32_t APlace, uint32_t ACycle) {
    const TypeConseilDeClasse *k = ABase.XiConseilDeClasse->Get(AConseil);
    if (!k) return false;
    uint32_t place = APlace, duree = 1;
    // place and duree are converted in place, from one place of the week to the session's grid. A
    // place that cannot be converted counts as not taken.
    if (!ABase.RequetesPlacesSessionConseil->ConvertirPlaceDeSemaine(k->NumeroSession,
                                                                     int32_t(ACycle), place, duree))
        return false;
    // The domain holds this one cycle, so an overlap in another week does not mark the place as
    // taken.
    TypeDomaine semaine;
    semaine.AjouterCycle(ACycle);
    return ABase.RequetesConseils->ChevaucheConseil(
        TypePlaceEtDuree::Create(place, duree, TypeGenrePeriode::SemaineAB, semaine), AConseil);
}

} // namespace

// Works week by week. Where councils are the only cause that takes the course away, its slot is
// cut into the parts no council covers, and each part of at least ADureeMin places becomes a kept
// course. Returns the numbers of these courses.
TCardinalDynArray TServiceSubstitutDirect::CreerMaintienDeCoursAnnuleParConseil(
    uint32_t ANumeroCours, TypeDomaine ADomaine, std::span<const uint32_t> ASessions,
    uint32_t ADureeMin) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcCreation, b);
    TGardeTransaction garde(OuvrirTransaction());
    const TypePlaceEtDuree creneau = b.XiCours->GetPlaceEtDuree(ANumeroCours);
    const TypeCausesAnnulationCours autresCauses =
        ToutesCausesAnnulation - TypeCausesAnnulationCours{cacConseilDeClasse};
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    const TPtr<IServiceRelationConseilCoursMaintenu> liens =
        DonnerService<IServiceRelationConseilCoursMaintenu>(b);
    TCardinalDynArray crees;
    // One week at a time, because the councils in the way, and so the free parts, can differ from
    // week to week.
    for (uint32_t cycle = 1; cycle <= 63; ++cycle) {
        if (!ADomaine.Contient(cycle)) continue;
        TypeDomaine semaine;
        semaine.AjouterCycle(cycle);
        // A week also lost to another cause is skipped: working around the council would not bring
        // the lesson back.
        if (!b.RequetesSubstituts->DomaineCoursNonAssure(ANumeroCours, semaine, autresCauses)
                 .EstVide())
            continue;
        MappingCardinalDomaine parConseil;
        TypeDomaine concernees;
        b.RequetesConseils->DomainesAnnulationParConseils(ANumeroCours, semaine, parConseil,
                                                          concernees, ASessions);
        if (concernees.EstVide()) continue;
        TCardinalDynArray conseils;
        for (int32_t i = 0; i < parConseil.Count(); ++i) conseils.append(parConseil.KeyOfIndex(i));
        // The free parts of the slot, in order.
        QList<TypePlaceEtDuree> parties;
        TypePlaceEtDuree partie =
            TypePlaceEtDuree::Create(creneau.Place, 0, creneau.Periode, semaine);
        // With a slot at place 10 lasting 4 and place 12 taken, partie grows to place 10 lasting
        // 2, is stored, restarts at 13 and ends lasting 1.
        for (uint32_t p = creneau.Place; p < creneau.Place + creneau.Duree; ++p) {
            const bool prise = std::any_of(conseils.begin(), conseils.end(), [&](uint32_t k) {
                return PlacePriseParConseil(b, k, p, cycle);
            });
            if (!prise) {
                ++partie.Duree;
                continue;
            }
            // A taken place at the start of the slot, or right after another taken one, finds a
            // duration of 0 and stores nothing.
            if (partie.Duree > 0) parties.append(partie);
            partie.Place = p + 1;
            partie.Duree = 0;
        }
        // A part that runs to the end of the slot meets no taken place to close it, so it is
        // stored here.
        if (partie.Duree > 0) parties.append(partie);

        // The course the next part starts from: ANumeroCours at the beginning of each week, then
        // the last course created in that week.
        uint32_t modele = ANumeroCours;
        for (const TypePlaceEtDuree &s : parties) {
            if (s.Duree < ADureeMin) continue;
            uint32_t maintenu = 0;
            if (b.XiRelationCoursSubstitut->EstRemplacementSansCoursNormal(modele)) {
                // Placing moves a substitute: no resource replaced, the rooms kept.
                const auto placer = [&](uint32_t AModele) {
                    return api->ModifierRessourceSubstitut(AModele, TypeGenreRessource::Professeur,
                                                           0, 0, 0, s.Domaine, s.Domaine, s.Place,
                                                           s.Duree, cForcerNon, {});
                };
                if (modele == ANumeroCours) {
                    maintenu = placer(modele);
                } else {
                    // The previous part's course must stay where it is, so later parts place a
                    // temporary copy of it, made with their own duration and released whether
                    // placing succeeds or throws.
                    const uint32_t tmp =
                        api->CreerSubstitutTmp(modele, s.Domaine, s.Domaine, s.Duree);
                    try {
                        maintenu = placer(tmp);
                    } catch (...) {
                        api->LibererSubstitutTmp(tmp);
                        throw;
                    }
                    api->LibererSubstitutTmp(tmp);
                    // A result of 0 drops this part and the rest of the week's parts; those
                    // already created stay and the next week is still treated.
                    if (maintenu == 0) break;
                }
            } else {
                // Derived from ANumeroCours rather than modele, since a normal course is not moved
                // by placing a substitute and can serve for each part.
                maintenu = CreerSubstitutPlace(ANumeroCours, s.Domaine, s.Domaine, s.Place, s.Duree,
                                               cForcerNon, TypeDomaine(), cRolePourSubstitut, true);
            }
            MettreAJourAnnulationsPourFairePlace(s.Domaine);
            crees.append(maintenu);
            modele = maintenu;
            // Every council found for the week is linked to each part, with the place and duration
            // of the full slot, not those of the part. The flag is false here, where the
            // co-teaching treatment passes true.
            for (const uint32_t k : conseils) {
                uint32_t lien = 0;
                liens->Creer(k, maintenu, creneau.Place, creneau.Duree, false, lien);
            }
        }
    }
    garde.Valider();
    return crees;
}
