/*
 * Keeps the start and end times of the day's places, with their display on screen and in print.
 * The single edits go through one template that finds the row and changes it; Remplir calls those
 * edits in a loop, and InitialiserParDefaut makes the rows again before calling Remplir. Rows have
 * to exist before a time can be set, because an edit changes a row and does not create it. The two
 * bulk methods hold a transaction around their loops, so a refused row undoes the ones written
 * before it.
 */
#include "services/calendrier/ServiceLibelleHoraire.h"

#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include "core/dates/Times.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(ServiceLibelleHoraire, RS_PositionPlageIncorrecte, "Position-Place incorrects")

void TServiceLibelleHoraire::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceLibelleHoraire>(), TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceLibelleHoraireVerifie::IID));
}

// Row number 0 means that the pair has no row, and throwing there keeps AChanger from running on
// nothing. The lookup takes the place first and the position second, the reverse of GetHoraire.
template <class F>
void TServiceLibelleHoraire::ModifierLibelle(TypePositionPlage APosition, uint32_t APlace,
                                             F AChanger) {
    TXiLibelleHoraire &libelles = *BaseViVur()->XiLibelleHoraire;
    const uint32_t n = libelles.NumeroDeLibelleHoraire(APlace, APosition);
    if (n == 0)
        throw Exception(
            ChargerChaineRessourceTraduite(ServiceLibelleHoraire_RS_PositionPlageIncorrecte));
    ModifierArticle(libelles, n, AChanger);
}

void TServiceLibelleHoraire::ModifierHoraire(TypePositionPlage APosition, uint32_t APlaceDansJour,
                                             const TDateTime &AHoraire) {
    ModifierLibelle(APosition, APlaceDansJour, [&](TypeLibelleHoraire &L) {
        L.Horaire = AHoraire;
        // The text is stored beside the time, so the two must change together.
        L.StrHoraire = FormatHeureLocale(AHoraire);
    });
}

void TServiceLibelleHoraire::ModifierAffichageEcran(TypePositionPlage APosition,
                                                    uint32_t APlaceDansJour, bool AAfficher) {
    ModifierLibelle(APosition, APlaceDansJour,
                    [&](TypeLibelleHoraire &L) { L.AffichageEcran = AAfficher; });
}

void TServiceLibelleHoraire::ModifierAffichageImpression(TypePositionPlage APosition,
                                                         uint32_t APlaceDansJour, bool AAfficher) {
    ModifierLibelle(APosition, APlaceDansJour,
                    [&](TypeLibelleHoraire &L) { L.AffichageImpression = AAfficher; });
}

