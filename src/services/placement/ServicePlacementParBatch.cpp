/*
 * Replays a solver's list of poses by handing each one to the council course service or the
 * meeting service. Both entry points share one shape: EnTransaction opens the guard and traces,
 * and the body walks the batch in order, refuses split poses and passes the others on. Council
 * poses carry a day and a slot, turned into a place number with the session's dimensions, while
 * meeting poses already carry their place and a failure flag. Errors leave as exceptions, so the
 * guard is validated only after the last pose.
 */
#include "services/placement/ServicePlacementParBatch.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"

#include "calc/conseils/PlacementConseil.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceRencontre.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/resolution/BatchPoses.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"

#include "data/base/ServicesBase.h"

#include "core/diagnostics/Debogueur.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServicePlacementParBatch, RS_PasConseil, "pas un cours de conseil")
TAV_RESSOURCE(ServicePlacementParBatch, RS_FractionnementConseils,
              "Batch de pose de conseils : présence de fractionnement ??")
TAV_RESSOURCE(ServicePlacementParBatch, RS_FractionnementRencontres,
              "Batch de pose de rencontres : présence de fractionnement ??")
TAV_RESSOURCE(ServicePlacementParBatch, RS_HorsGrille,
              "Batch de pose de conseils : place hors grille")
TAV_RESSOURCE(ServicePlacementParBatch, RS_ConflitRencontre, "Conflit placement batch")

namespace {

// A pose can be replayed only when it names a course and both split fields are zero. A zero course
// number is therefore refused with the same message as a split course.
template <class T> bool EstFractionnee(const TPose<T> &APose) {
    return APose.CoursPose == 0 || APose.FracPose != 0 || APose.Fractionne != 0;
}

// The batch in one transaction, with the debugger told its start and its successful end.
template <class F> void EnTransaction(TBaseXi &ABase, const char *AGenre, F ACorps) {
    // Read once, so that the start, the poses and the end are either all traced or all left out.
    const bool debogage = DebogueurAttache();
    if (debogage)
        TraceDebogueur(
            QStringLiteral("--- Début service pose batch %1 ---").arg(QLatin1String(AGenre)));
    TGardeTransaction garde(ABase, false);
    ACorps(debogage);
    // Reached only when ACorps returns; an exception skips both the validation and the trace of
    // success.
    garde.Valider();
    if (debogage)
        TraceDebogueur(
            QStringLiteral("--- Fin ok service pose batch %1 ---").arg(QLatin1String(AGenre)));
}

} // namespace

void TServicePlacementParBatch::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServicePlacementParBatch::IID));
}

void TServicePlacementParBatch::PlacerBatchConseils(
    const TBatchPoses<TypePlacementConseil> &ABatch) {
    TBaseViVur &b = *BaseViVur();
    EnTransaction(b, "conseils", [&](bool ADebogage) {
        int64_t placesParJour = 0;
        int64_t placesDansSession = 0;
        // An empty batch has no first pose to read; the sizes stay at zero and the loop below does
        // nothing.
        if (ABatch.Nombre() > 0) {
            const uint32_t premier = ABatch.Pose(0).CoursPose;
            const uint32_t conseil = b.XiConseilDeClasse->ConseilDuCours(premier);
            if (conseil == 0)
                throw EReferenceInvalide(
                    b.XiCours, premier,
                    ChargerChaineRessourceTraduite(ServicePlacementParBatch_RS_PasConseil));
            // These dimensions serve for the whole batch, so its councils must share the first
            // one's session grid.
            const TypeSessionConseil &session = b.XiSessionConseil->GetExistant(
                b.XiConseilDeClasse->GetExistant(conseil).NumeroSession);
            placesParJour = session.DureeParJour;
            placesDansSession = session.PlacesDansSession;
        }
        const TPtr<IServiceCoursConseilDeClasse> conseils =
            DonnerService<IServiceCoursConseilDeClasse>(b);
        for (const TPose<TypePlacementConseil> &p : ABatch) {
            if (ADebogage) TraceDebogueur(ABatch.DescriptionPose(p));
            if (EstFractionnee(p))
                throw EArgumentInvalide(ChargerChaineRessourceTraduite(
                    ServicePlacementParBatch_RS_FractionnementConseils));
            const TypeCoordGrille &c = p.Placement.Coord;
            // Only two negative coordinates mean "no place". With a single negative one, such as
            // day -1 and slot 3, this branch is entered and the pose is refused below.
            if (!(c.Jour < 0 && c.Horaire < 0)) {
                // In 64 bits: damaged coordinates must not wrap onto a place of the grid.
                const int64_t place = int64_t(c.Jour) * placesParJour + int64_t(c.Horaire);
                if (c.Jour < 0 || c.Horaire < 0 || place >= placesDansSession)
                    throw EArgumentInvalide(
                        ChargerChaineRessourceTraduite(ServicePlacementParBatch_RS_HorsGrille));
                conseils->Placer(p.CoursPose, Pose, uint32_t(place), 0, false);
                continue;
            }
            conseils->Depositionner(p.CoursPose, false);
            if (p.Placement.EstEnEchec()) {
                // Read after Depositionner, so that writing the whole record back keeps what the
                // unplacing changed.
                TypeCours cours = b.XiCours->GetExistant(p.CoursPose);
                cours.Etat = EnEchec;
                cours.RaisonEchec = Indetermine;
                DonnerService<IServiceCoursBasNiveau>(b)->DoModifierCours(p.CoursPose, cours);
            }
        }
    });
}

void TServicePlacementParBatch::PlacerBatchRencontres(
    const TBatchPoses<TypePlacementRencontre> &ABatch) {
    TBaseViVur &b = *BaseViVur();
    EnTransaction(b, "rencontres", [&](bool ADebogage) {
        const TPtr<IServiceRencontreDirect> rencontres = DonnerService<IServiceRencontreDirect>(b);
        for (const TPose<TypePlacementRencontre> &p : ABatch) {
            if (ADebogage) TraceDebogueur(ABatch.DescriptionPose(p));
            if (EstFractionnee(p))
                throw EArgumentInvalide(ChargerChaineRessourceTraduite(
                    ServicePlacementParBatch_RS_FractionnementRencontres));
            const TypePlacementRencontre &r = p.Placement;
            // Failure wins over the place: a pose with Echec set is sent as EnEchec whatever Place
            // holds. Otherwise PlaceSansRencontre selects APoser and any other value Pose.
            const TypeEtatCours etat = r.Echec ? EnEchec
                                       : r.Place != TypePlacementRencontre::PlaceSansRencontre
                                           ? Pose
                                           : APoser;
            // Place is passed on even when it is PlaceSansRencontre. The boolean answer has to
            // become an exception here, or the loop would go on and the batch would be validated
            // without this meeting.
            if (!rencontres->Placer(p.CoursPose, etat, r.Place, 0, false, {}))
                throw EPlacementRefuseRencontre(
                    ChargerChaineRessourceTraduite(ServicePlacementParBatch_RS_ConflitRencontre));
        }
    });
}
