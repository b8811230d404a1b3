/*
 * Deletes classes along with the rows that name them. Supprimer first has the class analysed and
 * refuses it before writing anything; it then opens a transaction and passes the gathered courses
 * to RetirerClasse, which clears the dependent rows table by table and removes the class row last.
 * The helpers at the top choose the route for each table: through a registered service, through
 * the table when there is none, or a refusal of the whole deletion when the service cannot be done
 * without. SupprimerToutes hands its list to SupprimerTableau, which runs Supprimer class by
 * class.
 */
#include "services/classes/ServiceClasse.h"
#include "services/classes/ServiceEquipePedagogiquePersonnalisee.h"
#include "services/classes/ServiceRelationClasseMEF.h"
#include "services/classes/ServiceRelationClassePP.h"
#include "services/classes/ServiceRelationClasseResponsable.h"
#include "services/classes/ServiceSiPresent.h"

#include "services/contrats/ServiceEntiteSync.h"
#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/contrats/ServicePartition.h"
#include "services/contrats/ServiceRelationPeriodeNotationClasseVuz.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesCoefficients.h"
#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/contrats/ServicesSuiteNiveauClasse.h"
#include "services/contrats/ServicesSuppressionClasse.h"
#include "services/cours/DetachementRessourceCours.h"
#include "services/cours/ServicePrefsOptim.h"
#include "services/socle/ResultatBase.h"
#include "services/suppression/SuppressionClasses.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"
#include "calc/contrats/ServiceRelationAssouplissementMatiereRessource.h"
#include "calc/contrats/ServiceViolation.h"
#include "verify/contrats/ServiceAbsenceRessource.h"

#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/communication/DepotDocumentCasier.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/RelationListeDiffusionEntite.h"
#include "school/conseils/RelationClasseResponsable.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/PrefsOptim.h"
#include "school/cours/RelationAssouplissementMatiereRessource.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/echanges/Correspondance.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/enseignements/RelationIManuelRessource.h"
#include "school/enseignements/Service.h"
#include "school/familles/CoefficientGeneral.h"
#include "school/familles/JeuCoefficient.h"
#include "school/familles/RelationClassePP.h"
#include "school/familles/RelationEleveClasseRattachement.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/RelationClassePilierDeCompetence.h"
#include "school/notation/RelationClasseSimulation.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/professeurs/Violation.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"

#include <map>
#include <vector>

TAV_RESSOURCE(ServiceVuz_Classe, RS_SuppressionAvecNotes,
              "Suppression d'une classe avec des notes, appréciations ou évaluations")
TAV_RESSOURCE(ServiceVuz_Classe, RS_EtapeNonImplementee, "non implémenté : %1")

namespace {

using G = TypeGenreRessource;

// The course kinds the deletion always gathers, whatever blocks.
constexpr TypesDonneesSuppressionRessources CoursASupprimer{
    DBSC_CoursNormalASupprimer, DBSC_SubstitutASupprimer, DBSC_HistoriqueASupprimer,
    DBSC_ConseilDeClasseASupprimer};

// The rows of ATable that name the class, through any of the table's references to it.
TCardinalDynArray LignesDeLaClasse(const TBaseViVur &ABase, uint32_t AClasse,
                                   const TXiClientServeur_ &ATable) {
    // The search follows the references declared between the tables, so one helper serves tables
    // whose columns differ. The list is a snapshot: a later deletion can make its numbers stale.
    return ReferencantsDansTable(*ABase.XiClasse, AClasse, ATable);
}

// Those whose entity kind (the published-news and distribution-list rows) is AGenre.
template <class X>
TCardinalDynArray LignesDeGenre(const TBaseViVur &ABase, uint32_t AClasse, const X &ATable,
                                TypeGenreInternetEntite AGenre) {
    // The same class may be named by rows of several entity kinds. If rows 4 and 9 name it, 4 as
    // InternetEntite_Classe and 9 as InternetEntite_ClasseAvecElevesRattaches, asking for the
    // first kind returns 4 alone.
    TCardinalDynArray lignes;
    for (uint32_t n : LignesDeLaClasse(ABase, AClasse, ATable))
        if (ATable.GetExistant(n).GenreEntite == AGenre) lignes.append(n);
    return lignes;
}

[[noreturn]] void RefuserEtape(const char *AOperation) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_EtapeNonImplementee)
            .arg(QString::fromUtf8(AOperation)));
}

