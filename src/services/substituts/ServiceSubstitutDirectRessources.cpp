// The resources of a course over some weeks: never edited in place. A temporary copy of the
// course over those weeks gets the new resources and is posed as a substitute; the course
// copied gives the weeks up. The duration and resource changes over lists of sessions and the
// splitting of a substitute stand on it.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ServiceBase.h"
#include "services/substituts/InfosTransfertCours.h"
#include "services/substituts/SeancesSubstitut.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/DomainePar.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <optional>

// Messages of the exceptions thrown below, which read them through ChargerChaineRessourceTraduite
// under the names ServiceSubstitutRessources_RS_...
TAV_RESSOURCE(ServiceSubstitutRessources, RS_CoursInexistant, "Cours inexistant")
TAV_RESSOURCE(ServiceSubstitutRessources, RS_CreationImpossible,
              "Erreur Substituts : Création de substitut impossible")
TAV_RESSOURCE(ServiceSubstitutRessources, RS_ModifierRessourceZero,
              "ModifierRessourceSubstitut a renvoyé 0 !")
TAV_RESSOURCE(ServiceSubstitutRessources, RS_CreerTmpZero, "CreerSubstitutTmp a renvoyé 0 !")
TAV_RESSOURCE(ServiceSubstitutRessources, RS_AucunGenantValide, "Aucun gênant valide")
TAV_RESSOURCE(ServiceSubstitutRessources, RS_EchecPermutationSalles,
              "Echec sur permutation de salles")

namespace {

using G = TypeGenreRessource;

// Chooses the kind of user operation under which a change is recorded. Groups, classes and class
// parts share opcClasse; a genre not listed gives opcNulle.
TypeOperationCours OperationDuGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case G::Professeur: return opcProfesseur;
    case G::Groupe:
    case G::Classe:
    case G::PartieDivision: return opcClasse;
    case G::Salle: return opcSalle;
    case G::Personnel: return opcPersonnel;
    case G::Materiel: return opcMateriel;
    default: return opcNulle;
    }
}

// The relations of the temporary course whose resource is in ARessources lose the weeks
// ASemaines (a relation left without weeks goes); their components stay.
void EnleverRessourcesDuCours(TBaseViVur &ABase, uint32_t ACours,
                              const TypeEnsemblesRessources &ARessources, TypeDomaine ASemaines) {
    // Only the weeks ASemaines are taken off: a relation on {12, 13} losing {12} is rewritten with
    // {13}, and one on {12} alone is removed. Each relation is read into a copy, changed there and
    // written back; one that cannot be read is skipped.
    TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    for (const uint32_t n : relations.RelationsDuCoursSurDomaine(ACours, ASemaines)) {
        TypeRelationCoursRessource r;
        if (!relations.Lire(n, r) || !ARessources[r.GenreRessource].Contains(r.NumeroRessource))
            continue;
        r.DomaineRelation = r.DomaineRelation - ASemaines;
        if (r.DomaineRelation.EstVide())
            SupprimerRelation(ABase, n);
        else
            relations.Modifier(n, r);
    }
}

[[noreturn]] void RefuserObstacle(const TBaseViVur &ABase, TypeObstacleSuperposition AObstacle,
                                  uint32_t APlace, const TypeCours &ATmp) {
    // Throws the same exception type that a refused posing raises, so a caller such as
    // RemplacerRessource handles both in one handler.
    TypeObstaclesSuperposition obstacles;
    obstacles.Inclure(AObstacle);
    throw EErreurPoseSubstitutFairePlace(ABase, obstacles,
                                         TypePlaceEtDuree::Create(APlace, ATmp.Duree,
                                                                  TypeGenrePeriode::SemaineAB,
                                                                  ATmp.DomainePotentiel),
                                         {});
}

} // namespace

// Answers whether the replacing resource is absent at the slot, and changes the copy on the way:
// the resources hit by other absences lose the weeks concerned. With ARessource = 0 the answer is
// false and this cleaning is the whole effect, so the call matters even when nothing is added.
bool TServiceSubstitutDirect::RessourceRemplacanteAbsente(uint32_t ATmp, uint32_t APlace,
                                                          TypeGenreRessource AGenre,
                                                          uint32_t ARessource) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours t = b.XiCours->GetExistant(ATmp);
    TDomaineParCardinal absences;
    b.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(
        ATmp,
        TypePlaceEtDuree::Create(APlace, t.Duree, TypeGenrePeriode::SemaineAB, t.DomainePotentiel),
        &absences);
    // The map pairs each absence met by the copy with the weeks it touches there, and those weeks
    // alone are withdrawn.
    for (const auto &[absence, semaines] : absences) {
        TypeEnsemblesRessources concernees;
        b.RequetesAbsenceRessource->RessourcesConcerneesParAbsence(absence, concernees);
        // Leaves at the first match. Absences handled before it have already altered the copy; the
        // caller answers true with a refusal, so that copy is not posed.
        if (ARessource != 0 && concernees[AGenre].Contains(ARessource)) return true;
        // The others absent there are simply left out of the copy.
        EnleverRessourcesDuCours(b, ATmp, concernees, semaines);
    }
    return false;
}

