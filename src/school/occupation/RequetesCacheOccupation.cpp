/*
 * Counts, per half-board service, week and day, the classes left with that one service free.
 * OccupationDemiPension works out which weeks are stale, has OccupationALaPlace and Recalculer
 * fill the per-place maps from the course relations, then adds up what ServicesImposes answers for
 * each class. Course moves update the same maps through MettreAJourCours, which reads the course's
 * current place: add a course once it is placed, remove it before it leaves. Open transaction
 * levels are chained from FInfosRollback, and the innermost journals the moves so that Rollback
 * can undo them.
 */
#include "school/occupation/RequetesCacheOccupation.h"

#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {

bool EstPlace(const TypeCours &ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// Clips a domain to weeks 1 to 62, the ones with a slot in the count table, so that the index w -
// 1 stays within 0 to 61.
TypeDomaine SemainesComptees() {
    TypeDomaine d;
    d.AjouterIntervalle(1, NombreSemainesComptees);
    return d;
}

} // namespace

// Adding {1,2} then {2,3} leaves Semaines at {1,2,3} and Suivantes[0] at {2}: week 2 is given
// twice. Adding {2} again pushes a second layer {2}.
void TSemainesOccupees::Ajouter(TypeDomaine ADomaine) {
    // A week already counted once carries into the next layer, and so on up.
    TypeDomaine retenue = Semaines * ADomaine;
    Semaines.AjouterDomaine(ADomaine);
    for (size_t k = 0; !retenue.EstVide(); ++k) {
        if (k == Suivantes.size()) {
            Suivantes.push_back(retenue);
            break;
        }
        // Taken before the layer is widened; afterwards the intersection would be the whole of
        // retenue and each week would climb one layer too far.
        const TypeDomaine suite = Suivantes[k] * retenue;
        Suivantes[k].AjouterDomaine(retenue);
        retenue = suite;
    }
}

// From Semaines {1,2,3} and Suivantes[0] {2}, removing {2,3} empties the upper layer, takes week 3
// alone out of Semaines and answers {2,3}. Week 2 stays occupied by its other course.
TypeDomaine TSemainesOccupees::Enlever(TypeDomaine ADomaine) {
    const TypeDomaine enlevees = Semaines * ADomaine;
    // Each week loses its top layer.
    TypeDomaine reste = enlevees;
    // Going from the top down keeps each layer inside the one below it.
    for (size_t k = Suivantes.size(); k-- > 0 && !reste.EstVide();) {
        const TypeDomaine haut = Suivantes[k] * reste;
        Suivantes[k].EnleverDomaine(haut);
        reste.EnleverDomaine(haut);
    }
    // What is left in reste had no upper layer, so these weeks lose their last course.
    Semaines.EnleverDomaine(reste);
    while (!Suivantes.empty() && Suivantes.back().EstVide()) Suivantes.pop_back();
    return enlevees;
}

namespace {

void AjouterOccupation(TOccupationsPlace &ACarte, const TypeGenreRessourceEtNumero &ARessource,
                       TypeDomaine ADomaine) {
    // An empty domain would create an entry without weeks; together with the erase in
    // EnleverOccupation this keeps such entries out of the maps.
    if (!ADomaine.EstVide()) ACarte[ARessource].Ajouter(ADomaine);
}

// Answers the weeks really taken off, which may be fewer than asked, so that the journal records
// what an undo must give back.
TypeDomaine EnleverOccupation(TOccupationsPlace &ACarte,
                              const TypeGenreRessourceEtNumero &ARessource, TypeDomaine ADomaine) {
    const auto it = ACarte.find(ARessource);
    if (it == ACarte.end()) return {};
    const TypeDomaine enlevees = it->Enlever(ADomaine);
    if (it->EstVide()) ACarte.erase(it);
    return enlevees;
}

} // namespace

