#pragma once

// The shared test base over a school year of one-week cycles, Monday to Friday, ten places a
// day: by default from Wednesday 1 September 2021 to Friday 1 July 2022, whose calendar
// starts on Monday 30 August.

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/calendrier/JourFerie.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include <gtest/gtest.h>

inline TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

struct TAnneeScolaireEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesDatesCycles &Dates = *Base->RequetesDatesCycles;

    void SetUp() override { Annee(J(2021, 9, 1), J(2022, 7, 1)); }
    void Annee(TDateTime APremiere, TDateTime ADerniere) {
        Base->ParametresAnnee->SetPremiereDate(APremiere);
        Base->ParametresAnnee->SetDerniereDate(ADerniere);
        Invalider();
    }
    // What the calendar services do after a change: the calendar and the domain cache.
    void Invalider() {
        Dates.Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    }
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
        const uint32_t n =
            Base->XiJourFerie->Creer(TypeJourFerie{0, ADebut, AFin, QStringLiteral("Congé")});
        Invalider();
        return n;
    }
};