// The other changes here come down to this method. It copies the model, edits the copy and poses
// it in place of the model over ADomaineRemplace. A zero for the resource replaced means nothing
// to remove, a zero for the replacing one nothing to add; with both at zero just the place or the
// duration changes. It returns the posed course, or 0 with nothing validated.
uint32_t TServiceSubstitutDirect::ModifierRessourceSubstitut(
    uint32_t ACoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
    uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles, uint32_t ANumeroSalleRemplacante,
    TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
    TypeForcageSubstitut AForcer, TypeOptionsModifRessourceSubstitut AOptions) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(
        OperationDuGenre(AGenreRessource), b);
    // Taken as a copy: the posing can alter or remove the model, and its status and duration are
    // still needed.
    const TypeCours modele = LireCoursExistant(ACoursModele);
    // Zero asks for the model's own duration. Place, duration and forcing are held in local
    // variables because FusionnerAvecContigus may change all three before the posing.
    uint32_t duree = ADuree != 0 ? ADuree : modele.Duree;
    uint32_t place = APlace;
    TypeForcageSubstitut forcer = AForcer;

    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    TGardeTransaction transaction(OuvrirTransaction());
    const uint32_t t =
        api->CreerSubstitutTmp(ACoursModele, ADomaineRemplace, ADomaineRemplacant, duree);
    // Held through the whole change and released by Liberer once a course is posed, just before
    // the validation.
    TVerrouMajAnnulations verrou(*this);
    const TPtr<IServiceCoursDirect> compactage = DonnerService<IServiceCoursDirect>(b);
    uint32_t pose = 0;
    // The temporary course and its precisions go on every path, before the level is left.
    AvecSubstitutTmp(*api, t, [&] {
        if (AOptions.Contient(cConserverPrecisionDroit))
            CopierPrecisionsDroit(ACoursModele, t, true);
        // The call with 1 has to be matched by one with -1. The normal path makes it with the
        // courses to name; compactageRendu tells the closing step whether that has been done, so
        // that it is made once and not twice.
        compactage->VerrouillerCompactage(1, {});
        bool compactageRendu = false;
        PuisTerminer(
            [&] {
                TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
                // The room relations go before the new one is created. Asking for a replacement
                // with room number 0 therefore leaves the copy without a room.
                if (ARemplacerSalles) {
                    SupprimerRelationsDuGenre(b, t, G::Salle);
                    if (ANumeroSalleRemplacante != 0)
                        CreerRelationCoursRessource(b, t, ANumeroSalleRemplacante, G::Salle,
                                                    ADomaineRemplacant);
                }
                // Starts from the defaults, used as they are for a pure addition. When a replaced
                // resource is found, its relation takes their place, and the new resource inherits
                // the settings that are not overwritten below.
                TypeRelationCoursRessource relation = relations.Defaut();
                if (ANumeroRessourceRemplacee != 0) {
                    const uint32_t n = relations.NumeroRelationCoursRessource(
                        t, AGenreRessource, ANumeroRessourceRemplacee);
                    if (n != 0) {
                        // Read before the removal, since the relation can no longer be looked up
                        // by n afterwards.
                        relation = relations.GetExistant(n);
                        SupprimerRelationEtDependantes(
                            b, n, AOptions.Contient(cSansGererComposantesSubstitut));
                    }
                }
                // Read once the old resource is out; it describes the slot in the two refusals
                // below.
                const TypeCours tmp = b.XiCours->GetExistant(t);
                if (ANumeroRessourceRemplacante != 0) {
                    // A resource already in the copy would get a second relation for the same
                    // weeks, so it is refused. The test follows the removal, so replacing a
                    // resource by itself is not caught here when its relation has been removed.
                    if (relations
                            .RessourcesDuCours(t, AGenreRessource, ADomaineRemplacant, false, false)
                            .contains(ANumeroRessourceRemplacante))
                        RefuserObstacle(b, rasRessourceDejaDansCours, place, tmp);
                    // A zero identifier asks for a new relation instead of naming the old one.
                    // Course, resource, weeks and alternation are then set for the copy, and the
                    // rest keeps the inherited values.
                    relation.Ident = 0;
                    relation.NumeroCours = t;
                    relation.NumeroRessource = ANumeroRessourceRemplacante;
                    relation.GenreRessource = AGenreRessource;
                    relation.DomaineRelation = ADomaineRemplacant;
                    relation.NumeroAlternance =
                        b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
                    CreerRelationTemporaire(b, relation);
                    // Comes after the creation because it completes a group relation that must
                    // already be there.
                    if (AGenreRessource == G::Groupe) CompleterRelationsGroupe(b, relation);
                }
                // Done once the resources are final, and also with a zero replacement, since the
                // call removes other absent resources from the copy.
                if (RessourceRemplacanteAbsente(t, place, AGenreRessource,
                                                ANumeroRessourceRemplacante))
                    RefuserObstacle(b, rasRessourceAbsente, place, tmp);

                // Must follow the resource changes, since neighbours are compared with the
                // resources the copy now holds. It may move the place back, lengthen the duration
                // and raise the forcing used just below.
                if (AOptions.Contient(cFusionnerSubstitutsContigus))
                    FusionnerAvecContigus(ACoursModele, t, ADomaineRemplace, ADomaineRemplacant,
                                          place, duree, forcer);

                // Collected before the posing, while the model still has the weeks about to be
                // taken from it. The transfer afterwards is made just when the model still exists.
                TInfosTransfertCours infos(*this);
                infos.AjouterInfos(ACoursModele, ADomaineRemplace,
                                   modele.StatutCours != EnseignementNormal);
                uint32_t reference = ACoursModele;
                pose = PoserSubstitutTmp(t, reference, ADomaineRemplace, place,
                                         AOptions.Contient(cAutoriserEnleverDerniereRessource),
                                         forcer, TypeDomaine());
                // Leaves the inner function only: the closing step still gives the compaction
                // back, the temporary course is removed, and the test after it returns 0.
                if (pose == 0) return;
                if (b.XiCours->Existe(ACoursModele))
                    infos.EffectuerTransfert(pose, ADomaineRemplacant);
                // Looked up again, as the model may be gone. A replacement still holding replaced
                // weeks gives them up: {12, 13, 14} with {13} replaced keeps {12, 14}. A call
                // without forcing is raised to cForcerCyclesSaufVerrouilles for this withdrawal,
                // while stronger choices are kept.
                const TypeCours *m = b.XiCours->Get(ACoursModele);
                if (m && m->StatutCours == EnseignementRemplacement &&
                    !m->DomaineCours.EstDisjoint(ADomaineRemplace))
                    EnleverDomaineSubstitut(ACoursModele, ADomaineRemplace, pose,
                                            forcer == cForcerNon ? cForcerCyclesSaufVerrouilles
                                                                 : forcer);
                // The compaction receives the courses touched: the posed one and the model if it
                // survived.
                TCardinalDynArray nommes{pose};
                if (b.XiCours->Existe(ACoursModele)) nommes.append(ACoursModele);
                // Set before the call, so that an exception thrown inside it does not make the
                // closing step give the compaction back a second time.
                compactageRendu = true;
                compactage->VerrouillerCompactage(-1, nommes);
            },
            [&] {
                if (!compactageRendu) compactage->VerrouillerCompactage(-1, {});
            });
    });
    // Leaving here skips the validation, so what was written under this transaction is not kept.
    if (pose == 0) return 0;
    verrou.Liberer();
    transaction.Valider();
    return pose;
}

