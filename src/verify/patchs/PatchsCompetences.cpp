// The patches of competences and their stages, the homework book, brevet information and
// appreciations.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"
#include "verify/patchs/TextesPatchs.h"

#include "verify/contrats/ServiceNiveauDAcquisitionVerifie.h"
#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/Appreciation.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationNiveauPalier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCompetence.h"
#include "school/requetes/RequetesCompetenceEleve.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/suivi/InfosBrevetEleve.h"
#include "school/types/Note.h"

#include "data/tables/references/Referencement.h"
#include "data/verification/ErreursVerification.h"

#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <type_traits>

using namespace Qt::StringLiterals;

// Repairs the competence data of a school base: acquisition levels, homework entries, brevet
// information, appreciations, and the links between pupils, pillars, stages and elements. The
// methods do not call one another; typically one reads the tables through BaseVuz(), gathers the
// numbers of the rows that break its rule, stops if there are none, then has a patch service make
// the change. What they share is the pair of counters FNbCorrigees and FNbNonCorrigees and the
// report filled by AjouterBilan with one of the texts below. Methods that obtain their service
// through ServiceOuAbsent touch neither the counters nor the report.
TAV_RESSOURCE(PatchsCompetences, RS_LiensSoclesGrilles,
              "Correction des liens socles des grilles par matière")
TAV_RESSOURCE(PatchsCompetences, RS_RelationsElevePilier,
              "VerifierExistenceRelationElevePilierDesElevesDesClasses")
TAV_RESSOURCE(PatchsCompetences, RS_PiliersObsoletes, "NettoyageRelationsElevePilierObsoletes")
TAV_RESSOURCE(PatchsCompetences, RS_NonEvalueActive,
              "Activation du NiveauDAcquisition \"NonEvalue\" pour les évaluations et items")
TAV_RESSOURCE(PatchsCompetences, RS_CahiersSansCours,
              "cahiers de texte sans numero de cours ou numero de détachement")
TAV_RESSOURCE(PatchsCompetences, RS_InfosBrevetAffectes, "Infos brevet affectés")
TAV_RESSOURCE(PatchsCompetences, RS_DatesValidation, "VerifierDateValidationDesCompetences : ")
TAV_RESSOURCE(PatchsCompetences, RS_AppreciationsVides, "Appréciations vides supprimées")
TAV_RESSOURCE(PatchsCompetences, RS_ErreurAppreciationsVides,
              "Une erreur est survenue lors de la suppression des appréciations vides")

// Unguarded. The genre of competences is never touched.
void TListePatcheursNetBaseDizudo::ActiverNiveauDAcquisitionNonEvalue() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t niveau = base.XiNiveauDAcquisition->NumeroNonEvalue();
    // Zero stands for a base without this level, so there is nothing to activate.
    if (niveau == 0) return;
    TypeChoixValidationCompetence actif = base.XiNiveauDAcquisition->GetActifPour(niveau);
    // Already active for evaluations and items: leaving here makes a second run do nothing and
    // report nothing.
    if (actif.Contient(tGVC_EvaluationEtItem)) return;
    // The level counts as used if an evaluation relation carries it or if one of the three other
    // pupil tables refers to it. The evaluation lookup comes first, and the reference search runs
    // only when it finds nothing. An unused level stays inactive.
    const bool utilise =
        !base.XiRelationEvaluationEleve->RelationsDeNiveauDAcquisition(niveau).isEmpty() ||
        base.XiNiveauDAcquisition->Referencements().EstReference(
            niveau, {base.XiRelationEleveSousItem, base.XiRelationEleveCompetence,
                     base.XiRelationEleveElementPilier});
    if (!utilise) return;
    const TPtr<IServiceNiveauDAcquisition> service =
        ServiceOuNonCorrigees<IServiceNiveauDAcquisition>(1);
    if (service) {
        // The genre is added to the set read above, so genres that were already active are sent
        // back with it instead of being lost.
        actif.Inclure(tGVC_EvaluationEtItem);
        service->ModifierActifPour(niveau, actif);
        FNbCorrigees = 1;
    }
    // Reached with or without a service, so a level that needed activating is always reported; the
    // early returns above report nothing.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_NonEvalueActive));
}

