/*
 * Two streams drive this code. The base's life-cycle events open and close the calculation
 * objects, and notifications from the tables, the settings and the cache notifier invalidate the
 * query caches. FActif says whether opening is allowed and FOptimisations whether the objects are
 * open, so both must be kept in step with the event order: close before a read, open once the data
 * are in, invalidate at the end. Row handlers mostly run while the stored row is still readable,
 * before a deletion or modification and after a creation, because they find what to invalidate
 * through that row.
 */
#include "calc/pilotage/VuzCachesCalcul.h"

#include "calc/pilotage/CalculCoursExtraits.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/AssouplissementsSeuils.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/violations/GestionViolationsDeBase.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheOccupation.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresRessources.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesSessionsConseil.h"

#include "data/net/NetBase.h"
#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/publication/PublisherParametresBase.h"

using namespace Qt::StringLiterals;

namespace {

// The full set, for changes that may touch each of the four figures. SurCours passes a smaller set
// when only the placed state changes.
constexpr TypeInfosRessourceOccupationCalcule ToutesInfos{
    eIROC_Occupation, eIROC_OccupationPonderee, eIROC_DureePlacee, eIROC_NbDemiJourneesAbsence};

// Bits of the net base's option word at the end of a read.
constexpr uint32_t OptionSansTraitementFinLecture = 4;
// The two bits are read together: 128 alone raises the read flag, while 128 + 256 = 384 leaves it
// down.
constexpr uint32_t OptionIndicateurLecture = 128;
constexpr uint32_t OptionIndicateurLectureAnnule = 256;

// Both states count as placed, so a course going from Pose to Impose is not a change of state for
// the handlers below.
bool EstPoseOuImpose(const TypeCours &ACours) {
    return ACours.Etat == Pose || ACours.Etat == Impose;
}

} // namespace

// Only stores its arguments; subscriptions and registration wait for AfterConstruction.
TVuzCachesCalcul::TVuzCachesCalcul(TBaseViVur &ABase, bool AEcouterTables)
    : TObjetInterfacable(false), FBase(ABase), FEcouterTables(AEcouterTables) {}

TVuzCachesCalcul *TVuzCachesCalcul::DeBase(TBaseViVur &ABase) {
    return ABase.Get<TVuzCachesCalcul>(true);
}

// Subscribes the instance, then enters it in the base's dictionary, where DeBase finds it again.
void TVuzCachesCalcul::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    Abonner(true);
    FBase.EnregistrerObjet(ClassType(), this, true);
    // The answer is kept so that Destroy withdraws the calculation only if this instance
    // registered it.
    FCalculEnregistre = EnregistrerCalculCoursExtraits(FBase);
}

void TVuzCachesCalcul::Destroy() {
    // With the base, the dictionary frees the objects itself and cannot be reached.
    if (Ouvert() && !FBase.EnDestruction()) FermerCaches();
    // Skipped like the closing above when the base itself is being destroyed, since the dictionary
    // cannot be reached then.
    if (FCalculEnregistre && !FBase.EnDestruction()) RetirerCalculCoursExtraits(FBase);
    Abonner(false);
    TObjetInterfacable::Destroy();
}