TRequetesCacheOccupation::TRequetesCacheOccupation(TParametresGrille &AGrille, TXiProfesseur &,
                                                   TXiClasse &AClasses, TXiPartieDeClasse &AParties,
                                                   TXiSalle &, TXiCours &ACours,
                                                   TXiRelationCoursRessource &ARelations,
                                                   TRequetesContraintes &AContraintes,
                                                   TRequetesDomaines &, TRequetesRessource &)
    : FGrille(AGrille), FClasses(AClasses), FParties(AParties), FCours(ACours),
      FRelations(ARelations), FContraintes(AContraintes) {}

// The publisher and both tables are kept by address for the unsubscription, so they must live
// until Destroy.
void TRequetesCacheOccupation::EcouterTables(TPublisherBaseXi &APublisher,
                                             const TCustomXi &AJoursDemiPension,
                                             const TCustomXi &AJoursDeCycle) {
    FPublisher = &APublisher;
    FTablesEcoutees = {&AJoursDemiPension, &AJoursDeCycle};
    const auto rappel =
        TypeCallbackNotificationXi::De<&TRequetesCacheOccupation::SurChangementTable>(this);
    for (const TCustomXi *table : FTablesEcoutees) APublisher.AbonnerTable(rappel, *table);
    AbonnerDemiPension(true);
}

// Subscribing and unsubscribing share this one call so that callback, object and parameter name
// are the same both times.
void TRequetesCacheOccupation::AbonnerDemiPension(bool AAbonner) {
    FPublisher->GestionAbonnementParametreBase(
        AAbonner,
        TypeCallbackNotification::De<&TRequetesCacheOccupation::SurChangementDemiPension>(this),
        &FGrille, QStringLiteral("DEMIPENSION"), cNotifApresModification);
}

void TRequetesCacheOccupation::SurChangementDemiPension(TPublisher *, const TCheminEvenement &,
                                                        const void *) {
    Invalider();
}

void TRequetesCacheOccupation::SurChangementTable(const TypeOperationXi &ANotification) {
    // Forgetting the maps before the change would let a request made in between refill them from
    // the old rows.
    if (!EstNotificationAvant(ANotification.Operation)) Invalider();
}

void TRequetesCacheOccupation::Destroy() {
    if (FPublisher) {
        const auto rappel =
            TypeCallbackNotificationXi::De<&TRequetesCacheOccupation::SurChangementTable>(this);
        for (const TCustomXi *table : FTablesEcoutees) FPublisher->DesabonnerTable(rappel, *table);
        AbonnerDemiPension(false);
        FPublisher = nullptr;
    }
    // The informations still pointing here no longer reach the cache.
    for (TInfosRollbackCacheOccupation *i = FInfosRollback; i; i = i->FPrecedente)
        i->FCache = nullptr;
    // With FCache null, a level that closes later finds nothing to undo and leaves this object
    // alone.
    FInfosRollback = nullptr;
    FOccupationsParPlace.clear();
    TRequetesViVUR::Destroy();
}

void TRequetesCacheOccupation::Invalider() {
    // The maps the open levels would give back are gone.
    for (TInfosRollbackCacheOccupation *i = FInfosRollback; i; i = i->FPrecedente)
        i->RendreIndefaisable();
    // An empty computed domain makes MettreAJourCours leave the maps alone until a request refills
    // them.
    FDomaineCalcule.Vider();
    FToutARecalculer = true;
    // An empty vector is the sign that no maps exist: OccupationALaPlace then refills, and
    // Recalculer sizes them to the current grid.
    FOccupationsParPlace.clear();
    FOccupationsParPlace.shrink_to_fit();
}

void TRequetesCacheOccupation::VerifierTailleCartes() {
    if (!FOccupationsParPlace.empty() &&
        FOccupationsParPlace.size() != size_t(FGrille.GetPlacesParCycle()))
        Invalider();
}

// The innermost level alone is told; its Commit passes the weeks outwards.
void TRequetesCacheOccupation::DeclarerRecalcul(TypeDomaine ADomaine) {
    if (FInfosRollback) FInfosRollback->DeclarerRecalcul(ADomaine);
}

void TRequetesCacheOccupation::DeclarerRecalculDomaine(TypeDomaine ADomaine) {
    FSemainesARecalculer.AjouterDomaine(ADomaine);
    DeclarerRecalcul(ADomaine);
}

