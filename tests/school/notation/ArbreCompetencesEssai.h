/*
 * Builds the common ground for competence tests: the rows are created by the member initialisers,
 * so a derived test starts with a filled base and needs no SetUp. Each helper takes the table's
 * default values, overrides the fields that matter, creates the row and returns its number, which
 * later helpers use as a link.
 */
#pragma once

// A small competence tree on the shared test base: a level, a pillar and a subject family,
// and helpers that add elements below them.

#include "school/BaseEcoleEssai.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/OrigineCreationCompetence.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

struct TArbreCompetencesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Paliers and Elements refer to tables reached through Base, and the initialisers below call
    // helpers that use them. Members are initialised in declaration order, so these lines must
    // stay above the rows.
    TXiPalier &Paliers = *Base->XiPalier;
    TXiElementPilierDeCompetence &Elements = *Base->XiElementPilierDeCompetence;
    uint32_t Cycle3 = Palier(u"Cycle 3"_qs, 3, OCPA_Cycle3);
    uint32_t Pilier = CreerPilier(u"D1"_qs, 1);
    uint32_t Meta = CreerMetaMatiere(u"Français"_qs);

    uint32_t Palier(const QString &ALibelle, int32_t AOrdre,
                    TypeOrigineCreationPalier AOrigine = OCPA_Utilisateur) {
        TypePalier r;
        Paliers.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        return Paliers.Creer(r);
    }
    uint32_t CreerPilier(const QString &ACode, int32_t AOrdre) {
        TypePilierDeCompetence r;
        Base->XiPilierDeCompetence->ValeursParDefautDe(r);
        r.Code = ACode;
        r.Libelle = ACode;
        r.Ordre = AOrdre;
        return Base->XiPilierDeCompetence->Creer(r);
    }
    uint32_t CreerMetaMatiere(const QString &ALibelle) {
        TypeMetaMatiere r;
        Base->XiMetaMatiere->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiMetaMatiere->Creer(r);
    }
    // Zero stands for the fixture's own rows: Element(label, 1) hangs under Pilier at Cycle3.
    uint32_t Element(const QString &ALibelle, int32_t AOrdre, uint32_t APalier = 0,
                     TypeGenreReferentiel AGenre = GR_PilierDeCompetence, uint32_t AReferentiel = 0,
                     TypeOrigineCreationCompetence AOrigine = OCCOM_Utilisateur) {
        TypeElementPilierDeCompetence r;
        Elements.ValeursParDefautDe(r);
        r.GenreReferentiel = AGenre;
        // Without a given referential, the pillar kind takes Pilier and any other kind takes Meta.
        r.NumeroReferentiel =
            AReferentiel ? AReferentiel : (AGenre == GR_PilierDeCompetence ? Pilier : Meta);
        r.NumeroPalier = APalier ? APalier : Cycle3;
        r.Ordre = AOrdre;
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return Elements.Creer(r);
    }
};