// Entries of neither a course nor a detachment; unguarded, their outside files deleted too.
void TListePatcheursNetBaseDizudo::SupprimerCahiersDeTexteSansCours() {
    const TXiCahierDeTexte &cahiers = *BaseVuz()->XiCahierDeTexte;
    TCardinalDynArray orphelins;
    for (const uint32_t n : cahiers.TousLesNumeros()) {
        const TypeCahierDeTexte &c = cahiers.GetExistant(n);
        // Both numbers must be 0. An entry with course 0 and detachment 12 still belongs somewhere
        // and is kept.
        if (c.NumeroCours == 0 && c.NumeroDetachementCDT == 0) orphelins.append(n);
    }
    if (orphelins.isEmpty()) return;
    // The batch size goes to the service lookup, and the deletion is one call for the whole list.
    // When the result brings no counts, the full batch is taken as corrected: 5 orphans add 5 to
    // FNbCorrigees. The appreciations patch below treats the same situation as an error instead.
    if (const TPtr<IServiceCahierDeTextePatch> service =
            ServiceOuNonCorrigees<IServiceCahierDeTextePatch>(uint32_t(orphelins.size())))
        if (!CompterResultatTableau(
                service->SupprimerTableau(orphelins, true, OOT_ContinuerSiErreur)))
            FNbCorrigees += uint32_t(orphelins.size());
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_CahiersSansCours));
}

// Each pupil gets his row of the fourth cycle's brevet information.
void TListePatcheursNetBaseDizudo::AffecterInfosBrevet() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t palier = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    // Without a fourth-cycle stage there is nothing to attach the rows to.
    if (palier == 0) return;
    TCardinalDynArray sansInfos;
    // Only pupils with no row for this stage are kept, so a second run creates no duplicate.
    for (const uint32_t e : base.XiEleve->TousLesNumeros())
        if (base.XiInfosBrevetEleve->InfosBrevetDEleveEtPalier(e, palier) == 0) sansInfos.append(e);
    if (sansInfos.isEmpty()) return;
    // One creation per pupil, each in its own CorrigerEnComptant call, where the deletions above
    // and below send a single list.
    if (const TPtr<IServiceInfosBrevetElevePatch> service =
            ServiceOuNonCorrigees<IServiceInfosBrevetElevePatch>(uint32_t(sansInfos.size())))
        for (const uint32_t e : sansInfos)
            CorrigerEnComptant([&] {
                // Creer needs somewhere to put the new row's number; it is not used afterwards.
                uint32_t cree = 0;
                service->Creer(e, palier, cree);
            });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_InfosBrevetAffectes));
}

// An appreciation of blanks only and no evolution. The grouped deletion is guarded: its
// failure, or a result without counts, is reported and the reading goes on.
void TListePatcheursNetBaseDizudo::SupprimerAppreciationsVides() {
    const TXiAppreciation &appreciations = *BaseVuz()->XiAppreciation;
    TCardinalDynArray vides;
    for (const uint32_t n : appreciations.TousLesNumeros()) {
        const TypeAppreciation &a = appreciations.GetExistant(n);
        // Both conditions are required: a blank text with an evolution set still carries
        // information and stays, as does any text with a visible character.
        if (a.Evolution == TypeEvolution::Vide && SansBlancs(a.Intitule).isEmpty()) vides.append(n);
    }
    if (!vides.isEmpty()) {
        const TPtr<IServiceAppreciationPatch> service =
            ServiceOuNonCorrigees<IServiceAppreciationPatch>(uint32_t(vides.size()));
        // Starts true when there is no service, so that its absence does not also produce the
        // deletion error. With a service it starts false and becomes true only if the call returns
        // and its result has counts; a raised failure skips the assignment and leaves it false.
        bool compte = !service;
        if (service)
            SansEchec([&] {
                // The assignment sits inside the guarded lambda on purpose: moving the count
                // outside would mean reading a result that a failed call never gave.
                compte = CompterResultatTableau(
                    service->SupprimerTableau(vides, true, OOT_ContinuerSiErreurRetourSucces));
            });
        if (!compte)
            AjouterErreur(NouvelleErreur(
                ChargerChaineRessourceTraduite(PatchsCompetences_RS_ErreurAppreciationsVides)));
    }
    // Written on each run, even when no empty appreciation was found.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_AppreciationsVides));
}

