/*
 * Adds a class or a class part to a group and carries the change through the group's courses,
 * substitutes and services. When pupils already have marks or results from before the change, the
 * group is duplicated and the change is made on the copy, so the past stays attached to the old
 * composition. Normal courses go through the course service, which may refuse; frozen courses are
 * edited directly in the relation table, by weeks; substitutes go through their own service. Two
 * scope objects hold state for the duration of the work: one lifts the cycle locks, the other
 * suspends updates of cancellations.
 */
#include "services/groupes/MoteurComposantesGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesGroupesEtConseils.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "calc/contrats/ExceptionsServices.h"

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
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/NoteDEleve.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesNotation.h"
#include "school/requetes/RequetesRessource.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <optional>

TAV_RESSOURCE(AuxServiceVuz_GestionGroupe, RS_AjoutHistorique,
              "ajout sur historique possible seulement avec groupe dont composantes déjà "
              "présentes")
TAV_RESSOURCE(AuxServiceVuz_GestionGroupe, RS_CoursNormaux,
              "Ajout composante refusé : superposition avec cours normaux")
TAV_RESSOURCE(AuxServiceVuz_GestionGroupe, RS_Substituts,
              "Ajout composante refusé: superposition avec substituts, dont suppression non "
              "autorisée")
TAV_RESSOURCE(AuxServiceVuz_GestionGroupe, RS_RemplacementHistorique,
              "remplacement sur historique possible seulement avec groupe même composantes")

using G = TypeGenreRessource;

TDateTime DebutEffet(const TypeDateEffet &ADateEffet) { return ADateEffet.DebutDateEffet; }

// An end date of 0 means that the effect has no end, so it must be turned into the infinite date
// before any comparison; used raw, 0 would come before every positive start date.
TDateTime FinEffet(const TypeDateEffet &ADateEffet) {
    return ADateEffet.FinDateEffet == 0.0 ? DateInfinie : ADateEffet.FinDateEffet;
}