// Lengthens the copy over neighbouring substitutes of the same normal course, provided they are on
// the same day, touch it end to end and have the same resources. Place, duration and forcing are
// passed by reference and stay as they were when no neighbour fits.
void TServiceSubstitutDirect::FusionnerAvecContigus(uint32_t ACoursModele, uint32_t ATmp,
                                                    TypeDomaine ADomaineRemplace,
                                                    TypeDomaine ADomaineRemplacant,
                                                    uint32_t &APlace, uint32_t &ADuree,
                                                    TypeForcageSubstitut &AForcer) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours &modele = b.XiCours->GetExistant(ACoursModele);
    uint32_t normal = ACoursModele;
    // Neighbours are sought from the normal course. A model that is itself a substitute is traced
    // to the first normal course it replaces; without one there is nothing to compare and the
    // method leaves.
    if (modele.StatutCours != EnseignementNormal) {
        const TCardinalDynArray normaux =
            b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(ACoursModele);
        if (normaux.isEmpty()) return;
        normal = normaux.first();
    }
    const uint32_t parJour = b.ParametresGrille->GetPlacesParJour();
    if (parJour == 0) return;
    // The copy's resources are mapped once and then compared with each candidate.
    MappingCardinalListeCardinal ressources;
    b.RequetesCoursDeRessource->RessourcesDuCoursEnMapping(ATmp, ADomaineRemplacant, ressources);
    const uint32_t dureeInitiale = ADuree;
    // The slot grows while the loop runs, and each candidate is measured against the grown slot. A
    // copy at 13 lasting 2 absorbs a neighbour at 15 lasting 1 and becomes 13 with 3; one at 12
    // lasting 1 then makes it 12 with 4.
    for (const uint32_t s :
         b.XiRelationCoursSubstitut->CoursSubstitutsDe(normal, ADomaineRemplace, false)) {
        const TypeCours *c = b.XiCours->Get(s);
        if (!c || s == ATmp) continue;
        const uint32_t p = b.XiCours->GetPlace(s);
        // Place numbers run on from one day to the next: with 10 places a day, 19 and 20 follow
        // each other but lie on different days and must not be joined.
        if (p / parJour != APlace / parJour) continue;
        if (p + c->Duree != APlace && APlace + ADuree != p) continue;
        if (!b.RequetesCoursDeRessource->MemesRessourcesQueCours(s, ressources, ADomaineRemplacant))
            continue;
        ADuree += c->Duree;
        APlace = std::min(APlace, p);
    }
    // No neighbour was absorbed, so the copy keeps its length and the caller's choice of forcing
    // stands.
    if (ADuree == dureeInitiale) return;
    ModifierDureeCoursLocal(b, ATmp, ADuree);
    // The substitutes merged stand in the way of the longer course: they lose their weeks.
    AForcer = cForcerCyclesMemeVerrouilles;
}