// A mark of 0 in a final test is an empty one read from an older release. One guard per call.
void TListePatcheursNetBaseDizudo::ViderNotesNullesEpreuvesBrevet() {
    const TXiInfosBrevetEleve &infos = *BaseVuz()->XiInfosBrevetEleve;
    TPtr<IServiceInfosBrevetElevePatch> service;
    // Tells "not looked up yet" from "looked up and absent", which a null service alone cannot do.
    // The lookup therefore happens at most once, and not at all when no mark is 0.
    bool cherche = false;
    for (const uint32_t n : infos.TousLesNumeros())
        for (const TypeEpreuveBrevet epreuve :
             {tebMathSciencesTechno, tebFrancaisHistGeoMoralCivique, tebExpOraleMaitriseLangue}) {
            // Only a mark equal to 0 is replaced. A row with 0, 12 and 0 in the three tests leads
            // to two calls, and the 12 is not touched.
            if (infos.GetExistant(n).TableauDeNotes[epreuve] != 0) continue;
            if (!cherche) {
                cherche = true;
                service =
                    ServiceOuAbsent<IServiceInfosBrevetElevePatch>(u"IServiceInfosBrevetEleve"_s);
            }
            // No service now means none for the later rows either, so the whole patch ends here.
            if (!service) return;
            // With the guard around this single call, a failure on one test does not stop the next
            // test or the next row.
            SansEchec([&] { service->ModifierNoteEpreuveBrevet(n, epreuve, NoteVide); });
        }
}

// The fourth cycle's attestation dates go back to a new row's; unguarded, the result unread.
void TListePatcheursNetBaseDizudo::CorrigerInfosBrevetEleves() {
    const TBaseViVur &base = *BaseVuz();
    const uint32_t palier = base.XiPalier->NumeroPalierDOrigine(OCPA_Cycle4);
    // A missing stage gives an empty list, so the one test below covers both a missing stage and a
    // stage without rows.
    const TCardinalDynArray lignes =
        palier ? base.XiInfosBrevetEleve->InfosBrevetDePalier(palier) : TCardinalDynArray{};
    if (lignes.isEmpty()) return;
    // A scratch row, never stored: it is filled with the table's own defaults so that the date
    // sent below is the one a new row would get, with no constant to keep in step here.
    TypeInfosBrevetEleve nouvelle;
    base.XiInfosBrevetEleve->ValeursParDefautDe(nouvelle);
    const TPtr<IServiceInfosBrevetElevePatch> service =
        ServiceOuAbsent<IServiceInfosBrevetElevePatch>(u"IServiceInfosBrevetEleve"_s);
    // One call for all the rows of the stage. They are not filtered by their present date, so a
    // date already entered is replaced too.
    if (service)
        service->ModifierDateAttestationSocleTableau(lignes, nouvelle.DateAttestationSocle, false,
                                                     OOT_ContinuerSiErreur);
}