namespace {

// The date a competence result counts on: its evaluation's validation day; 0 when the row
// is not a current evaluation's.
TDateTime DateDuResultat(const TBaseViVur &ABase, uint32_t AResultat) {
    // Follows three links: result, evaluated sub-item, evaluation. A break at any of them gives 0
    // instead of an exception.
    const TypeRelationEvaluationEleve *r = ABase.XiRelationEvaluationEleve->Get(AResultat);
    if (!r) return 0.0;
    const TypeRelationEvaluationSousItem *item =
        ABase.XiRelationEvaluationSousItem->Get(r->NumeroRelationEvaluationSousItem);
    if (!item) return 0.0;
    const TypeEvaluation *e = ABase.XiEvaluation->Get(item->NumeroEvaluation);
    return e ? e->DateValidation : 0.0;
}

// Level 0 is ruled out first, so that a result without a level is not taken for a special one
// should a special level's number itself be 0.
bool NiveauSpecial(const TBaseViVur &ABase, uint32_t ANiveau) {
    const TXiNiveauDAcquisition &niveaux = *ABase.XiNiveauDAcquisition;
    return ANiveau != 0 &&
           (ANiveau == niveaux.NumeroAbsent() || ANiveau == niveaux.NumeroNonEvalue());
}

// The same date is given as both bounds, which makes the test one of membership on that day. An
// empty list gives false.
bool DansUneDesRessources(const TBaseViVur &ABase, uint32_t AEleve, G AGenre,
                          std::span<const uint32_t> ARessources, TDateTime ADate) {
    for (const uint32_t r : ARessources)
        if (ABase.XiRelationRessourceEleve->EleveEstDansRessourceEntreDates(AEleve, AGenre, r,
                                                                            ADate, ADate))
            return true;
    return false;
}

// The relation rows of the resource in the course, each narrowed by ADomaine, the emptied
// ones deleted.
void RetirerSemaines(TBaseViVur &ABase, uint32_t ACours, G AGenre, uint32_t ARessource,
                     TypeDomaine ADomaine) {
    TXiRelationCoursRessource &t = *ABase.XiRelationCoursRessource;
    // Emptied rows are collected and deleted after the loop, so that no row disappears from the
    // table while its relations are being visited.
    TCardinalDynArray vides;
    for (const uint32_t n : t.RelationsDuCoursEtRessource(ACours, AGenre, ARessource)) {
        TypeRelationCoursRessource r = t.GetExistant(n);
        // A row that shares no week with ADomaine is left unwritten. Otherwise, removing weeks 8
        // to 12 turns a row on weeks 1 to 10 into weeks 1 to 7, while a row on weeks 8 and 9
        // becomes empty and is deleted.
        if ((r.DomaineRelation * ADomaine).EstVide()) continue;
        r.DomaineRelation = r.DomaineRelation - ADomaine;
        if (r.DomaineRelation.EstVide())
            vides.append(n);
        else
            t.Modifier(n, r);
    }
    if (!vides.isEmpty()) t.Supprimer(vides);
}

// Widens an existing row in preference to creating a second one for the same resource and course:
// weeks 1 to 3 plus weeks 3 to 5 give one row on weeks 1 to 5. If several rows exist, only the
// first is widened.
void AjouterSemaines(TBaseViVur &ABase, uint32_t ACours, G AGenre, uint32_t ARessource,
                     TypeDomaine ADomaine) {
    TXiRelationCoursRessource &t = *ABase.XiRelationCoursRessource;
    const TCardinalDynArray existantes = t.RelationsDuCoursEtRessource(ACours, AGenre, ARessource);
    if (!existantes.isEmpty()) {
        TypeRelationCoursRessource r = t.GetExistant(existantes.first());
        r.DomaineRelation = r.DomaineRelation + ADomaine;
        t.Modifier(existantes.first(), r);
        return;
    }
    TypeRelationCoursRessource r = t.Defaut();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    t.Creer(r);
}

// The national group still matches the group when the class divisions its components reach
// are exactly those of the national group's divisions; a component whose class has no
// national division never matches.
bool GroupeCompatibleAvecGroupeGEP(const TBaseViVur &ABase, uint32_t AGroupe, uint32_t ANational) {
    // A set, so two classes of the same division count once.
    TypeEnsembleCardinal atteintes;
    for (const uint32_t c : ABase.XiRelationGroupeComposante->ClassesDuGroupe(AGroupe)) {
        const uint32_t division = ABase.XiClasse->GetExistant(c).NumeroDivisionGEP;
        if (division == 0) return false;
        atteintes.Add(division);
    }
    TypeEnsembleCardinal attendues;
    ABase.XiRelationGroupeDivisionGEP->ClassesDesComposantesDeGroupe(attendues, ANational);
    // Equality is needed in both directions: classes reaching divisions 1 and 2 do not match a
    // national group of division 1 alone, nor one of divisions 1, 2 and 3.
    return atteintes == attendues;
}

} // namespace