// Removes the resources one after the other. Each step can produce a new substitute, so its result
// becomes the model of the next step; staying on ACoursModele would lose the earlier removals.
void TServiceSubstitutDirect::SupprimerRessourcesSubstitut(
    uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
    std::span<const uint32_t> ANumerosRessources, TypeDomaine ADomaine,
    TypeForcageSubstitut AForcer, TypeOptionsModifRessourceSubstitut AOptions) {
    TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ACoursModele);
    // Place and duration are read before the loop, because the first removal may already have
    // taken the model away.
    const uint32_t place = b.XiCours->GetPlace(ACoursModele);
    const uint32_t duree = b.XiCours->GetExistant(ACoursModele).Duree;
    TGardeTransaction transaction(OuvrirTransaction());
    uint32_t cours = ACoursModele;
    for (const uint32_t r : ANumerosRessources)
        cours = AccesServiceSubstitut(b)->ModifierRessourceSubstitut(
            cours, AGenreRessource, r, 0, 0, ADomaine, ADomaine, place, duree, AForcer, AOptions);
    transaction.Valider();
}

// Replaces a resource within a zone, then treats the result as ATypeAnnulation says. It returns
// the substitute that remains, or 0 when GARPAnnulerCours has removed it entirely. The forcing
// option decides whether earlier replacements are cut first, overridden, or cut on a second try
// after a refusal.
uint32_t TServiceSubstitutDirect::RemplacerRessource(
    uint32_t ANumeroCours, TypeGenreRessource AGenreRessource, uint32_t ANumeroRemplace,
    TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANumeroRemplacant,
    uint32_t ANumeroAbsence, TypeDomaine ADomaineInitial, const TypePlaceEtDuree &AZonePossible,
    TypeOptionForcageRemplacement AOptionForcage) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(
        OperationDuGenre(AGenreRessource), b);
    TGardeTransaction transaction(OuvrirTransaction());
    if (AOptionForcage == cRemplacerForcerEtTrouer) {
        // The earlier replacements of the course, each paired with a replacing teacher: cut
        // around the zone so that the new one finds it free.
        TMultiAssociationCardinalCardinal couples;
        TCardinalDynArray ressources, matieres;
        b.RequetesSubstituts->RemplacantsDuCoursSelonMode(
            ANumeroCours, ADomaineInitial, 0, G::Professeur, &couples, ressources, matieres);
        TCardinalDynArray aTrouer;
        // Walks the values paired with each teacher. A course can be paired with two teachers, and
        // the contains test keeps it from being cut twice.
        for (const uint32_t r : ressources)
            for (uint32_t c = 0, ok = couples.PremiereValeurDeCle(r, c); ok;
                 ok = couples.ValeurSuivanteDeCle(r, c))
                if (!aTrouer.contains(c)) aTrouer.append(c);
        for (const uint32_t c : aTrouer) {
            uint32_t avant = 0, apres = 0;
            try {
                TrouerCours(c, AZonePossible, avant, apres);
            } catch (const EExceptionSerialisable &) {
                // A course that cannot be cut stays whole; the replacement then meets it.
            }
        }
    }
    // Two options force from the start. cRemplacerJusteForcerRemplacantsDeRemplacants begins
    // without forcing, because it is the refusal that tells which course is in the way.
    const TypeForcageSubstitut forcer =
        AOptionForcage == cRemplacerForcerSansTrouer || AOptionForcage == cRemplacerForcerEtTrouer
            ? cForcerCyclesSaufVerrouilles
            : cForcerNon;
    uint32_t s = 0;
    try {
        s = AccesServiceSubstitut(b)->ModifierRessourceSubstitut(
            ANumeroCours, AGenreRessource, ANumeroRemplace, ANumeroRemplacant, 0, ADomaineInitial,
            AZonePossible.Domaine, AZonePossible.Place, AZonePossible.Duree, forcer, {});
    } catch (const EErreurPoseSubstitutFairePlace &e) {
        const QList<uint32_t> &genants = e.CoursGenants();
        // Null unless exactly one course blocks, so several blocking courses, or none, lead to the
        // rethrow below.
        const TypeCours *genant = genants.size() == 1 ? b.XiCours->Get(genants.first()) : nullptr;
        // Only an earlier replacement of this very course in the way: it may be cut.
        if (AOptionForcage != cRemplacerJusteForcerRemplacantsDeRemplacants || !genant ||
            !e.Obstacles().Contient(rasGenantsSimplesDontSubstituts) ||
            genant->StatutCours == EnseignementHistorique ||
            !b.XiRelationCoursSubstitut->CoursNormauxDuSubstitut(genants.first())
                 .contains(ANumeroCours))
            throw;
        // Tries again with cRemplacerForcerEtTrouer. That option fails the test above, so a second
        // refusal is passed on and the retry goes one level deep. The inner call has already
        // applied ATypeAnnulation, hence the return without passing through the switch.
        s = RemplacerRessource(ANumeroCours, AGenreRessource, ANumeroRemplace, ATypeAnnulation,
                               ANumeroRemplacant, ANumeroAbsence, ADomaineInitial, AZonePossible,
                               cRemplacerForcerEtTrouer);
        transaction.Valider();
        return s;
    }
    switch (ATypeAnnulation) {
    case GARPAnnulerCours:
        if (s != 0) {
            // The replacement just posed loses the weeks of the zone. If it held no others it no
            // longer exists, and its number must not be returned.
            EnleverDomaineSubstitut(s, AZonePossible.Domaine, 0, cForcerCyclesSaufVerrouilles);
            if (!b.XiCours->Existe(s)) s = 0;
        }
        break;
    case GARPSubstitutAutomatique:
        // Acts on the original course, not on the replacement s: it is cancelled for the absence
        // over the zone's weeks, with automatic substitutes created.
        AccesServiceSubstitut(b)->AnnulerCours(ANumeroCours, AZonePossible.Domaine, cacAbsence,
                                               ANumeroAbsence,
                                               {cCreerSubstitutsAutomatiquesSiAbsence});
        break;
    case GARPPermanence:
        if (s != 0) AccesServiceSubstitut(b)->MettreSubstitutEnPermanence(s, AZonePossible.Domaine);
        break;
    case GARPAucune: break;
    }
    transaction.Valider();
    return s;
}

