/*
 * Writes courses and their resource relations into the base's tables and keeps the rows around
 * them consistent. Creation and modification check the references of a record, set its derived
 * fields, store it and maintain the father-child link. Deletion clears the dependent rows, mostly
 * through their own services, before the course row goes. Taking weeks from a resource relation
 * also adjusts the cancellations tied to that resource. Local courses take a shorter path that
 * writes through the table's article calls and sends fewer notices. The archiving methods work out
 * a domain and options and leave the rest to the history service.
 */
#include "services/cours/ServiceAccesCoursDirect.h"

#include "services/conseils/ServiceCoursGenantSession.h"
#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceSaisiePrecision.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/classes/Calendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/cours/MemoCours.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/RelationCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/familles/RelationFamille.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/references/Referencement.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceAccesCoursDirect, RS_AccesCours, "accès cours")
TAV_RESSOURCE(ServiceAccesCoursDirect, RS_PassageEnArgument, "passage en argument")
TAV_RESSOURCE(ServiceAccesCoursDirect, RS_RelationPereFilsLocale,
              "Impossible de créer relation pere-fils ident prive (cours local)")
TAV_RESSOURCE(ServiceAccesCoursDirect, RS_CoursLocalReference,
              "Anormal : Un cours local tmp est référencé par autre chose que ses relations "
              "ressources")
TAV_RESSOURCE(ServiceAccesCoursDirect, RS_DateEffetAffichage,
              "Date effet affichage utilisée en action")

namespace {

const QString &CanalConseil() {
    static const QString c = QStringLiteral("conseil");
    return c;
}

// The course's rows in one table, found through the table's reference to the courses.
TCardinalDynArray LignesDuCours(const TBaseViVur &ABase, uint32_t ACours,
                                const TXiClientServeur_ *ATable) {
    // A null table counts as one without rows, so the caller then has nothing to process.
    if (!ATable) return {};
    return ReferencantsDansTable(*ABase.XiCours, ACours, *ATable);
}

// The service of I, looked up only when there is something for it to do: a base without
// it then still handles a course that has nothing of its kind.
template <class I, class F>
void AppelerSurLignes(const TBaseXi &ABase, const TCardinalDynArray &ALignes, F &&AAppel) {
    if (ALignes.isEmpty()) return;
    AAppel(*DonnerService<I>(ABase));
}

} // namespace

// Returns a copy, not a reference into the table. DoModifierCours compares against it and
// SupprimerCoursPrm still uses it once the row is gone. Zero and unknown numbers both throw.
TypeCours TServiceAccesCoursDirect::LireCoursExistant(uint32_t ANumeroCours) const {
    TypeCours c;
    if (!TrouverCours(ANumeroCours, c))
        throw EReferenceInvalide(
            BaseViVur()->XiCours, ANumeroCours,
            ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_AccesCours));
    return c;
}

// Number zero means no course and is rejected before the table is asked. On false, AContenu is
// left as the caller passed it.
bool TServiceAccesCoursDirect::TrouverCours(uint32_t ANumeroCours, TypeCours &AContenu) const {
    const TXiCours &cours = *BaseViVur()->XiCours;
    if (ANumeroCours == 0 || !cours.Existe(ANumeroCours)) return false;
    AContenu = cours.GetExistant(ANumeroCours);
    return true;
}

bool TServiceAccesCoursDirect::CoursExiste(uint32_t ANumeroCours) const {
    return ANumeroCours != 0 && BaseViVur()->XiCours->Existe(ANumeroCours);
}

void TServiceAccesCoursDirect::VerifierArticleArgument(const TCustomXi &ATable, uint32_t ANumero,
                                                       bool AZeroAccepte) {
    // Zero passes only when the caller allows it; otherwise it fails in the same way as a number
    // the table does not hold.
    if (AZeroAccepte && ANumero == 0) return;
    if (ANumero == 0 || !ATable.Existe(ANumero))
        throw EReferenceInvalide(
            &ATable, ANumero,
            ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_PassageEnArgument));
}