void TRequetesCacheOccupation::MarquerJour(uint32_t AJour) {
    // The mask has 32 bits and a wider shift would be undefined. Day 3 sets the bit of value 8.
    if (AJour < 32) FJoursARecalculer |= uint32_t(1) << AJour;
}

// Adds or removes one relation's weeks on each half-board place its course covers. Adding and
// removing go through the same filters, so a removal finds what the addition put in as long as the
// course, grid and relation read the same.
void TRequetesCacheOccupation::MettreAJourRelation(const TypeRelationCoursRessource &ARelation,
                                                   TypeDomaine ADomaine, bool AAjouter,
                                                   TJournalCartes *AJournal) {
    if (ARelation.GenreRessource != TypeGenreRessource::Classe &&
        ARelation.GenreRessource != TypeGenreRessource::PartieDivision)
        return;
    const TypeCours *cours = FCours.Get(ARelation.NumeroCours);
    // Parent courses are skipped because their child sessions carry the places. A zero duration
    // must stop here, as the subtraction in fin would wrap for a course starting at place 0 of the
    // day.
    if (!cours || !EstPlace(*cours) || cours->Parente == CoursPere ||
        cours->StatutCours != EnseignementNormal || cours->Duree == 0)
        return;
    const TypeDomaine semaines = cours->DomaineCours * ADomaine * ARelation.DomaineRelation;
    const uint32_t n = FGrille.GetPlacesParJour();
    if (n == 0 || semaines.EstVide()) return;
    TypeDemiPension dp;
    FGrille.GetDemiPension(dp);
    const uint32_t place = FCours.GetPlace(ARelation.NumeroCours);
    // With 10 places a day, place 34 and duration 3 give p 4, debutJour 30, day 3 and fin 6. A
    // window from 5 up to but excluding 7 then touches indices 35 and 36.
    const uint32_t p = place % n, debutJour = place - p, jour = place / n;
    const uint32_t fin = p + cours->Duree - 1;
    // The end of the window is exclusive. An end of 0 always returns here, which keeps
    // FFinDemiPension - 1 below from wrapping.
    if (p >= dp.FFinDemiPension || fin < dp.FDebutDemiPension) return;
    if (!FContraintes.EstJourDemiPension(int32_t(jour), ARelation.GenreRessource,
                                         ARelation.NumeroRessource))
        return;
    const TypeGenreRessourceEtNumero ressource{ARelation.GenreRessource, ARelation.NumeroRessource};
    const uint32_t premier = std::max(p, dp.FDebutDemiPension);
    const uint32_t dernier = std::min(fin, dp.FFinDemiPension - 1);
    for (uint32_t q = premier; q <= dernier; ++q) {
        const size_t indice = size_t(debutJour) + q;
        if (indice >= FOccupationsParPlace.size()) break;
        TOccupationsPlace &carte = FOccupationsParPlace[indice];
        // An addition counts one course more on all these weeks, even those already taken; a
        // removal is narrowed to the weeks that had a course.
        TypeDomaine change = semaines;
        if (AAjouter)
            AjouterOccupation(carte, ressource, semaines);
        else
            change = EnleverOccupation(carte, ressource, semaines);
        if (AJournal && !change.EstVide())
            AJournal->push_back({uint32_t(indice), ressource, change, AAjouter});
    }
}

void TRequetesCacheOccupation::DefaireJournal(const TJournalCartes &AJournal, size_t ADebut,
                                              size_t AFin, bool AMarquer) {
    const uint32_t n = FGrille.GetPlacesParJour();
    // Comparing before decrementing lets the unsigned index reach 0 and stop there.
    for (size_t i = AFin; i-- > ADebut;) {
        const TypeMiseAJourCarte &m = AJournal[i];
        if (m.Indice >= FOccupationsParPlace.size()) continue;
        TOccupationsPlace &carte = FOccupationsParPlace[m.Indice];
        if (m.Ajout)
            EnleverOccupation(carte, m.Ressource, m.Semaines);
        else
            AjouterOccupation(carte, m.Ressource, m.Semaines);
        // A rollback marks the touched days and weeks because counts may have been taken since the
        // change; a temporary exclusion passes false.
        if (AMarquer) {
            if (n) MarquerJour(m.Indice / n);
            FSemainesARecalculer.AjouterDomaine(m.Semaines);
        }
    }
}

