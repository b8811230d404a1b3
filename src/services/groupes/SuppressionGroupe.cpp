/*
 * Removes groups, either whole with their courses or by name only, and can first hand their
 * courses, services or evaluations to another group. Each removal gathers what would block it and
 * throws if the group is refused; RetirerGroupe then does the writing, clearing what names the
 * group before deleting its row. The array variants repeat the single operation and collect the
 * failures in a result. Transactions nest, so a removal called from a larger operation becomes
 * final only with the outer one.
 */
#include "services/groupes/ServiceGroupe.h"
#include "services/groupes/ServiceRelationGroupeComposante.h"

#include "services/contrats/ServiceEntiteSync.h"
#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/cours/DetachementRessourceCours.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/socle/ResultatBase.h"
#include "services/suppression/SuppressionGroupes.h"

#include "calc/contrats/RefusSuppressionRessources.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/classes/Groupe.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/Evaluation.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

TAV_RESSOURCE(ServiceVuz_Groupe, RS_SuppressionAvecNotes,
              "Suppression d'un groupe avec des notes, appréciations ou évaluations")
TAV_RESSOURCE(ServiceVuz_Groupe, RS_SuppressionNonAncien,
              "Suppression d'un groupe non concidéré comme historique")

using G = TypeGenreRessource;

namespace {

// The six kinds of teaching courses: a name-only deletion never looks at them.
constexpr TypesDonneesSuppressionRessources CoursDuNom = DonneesCoursEnseignement;
// The course kinds a full deletion always gathers, whatever blocks.
constexpr TypesDonneesSuppressionRessources CoursASupprimer{
    DBSC_CoursNormalASupprimer, DBSC_SubstitutASupprimer, DBSC_HistoriqueASupprimer,
    DBSC_ConseilDeClasseASupprimer};

// The services of the group tied to no class, less those whose ancestor is among them: the
// ancestor's deletion takes its descendants.
TCardinalDynArray ServicesRacinesDuGroupe(const TBaseViVur &ABase, uint32_t AGroupe,
                                          uint32_t AClasse) {
    TXiService &services = *ABase.XiService;
    TCardinalDynArray liste;
    // AClasse 0 keeps the services tied to no class, another value those of that class. The second
    // test keeps a service listed twice from entering the list twice.
    for (uint32_t s : services.ServicesDuGroupe(AGroupe, true))
        if (services.GetExistant(s).NumeroClasse == AClasse && !liste.contains(s)) liste.append(s);
    // Services point to their parent by Ident, not by number, so ancestors are looked up in a set
    // of Idents.
    QSet<uint32_t> idents;
    for (uint32_t s : liste) idents.insert(services.GetExistant(s).Ident);
    TCardinalDynArray racines;
    for (uint32_t s : liste) {
        // A root service names itself as its parent.
        bool descendant = false;
        // Seeding the set with the service's own Ident stops the walk at once for a root, and the
        // set also ends a loop in the chain. With parents 10 to 10, 11 to 10 and 12 to 11, a list
        // of all three keeps only 10; if 11 is not listed, 12 is still dropped because the walk
        // climbs past 11 and reaches 10.
        QSet<uint32_t> vus{services.GetExistant(s).Ident};
        for (uint32_t pere = services.GetExistant(s).IdentServicePere; !vus.contains(pere);) {
            if (idents.contains(pere)) {
                descendant = true;
                break;
            }
            vus.insert(pere);
            // A parent Ident with no service behind it ends the climb, and the service counts as a
            // root.
            const uint32_t n = services.NumeroDeIdent(pere);
            if (n == 0) break;
            pere = services.GetExistant(n).IdentServicePere;
        }
        if (!descendant) racines.append(s);
    }
    return racines;
}

} // namespace

