/*
 * Answers date questions for pupils' grids (class and parts, internship, closed days) and carries
 * out the copy, removal and move check of a course. RessourcesEleveSurJours turns weekly days into
 * dates and passes each one to RessourcesEleveADate. DupliquerCours reads the source, then has a
 * local helper write the father before its children, because each child stores the new father's
 * number. Commit or rollback is decided only there, so the helper just reports failure. Apart from
 * that helper nothing keeps state between calls: everything is read from the base passed in.
 */
#include "calc/grilles/RoutinesGrillesVuz.h"

#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"
#include "data/transactions/TransactionBase.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/JourFerie.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/stages/RequetesStage.h"
#include "school/types/DroitDeTav.h"

#include <cmath>

TAV_RESSOURCE(RoutinesGrillesVuz, RS_EnStage, "[en stage]")
TAV_RESSOURCE(RoutinesGrillesVuz, RS_EnStageCourt, "[stg]")

QString LibelleEnStage() { return ChargerChaineRessourceTraduite(RoutinesGrillesVuz_RS_EnStage); }

QString LibelleEnStageCourt() {
    return ChargerChaineRessourceTraduite(RoutinesGrillesVuz_RS_EnStageCourt);
}

// Both sides are compared as whole days. With a first date of 100.5, day 100 still belongs to the
// year because the bound is floored to 100; unfloored, 100 < 100.5 would exclude it. The last date
// needs no floor: with 300.75, day 300 is not greater and day 301 is.
bool EstJourFerieOuHorsAnnee(TBaseViVur &ABase, TDateTime ADate) {
    const TDateTime jour = std::floor(ADate);
    return (ABase.XiJourFerie && ABase.XiJourFerie->EstFerie(ADate)) ||
           jour < std::floor(ABase.ParametresAnnee->GetPremiereDate()) ||
           jour > ABase.ParametresAnnee->GetDerniereDate();
}

TypeRessourceExDynArray RessourcesEleveADate(TBaseViVur &ABase, uint32_t AEleve, TDateTime ADate,
                                             TypeDomaine ADomaine, TypeOptionElevesGAEV AOption,
                                             bool ARamenerDansScolarite) {
    const uint32_t classe =
        ABase.RequetesEleve->ClasseDeEleveADate(AEleve, ADate, ADomaine, ARamenerDansScolarite);
    // Parts are looked up only once a class is known, so a non-empty result has the class as its
    // first element.
    if (classe == 0) return {};
    TypeRessourceExDynArray r{TypeRessourceEx(ClasseEx, classe)};
    for (const uint32_t p : ABase.RequetesEleve->PartiesDEleveALaDateSurDomaine(
             AEleve, ADate, ADomaine, AOption, ARamenerDansScolarite))
        r.append(TypeRessourceEx(PartieEx, p));
    return r;
}

TypeRessourceExDynArray RessourcesEleveSurJours(TBaseViVur &ABase, uint32_t AEleve,
                                                TypeDomaine ADomaine, TypeOptionElevesGAEV AOption,
                                                bool AParJours,
                                                std::span<const int32_t> AJoursHebdo,
                                                bool ASansFeries) {
    // Without AParJours the weekly days and ASansFeries are ignored, so today's resources come
    // back even on a holiday. This branch also passes true for ARamenerDansScolarite, while the
    // dated branch below passes false.
    if (!AParJours)
        return RessourcesEleveADate(ABase, AEleve, std::floor(Maintenant()), ADomaine, AOption,
                                    true);
    // A set, because a pupil usually has the same class on several days: Monday and Tuesday both
    // giving class 7 leave a single entry. The class-first order of RessourcesEleveADate is lost
    // here in favour of the set's own order.
    TypeEnsembleRessourceEx r;
    for (const int32_t jour : AJoursHebdo) {
        const TDateTime date =
            ABase.RequetesDatesCycles->DateDuJourDeSemaine(jour, ADomaine.PremierCycle());
        if (ASansFeries && EstJourFerieOuHorsAnnee(ABase, date)) continue;
        for (const TypeRessourceEx &x :
             RessourcesEleveADate(ABase, AEleve, date, ADomaine, AOption, false))
            r.Add(x);
    }
    return r.Items();
}

