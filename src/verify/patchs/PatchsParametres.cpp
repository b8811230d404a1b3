// The patches of the grid settings and of the orientations' cycles. Every correction is
// guarded.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/suivi/Orientation.h"

#include "core/socle/ChaineRessource.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsParametres, RS_HoraireFermeture, "Correction Horaire Fermeture Etablissement")

namespace {

// The length a sequence of no length is given: one hour.
constexpr double KDureeSequenceParDefaut = 1.0 / 24;

} // namespace

void TListePatcheursNetBaseDizudo::CorrigerDureeSequenceNulle() {
    if (BaseVuz()->ParametresGrille->GetDureeSequence() != 0) return;
    const TPtr<IServiceParametresGrillePatch> service =
        ServiceOuAbsent<IServiceParametresGrillePatch>(u"IServiceParametresGrille"_s);
    if (service) SansEchec([&] { service->ModifierDureeSequence(KDureeSequenceParDefaut); });
}

// A closing place past the day's last place becomes the last.
void TListePatcheursNetBaseDizudo::CorrigerHoraireFermetureEtablissement() {
    TParametresGrille &grille = *BaseVuz()->ParametresGrille;
    const uint32_t places = grille.GetPlacesParJour();
    if (grille.GetPlaceFermetureEtablissement() <= places) return;
    if (const TPtr<IServiceParametresGrillePatch> service =
            ServiceOuNonCorrigees<IServiceParametresGrillePatch>(1))
        CorrigerEnComptant([&] { service->ModifierPlaceFermetureEtablissement(places); });
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsParametres_RS_HoraireFermeture));
}

// A cycle read from a damaged base, none of the three values, becomes undetermined.
void TListePatcheursNetBaseDizudo::CorrigerCyclesOrientations() {
    const TXiOrientation &orientations = *BaseVuz()->XiOrientation;
    TCardinalDynArray fausses;
    for (const uint32_t n : orientations.TousLesNumeros())
        if (uint8_t(orientations.GetExistant(n).Cycle) > uint8_t(CycleLong)) fausses.append(n);
    if (fausses.isEmpty()) return;
    const TPtr<IServiceOrientationPatch> service =
        ServiceOuAbsent<IServiceOrientationPatch>(u"IServiceOrientation"_s);
    if (!service) return;
    for (const uint32_t n : fausses) {
        TypeOrientation o = orientations.GetExistant(n);
        o.Cycle = CycleIndetermine;
        SansEchec([&] { service->Modifier(n, o); });
    }
}

// The noon meal's limit hour is the start of the half-day of absence, the evening's the end
// of the day's last place. One guard per meal.
void TListePatcheursNetBaseDizudo::InitialiserHeuresLimitesAbsencesRepas() {
    TBaseViVur &base = *BaseVuz();
    TParametresConfiguration &configuration = *base.ParametresConfiguration;
    TParametresGrille &grille = *base.ParametresGrille;
    const std::pair<TypeGenreRepasEleve, uint32_t> repas[] = {
        {RepasMidi, grille.GetPlaceDemiJourneeAbsence()}, {RepasSoir, grille.GetPlacesParJour()}};
    TPtr<IServiceParametresConfigurationPatch> service;
    bool cherche = false;
    for (const auto &[genre, place] : repas) {
        if (configuration.GetHeureLimitePriseEnCompteAbsenceDemiPension(genre) != 0) continue;
        if (!cherche) {
            cherche = true;
            service = ServiceOuAbsent<IServiceParametresConfigurationPatch>(
                u"IServiceParametresConfiguration"_s);
        }
        if (!service) return;
        const TDateTime heure = base.XiLibelleHoraire->GetHoraireDebutPlace(place);
        SansEchec(
            [&] { service->ModifierHeureLimiteDePriseEnChargeAbsenceRepasDeGenre(heure, genre); });
    }
}
