/*
 * Builds shared data while the fixture's members are initialised, so each test starts with the
 * rows already in place. Members call the helper methods below, and those methods read members
 * declared earlier: the declaration order is therefore part of the set-up. The helpers return row
 * numbers, which tests pass on to link the rows together.
 */
#pragma once

// A small report book: one stream, two meta-subjects (French and English, the latter a
// modern language), two pupils of that stream and one outside it, two teaching services,
// and helpers for teachings, items and correspondences.

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/ItemLivretScolaire.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/etablissement/Filiere.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

struct TLivretScolaireEssai : ::testing::Test {
    // Must stay first: the references and helpers below all go through it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEnseignementLivretScolaire &E = *Base->XiEnseignementLivretScolaire;
    TXiItemLivretScolaire &I = *Base->XiItemLivretScolaire;
    TXiCorrespondanceLivretScolaire &C = *Base->XiCorrespondanceLivretScolaire;
    // The base must already have streams. The first and last are taken, so Hors is outside the
    // pupils' stream only if there are at least two.
    uint32_t Filiere = Base->XiFiliere->TousLesNumeros().first();
    uint32_t Autre = Base->XiFiliere->TousLesNumeros().last();
    uint32_t Francais = MetaMatiere(QStringLiteral("FRANÇAIS"));
    uint32_t Anglais = MetaMatiere(QStringLiteral("ANGLAIS"), true);
    uint32_t Lea = Eleve(QStringLiteral("Lea"), Filiere),
             Noe = Eleve(QStringLiteral("Noe"), Filiere);
    uint32_t Hors = Eleve(QStringLiteral("Hors"), Autre);
    // Must come before S1 and S2, because Service stores this number in the rows it creates.
    uint32_t Prof = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("PIC"), QStringLiteral("Ana")));
    uint32_t S1 = Service(QStringLiteral("FR1")), S2 = Service(QStringLiteral("FR2"));

    // The modern-language flag is off unless asked for; only the English subject sets it here.
    uint32_t MetaMatiere(const QString &ALibelle, bool ALVE = false) {
        TypeMetaMatiere r;
        Base->XiMetaMatiere->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.EstLVE = ALVE;
        return Base->XiMetaMatiere->Creer(r);
    }
    uint32_t Eleve(const QString &ANom, uint32_t AFiliere) {
        const uint32_t n = Base->CreerEleve(ANom);
        // The pupil is created without a stream argument, so the row is copied, given its stream
        // and written back through Modifier.
        TypeEleve r = *Base->XiEleve->Get(n);
        r.NumeroFiliere = AFiliere;
        Base->XiEleve->Modifier(n, r);
        return n;
    }
    // Each call makes a subject and a class of its own, both from the same code, and shares the
    // one teacher. S1 and S2 thus differ by subject and class.
    uint32_t Service(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = GS_Matiere;
        // The subject is created here so that the service can store its number.
        r.NumeroMatiere = Base->XiMatiere->Creer(m);
        r.NumeroClasse = Base->CreerClasse(ACode);
        r.NumeroProfesseur = Prof;
        return Base->XiService->Creer(r);
    }
    // The caller chooses the stream, meta-subject, kind and rank; other fields keep the table's
    // defaults.
    uint32_t Enseignement(uint32_t AFiliere, uint32_t AMetaMatiere, TypeGenreEnseignement AGenre,
                          int32_t ARang) {
        TypeEnseignementLivretScolaire r;
        E.ValeursParDefautDe(r);
        r.NumeroFiliere = AFiliere;
        r.NumeroMetaMatiere = AMetaMatiere;
        r.GenreEnseignement = AGenre;
        r.RangAffichage = ARang;
        return E.Creer(r);
    }
    // All items have the same label, so tests tell them apart by teaching, rank or number.
    uint32_t Item(uint32_t AEnseignement, int32_t ARang) {
        return I.Creer(TypeItemLivretScolaire{0, AEnseignement, ARang, QStringLiteral("Lire"), {}});
    }
    // Links a meta-subject and kind of teaching to a service for one pupil. The last field is left
    // at zero.
    uint32_t Correspondance(uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AService,
                            uint32_t AEleve) {
        return C.Creer(
            TypeCorrespondanceLivretScolaire{0, AMetaMatiere, AGenre, AService, AEleve, 0});
    }
};