// Walks every week of the domain and every pupil. Without ATous the first hit answers true; with
// ATous the first miss answers false. For two pupils over weeks 3 and 4, ATous therefore needs
// four hits.
bool ElevesEnStageLeJour(TBaseViVur &ABase, std::span<const TypeRessourceEx> ARessources,
                         int32_t AJourHebdo, TypeDomaine ADomaine, bool ATous) {
    // Stays false when the domain holds no week or the resources hold no pupil, so ATous does not
    // answer true on an empty input.
    bool trouve = false;
    for (uint32_t c = 1; c <= 63; ++c) {
        if (!ADomaine.Contient(c)) continue;
        const TDateTime date =
            ABase.RequetesDatesCycles->DateDuJourDeSemaine(AJourHebdo, int32_t(c));
        for (const TypeRessourceEx &x : ARessources) {
            if (x.Genre != EleveEx) continue;
            TypeSetDemiJournee demiJournees;
            if (ABase.RequetesStage->EstEleveEnStageALaDate(x.Numero, date, demiJournees)) {
                trouve = true;
                if (!ATous) return true;
            } else if (ATous)
                return false;
        }
    }
    return trouve;
}

namespace {

// Settings shared by the copy of a father and of its children. It holds references to the base and
// the service, so both must outlive it.
struct TDuplication {
    TBaseViVur &Base;
    IServiceCoursBasNiveau &Service;
    bool Restreindre;
    TypeDomaine Domaine;
    bool AvecRessources;
    bool AvecDisponibilites;

    // Turns a record read from the base into one ready to be created: identifier cleared, state
    // set to APoser, and the weeks it occupied emptied. The potential weeks are replaced only when
    // the copy is restricted; otherwise the source's are kept.
    void Preparer(TypeCours &ACours, uint32_t APlace, uint32_t APere) const {
        ACours.Place = APlace;
        ACours.DomaineCours.Vider();
        if (Restreindre) ACours.DomainePotentiel = Domaine;
        ACours.NumeroCoursPere = APere;
        ACours.DansDomaine = true;
        ACours.EstExtrait = false;
        ACours.Etat = APoser;
        ACours.IdentifiantCours = 0;
        ACours.VerrouSouple = false;
    }

    // 0 when the copy failed.
    uint32_t Dupliquer(uint32_t ASource, TypeCours ACours) const {
        const uint32_t n = Service.DoCreerCours(ACours);
        if (n == 0) return 0;
        // A child gets no availabilities of its own, which matches SupprimerCours removing them
        // only for courses that are not children.
        if (AvecDisponibilites && ACours.Parente != CoursFils)
            for (const uint32_t d :
                 Base.XiDisponibilite->NumerosDisponibilitesDeArticle(ASource, GA_Cours)) {
                TypeDisponibilite dispo = Base.XiDisponibilite->GetExistant(d);
                dispo.NumeroArticle = n;
                // An availability that cannot be copied does not fail the copy.
                try {
                    Base.XiDisponibilite->Creer(dispo);
                } catch (const Exception &) {}
            }
        if (AvecRessources)
            for (const uint32_t r : Base.XiRelationCoursRessource->RelationsDuCours(ASource)) {
                TypeRelationCoursRessource relation = Base.XiRelationCoursRessource->GetExistant(r);
                // A relation sharing no week with Domaine is left out; one that shares at least
                // one takes Domaine as its weeks. With Domaine at weeks 5 to 15, a relation on
                // weeks 20 to 30 is skipped and one on weeks 1 to 10 becomes 5 to 15.
                if (Restreindre) {
                    if (relation.DomaineRelation.EstDisjoint(Domaine)) continue;
                    relation.DomaineRelation = Domaine;
                }
                // The relation read belongs to the source, so its identifier is cleared and its
                // course number redirected before it is created as a new row.
                relation.Ident = 0;
                relation.NumeroCours = n;
                // Unlike an availability, a resource that cannot be attached fails the whole copy.
                if (Service.DoCreerRelationCoursRessource(relation) == 0) return 0;
            }
        return n;
    }
};

} // namespace

