// A study hall cancelled to make room for a substitute: its pupils are still supervised
// wherever the substitute does not take them.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/ServiceBase.h"
#include "services/substituts/DecoupageAutourAbsence.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessourcesPartagees.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <utility>

// Keeps a study hall's pupils supervised when a substitute takes its place.
// RetablirPermanenceGenante checks both courses, works out the time they have in common and the
// resources they share, then takes one of two ways. A normal or history course gets a temporary
// copy over the common time, stripped of the shared resources and completed with parts of classes
// for the pupils left over. A course of another status is itself moved to the common time, then
// loses the shared resources. In both ways the time before and after the substitute is handled
// apart, week by week.
TAV_RESSOURCE(ServiceSubstitutPermanences, RS_PassageEnArgument, "passage en argument")

namespace {

// The resource leaves the course over the weeks: a relation held only there goes, a longer
// one keeps its other weeks.
void EnleverRessourceDuCours(TBaseViVur &ABase, uint32_t ACours,
                             const TypeGenreRessourceEtNumero &ARessource, TypeDomaine ADomaine) {
    TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    for (const uint32_t n : relations.RelationsDuCoursSurDomaine(ACours, ADomaine)) {
        TypeRelationCoursRessource r;
        if (!relations.Lire(n, r)) continue;
        if (r.GenreRessource != ARessource.Genre || r.NumeroRessource != ARessource.Numero)
            continue;
        // With ADomaine = weeks 4 to 6, a relation over 4 and 5 is deleted, while one over 3 to 5
        // keeps week 3. Deleting first means no relation is ever written back with empty weeks.
        if (r.DomaineRelation <= ADomaine) {
            SupprimerRelation(ABase, n);
            continue;
        }
        r.DomaineRelation = r.DomaineRelation - ADomaine;
        relations.Modifier(n, r);
    }
}

// ChercherOuCreerPartiePermanence is called on the concrete class, so the interface has to be
// served by an object of this process; any other implementation raises.
TServiceCoursDirect &CoursDirect(TBaseViVur &ABase) {
    auto *s = dynamic_cast<TServiceCoursDirect *>(DonnerService<IServiceCoursDirect>(ABase).get());
    if (!s) throw EErreurAnormale(QStringLiteral("IServiceCoursDirect hors de ce processus"));
    return *s;
}

} // namespace

// Returns true when the study hall is back over the common time. AGenant is in and out: the
// substitute way replaces it with the number of the moved course, so a caller must read it again
// afterwards.
bool TServiceSubstitutDirect::RetablirPermanenceGenante(uint32_t &AGenant, TypeDomaine ADomaine,
                                                        uint32_t ASubstitut,
                                                        const TypePlaceEtDuree &AEmplacement,
                                                        TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    for (const uint32_t c : {AGenant, ASubstitut})
        if (c == 0 || !b.XiCours->Existe(c))
            throw EReferenceInvalide(
                b.XiCours, c,
                ChargerChaineRessourceTraduite(ServiceSubstitutPermanences_RS_PassageEnArgument));
    const TypeCours g = b.XiCours->GetExistant(AGenant);
    // The product keeps what both have in weeks and in slots: a hall at place 10 lasting 4 and a
    // substitute at place 12 lasting 4 share place 12 for 2 slots.
    const TypePlaceEtDuree commun = TypePlaceEtDuree::Create(b.XiCours->GetPlace(AGenant), g.Duree,
                                                             g.Periode, g.DomaineCours * ADomaine) *
                                    AEmplacement;
    // The first result gives each shared resource with its weeks, the second a plain set without
    // weeks, which only the normal way uses.
    TDomaineParGenreRessourceEtNumero partagees;
    TypeEnsembleGenreRessourceEtNumero autrement;
    TRequetesRessourcesPartagees(*b.XiRelationCoursRessource, *b.XiPartieDeClasse,
                                 *b.XiRelationGroupeComposante)
        .RessourcesPartagees(AGenant, ASubstitut, ADomaine, partagees, autrement);
    if (g.StatutCours == EnseignementNormal || g.StatutCours == EnseignementHistorique)
        return RetablirPermanenceNormale(AGenant, ADomaine, ASubstitut, AEmplacement, AForcer,
                                         commun, partagees, autrement);
    return RetablirPermanenceSubstitut(AGenant, AEmplacement, AForcer, commun, partagees);
}