// A step that carries more than its rows cannot go on without its service: the whole
// deletion is refused, naming the operation.
template <class I> TPtr<I> ServiceExige(const TBaseViVur &ABase, const char *AOperation) {
    // Callers ask for the service only once they hold rows to treat, so a base without it can
    // still delete a class that has no such rows.
    if (TPtr<I> s = ServiceSiPresent<I>(ABase)) return s;
    RefuserEtape(AOperation);
}

// Through the service when registered (AAppel is given it and the rows), else through the table.
template <class I, class F>
void SupprimerLignes(TBaseViVur &ABase, TXiClientServeur_ &ATable, const TCardinalDynArray &ALignes,
                     F AAppel) {
    // Tested before the service is looked up: without rows, neither the service nor the table is
    // called.
    if (ALignes.isEmpty()) return;
    if (const TPtr<I> s = ServiceSiPresent<I>(ABase))
        AAppel(*s, ALignes);
    else
        ATable.Supprimer(ALignes);
}

// The same with the service's plain array deletion.
template <class I>
void SupprimerTableauOuLignes(TBaseViVur &ABase, TXiClientServeur_ &ATable,
                              const TCardinalDynArray &ALignes) {
    // Fits services whose SupprimerTableau takes just the rows and an option; one with further
    // arguments goes through SupprimerLignes with its own call. The option asks for a cancel on
    // error, as a row left behind would block the class row later.
    SupprimerLignes<I>(ABase, ATable, ALignes, [](I &AService, const TCardinalDynArray &L) {
        AService.SupprimerTableau(L, OOT_AnnulerSiErreur);
    });
}

// The rows through the registered service's array deletion.
template <class I>
void SupprimerTableauParService(const TBaseViVur &ABase, const TCardinalDynArray &ALignes) {
    // There is no fallback to the table here, unlike SupprimerLignes: use it for a service that
    // the base is expected to have whenever such rows exist.
    if (!ALignes.isEmpty()) DonnerService<I>(ABase)->SupprimerTableau(ALignes, OOT_AnnulerSiErreur);
}

// The rows one by one through the registered service (ASupprimer: its single deletion), each
// row still there when its turn comes: a deletion may take others with it.
template <class I, class F>
void SupprimerUneAUne(const TBaseViVur &ABase, const TXiClientServeur_ &ATable,
                      const TCardinalDynArray &ALignes, F ASupprimer) {
    // The list is fixed at the call, but existence is tested again at each turn. With rows 4, 5
    // and 6, if deleting 4 also takes 5, then 5 is skipped and 6 is still deleted.
    if (ALignes.isEmpty()) return;
    const TPtr<I> service = DonnerService<I>(ABase);
    for (const uint32_t n : ALignes)
        if (ATable.Existe(n)) ASupprimer(*service, n);
}

} // namespace

