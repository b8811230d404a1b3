/*
 * Gives notation tests a ready class with its services and the helpers to grow them. Services form
 * a tree through IdentServicePere: Service sets the link, and SousService uses it to hang a
 * sub-subject under an existing service. Assessments are attached to a service by its row number.
 * All rows live in Base, which each test gets anew.
 */
#pragma once

#include "school/BaseEcoleEssai.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/Devoir.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsImpressionService.h"

#include <QString>
#include <gtest/gtest.h>

// A class 6A with a teacher and three subject services (MATHS, FRANCAIS, ANGLAIS), each its
// own father as the services make them; helpers for sub-services, group services and their
// class shares, and assessments.
struct TServicesNotationEssai : ::testing::Test {
    // The order of declaration matters: the three services below are created by initialisers that
    // read Base, S, Classe and Professeur, so these must come first.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiService &S = *Base->XiService;
    uint32_t Classe = Base->CreerClasse(QStringLiteral("6A"));
    uint32_t Professeur = Base->XiProfesseur->Creer(
        Base->NouveauProfesseur(QStringLiteral("Pic"), QStringLiteral("A")));
    uint32_t Maths = Service(GS_Matiere, Matiere(QStringLiteral("MATHS")), Classe, 0);
    uint32_t Francais = Service(GS_Matiere, Matiere(QStringLiteral("FRANCAIS")), Classe, 0);
    uint32_t Anglais = Service(GS_Matiere, Matiere(QStringLiteral("ANGLAIS")), Classe, 0);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Groupe(const QString &ANom) {
        TypeGroupe r;
        Base->XiGroupe->ValeursParDefautDe(r);
        r.NomTav = r.NomDorvane = ANom;
        return Base->XiGroupe->Creer(r);
    }
    // A service whose father is APere, or itself without one.
    uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                     uint32_t APere = 0) {
        TypeService r;
        S.ValeursParDefautDe(r);
        r.GenreService = AGenre;
        r.NumeroMatiere = AMatiere;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = Professeur;
        const uint32_t n = S.Creer(r);
        // The service is stored before its father is set, because a service without APere points
        // to its own Ident. With APere 0 the Ident comes from row n itself; with Maths it comes
        // from the Maths row.
        TypeService m = *S.Get(n);
        m.IdentServicePere = S.Get(APere ? APere : n)->Ident;
        S.Modifier(n, m);
        return n;
    }
    // A sub-subject service of APere's subject.
    uint32_t SousService(uint32_t APere, const QString &ALibelle) {
        // A copy, so the father's values do not depend on the stored row while new rows are
        // created. APere must be a subject service, since its NumeroMatiere is used as a subject
        // number here.
        const TypeService pere = *S.Get(APere);
        const uint32_t sousMatiere =
            Base->XiSousMatiere->Creer(TypeSousMatiere{0, pere.NumeroMatiere, ALibelle});
        // For this kind of service, NumeroMatiere holds the number of the sub-subject, not of the
        // subject. Class and group are taken over from the father.
        return Service(GS_SousMatiere, sousMatiere, pere.NumeroClasse, pere.NumeroGroupe, APere);
    }
    // Only fills the record and stores nothing, so a test can change further fields before
    // creating it; CreerDevoir is the short way when service and date are enough.
    TypeDevoir Devoir(uint32_t AService, TDateTime ADate) const {
        TypeDevoir r;
        Base->XrEverer->ValeursParDefautDe(r);
        r.NumeroService = AService;
        r.DateDevoir = ADate;
        return r;
    }
    uint32_t CreerDevoir(uint32_t AService, TDateTime ADate) {
        return Base->XrEverer->Creer(Devoir(AService, ADate));
    }
};