// Tells whether the group has a past worth keeping. It gathers the pupils who belonged to the
// given classes or parts before the change, then looks for one mark or result obtained in the
// group while the pupil counted through them. The first one found settles the answer, and excluded
// pupils are not examined.
bool GroupeADupliquerPourHistorique(const TBaseViVur &ABase, uint32_t AGroupe,
                                    const TypeDateEffet &ADateEffet, bool ATest,
                                    std::span<const uint32_t> AClasses,
                                    std::span<const uint32_t> AParties,
                                    const TypeEnsembleCardinal &AElevesExclus) {
    if (!ATest) return false;
    // Only the past is kept: what was given before the change takes effect.
    const TDateTime avant = DebutEffet(ADateEffet) - 1;
    // An effect that starts at date 0 gives -1 here: there is no earlier period, hence nothing to
    // preserve.
    if (avant < 0) return false;
    const TXiRelationRessourceEleve &appartenances = *ABase.XiRelationRessourceEleve;
    const TCardinalDynArray autresParties =
        ABase.XiRelationGroupeComposante->PartiesDuGroupe(AGroupe);
    const uint32_t groupe[] = {AGroupe};
    // On the date, a pupil counts through one of the parts, or through one of the classes
    // while in none of the group's other parts.
    const auto concerne = [&](uint32_t AEleve, TDateTime ADate) {
        // Parts are tested before classes because belonging to a listed part is enough by itself.
        // A pupil of a listed class who on that date is in another part of the group counts
        // through that part instead, and so is not concerned.
        if (DansUneDesRessources(ABase, AEleve, G::PartieDivision, AParties, ADate)) return true;
        if (!DansUneDesRessources(ABase, AEleve, G::Classe, AClasses, ADate)) return false;
        for (const uint32_t p : autresParties)
            if (std::find(AParties.begin(), AParties.end(), p) == AParties.end() &&
                appartenances.EleveEstDansRessourceEntreDates(AEleve, G::PartieDivision, p, ADate,
                                                              ADate))
                return false;
        return true;
    };
    // A set, because a pupil may belong both to a class and to one of its parts, or to several in
    // turn.
    TypeEnsembleCardinal eleves;
    for (const uint32_t c : AClasses)
        for (const uint32_t e : appartenances.ElevesDeRessourceEntreDates(c, G::Classe, 0.0, avant))
            eleves.Add(e);
    for (const uint32_t p : AParties)
        for (const uint32_t e :
             appartenances.ElevesDeRessourceEntreDates(p, G::PartieDivision, 0.0, avant))
            eleves.Add(e);
    for (const uint32_t e : eleves.Items()) {
        if (AElevesExclus.Contains(e)) continue;
        // Membership is tested on the date of the mark itself, not on the date of the change, as
        // the pupil may have moved since.
        for (const uint32_t n : ABase.RequetesNotation->NotesChiffreesDeLEleveDans(
                 e, G::Groupe, groupe, 0.0, avant, false))
            if (concerne(e, ABase.XiNoteDEleve->DateDeNote(n))) return true;
        for (const uint32_t r :
             ABase.RequetesCompetenceEleve
                 ->ResultatsDEleveDansLesRessourcesEntreLesDates(e, groupe, G::Groupe, 0.0, avant)
                 .Items()) {
            // Absent and not evaluated are levels that record no achievement, so they do not
            // justify a duplicate.
            if (NiveauSpecial(
                    ABase,
                    ABase.XiRelationEvaluationEleve->GetExistant(r).NumeroNiveauDAcquisition))
                continue;
            if (concerne(e, DateDuResultat(ABase, r))) return true;
        }
    }
    return false;
}

// Copies the group's record and then its component lines, and returns the new number, or 0 if no
// group was created. Courses are not moved here; that is left to the caller.
uint32_t DupliquerGroupePourHistorique(TBaseViVur &ABase, uint32_t AGroupe) {
    const TXiGroupe &groupes = *ABase.XiGroupe;
    TypeGroupe copie = groupes.GetExistant(AGroupe);
    // Both names are replaced by free ones before the creation, since the original group keeps its
    // own.
    copie.NomTav = groupes.NomTavLibre(copie.NomTav);
    copie.NomDorvane = groupes.NomDorvaneLibre(copie.NomDorvane);
    uint32_t n = 0;
    DonnerService<IServiceGroupe>(ABase)->CreerSurModele(copie, n);
    if (n == 0) return 0;
    const TPtr<IServiceRelationGroupeComposante> lignes =
        DonnerService<IServiceRelationGroupeComposante>(ABase);
    // The copy must end with the same components as the original: RemplacerNomGroupeCoursHisto
    // refuses to swap two groups whose components differ.
    for (const TypeGenreRessourceEtNumero &c :
         ABase.XiRelationGroupeComposante->TableauComposantesDuGroupe(AGroupe)) {
        uint32_t ligne = 0;
        lignes->Creer(n, c.Numero, c.Genre, ligne);
    }
    return n;
}

// Changes the group named on a frozen course without touching the course's other resources. Two
// non-zero numbers mean a replacement, AAncien 0 an addition and ANouveau 0 a removal, which needs
// no check. ACours is returned unchanged.
uint32_t RemplacerNomGroupeCoursHisto(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                      uint32_t AAncien, uint32_t ANouveau) {
    const TXiRelationGroupeComposante &composantes = *ABase.XiRelationGroupeComposante;
    if (AAncien != 0 && ANouveau != 0) {
        if (!(composantes.ComposantesDuGroupe(AAncien) ==
              composantes.ComposantesDuGroupe(ANouveau)))
            throw EOperationNonApplicable(ChargerChaineRessourceTraduite(
                AuxServiceVuz_GestionGroupe_RS_RemplacementHistorique));
    } else if (ANouveau != 0) {
        // Each component must already be in the course on the whole of ADomaine. Adding a group on
        // weeks 5 and 6 is refused if one of its classes attends only in week 5.
        for (const TypeGenreRessourceEtNumero &c : composantes.TableauComposantesDuGroupe(ANouveau))
            if (ABase.XiRelationCoursRessource->DomaineDeRessourceDansCours(
                    c.Genre, c.Numero, ACours, ADomaine) != ADomaine)
                throw EOperationNonApplicable(
                    ChargerChaineRessourceTraduite(AuxServiceVuz_GestionGroupe_RS_AjoutHistorique));
    }
    // Placed after the checks, so a replacement between groups of different composition is refused
    // even when there is no week to change.
    if (ADomaine.EstVide()) return ACours;
    // Removal comes before addition: were both numbers the same, the opposite order would take
    // away the weeks just added.
    if (AAncien != 0) RetirerSemaines(ABase, ACours, G::Groupe, AAncien, ADomaine);
    if (ANouveau != 0) AjouterSemaines(ABase, ACours, G::Groupe, ANouveau, ADomaine);
    return ACours;
}