// Works in two stages, an analysis that decides and then a removal inside a transaction. The
// analysis also yields the course lists, so RetirerClasse must be given the result obtained for
// this same class and these same blocking kinds.
void TServiceClasse::Supprimer(uint32_t ANumeroClasse,
                               TypesDonneesSuppressionRessources ADonneesBloquantes,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiClasse, ANumeroClasse);
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    // The analysis works on several classes at once, so the single class is passed as a list of
    // one.
    const uint32_t un[] = {ANumeroClasse};
    // Fills three results: the classes that may go, those refused, and the data met by kind. The
    // four kinds in CoursASupprimer are taken out of the last set passed in, and they are the very
    // four that RetirerClasse later reads from donnees.
    DonneesSuppressionClasses(
        supprimables, b, un, false, AForcerSuppressionCoursDeStatut, ADonneesBloquantes,
        ToutesDonneesSaufBloquantes(ADonneesBloquantes) - CoursASupprimer, refuses, donnees);
    // The class must be in the accepted set, not merely absent from the refused one. The exception
    // leaves before the transaction is opened, so there is nothing to undo.
    if (!supprimables.Contains(ANumeroClasse))
        throw EErreurSuppressionClasseAvecNotes(
            ChargerChaineRessourceTraduite(ServiceVuz_Classe_RS_SuppressionAvecNotes));

    // Everything RetirerClasse does shares this transaction. A refusal at a late step leaves
    // through an exception, Valider is not reached, and the steps already done are not committed.
    TGardeTransaction transaction(b);
    RetirerClasse(ANumeroClasse, ADonneesBloquantes, AForcerSuppressionCoursDeStatut, donnees);
    transaction.Valider();
}