TypeDomaine TServiceAccesCoursDirect::DomaineCalendrierDuCours(uint32_t ANumeroCours) const {
    TypeCours c;
    // An unknown course yields a default domain instead of an exception, unlike LireCoursExistant.
    if (!TrouverCours(ANumeroCours, c)) return TypeDomaine();
    return BaseViVur()->RequetesDomaines->DomaineDePeriodesCalendrier(DomainePlein,
                                                                      c.NumeroCalendrier);
}

void TServiceAccesCoursDirect::VerifierReferencesCours(const TypeCours &ACours) const {
    const TBaseViVur &b = *BaseViVur();
    b.XiLibelleCours->VerifierExistence(ACours.NumeroLibelle, true);
    b.XiMatiere->VerifierExistence(ACours.NumeroMatiere, false);
    b.XiSite->VerifierExistence(ACours.NumeroSite, true);
    b.XiPonderation->VerifierExistence(ACours.NumeroPonderation, false);
    b.XiAlternance->VerifierExistence(ACours.NumeroAlternance, false);
    b.XiModalite->VerifierExistence(ACours.NumeroModalite, false);
    b.XiCalendrier->VerifierExistence(ACours.NumeroCalendrier, true);
    // A zero father is let through here because a course that is not a child gets its own number
    // as father only after its row exists. The test below then refuses zero for a child.
    b.XiCours->VerifierExistence(ACours.NumeroCoursPere, true);
    // The tables keep a child without a father for the verifiers to mend; no write makes
    // one.
    if (ACours.Parente == CoursFils && ACours.NumeroCoursPere == 0)
        throw EReferenceInvalide(
            b.XiCours, 0, ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_AccesCours));
}

void TServiceAccesCoursDirect::VerifierReferencesRelation(
    TypeRelationCoursRessource &ARelation) const {
    const TBaseViVur &b = *BaseViVur();
    b.XiCours->VerifierExistence(ARelation.NumeroCours, false);
    // A genre that has no table gives a null pointer, which must be refused before the resource
    // number can be looked up in it.
    const TXiClientServeur_ *ressources = b.XiDeGenreRessource(ARelation.GenreRessource);
    if (!ressources)
        throw EReferenceInvalide(
            b.XiRelationCoursRessource, ARelation.NumeroRessource,
            ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_PassageEnArgument));
    ressources->VerifierExistence(ARelation.NumeroRessource, false);
    b.XiMatiere->VerifierExistence(ARelation.NumeroMatiere, false);
    b.XiPonderation->VerifierExistence(ARelation.NumeroPonderation, true);
    b.XiAlternance->VerifierExistence(ARelation.NumeroAlternance, false);
    // The optimisation value is kept for rooms only. For another genre the relation is not
    // refused: the value is replaced in the caller's own record, which is why the parameter is not
    // const.
    if (ARelation.SalleReaffectable == cSalleReaffectableOptimisation &&
        ARelation.GenreRessource != TypeGenreRessource::Salle)
        ARelation.SalleReaffectable = cSalleReaffectableRepartition;
}

void TServiceAccesCoursDirect::SignalerChangement() {
    TBaseViVur &b = *BaseViVur();
    TPtr<INotificationChgtTav> notification;
    // A base without the notification extension is normal and simply stays silent. The same holds
    // while EtatStockage answers true, so a write made then raises no change notice.
    if (!b.TryGetExtension(notification) || !notification) return;
    if (b.EtatStockage()) return;
    notification->ChangementTav(0);
}

void TServiceAccesCoursDirect::NotifierConseil(const TypeCours &ACours, uint32_t ANumeroCours,
                                               uint8_t ACode) {
    // Only class council courses are announced. The callers use odd codes before the write and
    // even ones after it: 1 and 2 for creation, 3 and 4 for modification, 5 and 6 for deletion.
    // Local creation and deletion send only the first of their pair.
    if (ACours.StatutCours != ConseilDeClasse) return;
    BaseViVur()->Publisher().NotifierApi(CanalConseil(), ACode, ANumeroCours, &ACours);
}

bool TServiceAccesCoursDirect::AlternanceAutomatique(const TypeCours &ACours) const {
    // Compares the alternation held in the record with the one computed from the same record. The
    // answer therefore depends on the other fields being final when this is called.
    return ACours.NumeroAlternance ==
           BaseViVur()->RequetesAlternance->NumeroAlternanceDuCours(ACours);
}