// The table handlers go with the instance too: a handler left with the publisher after the
// instance is freed would be called on freed memory.
void TVuzCachesCalcul::Abonner(bool AAbonner) {
    // Makes repeated calls harmless: evt_AvantFermetureBase unsubscribes, and the later call from
    // Destroy then finds nothing left to do.
    if (AAbonner == FAbonne) return;
    FAbonne = AAbonner;
    // This subscription does not depend on FEcouterTables: an auxiliary base still receives the
    // cache notifier's calls.
    if (const auto invocateur = GetInvocateurNotifieurCSCache(FBase)) {
        const TPtr<IInterface> moi(static_cast<INotifieurCSCache *>(this));
        if (AAbonner)
            invocateur->Abonner(moi);
        else
            invocateur->Desabonner(moi);
    }
    // Without table listening, neither the tables nor the weighting setting further down are
    // followed.
    if (!FEcouterTables) return;
    using TRappel = TypeCallbackNotificationXi;
    // One list serves both directions, so a table added here is unsubscribed as well. The
    // callbacks are built anew at each call from the same method and instance, which is what lets
    // the publisher match them when they are withdrawn.
    const std::pair<TRappel, const TCustomXi *> tables[] = {
        {TRappel::De<&TVuzCachesCalcul::SurCours>(this), FBase.XiCours},
        {TRappel::De<&TVuzCachesCalcul::SurRelationCoursRessource>(this),
         FBase.XiRelationCoursRessource},
        {TRappel::De<&TVuzCachesCalcul::SurRelationClasseMatiere>(this),
         FBase.XiRelationClasseMatiere},
        {TRappel::De<&TVuzCachesCalcul::SurRelationRessourceEleve>(this),
         FBase.XiRelationRessourceEleve},
        {TRappel::De<&TVuzCachesCalcul::SurRelationPartiesDeClasse>(this),
         FBase.XiRelationPartiesDeClasse},
        {TRappel::De<&TVuzCachesCalcul::SurJourFerie>(this), FBase.XiJourFerie},
        {TRappel::De<&TVuzCachesCalcul::SurPartieDeClasse>(this), FBase.XiPartieDeClasse},
        {TRappel::De<&TVuzCachesCalcul::SurSessionConseil>(this), FBase.XiSessionConseil},
    };
    for (const auto &[rappel, table] : tables) {
        // A base may lack a table; its handler is then left out in both directions.
        if (!table) continue;
        if (AAbonner)
            FBase.Publisher().AbonnerTable(rappel, *table);
        else
            FBase.Publisher().DesabonnerTable(rappel, *table);
    }
    // The setting is followed only when the base has both the settings block and a publisher for
    // it.
    if (TParametresRessources *bloc = FBase.ParametresRessources)
        if (TPublisherParametresBase *publisher = bloc->Publisher().get())
            publisher->GestionAbonnementParametreBase(
                AAbonner,
                TypeCallbackNotification::De<&TVuzCachesCalcul::SurParametreEcretage>(this), bloc,
                u"ECRETAGEPONDERATION"_s, cNotifApresModification);
}

// The setting belongs to no single resource, so the figures of all resources are dropped.
void TVuzCachesCalcul::SurParametreEcretage(TPublisher *, const TCheminEvenement &, const void *) {
    FBase.RequetesCacheRessourceOccupation->InvaliderTout(ToutesInfos);
}

// --- opening and closing ---

void TVuzCachesCalcul::OuvrirCaches() {
    // FActif is raised by evt_FinLectureDonnees and lowered before the base closes; outside that
    // span the call does nothing.
    if (!FActif) return;
    if (Ouvert()) FermerCaches();
    TCachePoidsCours::DeBase(FBase).OuvrirCachePoidsCours();
    TDomainesPourCalcul::DeBase(FBase);
    TPtr<TOptimisationsCoursPeres> optimisations = Creer<TOptimisationsCoursPeres>(FBase);
    // The dictionary's registration is what keeps the object alive once the local pointer goes out
    // of scope.
    FBase.EnregistrerObjet(TOptimisationsCoursPeres::ClassType(), optimisations.get(), true);
    // From here Ouvert() answers true, although the constraints and violations are not open yet.
    // The pointer must be set before them because both receive it.
    FOptimisations = optimisations.get();
    try {
        // The relaxed values take the base's relaxation set when they are made.
        CreerJeuDAssouplissements(FBase)->Enregistrer(FBase);
        OuvrirContraintesCoursDeBase(FBase, FOptimisations);
        OuvrirGestionViolationsDeBase(FBase, FOptimisations);
    } catch (...) {
        // Undoes a partial opening, so that Ouvert() is false again when the caller sees the
        // exception.
        FermerCaches();
        throw;
    }
}

// Runs in the reverse order of the opening: violations, constraints, relaxations, weights, and
// last the optimisation data that the first two were given. It is also called when nothing is
// open, before a first read for instance, so each step must accept a missing object. The
// calculation domains are not removed here.
void TVuzCachesCalcul::FermerCaches() {
    FBase.DeEnregistrerObjet(TGestionViolationsBase::ClassType(), true);
    FermerContraintesCoursDeBase(FBase);
    FBase.DeEnregistrerObjet(TJeuDAssouplissements::ClassType(), true);
    if (TCachePoidsCours *poids = FBase.Get<TCachePoidsCours>(true)) poids->FermerCachePoidsCours();
    if (FOptimisations) FBase.DeEnregistrerObjet(TOptimisationsCoursPeres::ClassType(), true);
    FOptimisations = nullptr;
}