// The course itself is not moved: a temporary substitute stands for it over the common time. The
// result tells only whether that copy was posed; the parts before and after are attempted either
// way.
bool TServiceSubstitutDirect::RetablirPermanenceNormale(
    uint32_t &AGenant, TypeDomaine ADomaine, uint32_t ASubstitut,
    const TypePlaceEtDuree &AEmplacement, TypeForcageSubstitut AForcer,
    const TypePlaceEtDuree &ACommun, const TDomaineParGenreRessourceEtNumero &APartagees,
    const TypeEnsembleGenreRessourceEtNumero &AAutrement) {
    TBaseViVur &b = *BaseViVur();
    using G = TypeGenreRessource;
    bool retablie = false;
    if (!ACommun.Domaine.EstVide() && ACommun.Duree > 0) {
        const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
        const uint32_t t =
            api->CreerSubstitutTmp(AGenant, ACommun.Domaine, ACommun.Domaine, ACommun.Duree);
        try {
            // These resources stay with the substitute, so the copy gives them up, but only over
            // the weeks in which they are shared.
            for (const auto &[ressource, semaines] : APartagees)
                EnleverRessourceDuCours(b, t, ressource, semaines);
            // Pupils change class in the course of a year: membership is read at the date of the
            // first week of the substitute's place.
            const TDateTime date = b.RequetesPlaces->DateDePlace(
                int32_t(AEmplacement.Place), int32_t(AEmplacement.Domaine.PremierCycle()));
            // The pupils the substitute takes: they are supervised there.
            TypeEnsembleCardinal pris;
            for (const G genre : {G::Groupe, G::Classe, G::PartieDivision})
                for (const uint32_t r : b.XiRelationCoursRessource->RessourcesDuCours(
                         ASubstitut, genre, ADomaine, false, false))
                    for (const uint32_t e : b.RequetesEleve->ElevesDeRessourceSurDomaine(
                             genre, r, ADomaine, GAEV_SansImportance))
                        pris.Add(e);
            // Only classes and parts of classes are split by pupil; other kinds of resource in the
            // set are passed over.
            for (const TypeGenreRessourceEtNumero &k : AAutrement) {
                if (k.Genre != G::Classe && k.Genre != G::PartieDivision) continue;
                const uint32_t classe =
                    k.Genre == G::Classe ? k.Numero : b.XiPartieDeClasse->GetNumeroClasse(k.Numero);
                const TCardinalDynArray eleves =
                    k.Genre == G::Classe
                        ? b.RequetesEleve->ElevesDeClasseSurDomaineALaDate(k.Numero, ADomaine, date,
                                                                           false)
                        : b.RequetesEleve->ElevesDePartieSurDomaineALaDate(
                              k.Numero, ADomaine, date, GAEV_SansImportance, false);
                // From a class of 28 where the substitute takes 12, 16 pupils remain and need a
                // part of their own. When it takes all of them, nothing is added for that class.
                TypeEnsembleCardinal restants;
                for (const uint32_t e : eleves)
                    if (!pris.Contains(e)) restants.Add(e);
                if (restants.IsEmpty()) continue;
                bool cree = false;
                // The part is sought within the pupil's class, hence the class number worked out
                // above even when the resource is already a part.
                const uint32_t partie = CoursDirect(b).ChercherOuCreerPartiePermanence(
                    ADomaine, date, restants, classe, cree);
                if (b.XiPartieDeClasse->Existe(partie))
                    CreerRelationCoursRessource(b, t, partie, G::PartieDivision, ADomaine);
            }
            // A refused place is an expected outcome: retablie stays false and the method goes on
            // to the release and the outer parts. Other exceptions go to the outer handler.
            try {
                PoserSubstitutTmp(t, AGenant, ACommun.Domaine, ACommun.Place, false, AForcer,
                                  TypeDomaine());
                retablie = true;
            } catch (const EDomaineRefusePourCours &) {}
        } catch (...) {
            // An error while releasing is swallowed so that the first exception is the one that
            // reaches the caller.
            try {
                api->LibererSubstitutTmp(t);
            } catch (...) {}
            throw;
        }
        api->LibererSubstitutTmp(t);
    }
    // The parts of the study hall before and after the substitute, week by week.
    const uint32_t fin = AEmplacement.Place + AEmplacement.Duree - 1;
    // fin is the last slot taken, not the one after: place 10 lasting 3 gives 12. AGenant is
    // tested again at each week, so nothing more is done once it is 0 or its course is gone.
    for (uint32_t c = 1; c <= 62 && AGenant != 0; ++c)
        if (ACommun.Domaine.Contient(c) && b.XiCours->Existe(AGenant))
            CreerPartiesHorsAbsence(true, AGenant, AEmplacement.Place, fin, c);
    return retablie;
}