// Creates in two steps, because the row's number is needed to complete the father data. The
// caller's record is updated along the way and ends as a copy of the stored row. With ALocal the
// article calls replace Creer and Modifier, and a zero number from them is turned into an
// exception.
uint32_t TServiceAccesCoursDirect::CreerCoursPrm(TypeCours &AContenuCours, bool ALocal) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &cours = *b.XiCours;
    VerifierReferencesCours(AContenuCours);
    if (AContenuCours.IdentifiantCours == 0)
        AContenuCours.IdentifiantCours = cours.NouvelIdentifiantCours();
    // Computed here whatever the caller put in the field.
    AContenuCours.AlternanceAutomatique = AlternanceAutomatique(AContenuCours);
    // The number passed is 0 because the row does not exist yet; listeners get the record's
    // contents alone.
    NotifierConseil(AContenuCours, 0, 1);
    uint32_t n = 0;
    if (ALocal) {
        n = cours.CreerArticle(&AContenuCours);
        if (n == 0)
            throw EErreurAnormale(
                ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_RelationPereFilsLocale));
    } else
        n = cours.Creer(AContenuCours);
    // The stored record carries the identifier the table gave it.
    AContenuCours = cours.GetExistant(n);
    // A course that is not a child is its own father. If the new row receives number 57,
    // NumeroCoursPere becomes 57, which takes a second write since the number was unknown at the
    // first.
    if (AContenuCours.Parente != CoursFils) {
        AContenuCours.NumeroCoursPere = n;
        if (ALocal)
            cours.EcrireArticle(n, &AContenuCours);
        else
            cours.Modifier(n, AContenuCours);
    } else if (AContenuCours.NumeroCoursPere != n) {
        // A child keeps the father given by the caller and needs a row in the link table as well.
        // Without it, RelationDuFils would find nothing for this course when it is later deleted
        // or detached.
        TypeRelationCours r{0, AContenuCours.NumeroCoursPere, n};
        if (ALocal) {
            // The temporary child carries the private identifier of its link in its Ident.
            r.Ident = AContenuCours.Ident;
            if (b.XiRelationCours->CreerArticle(&r) == 0)
                throw EErreurAnormale(ChargerChaineRessourceTraduite(
                    ServiceAccesCoursDirect_RS_RelationPereFilsLocale));
        } else
            b.XiRelationCours->Creer(r);
    }
    // Read again after the father or link step, so that the caller and notice 2 see the row as it
    // finally stands.
    AContenuCours = cours.GetExistant(n);
    if (!ALocal) NotifierConseil(AContenuCours, n, 2);
    SignalerChangement();
    return n;
}