// Gives the name in front of a final "_dd/mm/yyyy", or an empty string when there is no such date.
// "3A_01/09/2021" gives "3A", "3A_31/06/2021" gives nothing, and neither does "_01/09/2021", where
// no name would remain.
QString TServiceGroupe::NomDuGroupeCourant(const QString &ANom) {
    // The date must be a real day of the calendar: 31/06 is none, 29/02 only in a leap year.
    static const QRegularExpression date(QStringLiteral("_(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = date.match(ANom);
    if (!m.hasMatch() || m.capturedStart() == 0) return QString();
    const int annee = m.captured(3).toInt();
    // The captures come as day, month, year while QDate takes year, month, day, hence the reversed
    // order.
    if (annee < 1900 || !QDate(annee, m.captured(2).toInt(), m.captured(1).toInt()).isValid())
        return QString();
    return ANom.left(m.capturedStart());
}

// Shared last stage of the full and the name-only deletion. It does not examine blocking data, so
// callers must have done that first. The full deletion passes the courses to detach in three
// lists; the name-only callers pass empty lists and set ANomSeulement.
void TServiceGroupe::RetirerGroupe(uint32_t AGroupe, bool ANomSeulement,
                                   std::span<const uint32_t> ANormaux,
                                   std::span<const uint32_t> ASubstituts,
                                   std::span<const uint32_t> AHistoriques) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiGroupe, AGroupe);
    // One transaction covers everything down to the group row: an exception on the way leaves the
    // group with its courses and rows as they were.
    TGardeTransaction transaction(b);
    TypeOptionsModifRessource options{cAussiDomaineCloture};
    TypeOptionsModifRessourceSubstitut optionsSubstitut;
    if (ANomSeulement) {
        options.Inclure(cSansGererComposantes);
        optionsSubstitut.Inclure(cSansGererComposantesSubstitut);
    }
    {
        // The inner block limits these locks to the detachment; they are released before the other
        // rows are deleted.
        const TVerrousRetraitRessource verrous(b);
        DetacherRessourceDesCours(b, G::Groupe, AGroupe, ANormaux, ASubstituts, AHistoriques,
                                  options, optionsSubstitut);
    }

    // The rows naming the group, each through its service where one writes them.
    if (const TCardinalDynArray c = b.XiRelationGroupeComposante->RelationsDuGroupe(AGroupe);
        !c.isEmpty())
        DonnerService<IServiceRelationGroupeComposante>(b)->SupprimerTableau(c,
                                                                             OOT_AnnulerSiErreur);
    if (const TCardinalDynArray f = b.XiRelationFamille->RelationsDeElement(AGroupe, FAM_Groupe);
        !f.isEmpty())
        DonnerService<IServiceRelationFamille>(b)->SupprimerTableau(f, OOT_AnnulerSiErreur);
    if (!b.XiRelationDetachementCDTRessource->NumerosDeRessource(AGroupe, G::Groupe).isEmpty())
        DonnerService<IServiceCahierDeTexte>(b)->MAJDetachementSurSuppressionRessource(G::Groupe,
                                                                                       AGroupe);
    // Only root services are listed, because deleting a root takes its descendants and they must
    // not be asked for a second time.
    if (const TCardinalDynArray s = ServicesRacinesDuGroupe(b, AGroupe, 0); !s.isEmpty()) {
        // Without the teaching service registered, the rows go through their table, which
        // refuses while marks or other rows still name them.
        if (EssayerDonnerService(b, IServiceService::IID))
            DonnerService<IServiceService>(b)->SupprimerTableau(s, false, OOT_AnnulerSiErreur);
        else
            b.XiService->Supprimer(s);
    }
    b.XiRelationPersonnelRessource->Supprimer(
        b.XiRelationPersonnelRessource->RelationsDeRessource(AGroupe, G::Groupe));
    if (const TCardinalDynArray i =
            b.XiIdSourceIdentifiant->IdentifiantsDeRessource(AGroupe, RP_Groupe);
        !i.isEmpty()) {
        // The service is fetched only when there are identifiers to remove, so a group without
        // them does not need it registered.
        const TPtr<IServiceIdSourceIdentifiant> service =
            DonnerService<IServiceIdSourceIdentifiant>(b);
        for (const uint32_t n : i) service->Supprimer(n);
    }
    b.XiComposanteEntiteSync->Supprimer(
        b.XiComposanteEntiteSync->ComposantesDeObjetMetier(AGroupe, OM_Groupe));
    // No service writes the other rows naming a group yet (pupils, evaluations, internships,
    // manuals, lists, news, documents, paths): they go through their tables. The course
    // relations are left to the detachment above: one still there refuses the deletion.
    for (TXiClientServeur_ *table : TablesReferencantes(*b.XiGroupe)) {
        // The group table is skipped as well: a group row that refers to this one is another group
        // and must not be deleted along with it.
        if (table == b.XiRelationCoursRessource || table == b.XiGroupe) continue;
        // Read after the removals above, so it finds just the rows that still name the group.
        const TCardinalDynArray lignes = ReferencantsDansTable(*b.XiGroupe, AGroupe, *table);
        if (!lignes.isEmpty()) table->Supprimer(lignes);
    }
    b.XiGroupe->Supprimer({AGroupe});
    transaction.Valider();
}