// Expects an open transaction and a class already accepted by the analysis. The order matters:
// what names the class goes first, the class row near the end, and its constraints row last of
// all. A step for a new table that refers to classes belongs before the class row's deletion.
void TServiceClasse::RetirerClasse(uint32_t N, TypesDonneesSuppressionRessources ADonneesBloquantes,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   const TypeDonneesSuppression &ADonnees) {
    TBaseViVur &b = *BaseViVur();
    // Reads the table afresh at each call, so a step sees what the earlier ones have left and not
    // the state at the start.
    const auto lignes = [&](const TXiClientServeur_ &ATable) {
        return LignesDeLaClasse(b, N, ATable);
    };
    // Copied now because the number of the constraints row is needed at the very end, when the
    // class row can no longer be read.
    const TypeClasse classe = b.XiClasse->GetExistant(N);

    // Every stay of a pupil in the class ends, his delegate status and marks in the way with it.
    {
        struct TSejour {
            uint32_t Eleve;
            TDateTime Debut, Fin;
        };
        // The stays are copied out before any is ended: ending one changes the very relations this
        // loop walks through.
        std::vector<TSejour> sejours;
        for (uint32_t r : b.XiRelationRessourceEleve->RelationsDeRessource(N, G::Classe)) {
            const TypeRelationRessourceEleve s = b.XiRelationRessourceEleve->GetExistant(r);
            sejours.push_back({s.NumeroEleve, s.DateDebut, s.DateFin});
        }
        // The pupils' service is asked for only when there is a stay to end, so an empty class
        // does not need it.
        if (!sejours.empty()) {
            const TPtr<IServiceGestionRessourcesDeleve> eleves =
                DonnerService<IServiceGestionRessourcesDeleve>(b);
            const TypeOptionsChangementRessourcesDEleve options{OCRE_AvecGestionEleveDelegue,
                                                                OCRE_ForcerSuppressionNotes};
            for (const TSejour &s : sejours) {
                TIntervalDatetimeDynArray retires;
                // Class 0 stands for no class: over the dates of the stay the pupil is assigned to
                // none. A pupil with two stays is treated twice, once for each interval. The array
                // of intervals is required by the call and not read afterwards.
                eleves->AffecterLEleveALaClasseEntreLesDates(s.Eleve, 0, s.Debut, s.Fin, options,
                                                             retires);
            }
        }
    }

    SupprimerTableauParService<IServiceRelationClasseResponsable>(
        b, lignes(*b.XiRelationClasseResponsable));
    // The council service's contract has no deletion yet: a class that would take councils
    // with it is refused rather than leave them without their class.
    if (ADonnees[DBSC_ConseilDeClasseASupprimer].Count() > 0)
        RefuserEtape("IServiceConseilDeClasse.SupprimerTableau");

    {
        // Declared in its own block so that it lives just as long as the detachment and is
        // released before the steps that follow.
        const TVerrousRetraitRessource verrous(b);
        // The class is taken off its courses using the three lists gathered by the analysis.
        // Council courses need no list here, since a single one would have stopped the deletion
        // just above.
        DetacherRessourceDesCours(
            b, G::Classe, N, ADonnees[DBSC_CoursNormalASupprimer].Items(),
            ADonnees[DBSC_SubstitutASupprimer].Items(), ADonnees[DBSC_HistoriqueASupprimer].Items(),
            TypeOptionsModifRessource{cAussiDomaineCloture}, TypeOptionsModifRessourceSubstitut{});
    }

    SupprimerTableauParService<IServiceRelationFamille>(b, lignes(*b.XiRelationFamille));
    SupprimerTableauParService<IServiceRelationRessourceJourDemiPension>(
        b, lignes(*b.XiRelationRessourceJourDemiPension));
    // Kept as a lambda because it runs twice, here and again after the partitions and parts are
    // gone. Each run reads the table anew, so the second takes whatever links are there by then
    // and does nothing if there are none.
    const auto supprimerMEF = [&] {
        SupprimerTableauParService<IServiceRelationClasseMEF>(b, lignes(*b.XiRelationClasseMEF));
    };
    supprimerMEF();

    // Lists, published news and events, first for the class alone, then with its attached
    // pupils.
    for (const TypeGenreInternetEntite genre :
         {InternetEntite_Classe, InternetEntite_ClasseAvecElevesRattaches}) {
        const TCardinalDynArray membres =
            LignesDeGenre(b, N, *b.XiRelationListeDiffusionEntite, genre);
        if (membres.isEmpty()) continue;
        if (const TPtr<IServiceListeDiffusion> listes =
                ServiceSiPresent<IServiceListeDiffusion>(b)) {
            // The list service works by list and entity, not by row number, so the class is given
            // as an array of one and the row serves to find its list.
            const uint32_t seule[] = {N};
            std::map<uint32_t, bool> vues;
            for (uint32_t m : membres) {
                const uint32_t liste =
                    b.XiRelationListeDiffusionEntite->GetExistant(m).NumeroListeDiffusion;
                // emplace reports true only the first time a list is met, so several rows on one
                // list lead to a single withdrawal.
                if (vues.emplace(liste, true).second)
                    listes->RetirerEntiteTableau(liste, genre, seule);
            }
        } else
            b.XiRelationListeDiffusionEntite->Supprimer(membres);
    }
    // Same two passes for published news. Each pass reads its rows just before deleting them, and
    // the table takes over when the service is not registered.
    for (const TypeGenreInternetEntite genre :
         {InternetEntite_Classe, InternetEntite_ClasseAvecElevesRattaches})
        SupprimerTableauOuLignes<IServiceInternetRelationActualitePublicEntite>(
            b, *b.XiInternetRelationActualitePublicEntite,
            LignesDeGenre(b, N, *b.XiInternetRelationActualitePublicEntite, genre));
    for (const TypeGenreInternetEntite genre :
         {InternetEntite_Classe, InternetEntite_ClasseAvecElevesRattaches})
        SupprimerTableauOuLignes<IServiceInternetEvenementDestinataireEntite>(
            b, *b.XiInternetEvenementDestinataireEntite,
            LignesDeGenre(b, N, *b.XiInternetEvenementDestinataireEntite, genre));

    // A coefficient set's service takes the set's coefficients with it; without it, the
    // coefficients go first through theirs, then the sets through their table.
    {
        // Looked up once and kept, because the answer decides both the loop before the
        // coefficients and the table deletion after them.
        const TPtr<IServiceJeuCoefficient> jeux = ServiceSiPresent<IServiceJeuCoefficient>(b);
        if (jeux)
            for (uint32_t j : lignes(*b.XiJeuCoefficient)) jeux->Supprimer(j);
        // This list is read after the sets' service has run, so it holds just the coefficients
        // that did not go with a set. Without that service it holds all of those naming the class,
        // which must go before their sets.
        SupprimerUneAUne<IServiceCoefficientGeneral>(
            b, *b.XiCoefficientGeneral, lignes(*b.XiCoefficientGeneral),
            [](IServiceCoefficientGeneral &S, uint32_t L) { S.Supprimer(L); });
        if (!jeux)
            if (const TCardinalDynArray j = lignes(*b.XiJeuCoefficient); !j.isEmpty())
                b.XiJeuCoefficient->Supprimer(j);
    }
    SupprimerUneAUne<IServiceRelationClasseSimulation>(
        b, *b.XiRelationClasseSimulation, lignes(*b.XiRelationClasseSimulation),
        [](IServiceRelationClasseSimulation &S, uint32_t L) { S.Supprimer(L); });

    // Teaching services: like the group deletion, without the teaching service registered the
    // rows go through their table, which refuses while marks or other rows still name them.
    SupprimerLignes<IServiceService>(b, *b.XiService, lignes(*b.XiService),
                                     [](IServiceService &S, const TCardinalDynArray &L) {
                                         S.SupprimerTableau(L, false, OOT_AnnulerSiErreur);
                                     });
    if (const TCardinalDynArray p = lignes(*b.XiRelationPeriodeNotationClasse); !p.isEmpty()) {
        // The service deletes one row per call, while the table takes the whole list at once; both
        // routes stay in the same transaction.
        if (const auto s = ServiceSiPresent<IServiceRelationPeriodeNotationClasseVuz>(b))
            for (uint32_t n : p) s->Supprimer(n);
        else
            b.XiRelationPeriodeNotationClasse->Supprimer(p);
    }
    // The internship links are plain link rows, whose service's contract has no deletion.
    if (const TCardinalDynArray s = lignes(*b.XiRelationSessionDeStageRessource); !s.isEmpty())
        b.XiRelationSessionDeStageRessource->Supprimer(s);
    // TServiceRelationClassePilierDeCompetenceMinimal answers this interface by deleting from the
    // same table, so with it registered both routes come to the same deletion.
    SupprimerTableauOuLignes<IServiceRelationClassePilierDeCompetence>(
        b, *b.XiRelationClassePilierDeCompetence, lignes(*b.XiRelationClassePilierDeCompetence));

    // An evaluation that cannot go does not stop the deletion (the class row's own check
    // refuses later if one still names it).
    if (const TCardinalDynArray e = lignes(*b.XiEvaluation); !e.isEmpty())
        ServiceExige<IServiceEvaluation>(b, "IServiceEvaluation.SupprimerTableau")
            ->SupprimerTableau(e, true, OOT_ContinuerSiErreur);

    // The search gives the resource kind along with the number, and the text-book service is
    // called only when a detachment exists for this class.
    if (!b.XiRelationDetachementCDTRessource->NumerosDeRessource(N, G::Classe).isEmpty())
        DonnerService<IServiceCahierDeTexte>(b)->MAJDetachementSurSuppressionRessource(G::Classe,
                                                                                       N);
    SupprimerTableauOuLignes<IServiceCorrespondance>(b, *b.XiCorrespondance,
                                                     lignes(*b.XiCorrespondance));

    ClasserHistoriqueSousSonNom(N);

    // Goes row by row because this service's deletion takes one number, with an extra argument
    // that the lambda supplies.
    SupprimerUneAUne<IServiceContrainteMatiereClasse>(
        b, *b.XiContrainteMatiereClasse, lignes(*b.XiContrainteMatiereClasse),
        [](IServiceContrainteMatiereClasse &S, uint32_t L) { S.Supprimer(L, false); });
    SupprimerTableauParService<IServiceDisponibilite>(b, lignes(*b.XiDisponibilite));

    // A part of a fixed partition goes with its class.
    const TypesDonneesSuppressionRessources bloquantesParties =
        ADonneesBloquantes - TypesDonneesSuppressionRessources{DBSC_PartiesFixes};
    // Partitions go before parts, and the parts are read again afterwards, so the second call
    // receives just those still present. Both use the reduced blocking set: given fixed parts and
    // one other kind as blocking, only the other kind still blocks here.
    if (const TCardinalDynArray p = b.XiPartition->PartitionsDeLaClasse(N); !p.isEmpty())
        DonnerService<IServicePartition>(b)->SupprimerTableau(
            p, bloquantesParties, AForcerSuppressionCoursDeStatut, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray p = b.XiPartieDeClasse->PartiesDeLaClasse(N); !p.isEmpty())
        DonnerService<IServicePartieDeClasse>(b)->SupprimerTableau(
            p, bloquantesParties, AForcerSuppressionCoursDeStatut, OOT_AnnulerSiErreur);

    if (const TCardinalDynArray a = lignes(*b.XiRelationAssouplissementMatiereRessource);
        !a.isEmpty()) {
        // The rows go one by one through the service, or together through the table. The emptiness
        // test above comes first, so a class without such rows looks up no service.
        if (const auto s = ServiceSiPresent<IServiceRelationAssouplissementMatiereRessource>(b))
            for (uint32_t n : a) s->Supprimer(n);
        else
            b.XiRelationAssouplissementMatiereRessource->Supprimer(a);
    }
    // The class-subject links' service has no deletion: plain link rows.
    if (const TCardinalDynArray m = lignes(*b.XiRelationClasseMatiere); !m.isEmpty())
        b.XiRelationClasseMatiere->Supprimer(m);
    // Second run of the class-MEF deletion, on a fresh reading of the table; any link still there
    // would make the class row's deletion refuse.
    supprimerMEF();
    SupprimerTableauParService<IServiceRelationClasseSessionRencontre>(
        b, lignes(*b.XiRelationClasseSessionRencontre));

    // A violation may disappear when another is deleted, which the existence test in
    // SupprimerUneAUne allows for.
    SupprimerUneAUne<IServiceViolation>(b, *b.XiViolation, lignes(*b.XiViolation),
                                        [](IServiceViolation &S, uint32_t L) { S.Supprimer(L); });

    // An absence carries the cancellations it made: only its service may delete it.
    if (const TCardinalDynArray a = lignes(*b.XiAbsenceRessource); !a.isEmpty())
        ServiceExige<IServiceAbsenceRessource>(b, "IServiceAbsenceRessource.SupprimerTableau")
            ->SupprimerTableau(a, OOT_AnnulerSiErreur);
    // The staff links' service has no deletion: plain link rows.
    if (const TCardinalDynArray p = lignes(*b.XiRelationPersonnelRessource); !p.isEmpty())
        b.XiRelationPersonnelRessource->Supprimer(p);
    SupprimerUneAUne<IServicePrefsOptim>(b, *b.XiPrefsOptim, lignes(*b.XiPrefsOptim),
                                         [](IServicePrefsOptim &S, uint32_t L) { S.Supprimer(L); });

    // A class with no appreciation passes without needing the service; with even one, a base that
    // lacks the service refuses the whole deletion.
    if (const TCardinalDynArray a = lignes(*b.XiAppreciation); !a.isEmpty())
        ServiceExige<IServiceAppreciation>(b, "IServiceAppreciation.SupprimerTableau")
            ->SupprimerTableau(a, true, OOT_AnnulerSiErreur);
    // A competence-report appreciation's deletion is its table's checked one.
    SupprimerTableauOuLignes<IServiceAppreciationBulletinCompetence>(
        b, *b.XiAppreciationBulletinCompetence, lignes(*b.XiAppreciationBulletinCompetence));
    SupprimerTableauParService<IServiceEquipePedagogiquePersonnalisee>(
        b, lignes(*b.XiEquipePedagogiquePersonnalisee));
    SupprimerTableauParService<IServiceRelationClassePP>(b, lignes(*b.XiRelationClassePP));

    // Rows that no service owns.
    if (const TCardinalDynArray m = lignes(*b.XiRelationIManuelRessource); !m.isEmpty())
        b.XiRelationIManuelRessource->Supprimer(m);
    if (const TCardinalDynArray r = lignes(*b.XiRelationEleveClasseRattachement); !r.isEmpty())
        b.XiRelationEleveClasseRattachement->Supprimer(r);
    // A document leaving its last locker may go with it: only its service decides.
    if (const TCardinalDynArray d = lignes(*b.XiDepotDocumentCasier); !d.isEmpty()) {
        // Fetched once, before the loop, so that a missing service refuses the step before any
        // document is withdrawn.
        const TPtr<IServiceDocumentCasier> documents = ServiceExige<IServiceDocumentCasier>(
            b, "IServiceDocumentCasier.RetirerLeDocumentDuCasierDuDestinataire");
        // The service withdraws a document from the class's locker, naming the document and the
        // recipient and not the deposit row. One call may therefore remove a row further down the
        // list, hence the test before GetExistant, which needs the row to exist.
        for (uint32_t n : d)
            if (b.XiDepotDocumentCasier->Existe(n))
                documents->RetirerLeDocumentDuCasierDuDestinataire(
                    b.XiDepotDocumentCasier->GetExistant(n).NumeroDocumentCasier, DDC_Classe, N);
    }

    SupprimerUneAUne<IServiceIdSourceIdentifiant>(
        b, *b.XiIdSourceIdentifiant, lignes(*b.XiIdSourceIdentifiant),
        [](IServiceIdSourceIdentifiant &S, uint32_t L) { S.Supprimer(L); });
    if (const TCardinalDynArray c = lignes(*b.XiComposanteEntiteSync); !c.isEmpty()) {
        // The entity service removes components by their own number. Without it, the component
        // rows are deleted alone and nothing else is touched here.
        if (const TPtr<IServiceEntiteSync> s = ServiceSiPresent<IServiceEntiteSync>(b))
            for (uint32_t n : c) s->SupprimerComposante(n);
        else
            b.XiComposanteEntiteSync->Supprimer(c);
    }
    // Last of the dependent rows: past this point nothing may name the class any more.
    SupprimerTableauOuLignes<IServiceParcoursEducatif>(b, *b.XiParcoursEducatif,
                                                       lignes(*b.XiParcoursEducatif));

    // The class row's checked deletion refuses while any row still names the class.
    b.XiClasse->Supprimer({N});
    // Comes after the class row because that row names the constraints. The number is from the
    // copy taken at the start, and one that matches no row is skipped.
    if (b.XiContraintesClasse->Existe(classe.NumeroContraintes))
        b.XiContraintesClasse->Supprimer({classe.NumeroContraintes});
}