// Compares the new record with the stored one to decide what must follow: detaching from a father,
// marking the course, changing its distribution mode or creating a link. The stored copy has to be
// read before the write, since these decisions rest on the differences. The caller's record is
// adjusted in place, then stored.
void TServiceAccesCoursDirect::DoModifierCours(uint32_t ANumeroCours, TypeCours &AContenuCours) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &cours = *b.XiCours;
    VerifierReferencesCours(AContenuCours);
    const TypeCours stocke = LireCoursExistant(ANumeroCours);
    // A child that stops being one leaves its family. If course 12 was a child of 8, the link row
    // goes, the violations that recorded 8 as father of 12 now record 12, and 12 becomes its own
    // father.
    if (stocke.Parente == CoursFils && AContenuCours.Parente != CoursFils) {
        if (const uint32_t r = b.XiRelationCours->RelationDuFils(ANumeroCours))
            b.XiRelationCours->Supprimer({r});
        TXiRelationViolationCours &violations = *b.XiRelationViolationCours;
        for (uint32_t v : violations.RelationsDeCours(ANumeroCours)) {
            TypeRelationViolationCours rv = violations.GetExistant(v);
            rv.FNumeroCoursPere = ANumeroCours;
            violations.Modifier(v, rv);
        }
        // The course can also appear in a violation as the accomplice, where its father is kept in
        // a different field, hence this second pass.
        for (uint32_t v : violations.RelationsDeCompliceEsclave(ANumeroCours)) {
            TypeRelationViolationCours rv = violations.GetExistant(v);
            rv.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
            violations.Modifier(v, rv);
        }
        AContenuCours.NumeroCoursPere = ANumeroCours;
    }
    if (AContenuCours.IdentifiantCours == 0)
        AContenuCours.IdentifiantCours = cours.NouvelIdentifiantCours();
    // The adjustments in this block concern normal teaching only. A course of another status is
    // stored with the mode, mark and automatic alternation flag the caller supplied.
    if (AContenuCours.StatutCours == EnseignementNormal) {
        TypeCours &n = AContenuCours;
        // Changing the potential domain, length, period, weighting or alternation of a father by
        // hand means its children no longer follow the chosen distribution, so the mode becomes
        // Personnalise. A father already in that mode needs no test.
        if (n.Parente == CoursPere && n.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
            (n.DomainePotentiel != stocke.DomainePotentiel || n.Duree != stocke.Duree ||
             n.Periode != stocke.Periode || n.NumeroPonderation != stocke.NumeroPonderation ||
             n.NumeroAlternance != stocke.NumeroAlternance))
            n.ModeRepartitionReel = TypeModeRepartition::Personnalise;
        // Children are left out, so a change to a child alone marks nothing. The bit is added with
        // an OR, which preserves the other families, and this method never clears it.
        if (n.Parente != CoursFils &&
            (n.DomaineCours != stocke.DomaineCours || n.Place != stocke.Place ||
             n.Duree != stocke.Duree || n.Periode != stocke.Periode))
            n.Familles |= uint8_t(1u << TXiCours::BitCoursMarque);
        n.AlternanceAutomatique = AlternanceAutomatique(n);
        // The occupation caches follow the course table's notices themselves.
        if (n.Parente != stocke.Parente && n.Parente == CoursFils &&
            b.XiRelationCours->RelationDuFils(ANumeroCours) == 0) {
            // Reached when a course becomes a child and has no link yet. Checking RelationDuFils
            // first avoids a second link row for the same child.
            TypeRelationCours r{0, n.NumeroCoursPere, ANumeroCours};
            b.XiRelationCours->Creer(r);
        }
    }
    // The row keeps its stored identifier even if the caller built the record from another course.
    AContenuCours.Ident = stocke.Ident;
    NotifierConseil(AContenuCours, ANumeroCours, 3);
    cours.Modifier(ANumeroCours, AContenuCours);
    NotifierConseil(AContenuCours, ANumeroCours, 4);
    SignalerChangement();
}

void TServiceAccesCoursDirect::DoModifierCoursLocal(uint32_t ANumeroCours,
                                                    TypeCours &AContenuCours) {
    // Stores the record exactly as given, with no reference check, derived field, link upkeep or
    // notice. The caller must hand over a complete row, including its father number and
    // identifier.
    BaseViVur()->XiCours->EcrireArticle(ANumeroCours, &AContenuCours);
}

// Works from the outside in: dependent rows, then father-child links, then the course itself. The
// contents are copied at the start because notice 6 is sent when the row can no longer be read.
void TServiceAccesCoursDirect::SupprimerCoursPrm(uint32_t ANumeroCours, bool ALocal) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &cours = *b.XiCours;
    const TypeCours c = LireCoursExistant(ANumeroCours);
    SupprimerDependants(c, ANumeroCours, ALocal);
    if (!ALocal) NotifierConseil(c, ANumeroCours, 5);
    TXiRelationCours &relations = *b.XiRelationCours;
    TCardinalDynArray liens;
    // A father may have many links, found through the rows that reference it; a child has at most
    // the one returned by RelationDuFils. Any other course has none and the list stays empty.
    if (c.Parente == CoursPere)
        liens = ReferencantsDansTable(cours, ANumeroCours, relations);
    else if (c.Parente == CoursFils) {
        if (const uint32_t r = relations.RelationDuFils(ANumeroCours)) liens.append(r);
    }
    if (ALocal) {
        NotifierConseil(c, ANumeroCours, 5);
        // The links must go before the test below, because they sit in another table and name the
        // course, so they would count as outside references.
        relations.SupprimerNumeros(liens);
        // Its own NumeroCoursPere names it: only the rows of other tables and the
        // courses that name it as their father count.
        bool reference =
            cours.Referencements().EstReferenceHorsTables(ANumeroCours, {cours.ClasseTable()});
        // Course 40, its own father, finds itself in this list and is ignored. A course 41 naming
        // 40 as father makes the deletion fail.
        for (uint32_t f : cours.CoursDePere(ANumeroCours))
            reference = reference || f != ANumeroCours;
        if (reference)
            throw EOperationNonApplicable(
                ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_CoursLocalReference));
        // The notice is sent by hand before the numbers are removed, while listeners can still
        // read the row. A table may have no notification object, hence the test.
        if (INotificationXi *n = cours.Notification())
            n->Notifier(cours, cNotifAvantSuppression, {ANumeroCours}, nullptr);
        cours.SupprimerNumeros({ANumeroCours});
    } else {
        if (!liens.isEmpty()) relations.Supprimer(liens);
        cours.Supprimer({ANumeroCours});
        NotifierConseil(c, ANumeroCours, 6);
    }
    SignalerChangement();
}

