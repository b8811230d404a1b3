#pragma once

// Scripted checks: how many tests fail before one passes, and what a correction does.

#include "core/socle/Exceptions.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificationUnitaire.h"

#include <QString>

#include <cstdint>

enum class TypeCorrectionEssai {
    // The inherited correction: nothing done, no new test.
    Defaut,
    // Answers "corrigé" and leaves Relancer alone (test again); each correction repairs
    // one failure.
    Reparer,
    // Deletes the article and stops the article.
    Supprimer,
    Lever,
};

class TVerificationArticleEssai : public TVerificationArticle {
    TAV_CLASSE(TVerificationArticleEssai, TVerificationArticle)
public:
    // -1: every test fails.
    int32_t FEchecs = -1;
    TypeCorrectionEssai FCorrection = TypeCorrectionEssai::Defaut;
    bool FLeverTest = false;
    // Clears Continuer at the first failing test.
    bool FArreterPasse = false;
    int32_t FTests = 0;
    int32_t FCorrections = 0;

    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                TOptionsVerificationArticle &AOptions) override {
        ++FTests;
        if (FLeverTest) throw Exception(QStringLiteral("boum"));
        if (FEchecs == 0) return;
        if (FArreterPasse) AOptions.Continuer = false;
        GenerationErreurStandard(AErreur, QStringLiteral("faux"), ANumero);
    }
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override {
        ++FCorrections;
        switch (FCorrection) {
        case TypeCorrectionEssai::Defaut:
            TVerificationArticle::Corriger(AErreur, ANumero, AOptions);
            break;
        case TypeCorrectionEssai::Reparer:
            if (FEchecs > 0) --FEchecs;
            AErreur = NouvelleErreur(QStringLiteral("corrigé"));
            break;
        case TypeCorrectionEssai::Supprimer:
            AErreur = SuppressionArticle(ANumero);
            AOptions.SetArret(true);
            break;
        case TypeCorrectionEssai::Lever: throw Exception(QStringLiteral("boum"));
        }
    }
};

// Fails while FEchecs > 0; each correction repairs one failure, or raises.
class TVerificationTableEssai : public TVerificationTable {
    TAV_CLASSE(TVerificationTableEssai, TVerificationTable)
public:
    int32_t FEchecs = 1;
    bool FLeverCorrection = false;
    bool FInsister = false;
    int32_t FCorrections = 0;

    void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) override {
        if (FEchecs != 0) AErreur = GenerationErreurStandard(QStringLiteral("table fausse"));
    }
    void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) override {
        ++FCorrections;
        if (FLeverCorrection) throw Exception(QStringLiteral("refus"));
        if (FEchecs > 0) --FEchecs;
        AErreur = NouvelleErreur(QStringLiteral("table corrigée"));
        if (!FInsister && FEchecs != 0) AOptions.Relancer = false;
    }
};