// Unlike the normal way, the course itself moves, and pupils are not sorted one by one. A refusal
// of the first move is not caught here and leaves through the caller.
bool TServiceSubstitutDirect::RetablirPermanenceSubstitut(
    uint32_t &AGenant, const TypePlaceEtDuree &AEmplacement, TypeForcageSubstitut AForcer,
    const TypePlaceEtDuree &ACommun, const TDomaineParGenreRessourceEtNumero &APartagees) {
    TBaseViVur &b = *BaseViVur();
    // Duration, place and cut are read before the move, which changes where the course stands.
    const TypeCours g = b.XiCours->GetExistant(AGenant);
    TypeDecoupageAutourAbsence parties;
    const bool decoupe = DecouperAutourAbsence(b.XiCours->GetPlace(AGenant), g.Duree,
                                               AEmplacement.Place, AEmplacement.Duree, parties);
    // Moved whole to the common places: no resource replaced, the rooms kept.
    uint32_t n = ModifierRessourceSubstitut(AGenant, TypeGenreRessource::Professeur, 0, 0, false, 0,
                                            ACommun.Domaine, ACommun.Domaine, ACommun.Place,
                                            ACommun.Duree, AForcer, {});
    // Handed back at once, since the old number may no longer be the right one; 0 means nothing
    // was posed and ends the work.
    AGenant = n;
    if (n == 0) return false;
    // The outer parts are created from the moved course while it still has its shared resources,
    // so this must come before they are removed.
    if (decoupe)
        for (const auto &[place, duree] : {std::pair{parties.PlaceAvant, parties.DureeAvant},
                                           std::pair{parties.PlaceApres, parties.DureeApres}})
            if (duree > 0)
                for (uint32_t c = 1; c <= 62; ++c)
                    if (ACommun.Domaine.Contient(c)) CreerPartieSubstitut(true, n, place, duree, c);
    // The shared resources leave it in a level of their own: refused, it keeps them all.
    TGardeTransaction niveau(OuvrirTransaction());
    // Each call may answer another course number, so n is chained from one resource to the next.
    // Replacing by 0 takes the resource away over its shared weeks.
    try {
        TypeOptionsModifRessourceSubstitut options;
        options.Inclure(cConserverPrecisionDroit);
        for (const auto &[ressource, semaines] : APartagees)
            n = ModifierRessourceSubstitut(n, ressource.Genre, ressource.Numero, 0, false, 0,
                                           semaines, semaines, ACommun.Place, ACommun.Duree,
                                           AForcer, options);
    } catch (const EDomaineRefusePourCours &) {
        // AGenant still holds the number from the move, the course as it was before this level.
        return false;
    }
    niveau.Valider();
    // Written only once the level is validated, so AGenant never names a course from an abandoned
    // level.
    AGenant = n;
    return true;
}