// Exchanges rooms in three moves: the model gives up its room, the courses holding the wanted room
// take that one, and the model then takes the wanted room. The order lets each step run with
// cForcerNon. A failure is thrown, so a return is true.
bool TServiceSubstitutDirect::PermuterSallesAvecGenantsSimples(
    uint32_t ACoursModele, uint32_t ASalleRemplacee, uint32_t ASalleRemplacante,
    TypeDomaine ADomaine, TypeOptionsModifRessourceSubstitut AOptions,
    TCardinalDynArray &ACoursGenants) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcSalle, b);
    ACoursGenants.clear();
    b.XiCours->VerifierExistence(ACoursModele);
    b.XiSalle->VerifierExistence(ASalleRemplacee);
    b.XiSalle->VerifierExistence(ASalleRemplacante);
    TGardeTransaction transaction(OuvrirTransaction());
    const TypePlaceEtDuree pd = b.XiCours->GetPlaceEtDuree(ACoursModele);
    const auto echouer = [](const TChaineRessource &ATexte) {
        throw EOperationNonApplicable(ChargerChaineRessourceTraduite(ATexte));
    };
    // Between the first and last move the model has no room, which may have been its last
    // resource, so the first removal alone gets this extra permission.
    TypeOptionsModifRessourceSubstitut sansSalle = AOptions;
    sansSalle.Inclure(cAutoriserEnleverDerniereRessource);
    // With a replacing number of 0 the room is only removed. From here on the model is m1, and the
    // old room is free for the others.
    const uint32_t m1 =
        ModifierRessourceSubstitut(ACoursModele, G::Salle, ASalleRemplacee, 0, false, 0, ADomaine,
                                   ADomaine, pd.Place, pd.Duree, cForcerNon, sansSalle);
    if (m1 == 0) echouer(ServiceSubstitutRessources_RS_ModifierRessourceZero);

    // Who stands at the slot once the course holds the wanted room.
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    // A trial copy of m1, given the wanted room and used only to ask who is in the way. It is
    // analysed, never posed.
    const uint32_t t = api->CreerSubstitutTmp(m1, TypeDomaine(), ADomaine, pd.Duree);
    if (t == 0) echouer(ServiceSubstitutRessources_RS_CreerTmpZero);
    TCardinalDynArray retenus;
    bool possible = false;
    AvecSubstitutTmp(*api, t, [&] {
        CreerRelationCoursRessource(b, t, ASalleRemplacante, G::Salle, ADomaine);
        TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(
            t, TypePlaceEtDuree::Create(pd.Place, pd.Duree, pd.Periode, ADomaine),
            {rasGenantsClotures, rasGenantsCollectifs, rasGenantsAvecResiduIllicite});
        // The obstacles an exchange can resolve. Another obstacle beside them makes the difference
        // below non-empty and the exchange impossible.
        const TypeObstaclesSuperposition simples{rasGenantsSimples,
                                                 rasGenantsSimplesDontNormaux,
                                                 rasGenantsSimplesDontHistoriques,
                                                 rasGenantsSimplesDontSubstituts,
                                                 rasGenantsSimplesDontHistoriquesVerrouilles,
                                                 rasGenantsSimplesDontHistoriquesNonVerrouilles,
                                                 rasGenantsSimplesDontSubstitutsVerrouilles,
                                                 rasGenantsSimplesDontSubstitutsNonVerrouilles};
        // The wanted room is already free: retenus stays empty, no course is exchanged, and the
        // model just takes the room.
        if (obstacles.EstVide()) {
            possible = true;
            return;
        }
        // Filled before the checks, so the caller's list holds the blocking courses even when the
        // exchange is then refused by an exception.
        ACoursGenants = analyseur.GetListeGenantsSimples();
        if (ACoursGenants.isEmpty() || !(obstacles - simples).EstVide()) return;
        // A course can take the old room when it occupies exactly the model's slot: same place,
        // same duration, and weeks in common with ADomaine. One place more could meet another
        // occupant of the old room.
        for (const uint32_t g : ACoursGenants) {
            const TypeCours *c = b.XiCours->Get(g);
            if (c && b.XiCours->GetPlace(g) == pd.Place && c->Duree == pd.Duree &&
                !c->DomaineCours.EstDisjoint(ADomaine))
                retenus.append(g);
        }
        // At least one course must be exchangeable, and the trial copy must not be among them,
        // since it is gone by the time the exchange starts.
        possible = !retenus.isEmpty() && !retenus.contains(t);
    });
    // Thrown outside the trial, once the temporary course has been removed.
    if (!possible) echouer(ServiceSubstitutRessources_RS_AucunGenantValide);

    // Gives the exchanges a fixed order, whatever the order in which the analysis listed the
    // courses.
    std::sort(retenus.begin(), retenus.end());
    for (const uint32_t g : retenus) {
        // Read for each course before its change, since the place and duration are passed back to
        // keep it where it is.
        const TypePlaceEtDuree pg = b.XiCours->GetPlaceEtDuree(g);
        if (ModifierRessourceSubstitut(g, G::Salle, ASalleRemplacante, ASalleRemplacee, false, 0,
                                       ADomaine, ADomaine, pg.Place, pg.Duree, cForcerNon,
                                       AOptions) == 0)
            echouer(ServiceSubstitutRessources_RS_EchecPermutationSalles);
    }
    // Comes last: until the blocking courses have let go of the room, this unforced call would
    // find it occupied. The zero says that the model has no room left to remove.
    if (ModifierRessourceSubstitut(m1, G::Salle, 0, ASalleRemplacante, false, 0, ADomaine, ADomaine,
                                   pd.Place, pd.Duree, cForcerNon, AOptions) == 0)
        echouer(ServiceSubstitutRessources_RS_EchecPermutationSalles);
    transaction.Valider();
    return true;
}

