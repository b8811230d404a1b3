/*
 * Builds, before every test body, a base holding one internship type, one pupil, one session and
 * one internship. Derived fixtures add further sessions and internships through the two helpers,
 * which start from the table's own default values.
 */
#pragma once

// A school base with one session and one internship of a pupil, for the tables that hang
// on internships.

#include "school/BaseEcoleEssai.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

struct TStagesBaseEssai : ::testing::Test {
    // Members are initialised in declaration order: Base must stay first, and Eleve and Session
    // must come before Stage, whose initialiser reads Eleve through NouveauStage.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Type = Base->XiTypeDeStage->Creer(
        TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, QStringLiteral("En entreprise")});
    uint32_t Eleve = Base->CreerEleve(QStringLiteral("Durand"));
    uint32_t Session = NouvelleSession(QStringLiteral("Juin"));
    uint32_t Stage = NouveauStage(Session);

    uint32_t NouvelleSession(const QString &ALibelle) {
        TypeSessionDeStage r;
        Base->XiSessionDeStage->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiSessionDeStage->Creer(r);
    }
    uint32_t NouveauStage(uint32_t ASession) {
        TypeStage r;
        Base->XiStage->ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroSessionDeStage = ASession;
        return Base->XiStage->Creer(r);
    }
};
