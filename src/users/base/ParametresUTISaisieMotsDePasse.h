#pragma once

#include "data/parametres/ParametresBase.h"
#include "school/tables/ParametresSaisieMotsDePasse.h"

#include <cstdint>

// The password rules of the users base: a minimum size and the generation options. Stored
// with the users base (tag "PSM") and followed by its transactions.
class TParametresSaisieMotsDePasse : public TParametresBase, public IParametresSaisieMotsDePasseRW {
    TAV_INTERFACES(TParametresSaisieMotsDePasse, TParametresBase, IParametresSaisieMotsDePasse,
                   IParametresSaisieMotsDePasseRW)
    TAV_CLASSE(TParametresSaisieMotsDePasse, TParametresBase)
public:
    // The value identifiers of the changes notified and replayed.
    enum : uint32_t { cSetTailleMinMotDePasse = 1, cSetOptionsGenerationMotDePasse = 2 };

    TParametresSaisieMotsDePasse() { InitialiserValeursParDefaut(); }

    int32_t GetTailleMinMotDePasse() override { return FTailleMinMotDePasse; }
    TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() override {
        return FOptionsGenerationMotDePasse;
    }
    void SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse) override;
    void SetOptionsGenerationMotDePasse(
        TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) override;

    // 8 characters, a letter and a digit; set directly, with no snapshot nor notice.
    void InitialiserValeursParDefaut();

    void EcrireChamps(IFormatter *AFormateur) override;
    void LireChamps(IFormatter *AFormateur) override;
    void AppliquerModification(uint32_t ANumeroSetter,
                               const TDictionnaireParametres &AParametres) override;

private:
    int32_t FTailleMinMotDePasse = 0;
    TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse;
};
