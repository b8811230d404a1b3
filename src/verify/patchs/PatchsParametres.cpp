// The patches of the dialling codes, of the grid settings, of the predefined streams' labels and of
// the orientations' cycles. Every correction is guarded.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/OrigineCreationFiliere.h"
#include "school/lieux/Coordonnees.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresContact.h"
#include "school/parametres/ParametresGrille.h"
#include "school/suivi/Orientation.h"
#include "school/types/Telephone.h"

#include "core/socle/ChaineRessource.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsParametres, RS_HoraireFermeture, "Correction Horaire Fermeture Etablissement")
TAV_RESSOURCE(PatchsParametres, RS_IndicatifPortable, "Vérification Indicatif Tel.Portable")

namespace {

// The length a sequence of no length is given: one hour.
constexpr double KDureeSequenceParDefaut = 1.0 / 24;

QString Chiffres(const QString &ATexte) {
    QString r;
    for (const QChar c : ATexte)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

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
    for (const auto &paire : repas) {
        const auto &genre = paire.first;
        const auto &place = paire.second;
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

// A predefined stream whose short label was changed gets it back; when another stream of
// its kind already bears that label, that one takes the predefined origin instead.
void TListePatcheursNetBaseDizudo::CorrigerFilieres() {
    const TXiFiliere &filieres = *BaseVuz()->XiFiliere;
    TPtr<IServiceFilierePatch> service;
    bool cherche = false;
    for (int g = OCF_Pre_College_6eme; g <= DerniereOrigineFilierePredefinie; ++g) {
        const auto origine = TypeOrigineCreationFiliere(g);
        const uint32_t n = filieres.NumeroFiliereDOrigine(origine);
        const TypeFiliere *f = n ? filieres.Get(n) : nullptr;
        const QString libelle = LibellesFilieresPredefinies(origine);
        if (!f || f->LibelleCourt == libelle) continue;
        if (!cherche) {
            cherche = true;
            service = ServiceOuAbsent<IServiceFilierePatch>(u"IServiceFiliere"_s);
        }
        if (!service) return;
        const uint32_t homonyme = filieres.NumeroFiliereDeGenreEtLibelle(f->Genre, libelle);
        if (homonyme == 0) {
            SansEchec([&] { service->ModifierLibelleCourt(n, libelle); });
            continue;
        }
        TypeFiliere r = filieres.GetExistant(homonyme);
        r.OrigineCreation = origine;
        SansEchec([&] { service->Modifier(homonyme, r); });
    }
}

// The school's dialling code and the mobile phones' codes hold digits only; a mobile phone
// without number has no code, and one with a number gets the code it lacks from the school's.
void TListePatcheursNetBaseDizudo::VerifierIndicatifTelephonePortable() {
    TBaseViVur &base = *BaseVuz();
    const QString indicatif = base.ParametresContact->GetIndicatifTelephonique();
    const QString chiffres = Chiffres(indicatif);
    if (chiffres != indicatif) {
        TPtr<IServiceParametresContactPatch> contact;
        bool cherche = false;
        AppelerEnComptant(contact, cherche, [&](IServiceParametresContactPatch &AService) {
            AService.ModifierIndicatifTelephonique(chiffres, false);
        });
    }
    const TXiCoordonnees &coordonnees = *base.XiCoordonnees;
    TPtr<IServiceCoordonneesPatch> service;
    bool cherche = false;
    for (const uint32_t n : coordonnees.TousLesNumeros()) {
        TypeTelephone portable = coordonnees.GetExistant(n).TelephonePortable;
        bool change;
        if (Chiffres(portable.Numero()).isEmpty()) {
            change = !Chiffres(portable.Indicatif()).isEmpty();
            portable.SetIndicatif(QString());
        } else {
            const QString ancien = Chiffres(portable.Indicatif());
            portable.SetIndicatif(ancien);
            portable = ForcerIndicatif(portable, chiffres);
            change = Chiffres(portable.Indicatif()) != ancien;
        }
        if (change)
            AppelerEnComptant(service, cherche, [&](IServiceCoordonneesPatch &AService) {
                AService.ModifierTelephonePortable(n, portable);
            });
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsParametres_RS_IndicatifPortable));
}