// Each invalidation comes before the matching recalculation; the other way round, the fresh result
// would be discarded or computed from old sets. Works whether or not the objects are open, hence
// the test on the weight cache and the one on FActif.
void TVuzCachesCalcul::InvaliderCaches() {
    FBase.RequetesCacheOccupation->Invalider();
    FBase.RequetesDatesCycles->Invalider();
    FBase.RequetesDatesCycles->Actualiser();
    FBase.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    FBase.RequetesDomaines->CalculerDomainesClotures();
    FBase.RequetesCacheRessourceOccupation->InvaliderTout(ToutesInfos);
    if (TCachePoidsCours *poids = FBase.Get<TCachePoidsCours>(true)) poids->InvaliderCache();
    if (FActif) TDomainesPourCalcul::DeBase(FBase).MettreAJourDomaineCalculateur();
    FBase.RequetesPartiesLiees->ToutInvalider();
    FBase.RequetesSessionsConseil->ViderCache();
}

// Compares the previous set of weeks with the current one and calls the service only on a
// difference. With the old set {12} and the new one {12, 30}, the service receives both and
// AAnciens ends as {12, 30}. AAnciens is updated even when the service is absent and the answer is
// false.
bool MajFrequencesCyclesFeries(TBaseViVur &ABase, TypeDomaine &AAnciens, bool AViderAnciens,
                               bool ASupprimerCoursVides) {
    if (AViderAnciens) AAnciens = TypeDomaine();
    // A copy, because AAnciens is overwritten by the next statement while the service still needs
    // the old set.
    const TypeDomaine anciens = AAnciens;
    AAnciens = ABase.RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
    if (AAnciens == anciens) return false;
    TPtr<IServiceGestionFrequences> service;
    if (!ABase.TryGetExtension(service) || !service) return false;
    // The service requires this output, but its value is not passed on to the caller.
    bool depositionnes = false;
    service->MajDomainesFrequencesApresModifCyclesFeries(
        TypeDateEffet::MakeAnnuel, anciens, AAnciens, false, ASupprimerCoursVides, depositionnes);
    return true;
}

// Follows two paths. With the read flag, the dates and non-working weeks are only invalidated and
// the relaxation set takes its active state from the settings. Without it, the course frequencies
// are also brought in line, a relaxation set that may not be used is switched off, and the open
// objects are told that the base is loaded.
void TVuzCachesCalcul::TraiterFinLectureBase(bool AIndicateurLecture) {
    FBase.RequetesPartiesLiees->ToutInvalider();
    if (AIndicateurLecture) {
        FBase.RequetesDatesCycles->Invalider();
        FBase.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    } else {
        // Starts empty, so the frequency service is asked as soon as the year has one week without
        // a working day.
        TypeDomaine anciens;
        MajFrequencesCyclesFeries(FBase, anciens, true, false);
    }
    // The set is registered by OuvrirCaches, so it may be missing here when the caches are closed.
    TJeuDAssouplissements *jeu = JeuDAssouplissements(FBase);
    if (jeu) jeu->JeuActif = FBase.ParametresCalculateur->GetViolationsActives();
    if (AIndicateurLecture) return;
    // The relaxations are written through the calculator settings' service: a base without
    // it (built in memory, no services) keeps its settings as they are.
    TPtr<IServiceParametresCalculateur> service;
    if (jeu && !jeu->JeuActifEtDebloque() && FBase.TryGetExtension(service) && service) {
        // The setting and the set are switched off together; changing only one would leave them in
        // disagreement.
        service->ModifierViolationsActives(false);
        jeu->ToutActiver(false);
    }
    if (Ouvert()) ApresChargementBase(FBase);
}

