#pragma once

// The school year and the council session the council benchmarks share: ten places a day
// from the timetable's first place, over the week of 4 October 2021.

#include "school/requetes/SessionsConseilEssai.h"

#include "core/dates/Calendrier.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

inline uint32_t CreerAnneeEtSessionConseilBench(TBaseEcoleEssai &ABase, uint32_t AJours,
                                                uint32_t AHoraires) {
    ABase.ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
    ABase.ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
    ABase.RequetesDatesCycles->Invalider();
    ABase.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    return CreerSessionConseil(
        ABase, TMethodesCalendrier::EncoderDate(2021, 10, 4),
        TMethodesCalendrier::EncoderDate(2021, 10, 8), [&](TypeSessionConseil &s) {
            s.PlaceRelativeATav = 0;
            s.PlacesParSequence = ABase.ParametresGrille->GetPlacesParSequence();
            s.DureeParJour = AHoraires;
            s.JoursDansSession = AJours;
            s.PlacesDansSession = AJours * AHoraires;
        });
}