// Each class goes through the whole of Supprimer, with its own analysis and transaction, and
// ParcourirTableau applies AOption to failures. The analysis of a class is thus made after the
// previous ones are gone, not once for the whole list.
TPtr<IResultat> TServiceClasse::SupprimerTableau(
    std::span<const uint32_t> ATableauClasses, TypesDonneesSuppressionRessources ADonneesBloquantes,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
    // Held from before the first class until the last is done, so it spans the whole array and not
    // one deletion.
    const TMaintienAnnulationsFairePlace verrou(*BaseViVur());
    return ParcourirTableau(
        [&](uint32_t c) { Supprimer(c, ADonneesBloquantes, AForcerSuppressionCoursDeStatut); },
        ATableauClasses, AOption, CreerResultatSuppressionTableauPartielle(false),
        BaseViVur()->XiClasse);
}

TPtr<IResultat>
TServiceClasse::SupprimerToutes(TypesDonneesSuppressionRessources ADonneesBloquantes,
                                TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                TypeOptionOperationTableau AOption) {
    // The set is copied before anything is deleted, so the list being walked does not shrink as
    // the classes go. With no real class the array is empty, and SupprimerTableau is still called
    // to build the result.
    const TypeEnsembleCardinal reelles = BaseViVur()->XiClasse->EnsembleNumerosClassesReelles();
    return SupprimerTableau(reelles.Items(), ADonneesBloquantes, AForcerSuppressionCoursDeStatut,
                            AOption);
}