// Full deletion: collects the group's data, refuses if a blocking kind is present, then passes the
// collected courses on to RetirerGroupe. Nothing is written before the refusal is settled.
void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe,
                               TypesDonneesSuppressionRessources ADonneesBloquantes,
                               TypeEnsembleStatut AForcerSuppressionCoursDeStatut) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiGroupe, ANumeroGroupe);
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    const uint32_t un[] = {ANumeroGroupe};
    // The last set names the kinds to leave out of the search. The course kinds are subtracted
    // from it because their lists are needed below even when they do not block.
    DonneesSuppressionGroupesComplets(
        supprimables, b, un, false, AForcerSuppressionCoursDeStatut, ADonneesBloquantes,
        ToutesDonneesSaufBloquantes(ADonneesBloquantes) - CoursASupprimer, refuses, donnees);
    // The same exception is raised whichever kind of data blocked the deletion.
    if (!supprimables.Contains(ANumeroGroupe))
        throw EErreurSuppressionGroupeAvecNotes(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_SuppressionAvecNotes));
    RetirerGroupe(ANumeroGroupe, false, donnees[DBSC_CoursNormalASupprimer].Items(),
                  donnees[DBSC_SubstitutASupprimer].Items(),
                  donnees[DBSC_HistoriqueASupprimer].Items());
}

// With both sets empty, no kind of data is declared blocking and no course status is forced.
void TServiceGroupe::Supprimer(uint32_t ANumeroGroupe) {
    Supprimer(ANumeroGroupe, TypesDonneesSuppressionRessources(), TypeEnsembleStatut());
}

// Check shared by the two name-only deletions. It writes nothing and answers by throwing, so it
// can run ahead of steps that commit.
void TServiceGroupe::VerifierSuppressionDuNom(
    uint32_t ANumeroGroupe, TypesDonneesSuppressionRessources ADonneesBloquantes) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleSupprimable(b.XiGroupe, ANumeroGroupe);
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    const uint32_t un[] = {ANumeroGroupe};
    // The teaching courses are taken out of the blocking set and added to the ignored one, so they
    // cannot stop a name-only deletion even if the caller lists them as blocking.
    DonneesSuppressionNomsDeGroupes(supprimables, b, un, false, ADonneesBloquantes - CoursDuNom,
                                    ToutesDonneesSaufBloquantes(ADonneesBloquantes) + CoursDuNom,
                                    refuses, donnees);
    if (!supprimables.Contains(ANumeroGroupe))
        throw EErreurSuppressionGroupeAvecNotes(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_SuppressionAvecNotes));
}

void TServiceGroupe::SupprimerLeNomDuGroupe(uint32_t ANumeroGroupe,
                                            TypesDonneesSuppressionRessources ADonneesBloquantes) {
    VerifierSuppressionDuNom(ANumeroGroupe, ADonneesBloquantes);
    RetirerGroupe(ANumeroGroupe, true, {}, {}, {});
}