// A read goes through evt_AvantLectureDonnees, evt_FinLectureDonnees and evt_FinLectureBase in
// that order: old objects closed, new ones opened on the loaded data, then settings and caches
// brought up to date.
void TVuzCachesCalcul::SurEvenementNetBase(TNetBase *ANetBase, TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case evt_AvantLectureDonnees: FermerCaches(); break;
    case evt_FinLectureDonnees:
        // Done before the opening, so that the objects made there cannot pick up the weeks of the
        // previous data.
        FBase.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        // Must precede OuvrirCaches, which returns at once while FActif is false.
        FActif = true;
        OuvrirCaches();
        break;
    case evt_FinLectureBase: {
        // Without a net base the options are 0, which means full treatment with the read flag
        // down.
        const uint32_t options = ANetBase ? ANetBase->Options() : 0;
        if (!(options & OptionSansTraitementFinLecture))
            TraiterFinLectureBase((options & OptionIndicateurLecture) &&
                                  !(options & OptionIndicateurLectureAnnule));
        // Runs even when the option word skips the treatment above, since the tables have changed
        // in either case.
        InvaliderCaches();
        break;
    }
    case evt_AvantFermetureBase:
        FermerCaches();
        Abonner(false);
        // A later ApresChamboulementBase will then only invalidate caches and reopen nothing.
        FActif = false;
        break;
    case evt_DestructionBase:
        if (ANetBase)
            ANetBase->GetInvocateurEvenementNetBase()->Desabonner(
                TEvenementNetBase::TM::De<&TVuzCachesCalcul::SurEvenementNetBase>(this));
        break;
    default: break;
    }
}

// --- INotifieurCSCache ---

void TVuzCachesCalcul::ApresChamboulementBase() {
    // The objects are rebuilt rather than refreshed, and before the invalidation, so that the new
    // weight cache is covered by it too.
    if (FActif) {
        FermerCaches();
        OuvrirCaches();
    }
    InvaliderCaches();
}

void TVuzCachesCalcul::ApresModificationPeriodes() {
    FBase.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    FBase.RequetesDomaines->CalculerDomainesClotures();
}

// One call covers one kind of resource; the numbers are copied into the array type that the cache
// query takes.
void TVuzCachesCalcul::MettreAJourOccupationRessources(TypeGenreRessource AGenreRessoure,
                                                       std::span<const uint32_t> ARessources) {
    FBase.RequetesCacheRessourceOccupation->InvaliderNumeros(
        AGenreRessoure, TCardinalDynArray(ARessources.begin(), ARessources.end()), ToutesInfos);
}

// --- table handlers ---

bool TVuzCachesCalcul::DansPartiesLiees(const TypeCours &ACours) const {
    if (ACours.StatutCours != EnseignementNormal &&
        ACours.StatutCours != EnseignementRemplacement &&
        ACours.StatutCours != EnseignementHistorique)
        return false;
    // Normal courses have their own strategy; replacement and historical courses share the other
    // one.
    const TypeStrategieCliques mode =
        FBase.ParametresCalculateur->GetStrategieCliques(ACours.StatutCours != EnseignementNormal);
    return mode == cCliquesParJour || mode == cCliquesExactes;
}

// With 10 places a day and 5 working days, place 37 gives day 3, while place 50 gives day 5, out
// of range, and so TousLesJours. A grid with 0 places a day also gives TousLesJours instead of
// dividing by zero.
uint32_t TVuzCachesCalcul::JourDePlace(uint32_t APlace) const {
    const uint32_t ppj = FBase.ParametresGrille->GetPlacesParJour();
    const uint32_t jour = ppj ? APlace / ppj : TRequetesPartiesLiees::TousLesJours;
    return jour < FBase.ParametresGrille->GetJoursOuvresParCycle()
               ? jour
               : TRequetesPartiesLiees::TousLesJours;
}

void TVuzCachesCalcul::InvaliderPresenceCours(uint32_t ACours, uint32_t APlace,
                                              uint32_t AAutrePlace) {
    TypeEnsembleCardinal classes;
    FBase.RequetesCours->ClassesDuCours(classes, ACours, DomaineComplet);
    const uint32_t jour = JourDePlace(APlace);
    // Without a second place both days are equal and each class is invalidated once. With 10
    // places a day, places 12 and 17 both fall on day 1 and also need one call; 12 and 31 need
    // two, for days 1 and 3.
    const uint32_t autreJour = AAutrePlace == SansPlace ? jour : JourDePlace(AAutrePlace);
    for (uint32_t classe : classes) {
        FBase.RequetesPartiesLiees->InvaliderPresence(jour, classe, ACours);
        if (autreJour != jour)
            FBase.RequetesPartiesLiees->InvaliderPresence(autreJour, classe, ACours);
    }
}

// Answers 0 when no class can be found: a kind other than class or part, or a part that is not in
// the table. Callers take 0 as nothing to do.
void TVuzCachesCalcul::ClasseDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                         uint32_t &AClasse) const {
    AClasse = 0;
    if (AGenre == TypeGenreRessource::Classe)
        AClasse = ANumero;
    else if (AGenre == TypeGenreRessource::PartieDivision)
        if (const TypePartieDeClasse *p = FBase.XiPartieDeClasse->Get(ANumero))
            AClasse = p->NumeroClasse;
}