// Unlike the group swap above, this takes any genre and makes no check on composition.
void RetirerRessourceCoursHisto(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                TypeGenreRessource AGenre, uint32_t ARessource) {
    RetirerSemaines(ABase, ACours, AGenre, ARessource, ADomaine);
}

// The current locks are saved in the initialiser list, before the body replaces them with an empty
// domain; reading them later would save the emptied value.
TLeveeVerrous::TLeveeVerrous(TBaseViVur &ABase)
    : FBase(ABase), FVerrous(ABase.ParametresConfiguration->GetDomaineVerrouCycles().Valeur) {
    DonnerService<IServiceParametresConfiguration>(FBase)->ModifierDomaineVerrouillageCycles(
        TypeDomaine());
}

// Restores the locks when an exception cuts the work short. Nothing may escape a destructor, so a
// failure here is swallowed; the normal path calls Restituer itself to let a failure be seen.
TLeveeVerrous::~TLeveeVerrous() {
    try {
        Restituer();
    } catch (...) {}
}

void TLeveeVerrous::Restituer() {
    if (FRestitue) return;
    // Set before the call, so that if an explicit restoration throws, the destructor does not
    // attempt it again.
    FRestitue = true;
    DonnerService<IServiceParametresConfiguration>(FBase)->ModifierDomaineVerrouillageCycles(
        FVerrous);
}

// Drops the links to the national group once the composition has drifted away from it. It reads
// the component lines as they are stored, so it has to run after the change of composition is
// written.
void AbandonnerCorrespondancesObsoletes(TBaseViVur &ABase, uint32_t AGroupe) {
    const uint32_t national = ABase.XiGroupe->GetNumeroGroupeGEP(AGroupe);
    // Three cases leave everything as it is: no national group, one that no longer exists, or one
    // that still matches.
    if (national == 0 || !ABase.XiGroupeGEP->Existe(national) ||
        GroupeCompatibleAvecGroupeGEP(ABase, AGroupe, national))
        return;
    DonnerService<IServiceRelationCoursServiceGEP>(ABase)->SupprimerCorrespondancesRessourcesLieesA(
        G::Groupe, AGroupe, AGroupe, true, false);
}

namespace {

// The members of a resource: what it is made of and what it belongs to, itself left out.
TGenreRessourceEtNumeroDynArray Membres(const TBaseViVur &ABase, const TypeDateEffet &AEffet,
                                        G AGenre, uint32_t ANumero) {
    TGenreRessourceEtNumeroDynArray r;
    for (const TypeGenreRessourceEtNumero &m :
         ABase.RequetesRessource->RessourcesDeRessourceParGenre(AEffet, AGenre, ANumero, false,
                                                                false, true, false))
        if (!(m.Genre == AGenre && m.Numero == ANumero)) r.append(m);
    return r;
}

// Turns a refusal by the course service into the exception callers expect. The substitute code is
// tested first, so it decides the message even when the refusal holds other codes as well.
[[noreturn]] void RefusCoursNormaux(const TypeRefus &ARefus) {
    if (ARefus.Contient(CODE_REFUS_FAIRE_PLACE_SUBSTITUT))
        throw EErreurGroupeComposanteSubstituts(
            ChargerChaineRessourceTraduite(AuxServiceVuz_GestionGroupe_RS_Substituts));
    throw EErreurGroupeComposanteCoursNormaux(
        ChargerChaineRessourceTraduite(AuxServiceVuz_GestionGroupe_RS_CoursNormaux));
}

} // namespace