// Removes the name of a historical group after giving its data to the current group, the one
// bearing the same name without the date suffix. When no such group is found, the name is removed
// with no hand-over.
void TServiceGroupe::SupprimerLeNomDeLAncienGroupe(
    uint32_t ANumeroGroupe, TypesDonneesSuppressionRessources ADonneesBloquantes) {
    TBaseViVur &b = *BaseViVur();
    TDateTime dernier = 0;
    // Existence is tested first, so the history query is not run for an unknown number; such a
    // number gets the same refusal as a group that is not historical.
    if (!b.XiGroupe->Existe(ANumeroGroupe) ||
        !b.RequetesCoursDeRessource->EstGroupeHistorique(ANumeroGroupe, dernier))
        throw EErreurSuppressionGroupeNonAncien(
            ChargerChaineRessourceTraduite(ServiceVuz_Groupe_RS_SuppressionNonAncien));
    // Must come before the hand-over, whose steps commit one by one: a refusal found later would
    // leave the data already moved.
    VerifierSuppressionDuNom(ANumeroGroupe, ADonneesBloquantes);

    const TypeGroupe ancien = b.XiGroupe->GetExistant(ANumeroGroupe);
    uint32_t courant = 0;
    // With NomTav "3A_01/09/2021", the group whose NomTav is "3A" is looked for. NomDorvane is
    // tried only if that finds nothing and the two names differ.
    if (const QString nom = NomDuGroupeCourant(ancien.NomTav); !nom.isEmpty())
        courant = b.XiGroupe->GroupeDeNomTav(nom);
    if (courant == 0 && ancien.NomTav != ancien.NomDorvane)
        if (const QString nom = NomDuGroupeCourant(ancien.NomDorvane); !nom.isEmpty())
            courant = b.XiGroupe->GroupeDeNomDorvane(nom);
    // The second test keeps a group from being handed over to itself.
    if (courant != 0 && courant != ANumeroGroupe) TransfererAuGroupeCourant(ANumeroGroupe, courant);
    RetirerGroupe(ANumeroGroupe, true, {}, {}, {});
}