// A pupil's link with a pillar through a service stays only when the pillar is a language one
// and the service one of the pupil's language services over the year. A link without service
// is never touched.
void TListePatcheursNetBaseDizudo::NettoyageRelationsElevePilierObsoletes() {
    TBaseViVur &base = *BaseVuz();
    const TXiRelationElevePilierDeCompetence &relations = *base.XiRelationElevePilierDeCompetence;
    const double debut = base.ParametresAnnee->GetPremiereDate();
    const double fin = base.ParametresAnnee->GetDerniereDate();
    // True only if the service still exists, is of the subject genre and its subject is a foreign
    // language. A service number that no longer resolves gives a null pointer and hence false,
    // which makes the link obsolete.
    const auto serviceDeLangue = [&](uint32_t AService) {
        const TypeService *s = base.XiService->Get(AService);
        return s && s->GenreService == GS_Matiere && base.XiMatiere->EstLVE(s->NumeroMatiere);
    };
    TCardinalDynArray obsoletes;
    for (const uint32_t n : relations.TousLesNumeros()) {
        const TypeRelationElevePilierDeCompetence &r = relations.GetExistant(n);
        // Must come before the tests below: serviceDeLangue would refuse service 0 and the link
        // would be deleted.
        if (r.NumeroService == 0) continue;
        // A pillar number of 0 is not looked up. Either way a null pillar means the link cannot be
        // kept.
        const TypePilierDeCompetence *pilier =
            r.NumeroPilierDeCompetence ? base.XiPilierDeCompetence->Get(r.NumeroPilierDeCompetence)
                                       : nullptr;
        // The order matters: the pointer is tested before Genre is read, and the query on the
        // pupil's services over the year runs last, only for links that passed the other tests.
        // For example, a link to a language pillar through a mathematics service is dropped
        // without asking whether the pupil attends it.
        const bool garde =
            pilier && pilier->Genre == TGPC_LVE && serviceDeLangue(r.NumeroService) &&
            base.RequetesServiceNotation->ServicesDEleve(r.NumeroEleve, debut, fin, false)
                .Contains(r.NumeroService);
        if (!garde) obsoletes.append(n);
    }
    if (obsoletes.isEmpty()) return;
    // The deletions start once the table has been fully read, so the walk above is not disturbed.
    // They go one by one, each counted on its own.
    if (const TPtr<IServiceRelationElevePilierDeCompetencePatch> service =
            ServiceOuNonCorrigees<IServiceRelationElevePilierDeCompetencePatch>(
                uint32_t(obsoletes.size())))
        for (const uint32_t n : obsoletes) CorrigerEnComptant([&] { service->Supprimer(n, true); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_PiliersObsoletes));
}