// Journal entries apply to the maps in force when they were recorded. With 5 entries and a refill
// at position 2, entries 4 to 2 are undone on the current maps, the replaced maps come back, then
// entries 1 and 0 are undone on those.
void TRequetesCacheOccupation::DefaireNiveau(TInfosRollbackCacheOccupation &AInfos) {
    size_t fin = AInfos.FJournal.size();
    for (auto r = AInfos.FCartesRemplacees.rbegin(); r != AInfos.FCartesRemplacees.rend(); ++r) {
        DefaireJournal(AInfos.FJournal, r->Position, fin, true);
        FOccupationsParPlace = std::move(r->Cartes);
        FToutARecalculer = true;
        fin = r->Position;
    }
    DefaireJournal(AInfos.FJournal, 0, fin, true);
    // Restored with the maps, otherwise weeks added by a refill would pass for computed while the
    // old maps lack them.
    FDomaineCalcule = AInfos.FDomaineOuverture;
}

void TRequetesCacheOccupation::Recalculer(TypeDomaine ADomaine) {
    // Comes before the test of FDefaisable: a changed grid size forgets the maps and makes the
    // open levels unable to undo.
    VerifierTailleCartes();
    FToutARecalculer = true;
    DeclarerRecalcul(ADomaine);
    // Inside a level the maps replaced are kept, so that a rollback gives them back.
    if (FInfosRollback && FInfosRollback->FDefaisable) {
        // The journal's length marks where the refill falls among the moves, which DefaireNiveau
        // needs to undo them in order.
        FInfosRollback->FCartesRemplacees.push_back(
            {FInfosRollback->FJournal.size(), std::move(FOccupationsParPlace)});
        // A moved-from vector has no guaranteed content; clearing it makes the emptiness test
        // below reliable.
        FOccupationsParPlace.clear();
    }
    // The maps restart from nothing, so the refill covers the weeks already held as well as the
    // new ones.
    FDomaineCalcule.AjouterDomaine(ADomaine);
    if (FOccupationsParPlace.empty())
        FOccupationsParPlace.resize(FGrille.GetPlacesParCycle());
    else
        for (TOccupationsPlace &carte : FOccupationsParPlace) carte.clear();
    // No journal is passed: in a level that can undo, the replaced maps already serve for that.
    for (const uint32_t r : FRelations.TousLesNumeros())
        MettreAJourRelation(*FRelations.Get(r), FDomaineCalcule, true);
}

// May refill the maps, which makes every count stale. If they hold weeks 1 to 10 and 5 to 12 are
// asked, Recalculer receives 11 and 12 and refills for 1 to 12. A place outside the cycle answers
// no weeks.
TypeDomaine TRequetesCacheOccupation::OccupationALaPlace(
    uint32_t APlace, const TypeGenreRessourceEtNumero &ARessource, TypeDomaine ADomaine) {
    VerifierTailleCartes();
    if (FOccupationsParPlace.empty())
        Recalculer(ADomaine);
    else if (!(ADomaine <= FDomaineCalcule))
        Recalculer(ADomaine - FDomaineCalcule);
    if (APlace >= FOccupationsParPlace.size()) return {};
    const TOccupationsPlace &carte = FOccupationsParPlace[APlace];
    const auto it = carte.constFind(ARessource);
    return it == carte.constEnd() ? TypeDomaine() : it->Semaines * ADomaine;
}