// Moves the root services, then the evaluations, then brings the current group's per-class
// services in line with its classes. The first two steps let a refusal through in part, while the
// last one is best effort and ignores failures.
void TServiceGroupe::TransfererAuGroupeCourant(uint32_t AAncien, uint32_t ACourant) {
    // Each step commits by itself: the hand-over stays when the deletion then fails.
    TBaseViVur &b = *BaseViVur();
    const TCardinalDynArray classesAncien = b.XiRelationGroupeComposante->ClassesDuGroupe(AAncien);
    const TCardinalDynArray classesCourant =
        b.XiRelationGroupeComposante->ClassesDuGroupe(ACourant);
    TXiService &xs = *b.XiService;
    const bool avecServices = EssayerDonnerService(b, IServiceService::IID);
    // Listed before the move, since the services change group while the list is being worked
    // through.
    const TCardinalDynArray racines = ServicesRacinesDuGroupe(b, AAncien, 0);
    // The array call goes on after an error and its result is not read: a service that cannot move
    // stays with the old group without holding back the others.
    if (avecServices) {
        if (!racines.isEmpty())
            DonnerService<IServiceService>(b)->ModifierGroupeTableau(racines, ACourant,
                                                                     OOT_ContinuerSiErreur);
    } else
        // Without the teaching service the table moves them, refusing what its references
        // refuse.
        for (uint32_t n : racines) {
            // One transaction per service: a refusal leaves the method by exception, but the
            // services already moved stay moved.
            TGardeTransaction transaction(b);
            TypeService r = xs.GetExistant(n);
            r.NumeroGroupe = ACourant;
            xs.Modifier(n, r);
            transaction.Valider();
        }
    // The evaluations given to the group itself follow it (those of its services already
    // have).
    for (uint32_t n : b.XiEvaluation->EvaluationsDeLaRessource(AAncien, G::Groupe)) {
        TGardeTransaction transaction(b);
        TypeEvaluation e = b.XiEvaluation->GetExistant(n);
        e.NumeroRessource = ACourant;
        b.XiEvaluation->Modifier(n, e);
        transaction.Valider();
    }
    // The per-class services follow the current group's classes, where the teaching
    // service is there to make and delete them.
    if (!avecServices) return;
    const TPtr<IServiceService> services = DonnerService<IServiceService>(b);
    // First the classes only the old group had. With old classes 1 and 2 and current classes 2 and
    // 3, the current group's services for class 1 are deleted here, class 2 is left alone, and
    // class 3 gets its services in the next loop.
    for (uint32_t k : classesAncien) {
        if (classesCourant.contains(k)) continue;
        const TCardinalDynArray s = ServicesRacinesDuGroupe(b, ACourant, k);
        if (s.isEmpty()) continue;
        // A refused deletion leaves that class's services in place and the loop goes on to the
        // next class.
        try {
            services->SupprimerTableau(s, false, OOT_AnnulerSiErreur);
        } catch (const std::exception &) {}
    }
    // Each classless root service of the current group serves as the model for the classes that
    // only this group has.
    for (uint32_t s : ServicesRacinesDuGroupe(b, ACourant, 0)) {
        const TypeService modele = xs.GetExistant(s);
        for (uint32_t k : classesCourant) {
            if (classesAncien.contains(k)) continue;
            bool existe = false;
            // Read again for each model, so a service created a moment ago counts: two models with
            // the same subject and teacher do not give the class two services.
            for (uint32_t autre : ServicesRacinesDuGroupe(b, ACourant, k)) {
                const TypeService a = xs.GetExistant(autre);
                existe = existe || (a.NumeroMatiere == modele.NumeroMatiere &&
                                    a.NumeroProfesseur == modele.NumeroProfesseur);
            }
            if (existe) continue;
            // A class that cannot be given its service is skipped; the hand-over and the later
            // deletion of the name still proceed.
            try {
                uint32_t cree = 0;
                services->CreerServicePartieGroupePourClasse(s, k, cree);
            } catch (const std::exception &) {}
        }
    }
}

// Common loop of the array deletions: AElement handles one group and throws to report a failure,
// which AOption turns into a stop or a next element.
TPtr<IResultat> TServiceGroupe::SupprimerEnTableau(const std::function<void(uint32_t)> &AElement,
                                                   std::span<const uint32_t> AGroupes,
                                                   TypeOptionOperationTableau AOption) {
    // Held until the return, so it spans the whole loop and not just one group.
    const TMaintienAnnulationsFairePlace verrou(*BaseViVur());
    return ParcourirTableau(AElement, AGroupes, AOption,
                            CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiGroupe);
}

TPtr<IResultat> TServiceGroupe::SupprimerTableau(
    std::span<const uint32_t> ATableauGroupes, TypesDonneesSuppressionRessources ADonneesBloquantes,
    TypeEnsembleStatut AForcerSuppressionCoursDeStatut, TypeOptionOperationTableau AOption) {
    return SupprimerEnTableau(
        [&](uint32_t g) { Supprimer(g, ADonneesBloquantes, AForcerSuppressionCoursDeStatut); },
        ATableauGroupes, AOption);
}

TPtr<IResultat> TServiceGroupe::SupprimerTous(TypesDonneesSuppressionRessources ADonneesBloquantes,
                                              TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                              TypeOptionOperationTableau AOption) {
    // The numbers are copied first because the deletions change the table this loop walks through.
    TCardinalDynArray tous;
    for (uint32_t g : *BaseViVur()->XiGroupe) tous.append(g);
    return SupprimerTableau(tous, ADonneesBloquantes, AForcerSuppressionCoursDeStatut, AOption);
}