// Assessed validations without a date get today's, brought into the school year.
void TListePatcheursNetBaseDizudo::VerifierDateValidationDesCompetences() {
    TBaseViVur &base = *BaseVuz();
    // Computed once so that the four tables receive the same date. The present moment is first
    // brought into the school year, then trunc removes the time of day: 45000.73 becomes 45000.
    const double date = std::trunc(base.ParametresAnnee->BornerDate(Maintenant()));
    // Works on any table whose rows have NumeroNiveauDAcquisition; the date field differs from
    // table to table and is therefore passed as a pointer to member. A row without a level is left
    // undated, since nothing has been assessed.
    const auto sansDate = [](const auto &ATable, auto AChampDate) {
        TCardinalDynArray r;
        for (const uint32_t n : ATable.TousLesNumeros()) {
            const auto &x = ATable.GetExistant(n);
            if (x.NumeroNiveauDAcquisition > 0 && x.*AChampDate == 0) r.append(n);
        }
        return r;
    };
    // An operation that raises has no counts: its rows count as not corrected.
    const auto dater = [&]<class I>(const TCardinalDynArray &ANumeros, auto AAppel,
                                    std::type_identity<I>) {
        // Leaves before the service is looked up, so an empty table requires no service and counts
        // nothing.
        if (ANumeros.isEmpty()) return;
        const TPtr<I> service = ServiceOuNonCorrigees<I>(uint32_t(ANumeros.size()));
        if (!service) return;
        // Three outcomes follow: a raised failure counts the whole list as not corrected, a result
        // with counts is added up by CompterResultatTableau, and a result without counts makes the
        // whole list corrected. With 8 rows and a raise, FNbNonCorrigees grows by 8.
        TPtr<IResultat> r;
        if (!SansEchec([&] { r = AAppel(*service); }))
            FNbNonCorrigees += uint32_t(ANumeros.size());
        else if (!CompterResultatTableau(r))
            FNbCorrigees += uint32_t(ANumeros.size());
    };
    const TCardinalDynArray elements =
        sansDate(*base.XiRelationEleveElementPilier, &TypeRelationEleveElementPilier::Date);
    // The last argument carries no data: it only lets the compiler deduce the interface I, which
    // cannot be deduced from the type of the lambda.
    dater(
        elements,
        [&](IServiceRelationEleveElementPilierPatch &S) {
            // The lambda uses the same list that is passed as the first argument of dater. The two
            // must stay the same, or the counts would no longer describe the rows sent.
            return S.ModifierDateTableau(elements, date, OOT_ContinuerSiErreurRetourSucces);
        },
        std::type_identity<IServiceRelationEleveElementPilierPatch>{});
    const TCardinalDynArray competences =
        sansDate(*base.XiRelationEleveCompetence, &TypeRelationEleveCompetence::DateEvaluation);
    dater(
        competences,
        [&](IServiceRelationEleveCompetencePatch &S) {
            return S.ModifierDateEvaluationTableau(competences, date,
                                                   OOT_ContinuerSiErreurRetourSucces);
        },
        std::type_identity<IServiceRelationEleveCompetencePatch>{});
    const TCardinalDynArray sousItems =
        sansDate(*base.XiRelationEleveSousItem, &TypeRelationEleveSousItem::Date);
    dater(
        sousItems,
        [&](IServiceRelationEleveSousItemPatch &S) {
            return S.ModifierDateTableau(sousItems, date, OOT_ContinuerSiErreurRetourSucces);
        },
        std::type_identity<IServiceRelationEleveSousItemPatch>{});
    // Evaluations do not go through dater: no service is requested, and the table itself is
    // modified row by row. That is why this reference is not const.
    TXiRelationEvaluationEleve &evaluations = *base.XiRelationEvaluationEleve;
    for (const uint32_t n : sansDate(evaluations, &TypeRelationEvaluationEleve::DateEvaluation))
        CorrigerEnComptant([&] {
            // The row is copied, only its date changed, and the whole row written back, so the
            // other fields keep their values. The list of numbers was complete before the first
            // write.
            TypeRelationEvaluationEleve e = evaluations.GetExistant(n);
            e.DateEvaluation = date;
            evaluations.ModifierArticleXi(n, e);
        });
    // Written on each run, even when no date was missing.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_DatesValidation));
}

// The unassigned meta-subject is linked to every stage, one guarded creation each.
void TListePatcheursNetBaseDizudo::CorrigerPiliersDesMetaMatieres() {
    TBaseViVur &base = *BaseVuz();
    const uint32_t nonDesignee = base.XiMetaMatiere->NumeroDeOrigineCreation(OCMM_Util_NonDesignee);
    // Without the unassigned meta-subject there is nothing to link.
    if (nonDesignee == 0) return;
    const TXiRelationPalierPilierDeCompetence &relations = *base.XiRelationPalierPilierDeCompetence;
    TPtr<IServiceRelationPalierPilierDeCompetencePatch> service;
    bool cherche = false;
    for (const uint32_t palier : base.XiPalier->TousLesNumeros()) {
        // A stage that already has the link is skipped, which keeps a second run from creating it
        // twice. With three stages of which the second is linked, two creations are made.
        if (relations.RelationDePalierEtReferentiel(palier, GR_Metamatiere, nonDesignee) != 0)
            continue;
        // The service is looked up at the first missing link only, and just once, whatever the
        // answer.
        if (!cherche) {
            cherche = true;
            service = ServiceOuAbsent<IServiceRelationPalierPilierDeCompetencePatch>(
                u"IServiceRelationPalierPilierDeCompetence"_s);
        }
        if (!service) return;
        // Each creation has its own guard, so a stage that fails does not keep the following ones
        // from being linked.
        SansEchec([&] { service->Creer(palier, GR_Metamatiere, nonDesignee); });
    }
}

