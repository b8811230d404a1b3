/*
 * Adds a teacher, two subjects and five linked services to the pupils and periods of the parent
 * fixture. SetUp fills the shared numbers in dependency order: teacher, subjects, then services,
 * with the group service before its class parts. The other methods each insert or change rows in
 * the same base and mostly return the new number, which the next call takes as its argument.
 * Homework reaches a period only in two calls, Devoir and then Lien.
 */
#pragma once

// The pupils and periods of PeriodesClassesEssai with a teacher, subjects and teaching
// services: a class service of MATHS in 6A and in 6B, and a Spanish service of the group G
// (the whole of 6A and B1) with its class parts in 6A and 6B, the parts children of the
// group service.

#include "school/requetes/PeriodesClassesEssai.h"

#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/OrigineCreationMetaMatiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/OptionsImpressionService.h"

struct TServicesEleveEssai : TPeriodesClassesEssai {
    // Both pointers are borrowed from Base and stay null until SetUp, so Service and Rattacher
    // cannot be used earlier.
    TXiService *S = nullptr;
    TRequetesServiceNotation *R = nullptr;
    uint32_t Prof = 0, Maths = 0, Espagnol = 0;
    uint32_t MathsA = 0, MathsB = 0, EspG = 0, EspA = 0, EspB = 0;

    void SetUp() override {
        TPeriodesClassesEssai::SetUp();
        S = &*Base->XiService;
        R = &*Base->RequetesServiceNotation;
        // Created before the services, because Service falls back on Prof when no teacher is
        // given.
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("PIC"), QStringLiteral("Ana")));
        Maths = Matiere(QStringLiteral("MATHS"));
        Espagnol = Matiere(QStringLiteral("ESP"));
        MathsA = Service(GS_Matiere, Maths, A, 0);
        MathsB = Service(GS_Matiere, Maths, B, 0);
        // Must precede its two parts: they read its Ident from the stored row to name it as their
        // father.
        EspG = Service(GS_Matiere, Espagnol, 0, G);
        EspA = Service(GS_Matiere, Espagnol, A, G, EspG);
        EspB = Service(GS_Matiere, Espagnol, B, G, EspG);
    }
    uint32_t Matiere(const QString &ACode, uint32_t AMeta = 0) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        r.NumeroMetaMatiere = AMeta;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t MetaMatiere(const QString &ALibelle,
                         TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
        TypeMetaMatiere r;
        Base->XiMetaMatiere->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return Base->XiMetaMatiere->Creer(r);
    }
    // Its own father unless APere is given.
    uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                     uint32_t APere = 0, uint32_t AProfesseur = 0) {
        TypeService r;
        S->ValeursParDefautDe(r);
        r.GenreService = AGenre;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = AProfesseur ? AProfesseur : Prof;
        const uint32_t n = S->Creer(r);
        // Two steps are needed because a father is named by its Ident, and a service that is its
        // own father has none to read until its row is stored. MathsA thus receives its own Ident,
        // while EspA receives that of EspG.
        TypeService m = *S->Get(n);
        m.IdentServicePere = S->Get(APere ? APere : n)->Ident;
        S->Modifier(n, m);
        return n;
    }
    void Rattacher(uint32_t AService, uint32_t ARattachement) {
        TypeService m = *S->Get(AService);
        // The attachment, like the father, is held as an Ident and not as a row number. A second
        // call replaces the first.
        m.IdentServiceRattachement = S->Get(ARattachement)->Ident;
        S->Modifier(AService, m);
    }
    // Creates the homework alone, tied to no period; call Lien with the returned number to place
    // it in one.
    uint32_t Devoir(uint32_t AService, TDateTime ADate, bool AVerrouille = false) {
        TypeDevoir r;
        Base->XrEverer->ValeursParDefautDe(r);
        r.NumeroService = AService;
        r.DateDevoir = ADate;
        r.Verrouille = AVerrouille;
        return Base->XrEverer->Creer(r);
    }
    uint32_t Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale,
                  uint32_t ASecondaire = 0) {
        // A secondary period of 0, the default, means that the homework is given a main period
        // only.
        return Base->XiRelationDevoirService->Creer(
            TypeRelationDevoirService{0, ADevoir, AService, APrincipale, ASecondaire});
    }
    uint32_t Reglage(uint32_t APeriode, uint32_t AService, bool AActive = true) {
        // Each call inserts a new row from the defaults and does not look for an existing one for
        // the same period and service.
        TypeRelationPeriodeNotationService r;
        Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        r.PeriodeActive = AActive;
        return Base->XiRelationPeriodeNotationService->Creer(r);
    }
};
