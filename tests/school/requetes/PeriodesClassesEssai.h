#pragma once

// The pupils of ElevesEssai over their three weeks, the official periods with their year
// ends (the second trimester and the second semester starting on Monday 10, the third
// trimester on Monday 17), and helpers for a class's notation kind and its class-period
// rows.

#include "school/requetes/ElevesEssai.h"

#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreNotation.h"

#include <functional>

struct TPeriodesClassesEssai : TElevesEssai {
    TXiPeriodeNotation &P = *Base->XiPeriodeNotation;
    uint32_t T1 = P.GetPeriodeOfficielle(PremierTrimestre);
    uint32_t T2 = P.GetPeriodeOfficielle(SecondTrimestre);
    uint32_t T3 = P.GetPeriodeOfficielle(TroisiemeTrimestre);
    uint32_t S1 = P.GetPeriodeOfficielle(PremierSemestre);
    uint32_t S2 = P.GetPeriodeOfficielle(SecondSemestre);
    uint32_t PC = P.GetPeriodeOfficielle(PeriodeContinue);

    void SetUp() override {
        TElevesEssai::SetUp();
        TParametresAnnee &a = *Base->ParametresAnnee;
        a.SetDateFinPeriodeNotation(PremierTrimestre, J(2018, 9, 10));
        a.SetDateFinPeriodeNotation(SecondTrimestre, J(2018, 9, 17));
        a.SetDateFinPeriodeNotation(TroisiemeTrimestre, Fin);
        a.SetDateFinPeriodeNotation(PremierSemestre, J(2018, 9, 10));
        a.SetDateFinPeriodeNotation(SecondSemestre, Fin);
        a.SetDateFinPeriodeNotation(PeriodeContinue, Fin);
    }
    void Notation(uint32_t AClasse, TypeGenreNotation AGenre) {
        TypeClasse r = *Base->XiClasse->GetArticleExistant(AClasse);
        r.GenreNotation = AGenre;
        Base->XiClasse->Modifier(AClasse, r);
    }
    // A row of the table's defaults for the class and period, changed by AModifier.
    void Ligne(uint32_t AClasse, uint32_t APeriode,
               const std::function<void(TypeRelationPeriodeNotationClasse &)> &AModifier = {}) {
        TypeRelationPeriodeNotationClasse r;
        Base->XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        if (AModifier) AModifier(r);
        Base->XiRelationPeriodeNotationClasse->Creer(r);
    }
};