// Each national level gets its national stage, lower-secondary first, then upper-secondary,
// then primary; then the classes take their default competences. One guard: a failure
// stops the rest.
void TListePatcheursNetBaseDizudo::CorrigerPaliersDesNiveaux() {
    TBaseViVur &base = *BaseVuz();
    static constexpr TypeOrigineCreationNiveau KNiveaux[] = {
        OCN_Pre_6EME,      OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE,
        OCN_Pre_TERMINALE, OCN_Pre_CP,   OCN_Pre_CE1,  OCN_Pre_CE2,  OCN_Pre_CM1, OCN_Pre_CM2};
    // Pairs of level and stage, kept in the order of KNiveaux, which is the order of assignment
    // below.
    QList<std::pair<uint32_t, uint32_t>> paliers;
    for (const TypeOrigineCreationNiveau origine : KNiveaux) {
        const uint32_t niveau = base.XiNiveau->NumeroNiveauDOrigine(origine);
        // A level for which no stage is found is left out, so it does not have its stages
        // overwritten with 0.
        if (const uint32_t palier = base.XiRelationNiveauPalier->PalierDeNiveau(niveau))
            paliers.append({niveau, palier});
    }
    const TCardinalDynArray classes = base.XiClasse->ListeClassesReelles();
    // One non-empty list is enough to go on: classes still take their default competences when no
    // level has a stage.
    if (paliers.isEmpty() && classes.isEmpty()) return;
    const TPtr<IServiceNiveauPatch> niveaux =
        ServiceOuAbsent<IServiceNiveauPatch>(u"IServiceNiveau"_s);
    const TPtr<IServiceClasseCompetencesPatch> classesService =
        ServiceOuAbsent<IServiceClasseCompetencesPatch>(u"IServiceClasse"_s);
    // Both services are required before anything is changed, so that levels are not reassigned
    // when the class step could not follow.
    if (!niveaux || !classesService) return;
    // The guard surrounds both steps, not each call: if the third level raises, the later levels
    // and the classes' default competences are skipped.
    SansEchec([&] {
        for (const auto &p : paliers)
            niveaux->AffecterPaliers(p.first, TCardinalDynArray{p.second});
        classesService->AffecterCompetencesParDefaut(classes);
    });
}

// Every pupil of a class over the year holds a link to each pillar that the class is assessed
// on, once per service the pupil is assessed under (0 included).
void TListePatcheursNetBaseDizudo::VerifierExistenceRelationElevePilierDesElevesDesClasses() {
    const TBaseViVur &base = *BaseVuz();
    const double debut = base.ParametresAnnee->GetPremiereDate();
    const double fin = base.ParametresAnnee->GetDerniereDate();
    const TXiRelationElevePilierDeCompetence &liens = *base.XiRelationElevePilierDeCompetence;
    // Pupil, pillar, stage, service; a pupil of two classes over the year is met twice.
    using TLien = std::array<uint32_t, 4>;
    // The list keeps the order in which links are found, and the set only serves to refuse
    // repeats; creation then follows the order of classes, pillars and pupils.
    QList<TLien> manquants;
    std::set<TLien> vus;
    for (const uint32_t classe : base.XiClasse->TousLesNumeros()) {
        const TCardinalDynArray eleves =
            base.RequetesEleve->ElevesDeClasseEntreDates(classe, debut, fin, false);
        // Skips the pillar query for a class that had no pupil during the year.
        if (eleves.isEmpty()) continue;
        for (const uint32_t r :
             base.RequetesCompetence->RelationsPalierPilierDeClasse(classe, true, false)) {
            const TypeRelationPalierPilierDeCompetence *relation =
                base.XiRelationPalierPilierDeCompetence->Get(r);
            // A relation number that does not resolve to a row is passed over.
            if (!relation) continue;
            const uint32_t palier = relation->NumeroPalier, pilier = relation->NumeroReferentiel;
            // The existing-link lookup comes first, so only missing links enter the set, and
            // insert(...).second is true only the first time. For pupil 7, pillar 5 and stage 2
            // with services 0 and 41, if the link for 0 exists, only {7, 5, 2, 41} is added;
            // meeting pupil 7 again in another class adds nothing.
            for (const uint32_t eleve : eleves)
                for (const uint32_t service : base.RequetesCompetenceEleve->ServicesDEleveDuPilier(
                         palier, pilier, eleve, true))
                    if (liens.RelationElevePilierSansPeriode(eleve, pilier, palier, service) == 0 &&
                        vus.insert({eleve, pilier, palier, service}).second)
                        manquants.append({eleve, pilier, palier, service});
        }
    }
    if (manquants.isEmpty()) return;
    // The four numbers are passed by position, so the order of TLien, the order in which the
    // arrays are filled and the arguments of Creer must be changed together.
    if (const TPtr<IServiceRelationElevePilierDeCompetencePatch> service =
            ServiceOuNonCorrigees<IServiceRelationElevePilierDeCompetencePatch>(
                uint32_t(manquants.size())))
        for (const TLien &l : manquants)
            CorrigerEnComptant([&] { service->Creer(l[0], l[1], l[2], l[3]); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_RelationsElevePilier));
}