// Clears what hangs on a course before its row is deleted. Each group of rows is looked up first,
// and its service is requested only if the group is not empty. ALocal stops after the resource
// relations, since SupprimerCoursPrm refuses a local course that anything else still references.
void TServiceAccesCoursDirect::SupprimerDependants(const TypeCours &ACours, uint32_t ANumeroCours,
                                                   bool ALocal) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TCardinalDynArray relations = rcr.RelationsDuCours(ANumeroCours);
    if (ALocal) {
        if (!relations.isEmpty()) {
            // The direct removal is framed by explicit notices, one while the relations still
            // exist and one after they are gone, both with the same list of numbers.
            INotificationXi *n = rcr.Notification();
            if (n) n->Notifier(rcr, cNotifAvantSuppression, relations, nullptr);
            rcr.SupprimerNumeros(relations);
            if (n) n->Notifier(rcr, cNotifApresSuppression, relations, nullptr);
        }
        return;
    }
    // Done first, because removing a relation also cleans its precision entries and cancellations.
    // The lookup of cancellations further down then finds only those left over.
    if (!relations.isEmpty()) DoSupprimerRelationCoursRessource(relations);
    const auto annuler = OOT_AnnulerSiErreur;
    AppelerSurLignes<IServiceRelationCoursEtiquette>(
        b, LignesDuCours(b, ANumeroCours, b.XiRelationCoursEtiquette), [&](auto &S) {
            S.SupprimerTableau(LignesDuCours(b, ANumeroCours, b.XiRelationCoursEtiquette), annuler);
        });
    AppelerSurLignes<IServiceCoursGenantSession>(
        b, b.XiCoursGenantSession->CoursGenantsDuCours(ANumeroCours), [&](auto &S) {
            S.SupprimerTableau(b.XiCoursGenantSession->CoursGenantsDuCours(ANumeroCours), annuler);
        });
    const TCardinalDynArray dispos =
        b.XiDisponibilite->NumerosDisponibilitesDeArticle(ANumeroCours, GA_Cours);
    AppelerSurLignes<IServiceDisponibilite>(b, dispos,
                                            [&](auto &S) { S.SupprimerTableau(dispos, annuler); });
    const TCardinalDynArray familles =
        b.XiRelationFamille->RelationsDeElement(ANumeroCours, FAM_Cours);
    AppelerSurLignes<IServiceRelationFamille>(
        b, familles, [&](auto &S) { S.SupprimerTableau(familles, annuler); });
    // Violations are switched off through the course service, not deleted here row by row. This
    // needs the course to exist still, so it comes before the row is removed.
    if (b.XiRelationViolationCours->CoursImpliqueDansViolation(ANumeroCours)) {
        const uint32_t liste[] = {ANumeroCours};
        DonnerService<IServiceCours>(b)->ActiverViolations(liste, cDesactiverViolations);
    }
    const TCardinalDynArray annulations = b.XiAnnulationCours->AnnulationsDuCours(ANumeroCours);
    AppelerSurLignes<IServiceAnnulationCoursDirect>(
        b, annulations, [&](auto &S) { S.SupprimerTableau(annulations, annuler); });
    const TCardinalDynArray cdt = b.XiCahierDeTexte->NumerosDuCours(ANumeroCours);
    AppelerSurLignes<IServiceCahierDeTexte>(
        b, cdt, [&](auto &S) { S.SupprimerTableau(cdt, false, annuler); });
    TXiRelationCoursSubstitut &substituts = *b.XiRelationCoursSubstitut;
    // The side on which a course can stand in a substitution depends on its status: replaced when
    // normal, substitute when a replacement. An archived course may be on either side, so both
    // lookups run and duplicates are dropped.
    TCardinalDynArray liens;
    if (ACours.StatutCours == EnseignementNormal || ACours.StatutCours == EnseignementHistorique)
        liens += substituts.RelationsDuCoursNormal(ANumeroCours);
    if (ACours.StatutCours == EnseignementRemplacement ||
        ACours.StatutCours == EnseignementHistorique)
        for (uint32_t l : substituts.RelationsDuCoursSubstitut(ANumeroCours))
            if (!liens.contains(l)) liens.append(l);
    AppelerSurLignes<IServiceRelationCoursSubstitut>(b, liens, [&](auto &S) {
        // Rows are deleted one at a time, and one that has disappeared before its turn is skipped.
        for (uint32_t l : liens)
            if (substituts.Existe(l)) S.Supprimer(l);
    });
    const TCardinalDynArray droits = b.XiPrecisionDroit->PrecisionsDuCours(ANumeroCours);
    AppelerSurLignes<IServicePrecisionDroit>(b, droits,
                                             [&](auto &S) { S.SupprimerTableau(droits, annuler); });
    const TCardinalDynArray maintenus =
        b.XiRelationConseilCoursMaintenu->RelationsDuCoursMaintenu(ANumeroCours);
    AppelerSurLignes<IServiceRelationConseilCoursMaintenu>(
        b, maintenus, [&](auto &S) { S.SupprimerTableau(maintenus, annuler); });
    if (const uint32_t m = b.XiModificationCours->ModificationDuCours(ANumeroCours))
        DonnerService<IServiceModificationCours>(b)->Supprimer(m);
    TCardinalDynArray presences;
    b.XiPresenceEleve->PresencesDuCours(presences, ANumeroCours);
    AppelerSurLignes<IServicePresenceEleve>(b, presences, [&](auto &S) {
        // Absence records are first moved to course 0 over the course's potential domain, which
        // detaches them instead of losing them. The second lookup catches those still tied to the
        // course, and only these are deleted.
        S.TransfererCoursSurLeDomaine(ANumeroCours, 0, ACours.DomainePotentiel);
        TCardinalDynArray restantes;
        b.XiPresenceEleve->PresencesDuCours(restantes, ANumeroCours);
        if (!restantes.isEmpty()) S.SupprimerTableau(restantes, annuler);
    });
    // The relations to national teaching services and the kiosk preferences have no table
    // in this base yet: nothing can hang on the course there.
}