void TServiceLibelleHoraire::Remplir(TypePositionPlage APosition, uint32_t APlaceDebut,
                                     bool ARepercuter, bool ADepuisSaisie,
                                     const TDateTime &AHoraire) {
    TBaseViVur &b = *BaseViVur();
    TParametresGrille &grille = *b.ParametresGrille;
    const TXiLibelleHoraire &libelles = *b.XiLibelleHoraire;
    const uint32_t N = grille.GetPlacesParJour();
    TGardeTransaction transaction(*BaseXi());
    // A time of 0 is written to the one label even when ARepercuter is set: taken as a shift, it
    // would move the later times back by the whole old time.
    if (ADepuisSaisie && (AHoraire == 0 || !ARepercuter)) {
        ModifierHoraire(APosition, APlaceDebut, AHoraire);
    } else if (ADepuisSaisie) {
        const TDateTime ancien = libelles.GetHoraire(APosition, APlaceDebut);
        // Nothing is written yet, so leaving without Valider loses nothing.
        if (AHoraire == ancien) return;
        const TDateTime delta = AHoraire - ancien;
        for (uint32_t p = APlaceDebut; p <= N; ++p) {
            // When an end is edited, the start of the same place stays. Moving the end of place 3
            // from 10:00 to 10:10 leaves the start of 3 alone and adds ten minutes to the end of 3
            // and to both times of 4 and after.
            if (!(p == APlaceDebut && APosition == H_Fin))
                ModifierHoraire(H_Debut, p, libelles.GetHoraire(H_Debut, p) + delta);
            ModifierHoraire(H_Fin, p, libelles.GetHoraire(H_Fin, p) + delta);
        }
    } else {
        const TDateTime d = grille.GetDureePlace();
        const uint32_t S = grille.GetPlacesParSequence(), F = grille.GetFinDemiPension();
        // Offset of the afternoon's sequences. With S = 2 and F = 9, R is 1: before place 9 starts
        // show on even places, from 9 on they show on 9, 11, 13 and ends on 10, 12, 14.
        const uint32_t R = S ? F % S : 0;
        const auto afficher = [&](TypePositionPlage APos, uint32_t APlace, bool AValeur) {
            ModifierAffichageEcran(APos, APlace, AValeur);
            ModifierAffichageImpression(APos, APlace, AValeur);
        };
        for (uint32_t p = APlaceDebut; p <= N; ++p) {
            const uint32_t i = p - APlaceDebut;
            // Without places per sequence no place ends a sequence: no label is shown.
            if (S == 0) {
                afficher(H_Debut, p, false);
                afficher(H_Fin, p, false);
            } else if (grille.GetAvecHeuresPleinesApresMidi() && p >= F && R > 0) {
                afficher(H_Debut, p, p % S == R);
                afficher(H_Fin, p, (p + 1) % S == R);
                // The afternoon's shift cuts the sequence before it: in the same example place 8
                // starts one that place 9 does not finish, so its end is printed as well.
                if (p == F && p > 0) ModifierAffichageImpression(H_Fin, p - 1, true);
            } else {
                afficher(H_Debut, p, p % S == 0);
                afficher(H_Fin, p, (p + 1) % S == 0);
            }
            // Computed from the first time and not from the previous place, so rounding does not
            // add up. From 8:00 with 30 minutes, the third place runs from 9:00 to 9:30.
            ModifierHoraire(H_Debut, p, AHoraire + i * d);
            ModifierHoraire(H_Fin, p, AHoraire + (i + 1) * d);
        }
    }
    transaction.Valider();
}

void TServiceLibelleHoraire::InitialiserParDefaut(const TDateTime &AHoraire) {
    TBaseViVur &b = *BaseViVur();
    TXiLibelleHoraire &libelles = *b.XiLibelleHoraire;
    const uint32_t N = b.ParametresGrille->GetPlacesParJour();
    TGardeTransaction transaction(*BaseXi());
    for (const uint32_t n : libelles.TousLesNumeros()) libelles.Supprimer({n});
    for (uint32_t p = 0; p <= N; ++p)
        for (const TypePositionPlage position : {H_Debut, H_Fin}) {
            TypeLibelleHoraire l = libelles.Defaut();
            l.PlaceDansJour = p;
            l.PositionPlage = position;
            libelles.Creer(l);
        }
    if (AHoraire != 0) {
        // Must come before the meal limits, which read the times it writes.
        Remplir(H_Debut, 0, false, false, AHoraire);
        // A limit at the place count N has no later start to read and takes the end of place N -
        // 1: with N = 10, limite(4) is the start of place 4 and limite(10) the end of place 9.
        const auto limite = [&](uint32_t APlace) -> TDateTime {
            if (APlace < N) return libelles.GetHoraire(H_Debut, APlace);
            if (APlace == N && N > 0) return libelles.GetHoraire(H_Fin, N - 1);
            return 0;
        };
        TParametresConfiguration &configuration = *b.ParametresConfiguration;
        configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(
            RepasMidi, limite(b.ParametresGrille->GetPlaceDemiJourneeAbsence()));
        configuration.SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir, limite(N));
    }
    transaction.Valider();
}