TPtr<IResultat>
TServiceGroupe::SupprimerLeNomDuGroupeTableau(std::span<const uint32_t> ATableauGroupes,
                                              TypesDonneesSuppressionRessources ADonneesBloquantes,
                                              TypeOptionOperationTableau AOption) {
    return SupprimerEnTableau([&](uint32_t g) { SupprimerLeNomDuGroupe(g, ADonneesBloquantes); },
                              ATableauGroupes, AOption);
}

TPtr<IResultat> TServiceGroupe::SupprimerLeNomDeLAncienGroupeTableau(
    std::span<const uint32_t> ATableauGroupes, TypesDonneesSuppressionRessources ADonneesBloquantes,
    TypeOptionOperationTableau AOption) {
    return SupprimerEnTableau(
        [&](uint32_t g) { SupprimerLeNomDeLAncienGroupe(g, ADonneesBloquantes); }, ATableauGroupes,
        AOption);
}

// Puts group 1 in place of group 2 in the courses that meet ADomaine, then deletes group 2. It is
// all one transaction, so a single course that refuses the change, or a refused deletion, undoes
// the whole operation.
void TServiceGroupe::Identifier(const TypeDateEffet &ADateEffet, uint32_t ANumeroGroupe1,
                                uint32_t ANumeroGroupe2, const TypeDomaine &ADomaine,
                                bool ASupprimerLiens) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TXiCours &xcours = *b.XiCours;
    // Only non-zero numbers are checked for existence at this point.
    for (const uint32_t g : {ANumeroGroupe1, ANumeroGroupe2})
        if (g != 0) b.XiGroupe->VerifierExistence(g, false);
    TGardeTransaction transaction(b);

    // The courses of the second group meeting the weeks, by status.
    TCardinalDynArray normaux, autres;
    // Father courses, class councils and relations with no week in common with ADomaine are passed
    // over: a relation on weeks 1 to 10 is ignored for a domain of 11 to 20. A course holding the
    // group through several relations is listed once.
    for (uint32_t r : rcr.RelationsDeRessource(ANumeroGroupe2, G::Groupe)) {
        const TypeRelationCoursRessource rel = rcr.GetExistant(r);
        TypeCours c;
        if (!xcours.Lire(rel.NumeroCours, c) || c.Parente == CoursPere ||
            c.StatutCours == ConseilDeClasse || (rel.DomaineRelation * ADomaine).EstVide())
            continue;
        TCardinalDynArray &liste = c.StatutCours == EnseignementNormal ? normaux : autres;
        if (!liste.contains(rel.NumeroCours)) liste.append(rel.NumeroCours);
    }
    // Sorting by number makes the order of treatment independent of the order of the relations.
    std::sort(normaux.begin(), normaux.end());
    std::sort(autres.begin(), autres.end());

    // Must precede the replacement: it compares group 1's own courses with those about to join it,
    // and afterwards both would be mixed together.
    if (ASupprimerLiens)
        DelierPartiesAvantIdentification(ANumeroGroupe1, normaux + autres, ADomaine);

    // Normal courses go through the direct resource service, which returns what it could not
    // change; anything other than an empty answer aborts the operation.
    if (!normaux.isEmpty()) {
        TCardinalDynArray creees, supprimees;
        const uint32_t avant[] = {ANumeroGroupe2}, apres[] = {ANumeroGroupe1};
        if (!DonnerService<IServiceRessourceCoursDirect>(b)
                 ->ModifierRessources(ADateEffet, normaux, G::Groupe, avant, apres, ADomaine, {},
                                      creees, supprimees)
                 .isEmpty())
            throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
    }
    // The other courses are changed one at a time by the history service, which is not given
    // ADomaine: the weeks only served to select them.
    for (uint32_t c : autres)
        if (!DonnerService<IServiceCoursHistoriqueDirect>(b)->RemplacerGroupe(c, ANumeroGroupe2,
                                                                              ANumeroGroupe1))
            throw EResultat(CreerResultat<TResultatBaseModificationElementImpossible>());
    // Marks, evaluations, appreciations, history and class appreciations keep the group.
    Supprimer(ANumeroGroupe2, TypesDonneesSuppressionRessources::DeMasque(0x400FF), {});
    transaction.Valider();
}

