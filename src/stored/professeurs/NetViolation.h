#pragma once

#include "stored/socle/NetViVur.h"

#include "school/professeurs/Violation.h"

#include <cstdint>

// What a stored violation breaks: its resource and subject constraint by stored identifier.
struct TypeNetIdentiteViolation {
    TypeGenreRessource FGenreRessource;
    uint32_t FIdentRessource;
    TypeJourViole FPremierJour;
    TypeJourViole FDernierJour;
    TypePlageViolation FPlage;
    TypeDiagnostic FDiagnostic;
    uint32_t FIdentContrainteMatiere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIdentiteViolation, TAV_CHAMP(FGenreRessource),
                             TAV_CHAMP(FIdentRessource), TAV_CHAMP(FPremierJour),
                             TAV_CHAMP(FDernierJour), TAV_CHAMP(FPlage), TAV_CHAMP(FDiagnostic),
                             TAV_CHAMP(FIdentContrainteMatiere))

// "VIOLATION": a constraint the timetable breaks, with its amounts per cycle, each cycle's
// amount written as its 252 bytes.
struct TypeNetViolation {
    uint32_t Ident;
    TypeDomaine FDomaineViole;
    TypeQuantiteViolationCycles FQuantiteCycles;
    TypeValeursCycles FNbComplicesCycles;
    uint32_t FDebutDP;
    uint32_t FDureeDP;
    TypeNetIdentiteViolation FNetIdentite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetViolation, TAV_CHAMP(Ident), TAV_CHAMP(FDomaineViole),
                             TAV_CHAMP(FQuantiteCycles), TAV_CHAMP(FNbComplicesCycles),
                             TAV_CHAMP(FDebutDP), TAV_CHAMP(FDureeDP), TAV_CHAMP(FNetIdentite))

// A teacher, class, class part or room is its table's row (required); a group keeps its
// number as stored and is reported; any other genre names nothing. The subject constraint
// is kept only for a class or class part under the diagnostics of subjects.
class TNetViolation : public TNetViVurType<TypeViolation, TypeNetViolation> {
    TAV_CLASSE(TNetViolation, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

    // The diagnostics whose violation names a class's subject constraint.
    static bool DiagnosticAvecContrainteMatiere(TypeDiagnostic ADiagnostic);

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetViolation &ANet,
                            TypeViolation &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeViolation &AArticle,
                          TypeNetViolation &ANet, uint8_t AOption, uint32_t AVersion) override;

private:
    const TXiClientServeur_ *TableRessource(TypeGenreRessource AGenre) const;
};

// Stored from 20 in Dizudo and school-management bases, always in the others.
struct TInstanciateurViolation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