// The occupation cache is dropped whole, which is costly, so a course that is not normal or has no
// link to a class or part leaves it alone.
void TVuzCachesCalcul::RafraichirOccupationSiLieAUneClasse(const TypeCours &ACours,
                                                           uint32_t ANumero) {
    if (ACours.StatutCours != EnseignementNormal) return;
    const TypeGenresRessource classes{TypeGenreRessource::Classe,
                                      TypeGenreRessource::PartieDivision};
    if (FBase.XiRelationCoursRessource->RelationsDuCoursDeGenres(ANumero, classes, DomaineComplet)
            .isEmpty())
        return;
    FBase.RequetesCacheOccupation->Invalider();
    ++FRafraichissementsOccupation;
}

// Creation is handled after the fact, deletion and modification before it, so that Get still finds
// the row. For a modification the table therefore gives the old values and the notification the
// new ones.
void TVuzCachesCalcul::SurCours(const TypeOperationXi &ANotification) {
    const TypeOperation op = ANotification.Operation;
    if (op != cNotifApresCreation && op != cNotifAvantSuppression && op != cNotifAvantModification)
        return;
    TRequetesCacheRessourceOccupation &ressources = *FBase.RequetesCacheRessourceOccupation;
    for (uint32_t n : ANotification.Numeros) {
        const TypeCours *stocke = FBase.XiCours->Get(n);
        if (!stocke) continue;
        // A course that appears or disappears has no second row to compare with, so everything
        // that depends on it is invalidated.
        if (op != cNotifAvantModification) {
            if (stocke->StatutCours == EnseignementNormal)
                ressources.InvaliderRessourcesDuCours(n, ToutesInfos);
            if (DansPartiesLiees(*stocke) && EstPoseOuImpose(*stocke))
                InvaliderPresenceCours(n, FBase.XiCours->GetPlace(n));
            RafraichirOccupationSiLieAUneClasse(*stocke, n);
            continue;
        }
        const TypeCours *nouveau = ANotification.ArticleDe<TypeCours>(n);
        if (!nouveau) continue;
        // True only when the course enters or leaves the placed states.
        const bool etatChange = EstPoseOuImpose(*stocke) != EstPoseOuImpose(*nouveau);
        const bool occupationChange = stocke->Duree != nouveau->Duree ||
                                      stocke->Periode != nouveau->Periode ||
                                      stocke->DomainePotentiel != nouveau->DomainePotentiel ||
                                      stocke->NumeroPonderation != nouveau->NumeroPonderation ||
                                      stocke->NumeroAlternance != nouveau->NumeroAlternance;
        // Being normal on either side of the change is enough. A change of duration, period,
        // domain, weighting or alternance drops all four figures; placing a course whose other
        // fields stay the same drops only the placed duration.
        if (stocke->StatutCours == EnseignementNormal ||
            nouveau->StatutCours == EnseignementNormal) {
            if (occupationChange)
                ressources.InvaliderRessourcesDuCours(n, ToutesInfos);
            else if (etatChange)
                ressources.InvaliderRessourcesDuCours(n, {eIROC_DureePlacee});
        }
        const bool placeChange = stocke->Place != nouveau->Place ||
                                 stocke->Duree != nouveau->Duree ||
                                 stocke->Periode != nouveau->Periode ||
                                 stocke->DomainePotentiel != nouveau->DomainePotentiel;
        // Moving a course that is not placed changes no presence, so the place counts only when
        // the stored course was placed.
        const bool presenceChange = etatChange || (EstPoseOuImpose(*stocke) && placeChange);
        if (presenceChange) {
            // SansPlace marks a side that has no presence to renew: a course just placed has only
            // a new place, a course just taken off only an old one.
            uint32_t ancienne = SansPlace, nouvelle = SansPlace;
            if (DansPartiesLiees(*stocke) && EstPoseOuImpose(*stocke))
                ancienne = FBase.XiCours->GetPlace(n);
            if (DansPartiesLiees(*nouveau) && EstPoseOuImpose(*nouveau)) {
                // Worked out by hand because the table still holds the old row, for which GetPlace
                // answers.
                nouvelle = nouveau->Place;
                // A son's place is counted from its father's: with the father at 20 and the son at
                // 3, the place is 23.
                if (nouveau->Parente == CoursFils && nouveau->NumeroCoursPere)
                    if (const TypeCours *pere = FBase.XiCours->Get(nouveau->NumeroCoursPere))
                        nouvelle += pere->Place;
            }
            // The classes are read once for both days.
            if (ancienne != SansPlace)
                InvaliderPresenceCours(n, ancienne, nouvelle);
            else if (nouvelle != SansPlace)
                InvaliderPresenceCours(n, nouvelle);
        }
        // Only a change the occupation reads refreshes it whole: a label or any other field
        // outside these leaves every cache alone.
        if (occupationChange || presenceChange || stocke->DomaineCours != nouveau->DomaineCours ||
            stocke->StatutCours != nouveau->StatutCours)
            RafraichirOccupationSiLieAUneClasse(*stocke, n);
    }
}