// Collects the class parts found in group 1's courses that coincide with the given courses, or in
// the siblings of unplaced child courses, then removes their optional links with the parts
// composing group 1.
void TServiceGroupe::DelierPartiesAvantIdentification(uint32_t AGroupe1,
                                                      std::span<const uint32_t> ACours,
                                                      TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TXiCours &xcours = *b.XiCours;
    const TMaintienAnnulationsFairePlace verrou(b);
    const TCardinalDynArray parties = b.XiRelationGroupeComposante->PartiesDuGroupe(AGroupe1);
    // The first group's placed courses, with their weeks in it.
    QList<std::pair<uint32_t, TypeDomaine>> coursDuGroupe1;
    for (uint32_t r : rcr.RelationsDeRessource(AGroupe1, G::Groupe)) {
        const TypeRelationCoursRessource rel = rcr.GetExistant(r);
        if (xcours.Existe(rel.NumeroCours))
            coursDuGroupe1.append({rel.NumeroCours, rel.DomaineRelation});
    }
    QList<uint32_t> q;
    // Adds the parts a course holds on at least one week of ADomaine, each part once.
    const auto partiesDe = [&](uint32_t ACours) {
        for (uint32_t r : rcr.RelationsDuCoursDeGenre(ACours, G::PartieDivision)) {
            const TypeRelationCoursRessource rel = rcr.GetExistant(r);
            if (!(rel.DomaineRelation * ADomaine).EstVide() && !q.contains(rel.NumeroRessource))
                q.append(rel.NumeroRessource);
        }
    };
    for (uint32_t c : ACours) {
        const TypeCours cours = xcours.GetExistant(c);
        // Only a placed course has a slot to compare. An unplaced child course contributes the
        // parts of its siblings instead, and any other unplaced course contributes nothing.
        if (cours.Etat == Impose || cours.Etat == Pose) {
            const uint32_t debut = xcours.GetPlace(c);
            const TypeDomaine semaines = cours.DomaineCours * ADomaine;
            for (const auto &[autre, domaine] : coursDuGroupe1) {
                const TypeEtatCours etat = xcours.GetEtat(autre);
                if (autre == c || (etat != Impose && etat != Pose)) continue;
                const uint32_t place = xcours.GetPlace(autre);
                // Slots overlap when each starts before the other ends, the end being excluded. A
                // course at 10 lasting 2 meets one at 11 but not one at 12, since 12 < 12 is
                // false. They must also share a week of ADomaine on which group 1 is in the other
                // course.
                if (place < debut + cours.Duree && debut < place + xcours.GetDuree(autre) &&
                    !(semaines * domaine * xcours.GetDomaineCours(autre)).EstVide())
                    partiesDe(autre);
            }
        } else if (cours.Parente == CoursFils)
            for (uint32_t frere : xcours.CoursFreres(c)) partiesDe(frere);
    }
    TXiRelationPartiesDeClasse &liens = *b.XiRelationPartiesDeClasse;
    for (uint32_t a : q)
        for (uint32_t p : parties) {
            // 0 means the two parts have no link; a mandatory link is kept.
            const uint32_t n = liens.NumeroRelation(a, p);
            if (n != 0 && !liens.GetExistant(n).Obligatoire)
                DonnerService<IServiceGestionParties>(b)->DelierLesParties(a, p);
        }
}