uint32_t TServiceAccesCoursDirect::DoCreerRelationCoursRessource(
    TypeRelationCoursRessource &AContenuRelation) {
    // May correct the room reassignment value in the caller's record, so it has to run before the
    // row is created.
    VerifierReferencesRelation(AContenuRelation);
    const uint32_t n = BaseViVur()->XiRelationCoursRessource->Creer(AContenuRelation);
    SignalerChangement();
    return n;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(
    uint32_t ANumeroRelation, TypeRelationCoursRessource &AContenuRelation) {
    VerifierReferencesRelation(AContenuRelation);
    // The row keeps its identifier whatever record the caller hands.
    AContenuRelation.Ident =
        BaseViVur()->XiRelationCoursRessource->GetExistant(ANumeroRelation).Ident;
    // Must precede the write: the weeks lost are found by comparing the stored domain with the new
    // one. After Modifier both would be equal and the cancellations would stay.
    NettoyerAnnulations(ANumeroRelation, AContenuRelation.DomaineRelation);
    BaseViVur()->XiRelationCoursRessource->Modifier(ANumeroRelation, AContenuRelation);
    SignalerChangement();
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(
    std::span<const uint32_t> ANumerosRelation) {
    TBaseViVur &b = *BaseViVur();
    // Each relation is cleaned while its row can still be read; the rows themselves are then
    // removed in one call after the loop.
    for (uint32_t r : ANumerosRelation) {
        const TCardinalDynArray saisies =
            ReferencantsDansTable(*b.XiRelationCoursRessource, r, *b.XiSaisiePrecision);
        AppelerSurLignes<IServiceSaisiePrecision>(
            b, saisies, [&](auto &S) { S.SupprimerTableau(saisies, OOT_AnnulerSiErreur); });
        // A default domain stands for no weeks at all, so the relation's whole stored domain
        // counts as removed.
        NettoyerAnnulations(r, TypeDomaine());
    }
    b.XiRelationCoursRessource->Supprimer(
        TCardinalDynArray(ANumerosRelation.begin(), ANumerosRelation.end()));
    SignalerChangement();
}

TPtr<IResultat> TServiceAccesCoursDirect::DoSupprimerRelationsCoursRessources(
    std::span<const uint32_t> AListeRelations, TypeOptionOperationTableau AOption) {
    // The single-call deletion above does the work; the helper applies it to the list under the
    // error option and builds the result returned to the caller.
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ANumeros) { DoSupprimerRelationCoursRessource(ANumeros); },
        AListeRelations, AOption, BaseViVur()->XiRelationCoursRessource);
}