bool DupliquerCours(TBaseViVur &ABase, uint32_t ACours, bool ARestreindre, TypeDomaine ADomaine,
                    bool AAvecRessources, bool AAvecDisponibilites, uint32_t &ANouveauCours) {
    ANouveauCours = 0;
    TypeCours cours{};
    // An unknown course is refused before any transaction is opened, so there is nothing to undo.
    if (!ABase.XiCours->Lire(ACours, cours)) return false;
    const TPtr<IServiceCoursBasNiveau> service = AccesServiceDeBase<IServiceCoursBasNiveau>(ABase);
    const TDuplication d{ABase,    *service,        ARestreindre,
                         ADomaine, AAvecRessources, AAvecDisponibilites};
    // Every copy or none: a failure at any step rolls back the copies already made.
    const TPtr<ITransactionBase> transaction = ABase.DebuterTransaction(false);
    uint32_t nouveau = 0;
    bool reussi = false;
    try {
        // The main copy takes the number of places per cycle as its place and 0 as its father.
        d.Preparer(cours, ABase.ParametresGrille->GetPlacesParCycle(), 0);
        nouveau = d.Dupliquer(ACours, cours);
        reussi = nouveau != 0;
        for (const uint32_t fils : ABase.XiCours->CoursFilsDe(ACours)) {
            // Also covers a failed main copy: no child may be created with 0 as its father.
            if (!reussi) break;
            TypeCours f{};
            reussi = ABase.XiCours->Lire(fils, f);
            if (!reussi) break;
            // A child keeps its own place, unlike the main copy, and is attached to the new father
            // rather than the source's.
            d.Preparer(f, f.Place, nouveau);
            reussi = d.Dupliquer(fils, f) != 0;
        }
    } catch (...) {
        transaction->Rollback();
        throw;
    }
    if (!reussi) {
        transaction->Rollback();
        return false;
    }
    transaction->Commit();
    // Set only after the commit, so the caller never receives the number of a course that was
    // rolled back.
    ANouveauCours = nouveau;
    return true;
}

void SupprimerCours(TBaseViVur &ABase, uint32_t ACours) {
    TypeCours cours{};
    // A course that no longer exists is ignored, so removing the same number twice does nothing
    // the second time.
    if (!ABase.XiCours->Lire(ACours, cours)) return;
    const TPtr<IServiceCours> service = AccesServiceCours(ABase);
    if (cours.Parente != CoursFils) {
        // Children go first, through this same routine, while the father they refer to still
        // exists. Being children, they skip this whole block and reach the final removal directly.
        if (cours.Parente == CoursPere)
            for (const uint32_t fils : ABase.XiCours->CoursFilsDe(ACours))
                SupprimerCours(ABase, fils);
        for (const uint32_t d :
             ABase.XiDisponibilite->NumerosDisponibilitesDeArticle(ACours, GA_Cours))
            ABase.XiDisponibilite->SupprimerNumero(d);
    }
    // Substitutes go through the same facade, which hands them to the substitute service.
    service->SupprimerUnique(TypeDateEffet::MakeAnnuel, ACours, {});
}

// Three conditions must hold together: a teacher is connected, the course is among that teacher's
// courses over ADomaine, and the teacher is absent during the target place. Moving a colleague's
// course is therefore not refused here, even onto an absence of the connected teacher.
bool InterditDeDeplacerSurSonAbsence(TBaseViVur &ABase, uint32_t ACours, uint32_t APlace,
                                     uint32_t ADuree, TypeDomaine ADomaine) {
    const TPtr<IDroitDeVUZ> droits = Interroger<IDroitDeVUZ>(GetDroitDeTav());
    const uint32_t professeur = droits ? droits->GetNumeroProfesseur() : 0;
    if (professeur == 0 || ADomaine.EstVide()) return false;
    const TypeEnsembleCardinal cours = ABase.RequetesCoursDeRessource->CoursDeRessource(
        TypeDateEffet::MakeAnnuel, TypeGenreRessource::Professeur, professeur, ADomaine,
        TypeEnsembleStatut::Plein(), {}, false, false);
    if (!cours.Contains(ACours)) return false;
    // The target covers ADuree from APlace on the weeks of ADomaine, the same weeks used to find
    // the teacher's courses.
    const TypePlaceEtDuree place =
        TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaine);
    return ABase.RequetesAbsenceRessource->RessourceAbsentePendantPlace(
        TypeGenreRessource::Professeur, professeur, place, nullptr);
}