// Brings the marking data of the source group's subject services to the destination group, then
// tries to remove the source's name if no classless service remains there. Except for the steps
// run through essayer, a failure undoes everything.
void TServiceGroupe::IdentifierGroupesPourNotation(uint32_t ANumeroGroupeSrce,
                                                   uint32_t ANumeroGroupeDest) {
    TBaseViVur &b = *BaseViVur();
    for (const uint32_t g : {ANumeroGroupeSrce, ANumeroGroupeDest})
        b.XiGroupe->VerifierExistence(g, false);
    TXiService &xs = *b.XiService;
    const TRequetesServiceNotation &notation = *b.RequetesServiceNotation;
    // Lists a group's classless subject services as they stand at the time of the call. The source
    // list is taken once, before the loop, while the destination is listed again on each turn and
    // so includes services moved or created by earlier turns.
    const auto servicesMatiere = [&](uint32_t AGroupe) {
        TCardinalDynArray r;
        for (uint32_t s : xs.ServicesDuGroupe(AGroupe, false)) {
            const TypeService service = xs.GetExistant(s);
            if (service.NumeroClasse == 0 && service.EstServiceMatiere() && !r.contains(s))
                r.append(s);
        }
        return r;
    };
    // A step whose failure leaves the rest going: its own level, rolled back alone.
    const auto essayer = [&](const std::function<void()> &AEtape) {
        // Leaving without Valider rolls back this level only, and the exception stops here, so the
        // outer transaction can still be committed.
        TGardeTransaction niveau(b);
        try {
            AEtape();
            niveau.Valider();
        } catch (const std::exception &) {}
    };

    TGardeTransaction transaction(b);
    const TPtr<IServiceService> services = DonnerService<IServiceService>(b);
    for (const uint32_t s : servicesMatiere(ANumeroGroupeSrce)) {
        const TypeService source = xs.GetExistant(s);
        uint32_t d = 0;
        for (const uint32_t candidat : servicesMatiere(ANumeroGroupeDest)) {
            const TypeService c = xs.GetExistant(candidat);
            if (c.NumeroMatiere == source.NumeroMatiere &&
                c.NumeroProfesseur == source.NumeroProfesseur) {
                // The first destination service with the same subject and teacher is taken; d
                // stays 0 when there is none.
                d = candidat;
                break;
            }
        }
        // When no data concerns pupils outside the destination, the service itself can move. It
        // does so directly if there is no counterpart, or in place of a counterpart without data;
        // a counterpart that has data receives a copy of the content, and the source service
        // stays.
        if (!notation.ADesDonneesHorsGroupe(s, ANumeroGroupeDest)) {
            if (d == 0)
                services->ModifierGroupeDeServiceEnGroupeNumero(s, ANumeroGroupeDest);
            else if (!notation.ServiceADesDonnees(d))
                essayer([&] {
                    // Both calls share one level: if the move fails, the counterpart deleted just
                    // before it comes back.
                    services->Supprimer(d, false);
                    services->ModifierGroupeDeServiceEnGroupeNumero(s, ANumeroGroupeDest);
                });
            else
                services->DupliquerContenuServiceNumeroDansServiceNumero(s, d);
            continue;
        }
        // The source keeps what concerns the pupils outside the destination.
        if (d == 0) {
            // The new service takes all the source's fields except the group, and Creer returns
            // its number in d for the copy that follows.
            TypeService copie = source;
            copie.NumeroGroupe = ANumeroGroupeDest;
            services->Creer(copie, {}, d);
        }
        services->DupliquerContenuServiceNumeroDansServiceNumero(s, d);
    }
    // Counts every classless service, not just subject ones, so a source service kept above also
    // keeps the group's name.
    bool resteService = false;
    for (uint32_t s : xs.ServicesDuGroupe(ANumeroGroupeSrce, false))
        resteService = resteService || xs.GetExistant(s).NumeroClasse == 0;
    // A refusal, for instance because the group is not historical, is swallowed and the marking
    // transfer is still committed. The hand-over steps run inside this level, so here they are
    // undone too if the removal fails.
    if (!resteService) essayer([&] { SupprimerLeNomDeLAncienGroupe(ANumeroGroupeSrce, {}); });
    transaction.Valider();
}