// The copy is made from the target course and receives the source's groups, classes and class
// parts; it is then posed at the target's place. The source is the reference of the posing, so it
// is the source, not the target, that the pupils leave. Returns the posed course, or 0.
uint32_t TServiceSubstitutDirect::TransfererElevesVersCours(
    uint32_t ANumeroSource, uint32_t ANumeroCible, TypeDomaine ADomaineSource,
    TypeDomaine ADomaineCible, bool ARemplacerSalles, uint32_t ANumeroSalleRemplacante,
    TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcClasse, b);
    b.XiCours->VerifierExistence(ANumeroSource);
    const TypeCours cible = LireCoursExistant(ANumeroCible);
    const uint32_t placeCible = b.XiCours->GetPlace(ANumeroCible);
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    // Both domains are the target's weeks: the copy stands for the target course there, with the
    // target's duration.
    const uint32_t t =
        api->CreerSubstitutTmp(ANumeroCible, ADomaineCible, ADomaineCible, cible.Duree);
    uint32_t pose = 0;
    AvecSubstitutTmp(*api, t, [&] {
        // As in ModifierRessourceSubstitut, a room number of 0 leaves the copy without a room.
        if (ARemplacerSalles) {
            SupprimerRelationsDuGenre(b, t, G::Salle);
            if (ANumeroSalleRemplacante != 0)
                CreerRelationCoursRessource(b, t, ANumeroSalleRemplacante, G::Salle, ADomaineCible);
        }
        for (const G g : {G::Groupe, G::Classe, G::PartieDivision}) {
            // The pupils are read over the source's weeks but attached over the target's, as the
            // two domains may differ.
            TCardinalDynArray eleves = b.XiRelationCoursRessource->RessourcesDuCours(
                ANumeroSource, g, ADomaineSource, false, false);
            std::sort(eleves.begin(), eleves.end());
            for (const uint32_t r : eleves) {
                TypeRelationCoursRessource rel = b.XiRelationCoursRessource->Defaut();
                rel.NumeroCours = t;
                rel.NumeroRessource = r;
                rel.GenreRessource = g;
                rel.DomaineRelation = ADomaineCible;
                rel.NumeroAlternance = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
                CreerRelationTemporaire(b, rel);
            }
        }
        // Opened after the copy is prepared, so it covers the posing and the withdrawal from the
        // source. When no course is posed it is left without validation.
        TGardeTransaction transaction(OuvrirTransaction());
        uint32_t reference = ANumeroSource;
        pose = PoserSubstitutTmp(t, reference, ADomaineSource, placeCible, false, AForcer,
                                 TypeDomaine());
        if (pose == 0) return;
        // Looked up again after the posing. A source that is itself a replacement and still holds
        // target weeks gives them up, so that its pupils are not expected in two places.
        const TypeCours *s = b.XiCours->Get(ANumeroSource);
        if (s && s->StatutCours == EnseignementRemplacement &&
            !s->DomaineCours.EstDisjoint(ADomaineCible))
            EnleverDomaineSubstitut(ANumeroSource, ADomaineCible, pose,
                                    cForcerCyclesSaufVerrouilles);
        transaction.Valider();
    });
    return pose;
}