void TRequetesCacheOccupation::MettreAJourCours(uint32_t ACours, TypeDomaine ADomaine,
                                                bool AAjouter) {
    VerifierTailleCartes();
    // Without computed weeks there is nothing to adjust; the next refill reads the course as it
    // then stands.
    if (!FDomaineCalcule.EstVide()) {
        DeclarerRecalcul(ADomaine);
        TJournalCartes *journal =
            FInfosRollback && FInfosRollback->FDefaisable ? &FInfosRollback->FJournal : nullptr;
        // Weeks the maps do not hold are left out, since a later refill will take them from the
        // course itself.
        const TypeDomaine semaines = ADomaine * FDomaineCalcule;
        for (const uint32_t r : FRelations.RelationsDuCours(ACours))
            MettreAJourRelation(*FRelations.Get(r), semaines, AAjouter, journal);
    }
    // The counts go stale even when no map changed, as they are kept apart from the maps.
    if (const TypeCours *cours = FCours.Get(ACours)) {
        if (const uint32_t n = FGrille.GetPlacesParJour()) MarquerJour(FCours.GetPlace(ACours) / n);
        FSemainesARecalculer.AjouterDomaine(ADomaine * cours->DomaineCours);
    }
}

// Called when the excluded course changes, both for the one returning to the counts and for the
// one leaving them. A course without a place weighs on no count.
void TRequetesCacheOccupation::MarquerCoursARecalculer(uint32_t ACours) {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours || !EstPlace(*cours)) return;
    FSemainesARecalculer.AjouterDomaine(cours->DomaineCours);
    if (const uint32_t n = FGrille.GetPlacesParJour()) MarquerJour(FCours.GetPlace(ACours) / n);
}

void TRequetesCacheOccupation::EnleverCoursExclu(uint32_t ACours, TypeDomaine ADomaine,
                                                 TJournalCartes &AJournal) {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours || !EstPlace(*cours) || cours->StatutCours != EnseignementNormal) return;
    // A parent has no entries of its own in the maps, so its child sessions are taken out instead.
    const TCardinalDynArray seances =
        cours->Parente == CoursPere ? FCours.CoursFilsDe(ACours) : TCardinalDynArray{ACours};
    for (const uint32_t s : seances)
        for (const uint32_t r : FRelations.RelationsDuCours(s))
            MettreAJourRelation(*FRelations.Get(r), ADomaine, false, &AJournal);
}

// One occupied place is enough to make a week not free for the whole service. If service 0 is free
// in {1,2}, service 1 in {2,3} and the others never, the answer is {1} for service 0 and {3} for
// service 1; week 2 leaves a choice and imposes nothing.
TypeServicesImposes
TRequetesCacheOccupation::ServicesImposes(const QList<TypeGenreRessourceEtNumero> &ARessources,
                                          uint32_t AJour, TypeDomaine ADomaine) {
    TypeDemiPension dp;
    FGrille.GetDemiPension(dp);
    const uint32_t n = FGrille.GetPlacesParJour();
    TypeServicesImposes libre{};
    for (size_t s = 0; s < libre.size(); ++s) {
        const TypeServiceDemiPension &service = dp.FServices[s];
        // An inactive service keeps an empty domain, so it is neither imposed nor counted as an
        // alternative.
        if (!service.FServiceActif) continue;
        libre[s] = ADomaine;
        for (uint32_t q = service.FDebutService; q < service.FFinService && !libre[s].EstVide();
             ++q)
            for (const TypeGenreRessourceEtNumero &r : ARessources)
                libre[s].EnleverDomaine(OccupationALaPlace(AJour * n + q, r, ADomaine));
    }
    // A week free in exactly one service imposes it.
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 63);
    TypeServicesImposes resultat{};
    for (size_t s = 0; s < resultat.size(); ++s) {
        TypeDomaine autres;
        for (size_t t = 0; t < libre.size(); ++t)
            if (t != s) autres.AjouterDomaine(libre[t]);
        resultat[s] = (libre[s] - autres) * semaines * ADomaine;
    }
    return resultat;
}