namespace {

// One change of the common-core pillars of a subject family's elements at one stage: the
// family by its predefined origin, or by its label when it has none.
struct TLigneLiensSocles {
    // Read only when LibelleMetaMatiere is null; a label takes precedence over the origin.
    TypeOrigineCreationMetaMatiere Origine;
    const char16_t *LibelleMetaMatiere;
    TypeOrigineCreationPalier Palier;
    // Either list may be empty, for a change that only adds or only removes pillars.
    std::initializer_list<TypeOrigineCreationPilier> Ajoutes, Retires;
    // Full labels, compared exactly. Changing one character, even a typographic apostrophe, makes
    // the element impossible to find, and it is then passed over.
    std::initializer_list<const char16_t *> Elements;
};

// Fills the Origine field of the rows identified by a label. It is not used for a search, because
// the label is tested first.
constexpr TypeOrigineCreationMetaMatiere KSansOrigine = OCMM_Utilisateur;

// In the order they are applied.
const TLigneLiensSocles KLignesLiensSocles[] = {
    {OCMM_Pre_HistoireGeographie,
     nullptr,
     OCPA_Cycle4,
     {OCPIL_HUMAIN},
     {},
     {u"Se repérer dans le temps : construire des repères historiques",
      u"Se repérer dans l’espace : construire des repères géographiques",
      u"Pratiquer différents langages en histoire et en géographie"}},
    {OCMM_Pre_HistoireGeographie,
     nullptr,
     OCPA_Cycle4,
     {OCPIL_CITOY},
     {},
     {u"S’informer dans le monde du numérique"}},
    {OCMM_Pre_LVE,
     nullptr,
     OCPA_Cycle4,
     {OCPIL_LVE},
     {},
     {u"Découvrir les aspects culturels d’une langue vivante étrangère et régionale"}},
    {OCMM_Pre_EducationMusicale,
     nullptr,
     OCPA_Cycle3,
     {},
     {OCPIL_NATTECH},
     {u"Explorer, imaginer et créer"}},
    {OCMM_Pre_EducationMusicale,
     nullptr,
     OCPA_Cycle4,
     {OCPIL_METHOD},
     {OCPIL_CITOY},
     {u"Écouter, comparer, construire une culture musicale commune",
      u"Explorer, imaginer, créer et produire"}},
    {OCMM_Pre_HistoireDesArts,
     nullptr,
     OCPA_Cycle4,
     {OCPIL_METHOD},
     {OCPIL_CITOY},
     {u"Construire un exposé de quelques minutes sur un petit ensemble d’œuvres ou une "
      u"problématique artistique",
      u"Rendre compte de la visite d’un lieu de conservation ou de diffusion artistique ou de la "
      u"rencontre avec un métier du patrimoine"}},
    {KSansOrigine,
     u"SCIENCES DE LA VIE ET DE LA TERRE",
     OCPA_Cycle4,
     {OCPIL_LF},
     {},
     {u"Pratiquer des démarches scientifiques"}},
    {KSansOrigine,
     u"SCIENCES DE LA VIE ET DE LA TERRE",
     OCPA_Cycle4,
     {OCPIL_METHOD},
     {OCPIL_MATHINFO, OCPIL_NATTECH},
     {u"Utiliser des outils numériques"}},
    {OCMM_Pre_SciencesTechnologie,
     nullptr,
     OCPA_Cycle3,
     {OCPIL_METHOD},
     {OCPIL_HUMAIN},
     {u"Mobiliser des outils numériques"}},
    {OCMM_Pre_ArtsPlastiques,
     nullptr,
     OCPA_Cycle3,
     {},
     {OCPIL_ARTS},
     {u"S’exprimer, analyser sa pratique, celle de ses pairs ; établir une relation avec celle "
      u"des artistes, s’ouvrir à l’altérité"}},
};

} // namespace