// --- lists of sessions ---

TPtr<IResultat> TServiceSubstitutDirect::ModifierDureeSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ADuree,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // Describes one step and lets AppliquerSurSeances run it over the list. A step returns whether
    // it succeeded and puts the resulting course in ACours.
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcDuree, b);
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &ASeance, uint32_t &ACours) {
        const TypeCours *c = b.XiCours->Get(ASeance.Numero);
        if (!c)
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(ServiceSubstitutRessources_RS_CoursInexistant));
        // Nothing to change: the session succeeds with its own course, and no substitute is
        // created.
        if (c->Duree == ADuree) {
            ACours = ASeance.Numero;
            return true;
        }
        // With both resource numbers at 0 the genre picks out no resource here; just the duration
        // changes, at the present place and over the session's weeks.
        ACours = ModifierRessourceSubstitut(
            ASeance.Numero, G::Groupe, 0, 0, false, 0, ASeance.Domaine, ASeance.Domaine,
            b.XiCours->GetPlace(ASeance.Numero), ADuree, cForcerNon, {});
        return ACours != 0;
    };
    return AppliquerSurSeances(*this, ACoursEtDomaines, etape, {true, true},
                               ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
}

// The same pattern for one resource: each session's course is replaced over its weeks by a
// substitute without that resource, at the same place and with the same duration. A course that
// does not exist is reported by an exception from the step.
TPtr<IResultat> TServiceSubstitutDirect::SupprimerRessourceSubstitutSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    const TEtapeSeance etape = [&](const TypeCardinalDomaine &ASeance, uint32_t &ACours) {
        const TypeCours *c = b.XiCours->Get(ASeance.Numero);
        if (!c)
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(ServiceSubstitutRessources_RS_CoursInexistant));
        ACours = ModifierRessourceSubstitut(
            ASeance.Numero, AGenreRessource, ANumeroRessource, 0, false, 0, ASeance.Domaine,
            ASeance.Domaine, b.XiCours->GetPlace(ASeance.Numero), c->Duree, AForcer, {});
        return ACours != 0;
    };
    return AppliquerSurSeances(*this, ACoursEtDomaines, etape, {true, true},
                               ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, AOption);
}

