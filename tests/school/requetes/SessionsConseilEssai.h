#pragma once

// Council sessions and councils for the query tests.

#include "school/requetes/CoursEssai.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/StatutCours.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"

#include <cstdint>
#include <functional>

// A session whose day starts at the timetable's 17:00 place (place 8 of ten one-hour
// places), with two session places per one-hour sequence and four a day, in the first
// term; then changed by AModifier.
inline uint32_t
CreerSessionConseil(TBaseEcoleEssai &ABase, TDateTime ADebut, TDateTime AFin,
                    const std::function<void(TypeSessionConseil &)> &AModifier = {}) {
    TypeSessionConseil r = ABase.XiSessionConseil->Defaut();
    r.Libelle = QStringLiteral("Session %1").arg(ABase.XiSessionConseil->NombreArticles() + 1);
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    r.PlaceRelativeATav = 8;
    r.PlacesParSequence = 2;
    r.DureeParJour = 4;
    r.PlacesDansSession = 4 * 5;
    r.NumeroPeriodeNotation = ABase.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    if (AModifier) AModifier(r);
    return ABase.XiSessionConseil->Creer(r);
}

// A council course at session place APlace, of ADuree places, in state AEtat, with its
// council row in the session.
inline uint32_t CreerConseil(TBaseEcoleEssai &ABase, uint32_t ASession, uint32_t APlace,
                             TypeEtatCours AEtat, uint32_t ADuree = 2) {
    const uint32_t c = CreerCours(ABase, DomainePlein, [&](TypeCours &r) {
        r.StatutCours = ConseilDeClasse;
        r.Place = APlace;
        r.Duree = ADuree;
        r.Etat = AEtat;
    });
    TypeConseilDeClasse k = ABase.XiConseilDeClasse->Defaut();
    k.NumeroSession = ASession;
    k.NumeroCours = c;
    return ABase.XiConseilDeClasse->Creer(k);
}