void TVuzCachesCalcul::SurRelationCoursRessource(const TypeOperationXi &ANotification) {
    const TypeOperation op = ANotification.Operation;
    // Cleared once per notification, after the rows have changed, so that it cannot be filled
    // again from the old ones. The caches further down need the stored row and so use the earlier
    // notifications.
    if (op == cNotifApresCreation || op == cNotifApresModification || op == cNotifApresSuppression)
        FBase.RequetesSessionsConseil->ViderCache();
    if (op != cNotifApresCreation && op != cNotifAvantSuppression && op != cNotifAvantModification)
        return;
    for (uint32_t n : ANotification.Numeros) {
        const TypeRelationCoursRessource *r = FBase.XiRelationCoursRessource->Get(n);
        if (!r) continue;
        // A creation or deletion touches both the resource's figures and the class presence; a
        // modification narrows this below.
        bool ressource = true, parties = true;
        if (op == cNotifAvantModification) {
            const auto *nouveau = ANotification.ArticleDe<TypeRelationCoursRessource>(n);
            if (!nouveau) continue;
            const bool identite = r->NumeroCours != nouveau->NumeroCours ||
                                  r->NumeroRessource != nouveau->NumeroRessource ||
                                  r->GenreRessource != nouveau->GenreRessource ||
                                  r->DomaineRelation != nouveau->DomaineRelation;
            // A new alternance or subject alone renews the resource's figures but leaves the
            // presence of the class as it is.
            ressource = identite || r->NumeroAlternance != nouveau->NumeroAlternance ||
                        r->NumeroMatiere != nouveau->NumeroMatiere;
            parties = identite;
        }
        if (ressource)
            FBase.RequetesCacheRessourceOccupation->InvaliderGenreEtNumero(
                r->GenreRessource, r->NumeroRessource, ToutesInfos);
        if (!parties) continue;
        uint32_t classe = 0;
        ClasseDeRessource(r->GenreRessource, r->NumeroRessource, classe);
        if (!classe) continue;
        const TypeCours *cours = FBase.XiCours->Get(r->NumeroCours);
        // A course that is not placed, or not in the linked parts, has no presence to renew.
        if (!cours || !EstPoseOuImpose(*cours) || !DansPartiesLiees(*cours)) continue;
        FBase.RequetesPartiesLiees->InvaliderPresence(
            JourDePlace(FBase.XiCours->GetPlace(r->NumeroCours)), classe, r->NumeroCours);
    }
}

// Handles the notifications for which the row can be read, and drops the weights class by class.
void TVuzCachesCalcul::SurRelationClasseMatiere(const TypeOperationXi &ANotification) {
    const TypeOperation op = ANotification.Operation;
    if (op == cNotifGenerique || op == cNotifAvantCreation || op == cNotifApresSuppression) return;
    TCachePoidsCours *poids = FBase.Get<TCachePoidsCours>(true);
    if (!poids) return;
    for (uint32_t n : ANotification.Numeros) {
        const TypeRelationClasseMatiere *r = FBase.XiRelationClasseMatiere->Get(n);
        if (r) poids->InvaliderClasse(r->NumeroClasse);
        // The row may pass from one class to another, so the new class is invalidated along with
        // the stored one.
        if (op == cNotifAvantModification)
            if (const auto *nouveau = ANotification.ArticleDe<TypeRelationClasseMatiere>(n))
                poids->InvaliderClasse(nouveau->NumeroClasse);
    }
}