// Each change counts its elements at once: corrected when the call returns, not corrected
// when it raises. A change whose pillars, stage or elements are all missing calls nothing.
void TListePatcheursNetBaseDizudo::CorrigerLiensSoclesGrillesParMatiere() {
    const TBaseViVur &base = *BaseVuz();
    TPtr<IServiceLienSoclePatch> service;
    bool cherche = false;
    for (const TLigneLiensSocles &ligne : KLignesLiensSocles) {
        const uint32_t meta =
            ligne.LibelleMetaMatiere
                ? base.XiMetaMatiere->NumeroDeLibelle(QString::fromUtf16(ligne.LibelleMetaMatiere))
                : base.XiMetaMatiere->NumeroDeOrigineCreation(ligne.Origine);
        // The base does not have this subject family: the row is skipped and nothing is counted.
        if (meta == 0) continue;
        // Turns origins into pillar numbers and leaves out those the base lacks, so a row is
        // applied with whatever remains. If a row removes OCPIL_MATHINFO and OCPIL_NATTECH and
        // only the second exists, only that one is removed.
        const auto piliers = [&](std::initializer_list<TypeOrigineCreationPilier> AOrigines) {
            TCardinalDynArray r;
            for (const TypeOrigineCreationPilier o : AOrigines)
                if (const uint32_t p = base.XiPilierDeCompetence->NumeroDeOrigineCreation(o))
                    r.append(p);
            return r;
        };
        const TCardinalDynArray ajoutes = piliers(ligne.Ajoutes), retires = piliers(ligne.Retires);
        const uint32_t palier = base.XiPalier->NumeroPalierDOrigine(ligne.Palier);
        // The stage is necessary, but one non-empty pillar list is enough, since some rows only
        // add and others only remove.
        if (palier == 0 || (ajoutes.isEmpty() && retires.isEmpty())) continue;
        // Holds at most one element per label, the first match, so the counts below are in
        // elements found, not in labels listed: three labels of which two are found count for 2.
        TCardinalDynArray elements;
        // The exact label only: a near one may be another element of the grid.
        for (const char16_t *libelle : ligne.Elements)
            if (const TCardinalDynArray e = base.XiElementPilierDeCompetence->ElementsDeLibelle(
                    GR_Metamatiere, meta, palier, QString::fromUtf16(libelle), false);
                !e.isEmpty())
                elements.append(e.first());
        if (elements.isEmpty()) continue;
        // The service is looked up only once a row has elements to change, and a single time for
        // all the rows.
        if (!cherche) {
            cherche = true;
            Base()->TryGetExtension(service);
        }
        // Goes on to the next row instead of leaving, so that the elements of the later rows are
        // also counted as not corrected.
        if (!service) {
            FNbNonCorrigees += uint32_t(elements.size());
            continue;
        }
        // Guarded row by row: a change that raises does not prevent the following ones. The
        // counter is increased after the call, so a row is counted on one side only.
        try {
            service->ModifierPiliersAffectesAuxElementsCompetence(elements, ajoutes, retires);
            FNbCorrigees += uint32_t(elements.size());
        } catch (const std::exception &) {
            FNbNonCorrigees += uint32_t(elements.size());
        }
    }
    // Written on each run, including when no row of the table applied to this base.
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCompetences_RS_LiensSoclesGrilles));
}