// Adjusts the cancellations caused by the absence of this relation's resource, for the weeks the
// relation is about to lose. It reads the stored relation, so it must be called before that row is
// changed or deleted.
void TServiceAccesCoursDirect::NettoyerAnnulations(uint32_t ANumeroRelation,
                                                   TypeDomaine ANouveauDomaine) {
    TBaseViVur &b = *BaseViVur();
    const TypeRelationCoursRessource r = b.XiRelationCoursRessource->GetExistant(ANumeroRelation);
    // If the relation covers weeks 1 to 10 and the new domain is 1 to 6, weeks 7 to 10 are
    // handled. A domain that stays the same or grows leaves nothing to do.
    const TypeDomaine enleve = r.DomaineRelation - ANouveauDomaine;
    if (enleve.EstVide()) return;
    TXiAnnulationCours &annulations = *b.XiAnnulationCours;
    TCardinalDynArray liste = annulations.AnnulationsDuCoursParAbsenceDe(
        enleve, r.GenreRessource, r.NumeroRessource, r.NumeroCours);
    // A part of a class also carries cancellations recorded against the whole class. They are
    // added only if no other part of that class attends the course on the weeks removed, since
    // another part would still justify them.
    if (r.GenreRessource == TypeGenreRessource::PartieDivision) {
        const uint32_t classe = b.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource);
        bool autrePartie = false;
        for (uint32_t p : b.XiRelationCoursRessource->RelationsDuCoursDeGenreSurDomaine(
                 r.NumeroCours, TypeGenreRessource::PartieDivision, enleve)) {
            // The relation being changed is still stored with its old weeks, so it would otherwise
            // find itself and pass for another part.
            if (p == ANumeroRelation) continue;
            const TypeRelationCoursRessource autre = b.XiRelationCoursRessource->GetExistant(p);
            if (b.XiPartieDeClasse->GetNumeroClasse(autre.NumeroRessource) == classe) {
                autrePartie = true;
                break;
            }
        }
        if (!autrePartie)
            for (uint32_t a : annulations.AnnulationsDuCoursParAbsenceDe(
                     enleve, TypeGenreRessource::Classe, classe, r.NumeroCours))
                if (!liste.contains(a)) liste.append(a);
    }
    AppelerSurLignes<IServiceAnnulationCoursDirect>(b, liste, [&](auto &S) {
        // Passes the removed weeks with an empty domain instead of deleting the rows, because a
        // cancellation can also cover weeks that the relation keeps.
        S.ModifierDomaineTableau(liste, enleve, TypeDomaine(), OOT_AnnulerSiErreur);
    });
}

void TServiceAccesCoursDirect::HistoriserSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                    bool ADansGrille,
                                                    const TypeDateEffet &ADateEffet) {
    // Translates the two flags into options: ADansGrille asks for archiving even if the course is
    // not placed, and AvecOubli comes from the date of effect. With neither, the option set stays
    // empty.
    TypeOptionsHistorisation options;
    if (ADansGrille) options.Inclure(cHistoMemeSiNonPlace);
    if (ADateEffet.AvecOubli) options.Inclure(cHistoAvecOubli);
    DonnerService<IServiceCoursHistorique>(*BaseViVur())->Historiser(ACours, ADomaine, options);
}