TypeComptagesDemiPension &
TRequetesCacheOccupation::OccupationDemiPension(TypeComptagesDemiPension &AComptages,
                                                TypeDomaine ADomaine, uint32_t ACoursExclu) {
    // Must come before FToutARecalculer is read, since a changed grid size sets it.
    VerifierTailleCartes();
    // 1. What is still valid, and which weeks each day recounts: every asked week when
    // everything is stale; otherwise the stale weeks on the stale days and, on every day,
    // the asked weeks never counted.
    TypeDomaine nouvelles, perimees;
    // Read once: filling the maps for new weeks below sets it again, and the entries left
    // standing must not be counted twice.
    const bool tout = FToutARecalculer;
    if (tout) {
        AComptages = {};
        nouvelles = ADomaine;
        FDomaineCompte.Vider();
    } else {
        // Stored counts were made without the former excluded course, so the days and weeks of
        // both courses must be recounted.
        if (ACoursExclu != FCoursExclu) {
            if (FCoursExclu) MarquerCoursARecalculer(FCoursExclu);
            if (ACoursExclu) MarquerCoursARecalculer(ACoursExclu);
        }
        AComptages = FComptages;
        // Stale cells are cleared over all stale weeks, including those not asked this time.
        const TypeDomaine aEffacer = FSemainesARecalculer * SemainesComptees();
        for (int32_t w : aEffacer.ToDynArray())
            for (int d = 0; d < NombreJoursComptes; ++d)
                if (FJoursARecalculer >> d & 1)
                    for (auto &service : AComptages) service[size_t(w - 1)][size_t(d)] = 0;
        perimees = FSemainesARecalculer * ADomaine;
        // With weeks 1 to 10 counted, 4 and 9 stale, and 1 to 5 plus 11 asked, perimees is {4} and
        // nouvelles is {11}. Week 9 leaves FDomaineCompte and will be counted whole when next
        // asked.
        nouvelles = ADomaine - FDomaineCompte;
        // A week that left the counted domain still holds figures on its days that were not stale;
        // they must go before it is counted whole.
        for (int32_t w : (nouvelles * SemainesComptees()).ToDynArray())
            for (auto &service : AComptages) service[size_t(w - 1)].fill(0);
        // Cleared and not recounted: out of the counted weeks.
        FDomaineCompte.EnleverDomaine(FSemainesARecalculer - ADomaine);
    }
    const TypeDomaine aCompter = nouvelles + perimees;

    // 2. The classes, each with its parts; the maps brought up to the weeks counted.
    struct TClasseComptee {
        QList<TypeGenreRessourceEtNumero> Ressources;
    };
    std::vector<TClasseComptee> classes;
    TypeDemiPension dp;
    FGrille.GetDemiPension(dp);
    const uint32_t reservee = FClasses.NumeroClasseVide();
    for (const uint32_t c : FClasses.TousLesNumeros()) {
        if (c == reservee) continue;
        TClasseComptee classe;
        classe.Ressources.append({TypeGenreRessource::Classe, c});
        for (const uint32_t p : FParties.PartiesDeLaClasse(c))
            classe.Ressources.append({TypeGenreRessource::PartieDivision, p});
        // Called for its side effect, the answer being dropped: the maps must hold aCompter before
        // the excluded course is taken out. A refill after that would read the course back in.
        for (const TypeGenreRessourceEtNumero &r : classe.Ressources)
            OccupationALaPlace(dp.FDebutDemiPension, r, aCompter);
        classes.push_back(std::move(classe));
    }

    // 3 to 5. The excluded course out of the maps for this count, the weeks taken out put
    // back whatever happens.
    struct TRemise {
        TRequetesCacheOccupation *Cache;
        TJournalCartes Retires;
        ~TRemise() {
            // A failure putting it back must not hide the one that is going on.
            try {
                // Passes false because this runs on leaving the function, after the stale marks
                // are reset; marking here would make the excluded course's weeks stale again at
                // once.
                Cache->DefaireJournal(Retires, 0, Retires.size(), false);
            } catch (...) {}
        }
    } remise{this, {}};
    // The removals go to a private journal and not to the open level's, as they are put back
    // before the function returns.
    if (ACoursExclu) EnleverCoursExclu(ACoursExclu, aCompter * FDomaineCalcule, remise.Retires);

    const uint32_t dernierJour =
        std::min<uint32_t>(FGrille.GetJoursOuvresParCycle(), NombreJoursComptes);
    for (auto c = classes.rbegin(); c != classes.rend(); ++c)
        for (uint32_t d = 0; d < dernierJour; ++d) {
            const bool jourPerime = tout || (d < 32 && (FJoursARecalculer >> d & 1));
            // On a day that is not stale the cells of perimees were kept, so recounting those
            // weeks would count each class twice.
            const TypeDomaine semaines = jourPerime ? aCompter : nouvelles;
            if (semaines.EstVide()) continue;
            const TypeServicesImposes f = ServicesImposes(c->Ressources, d, semaines);
            for (size_t s = 0; s < f.size(); ++s)
                for (int32_t w : (f[s] * SemainesComptees()).ToDynArray())
                    ++AComptages[s][size_t(w - 1)][d];
        }

    // 6.
    FComptages = AComptages;
    FDomaineCompte.AjouterDomaine(aCompter);
    // Also drops the flag set by a refill in step 2. The marks are reset only once counting has
    // succeeded, so a failure earlier leaves them for the next call.
    FToutARecalculer = false;
    FSemainesARecalculer.Vider();
    FJoursARecalculer = 0;
    FCoursExclu = ACoursExclu;
    return AComptages;
}