void TVuzCachesCalcul::SurRelationRessourceEleve(const TypeOperationXi &ANotification) {
    const TypeOperation op = ANotification.Operation;
    if (op == cNotifGenerique || op == cNotifAvantCreation || op == cNotifApresSuppression) return;
    for (uint32_t n : ANotification.Numeros) {
        const TypeRelationRessourceEleve *r = FBase.XiRelationRessourceEleve->Get(n);
        // Links to other kinds of resource do not touch the linked parts.
        if (!r || r->GenreRessource != TypeGenreRessource::PartieDivision) continue;
        uint32_t classe = 0;
        ClasseDeRessource(r->GenreRessource, r->NumeroRessource, classe);
        // The whole class is invalidated, not one day, because the link carries no place.
        if (classe) FBase.RequetesPartiesLiees->InvaliderClasse(classe);
    }
}

void TVuzCachesCalcul::SurRelationPartiesDeClasse(const TypeOperationXi &ANotification) {
    const TypeOperation op = ANotification.Operation;
    if (op == cNotifGenerique || op == cNotifAvantCreation || op == cNotifApresSuppression) return;
    for (uint32_t n : ANotification.Numeros) {
        const TypeRelationPartiesDeClasse *r = FBase.XiRelationPartiesDeClasse->Get(n);
        if (!r) continue;
        uint32_t classe = 0;
        // The class is reached through NumeroPartie1; a part that is not found gives 0 and the row
        // is passed over.
        ClasseDeRessource(TypeGenreRessource::PartieDivision, r->NumeroPartie1, classe);
        if (classe) FBase.RequetesPartiesLiees->InvaliderClasse(classe);
    }
}

// The cycle dates are invalidated as a whole, so the loop stops at the first holiday that matters.
void TVuzCachesCalcul::SurJourFerie(const TypeOperationXi &ANotification) {
    const TypeOperation op = ANotification.Operation;
    if (op == cNotifGenerique || op == cNotifAvantCreation || op == cNotifApresSuppression) return;
    TRequetesDatesCycles &dates = *FBase.RequetesDatesCycles;
    for (uint32_t n : ANotification.Numeros) {
        const TypeJourFerie *f = FBase.XiJourFerie->Get(n);
        if (!f) continue;
        bool dansAnnee = false;
        const int32_t debut = dates.SemaineDeDateDansAnnee(f->DateDebut, dansAnnee);
        // Saved now because the next call reuses dansAnnee for the end date. A holiday that starts
        // inside the year and ends after it still counts.
        const bool debutDansAnnee = dansAnnee;
        dates.SemaineDeDateDansAnnee(f->DateFin, dansAnnee);
        // A holiday wholly outside the year leaves the cycle dates as they are.
        if (debut > 0 && (debutDansAnnee || dansAnnee)) {
            dates.Invalider();
            return;
        }
    }
}

// Acts before the deletion, while the row can still give its class; a part is tied to no
// particular day, hence TousLesJours.
void TVuzCachesCalcul::SurPartieDeClasse(const TypeOperationXi &ANotification) {
    if (ANotification.Operation != cNotifAvantSuppression) return;
    for (uint32_t n : ANotification.Numeros)
        if (const TypePartieDeClasse *p = FBase.XiPartieDeClasse->Get(n))
            FBase.RequetesPartiesLiees->InvaliderPresence(TRequetesPartiesLiees::TousLesJours,
                                                          p->NumeroClasse, 0);
}

// Waits until the row has changed or gone; clearing earlier would let the cache fill again with
// the old content.
void TVuzCachesCalcul::SurSessionConseil(const TypeOperationXi &ANotification) {
    if (ANotification.Operation == cNotifApresModification ||
        ANotification.Operation == cNotifApresSuppression)
        FBase.RequetesSessionsConseil->ViderCache();
}

TVuzCachesCalcul &OuvrirCalculSurBase(TBaseViVur &ABase) {
    TVuzCachesCalcul *caches = TVuzCachesCalcul::DeBase(ABase);
    // The returned pointer outlives the temporary because AfterConstruction has already registered
    // the object in the base's dictionary.
    if (!caches) caches = Creer<TVuzCachesCalcul>(ABase, true).get();
    // The end of a read, as the net base would announce it.
    caches->SurEvenementNetBase(nullptr, evt_FinLectureDonnees);
    // Must come second: it relies on the relaxation set and the open objects that the first event
    // produced. With no net base, it takes the full path of TraiterFinLectureBase.
    caches->SurEvenementNetBase(nullptr, evt_FinLectureBase);
    return *caches;
}