void TServiceAccesCoursDirect::HistoriserStd(uint32_t ACours, const TypeDateEffet &ADateEffet) {
    // A date of effect for display acts only on a simulation.
    if (!ADateEffet.PermetAction && !BaseViVur()->EstEnSimulation())
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_DateEffetAffichage));
    // The domain comes from the course and the dates together. False is passed for the grid, so an
    // unplaced course gets no special option here.
    const TypeDomaine d = BaseViVur()->RequetesCours->DomaineDuCoursSelonDates(ACours, ADateEffet);
    HistoriserSurDomaine(ACours, d, false, ADateEffet);
}

// Archives for a target place instead of the course's present one: the day of APlace decides which
// weeks lie between the dates.
void TServiceAccesCoursDirect::HistoriserStdPlace(uint32_t ACours, uint32_t APlace,
                                                  const TypeDateEffet &ADateEffet) {
    // A date of effect for display acts only on a simulation.
    if (!ADateEffet.PermetAction && !BaseViVur()->EstEnSimulation())
        throw EOperationNonApplicable(
            ChargerChaineRessourceTraduite(ServiceAccesCoursDirect_RS_DateEffetAffichage));
    TBaseViVur &b = *BaseViVur();
    const TypeCours c = LireCoursExistant(ACours);
    const uint32_t parJour = b.ParametresGrille->GetPlacesParJour();
    // With 10 places a day, place 34 falls on day 3. A grid without places gives day 0 instead of
    // a division by zero. The product keeps only weeks that are also in the course's potential
    // domain.
    const TypeDomaine d = b.RequetesCours->DomaineDuJourEntreDates(
                              ADateEffet, int32_t(parJour ? APlace / parJour : 0)) *
                          c.DomainePotentiel;
    // The unplaced option is set only for a target inside the cycle: with 50 places, 34 qualifies
    // and 50 does not.
    HistoriserSurDomaine(ACours, d, APlace < b.ParametresGrille->GetPlacesParCycle(), ADateEffet);
}

// Moves to ACible what ASource holds on ADomaine: memos if asked, homework-book entries, absence
// records and labels. Each kind is looked up first, so a service is requested only when the source
// has rows for it. The domain is the same on both sides, so the weeks do not shift.
void TServiceAccesCoursDirect::TransfererAmenagements(uint32_t ASource, uint32_t ACible,
                                                      TypeDomaine ADomaine, bool AAvecMemos) {
    TBaseViVur &b = *BaseViVur();
    if (AAvecMemos && !LignesDuCours(b, ASource, b.XiMemoCours).isEmpty())
        DonnerService<IServiceMemoCours>(b)
            ->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
                ASource, ADomaine, ACible, ADomaine);
    if (!b.XiCahierDeTexte->NumerosDuCours(ASource).isEmpty()) {
        const TPtr<IServiceCahierDeTexte> cdt = DonnerService<IServiceCahierDeTexte>(b);
        TCardinalDynArray detaches;
        // Detaching fills the list of entries concerned, and it is the only record of what must be
        // attached to the target in the loop that follows.
        cdt->DetacherCDTsDuCours(ASource, ADomaine, detaches);
        for (uint32_t e : detaches) cdt->RattacherAuCours(e, ACible, false, false);
    }
    TCardinalDynArray presences;
    b.XiPresenceEleve->PresencesDuCours(presences, ASource);
    // The same call as in deletion, but with a real target instead of 0, so the records follow the
    // course.
    if (!presences.isEmpty())
        DonnerService<IServicePresenceEleve>(b)->TransfererCoursSurLeDomaine(ASource, ACible,
                                                                             ADomaine);
    TXiRelationCoursEtiquette &etiquettes = *b.XiRelationCoursEtiquette;
    // The rows are listed before the loop starts, and each gives its label to the target for the
    // same cycle.
    const TCardinalDynArray lignes = etiquettes.DeCoursSurDomaine(ASource, ADomaine);
    AppelerSurLignes<IServiceRelationCoursEtiquette>(b, lignes, [&](auto &S) {
        for (uint32_t l : lignes) {
            const auto e = etiquettes.GetExistant(l);
            S.ChangerEtiquetteDuCours(ACible, e.NumeroEtiquetteCours, e.Cycle);
        }
    });
}