// --- TInfosRollbackCacheOccupation ---

TInfosRollbackCacheOccupation::TInfosRollbackCacheOccupation(TRequetesCacheOccupation &ACache)
    : FCache(&ACache), FPrecedente(ACache.FInfosRollback),
      FDomaineOuverture(ACache.FDomaineCalcule) {
    // Makes this level the innermost; FPrecedente already holds the one it covers, and
    // FDomaineOuverture the weeks the maps held before it.
    ACache.FInfosRollback = this;
}

TInfosRollbackCacheOccupation::~TInfosRollbackCacheOccupation() { Delier(); }

// Clearing FCache makes a second call harmless, as when the destructor follows Commit or Rollback.
void TInfosRollbackCacheOccupation::Delier() {
    if (FCache && FCache->FInfosRollback == this) FCache->FInfosRollback = FPrecedente;
    FCache = nullptr;
}

// The journal describes maps that are gone. FSemainesRecalculees is kept, since Rollback falls
// back on it.
void TInfosRollbackCacheOccupation::RendreIndefaisable() {
    FDefaisable = false;
    FJournal = {};
    FCartesRemplacees = {};
}

void TInfosRollbackCacheOccupation::Commit() {
    if (FPrecedente) {
        FPrecedente->DeclarerRecalcul(FSemainesRecalculees);
        // The enclosing level contains this one's changes, so it cannot undo either.
        if (!FDefaisable)
            FPrecedente->RendreIndefaisable();
        else if (FPrecedente->FDefaisable) {
            // Read before the insertion. If the enclosing journal has 3 entries, a refill at
            // position 2 here becomes position 5 there.
            const size_t decalage = FPrecedente->FJournal.size();
            FPrecedente->FJournal.insert(FPrecedente->FJournal.end(), FJournal.begin(),
                                         FJournal.end());
            for (TCartesRemplacees &r : FCartesRemplacees)
                FPrecedente->FCartesRemplacees.push_back(
                    {r.Position + decalage, std::move(r.Cartes)});
        }
    }
    Delier();
    TInfosTransactionSupplementaire::Commit();
}

// A simulation and a real rollback are undone alike.
void TInfosRollbackCacheOccupation::Rollback(TypeCasSimuRollback) {
    if (FCache && FDefaisable)
        FCache->DefaireNiveau(*this);
    else if (FCache && !FSemainesRecalculees.EstVide()) {
        // Taking these weeks out of the computed domain forces a refill from the restored tables
        // the next time they are asked.
        FCache->FDomaineCalcule.EnleverDomaine(FSemainesRecalculees);
        FCache->FToutARecalculer = true;
    }
    Delier();
}