// Runs in a fixed order: refusals, possible duplication, transfer of courses, addition of the
// component to the courses, then the component line and the group's derived data. It returns the
// group actually modified, which is the copy when one was made, so callers must go on with the
// returned number and not with AGroupe. Refusals are thrown. No transaction is opened here, so
// undoing the steps already done falls to the caller.
uint32_t AjouterComposanteGroupeEtCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffetAjout,
                                        const TypeDateEffet &ADateEffetLiens, uint32_t AGroupe,
                                        uint32_t AComposante, TypeGenreRessource AGenre,
                                        const TOptionsAjoutComposante &AOptions,
                                        TGenreRessourceEtNumeroDynArray &AMembres) {
    if (AGenre != G::Classe && AGenre != G::PartieDivision)
        throw EErreurGroupeComposanteMauvaisGenre();
    const TXiRelationGroupeComposante &composantes = *ABase.XiRelationGroupeComposante;
    // Filled before the next checks, so the caller has the members even when one of those refuses
    // the addition. A wrong genre is rejected earlier and leaves AMembres untouched.
    AMembres = Membres(ABase, ADateEffetAjout, AGenre, AComposante);
    if (composantes.EstComposanteDuGroupe(AGroupe, AGenre, AComposante))
        throw EErreurGroupeComposanteDansGroupe();
    // What the component shares pupils with, over the dates the links hold.
    for (const TypeGenreRessourceEtNumero &m : Membres(ABase, ADateEffetLiens, AGenre, AComposante))
        if (composantes.EstComposanteDuGroupe(AGroupe, m.Genre, m.Numero))
            throw EErreurGroupeComposanteLieeGroupe();
    if (!DonnerService<IServiceIntegriteGAEV>(ABase)->ComposanteCompatibleAvecGroupe(
            AGroupe, AGenre, AComposante))
        throw EErreurGroupeComposanteIncompatibleGAEV();
    // A change that covers the whole year leaves no earlier period to protect, so it applies to
    // the group itself.
    const bool annuel = ABase.RequetesDateEffet->CouvreToutLAnnee(ADateEffetAjout);
    uint32_t cible = AGroupe;
    // The cheap conditions come first, as the search through marks and results is the costly one.
    // A trial run does not duplicate the group.
    if (!AOptions.Essai && !annuel &&
        GroupeADupliquerPourHistorique(ABase, AGroupe, ADateEffetAjout, true,
                                       composantes.ClassesEntieresDuGroupe(AGroupe),
                                       composantes.PartiesDuGroupe(AGroupe), {})) {
        cible = DupliquerGroupePourHistorique(ABase, AGroupe);
        if (cible == 0) throw EErreurGroupeComposanteDuplicationGroupe();
    }
    const bool copie = cible != AGroupe;

    const TXiRelationCoursRessource &rcr = *ABase.XiRelationCoursRessource;
    const auto coursDe = [&](uint32_t AG, TypeStatutCours AStatut) {
        return rcr.CoursDeRessource(G::Groupe, AG, TypeEnsembleStatut{AStatut}, DomainePlein, {},
                                    false);
    };
    // The weeks on which the group is present in the course, whatever the date of effect.
    const auto semaines = [&](uint32_t AG, uint32_t ACours) {
        return rcr.DomaineDeRessourceDansCours(G::Groupe, AG, ACours, DomainePlein);
    };
    // The same weeks, cut down to those of the course within the dates of the change. With a group
    // on weeks 10 to 20 and an effect that starts in week 15, this gives weeks 15 to 20.
    const auto dansEffet = [&](uint32_t AG, uint32_t ACours) {
        return semaines(AG, ACours) *
               ABase.RequetesCours->DomaineDuCoursSelonDates(ACours, ADateEffetAjout);
    };
    const TypeDomaine annee = ABase.RequetesDomaines->DomaineAnnee();
    const TPtr<IServiceCours> cours = DonnerService<IServiceCours>(ABase);
    // Fetched at the first use and then kept, as many groups have no substitute to change.
    TPtr<IServiceSubstitut> substitution;
    const auto substituts = [&]() -> IServiceSubstitut & {
        if (!substitution) substitution = DonnerService<IServiceSubstitut>(ABase);
        return *substitution;
    };
    // Place and duration are read from the course and passed back as they are, so only the
    // resource changes.
    const auto substituer = [&](uint32_t ACours, G AG, uint32_t AAvant, uint32_t AApres,
                                TypeDomaine ADomaine, TypeForcageSubstitut AForcer,
                                TypeOptionsModifRessourceSubstitut AOptionsSubstitut) {
        return substituts().ModifierRessourceSubstitut(
            ACours, AG, AAvant, AApres, 0, annee, ADomaine, ABase.XiCours->GetPlace(ACours),
            ABase.XiCours->GetExistant(ACours).Duree, AForcer, AOptionsSubstitut);
    };
    uint32_t relation = 0, ident = 0;
    {
        // The inner block bounds the time during which cycles are unlocked. The optional stays
        // empty when the caller wants the locks respected; otherwise its destructor restores them
        // if anything below throws.
        std::optional<TLeveeVerrous> verrous;
        if (!AOptions.SansLeverVerrous) verrous.emplace(ABase);
        if (copie) {
            // The list is taken once, before the group is swapped out, and serves two passes:
            // courses that are not children first, then the children.
            const TCardinalDynArray normaux = coursDe(AGroupe, EnseignementNormal);
            for (const bool fils : {false, true})
                for (const uint32_t c : normaux) {
                    if (ABase.XiCours->EstCoursFils(c) != fils) continue;
                    // Read again at each course, because the first pass may have changed what a
                    // child holds; a course where the group has no week left is skipped.
                    const TypeDomaine w = semaines(AGroupe, c);
                    if (w.EstVide()) continue;
                    const TypeRefus refus = cours->ModifierRessourceUnique(
                        ADateEffetAjout, c, G::Groupe, AGroupe, cible, w, {}, relation, ident);
                    if (!refus.EstVide()) RefusCoursNormaux(refus);
                }
            // Only the weeks in effect pass to the copy; earlier ones keep the original group. The
            // swap requires equal components, so the new component must not yet have its line in
            // the copy.
            for (const uint32_t c : coursDe(AGroupe, EnseignementHistorique))
                if (const TypeDomaine w = dansEffet(AGroupe, c); !w.EstVide())
                    RemplacerNomGroupeCoursHisto(ABase, c, w, AGroupe, cible);
            for (const uint32_t c : coursDe(AGroupe, EnseignementRemplacement))
                if (const TypeDomaine w = dansEffet(AGroupe, c); !w.EstVide())
                    substituer(c, G::Groupe, AGroupe, cible, w, cForcerCyclesMemeVerrouilles,
                               {cSansGererComposantesSubstitut});
        } else {
            // The group's composition changes over its whole life: before the date effect
            // its frozen courses keep their own resources, not the group.
            for (const uint32_t c : coursDe(AGroupe, EnseignementHistorique))
                if (const TypeDomaine w = (annee - dansEffet(AGroupe, c)) * semaines(AGroupe, c);
                    !w.EstVide())
                    RemplacerNomGroupeCoursHisto(ABase, c, w, AGroupe, 0);
            // The complement of the weeks in effect: with the group on weeks 10 to 20 and the
            // effect on 15 to 20, weeks 10 to 14 lose the group. Here the number after is 0, which
            // removes without replacing.
            for (const uint32_t c : coursDe(AGroupe, EnseignementRemplacement))
                if (const TypeDomaine w = (annee - dansEffet(AGroupe, c)) * semaines(AGroupe, c);
                    !w.EstVide())
                    substituer(c, G::Groupe, AGroupe, 0, w, cForcerNon,
                               {cSansGererComposantesSubstitut});
        }
        // From here on the work is on the target group, which in the case of a copy has just
        // received the courses.
        for (const uint32_t c : coursDe(cible, EnseignementNormal)) {
            const TypeDomaine w = semaines(cible, c);
            if (w.EstVide()) continue;
            TypeOptionsModifRessource options{cSansGererComposantes, cAussiDomaineCloture};
            // Unless the caller allows it, a substitute in the way must not be deleted to make
            // room.
            if (!AOptions.AutoriserSuppressionSubstituts) options.Inclure(cSansSupprimerSubstitut);
            // Applies to a part added to a child course whose parent holds no part at all on those
            // weeks.
            if (AGenre == G::PartieDivision && ABase.XiCours->EstCoursFils(c) &&
                rcr.RessourcesDuCours(ABase.XiCours->GetNumeroCoursPere(c), G::PartieDivision, w,
                                      false, true)
                    .isEmpty())
                options.Inclure(cPartieFilsAjouteClassePere);
            // The number before is 0: nothing is replaced and the component is added beside the
            // group, on the weeks the group occupies.
            const TypeRefus refus = cours->ModifierRessourceUnique(
                ADateEffetAjout, c, AGenre, 0, AComposante, w, options, relation, ident);
            if (!refus.EstVide()) RefusCoursNormaux(refus);
        }
        for (const uint32_t c : coursDe(cible, EnseignementHistorique))
            if (const TypeDomaine w = dansEffet(cible, c); !w.EstVide()) {
                // Whatever fails while the row is written is reported as one exception type, which
                // tells callers that a frozen course was the obstacle.
                try {
                    AjouterSemaines(ABase, c, AGenre, AComposante, w);
                } catch (const Exception &) {
                    throw EErreurGroupeComposanteCoursHistorique();
                }
            }
        for (const uint32_t c : coursDe(cible, EnseignementRemplacement)) {
            const TypeDomaine w = dansEffet(cible, c);
            // Weeks are handled one at a time, each with a domain of its own: weeks 3 and 7 give
            // two calls, one for 3 and one for 7.
            for (uint32_t s = 1; s <= 62; ++s)
                if (w.Contient(s))
                    substituer(c, AGenre, 0, AComposante, TypeDomaine::FromArray({int32_t(s)}),
                               cForcerCyclesMemeVerrouilles, {cSansGererComposantesSubstitut});
        }
        // Restored explicitly, so that a failure here reaches the caller; the destructor then
        // finds the work done.
        if (verrous) verrous->Restituer();
    }
    // Written only after the courses, since the swap on frozen courses compares the stored
    // components of both groups. With SansLigneComposante the line is not created here.
    if (!AOptions.SansLigneComposante) {
        uint32_t ligne = 0;
        DonnerService<IServiceRelationGroupeComposante>(ABase)->Creer(cible, AComposante, AGenre,
                                                                      ligne);
    }
    const TPtr<IServiceGroupe> groupes = DonnerService<IServiceGroupe>(ABase);
    // A count of 1 after the line is written means that the group was empty before, so its level
    // is now taken from its content. With more components the level is left alone.
    if (composantes.NombreComposantesDuGroupe(cible) == 1)
        groupes->ModifierNiveau(cible, ABase.RequetesGroupe->NiveauPrincipalDeGroupe(cible));
    // A copy is left out: the original group, which holds the earlier composition, has not
    // changed.
    if (!copie) AbandonnerCorrespondancesObsoletes(ABase, cible);
    groupes->ActualiserGenreNotation(cible);
    groupes->MettreAJourContratSiNecessaire(cible);
    if (AOptions.MiseAJourServices) {
        // Services are looked up by class, so a part is first brought back to the class it belongs
        // to.
        const uint32_t classe = AGenre == G::Classe
                                    ? AComposante
                                    : ABase.XiPartieDeClasse->GetNumeroClasse(AComposante);
        const TXiService &services = *ABase.XiService;
        TPtr<IServiceService> service;
        // Gives the class a partial service under each service of the group that lacks one. If the
        // group has services 40 and 41 and the class already has a child of 40, only 41 receives a
        // new one.
        for (const uint32_t s : services.ServicesDuGroupe(cible, false)) {
            bool present = false;
            for (const uint32_t p : services.ServicesDeLaClasseDansLeGroupe(cible, classe, true))
                present |= services.NumeroServicePere(p) == s;
            if (present) continue;
            if (!service) service = DonnerService<IServiceService>(ABase);
            uint32_t cree = 0;
            service->CreerServicePartieGroupePourClasse(s, classe, cree);
        }
    }
    return cible;
}

// Updates of the cancellations stay suspended for as long as the object lives. If the locking call
// throws, the object was not constructed and its destructor does not run, so there is no unlocking
// without a lock.
TVerrouAnnulationsSubstituts::TVerrouAnnulationsSubstituts(TBaseViVur &ABase)
    : FService(DonnerService<IServiceSubstitut>(ABase)) {
    FService->VerrouillerMajAnnulationsPourFairePlace();
}

// Runs on normal exit and on exception alike; a failure to unlock is swallowed, since an exception
// leaving a destructor would end the program.
TVerrouAnnulationsSubstituts::~TVerrouAnnulationsSubstituts() {
    try {
        FService->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {}
}