// Removes several resources from each session, chaining the one-resource version. Sessions are
// independent: a failure ends the removals of that session alone, and the answer is true when no
// session failed.
bool TServiceSubstitutDirect::SupprimerRessourcesSubstitutSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, TypeGenreRessource AGenreRessource,
    std::span<const uint32_t> ANumerosRessources, TypeForcageSubstitut AForcer,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec) {
    TBaseViVur &b = *BaseViVur();
    // Input copied and results built in local lists, so the caller may pass the same list as input
    // and output.
    const TypeCardinalDomaineDynArray seances = ACoursEtDomaines;
    TypeCardinalDomaineDynArray resultat, echecs;
    // Two sessions that end on the same course and weeks are reported once.
    const auto ajouter = [](TypeCardinalDomaineDynArray &AListe, const TypeCardinalDomaine &A) {
        if (!AListe.contains(A)) AListe.append(A);
    };
    bool toutReussi = true;
    TGardeTransaction transaction(OuvrirTransaction());
    for (const TypeCardinalDomaine &s : seances) {
        TypeCardinalDomaine q = s;
        // A pair holding none of the resources needed nothing: it succeeds unchanged.
        bool reussi = true;
        // Read once from the course as it was before the removals; resources it does not hold are
        // skipped and do not count as failures.
        const TCardinalDynArray tenues =
            b.XiCours->Existe(s.Numero) ? b.XiRelationCoursRessource->RessourcesDuCours(
                                              s.Numero, AGenreRessource, s.Domaine, false, false)
                                        : TCardinalDynArray();
        for (const uint32_t r : ANumerosRessources) {
            if (!tenues.contains(r)) continue;
            TypeCardinalDomaineDynArray r1, r2;
            // Works on q, not s: each removal can yield a new substitute, and the next resource
            // must be removed from that one.
            const TPtr<IResultat> erreur = SupprimerRessourceSubstitutSeances(
                {q}, AGenreRessource, r, AForcer, r1, r2, OOT_ContinuerSiErreur);
            // Success needs three things: no error returned, an empty failure list, and a
            // resulting pair to go on with.
            reussi = !erreur && r2.isEmpty();
            if (!r1.isEmpty())
                q = r1.first();
            else
                reussi = false;
            if (!reussi) break;
        }
        // In both lists the pair recorded is the last one reached, which may name a substitute
        // instead of the course passed in.
        ajouter(reussi ? resultat : echecs, q);
        toutReussi = toutReussi && reussi;
    }
    // Validated even when sessions failed, so the failure of one does not cancel the changes of
    // the others.
    transaction.Valider();
    ACoursEtDomainesResultat = resultat;
    ACoursEtDomainesEnEchec = echecs;
    return toutReussi;
}

// --- splitting ---

uint32_t TServiceSubstitutDirect::ScinderSubstitut(uint32_t ANumeroCoursModele,
                                                   TypeDomaine ADomaine, uint32_t APlace,
                                                   uint32_t ADuree, TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    // A copy, with the place read beside it: creating the piece takes weeks from the model, but
    // its first duration and place are still needed to set the rest.
    const TypeCours m = LireCoursExistant(ANumeroCoursModele);
    const uint32_t p0 = b.XiCours->GetPlace(ANumeroCoursModele);
    // The rest lasts the model's duration less the piece: nothing would be left.
    if (ADuree >= m.Duree)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceSubstitutRessources_RS_CreationImpossible));
    // A replacement that stands for a normal course is split only in weeks it holds: asking for
    // {12, 13} on a course with {13, 14} gives {13}. Other courses use the weeks as asked.
    const TypeDomaine d =
        m.StatutCours == EnseignementRemplacement &&
                !b.XiRelationCoursSubstitut->EstRemplacementSansCoursNormal(ANumeroCoursModele)
            ? ADomaine * m.DomaineCours
            : ADomaine;
    // No resource changes: the zeros make this a copy of the model with the piece's place and
    // duration.
    const uint32_t piece =
        ModifierRessourceSubstitut(ANumeroCoursModele, G::Groupe, 0, 0, false, 0, d, d, APlace,
                                   ADuree, AForcer, {cConserverPrecisionDroit});
    if (piece == 0) return 0;
    // A model at 10 lasting 4, with a piece of 1 at 10, leaves the rest at 11 for 3 places. With
    // the piece at 13, the rest begins at 10 and ends at 12, just before it.
    const uint32_t placeReste = APlace == p0 ? p0 + ADuree : p0;
    // Made from the piece, which has the model's resources and holds the weeks d, while the model
    // has given them up.
    const uint32_t reste =
        CreerSubstitutPlace(piece, d, d, placeReste, m.Duree - ADuree, cForcerCyclesSaufVerrouilles,
                            TypeDomaine(), cRolePourSubstitut, false);
    if (reste != 0) {
        // A new course does not take over the soft lock by itself, so it is set here for the same
        // weeks.
        if (b.XiCours->GetExistant(piece).VerrouSouple) SetVerrouSouple(reste, d, true);
        CopierPrecisionsDroit(piece, reste, false);
    }
    // The piece's number is returned, not that of the rest, and this holds even when no rest could
    // be created.
    return piece;
}
