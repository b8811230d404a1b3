/*
 * Builds the rows that tests on work requests need, on a base created for each object. Each helper
 * fills in what its table requires, creates the row and returns its number, so calls can be
 * nested: a teacher's number goes into a requester, and the requester into a request.
 * NouvelleDemande alone stops before the creation and hands back the record.
 */
#pragma once

// Work requests over the shared test base: the people, places and documents they name.

#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/EtatAvancement.h"
#include "school/intendance/NatureTravaux.h"
#include "school/intendance/OrigineCreationNatureTravaux.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreLieuDossier.h"
#include "school/viescolaire/LieuDossier.h"

#include <QString>
#include <cstdint>
#include <utility>

// Meant to be inherited next to the test class, so that its helpers can be called directly in the
// test body.
struct TTravauxEssai {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // The first name is fixed, so two calls with the same name give people with identical names.
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("Paul")));
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        // The login must exist before the person is created; one login serves for both fields.
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiPersonnel->Creer(p);
    }
    // A teacher and a staff member of one number, so that the genre alone tells them apart.
    std::pair<uint32_t, uint32_t> ProfesseurEtPersonnelHomonymes() {
        // The two tables number their rows separately, so the one that lags behind is filled until
        // it catches up. With teacher 3 and staff member 1, the rows S1 and S2 are added and the
        // staff number becomes 3. Each filler is named after the previous number, which keeps the
        // names distinct. Callers should still assert that the two numbers are equal.
        uint32_t prof = Professeur(QStringLiteral("HOMONYME")),
                 perso = Personnel(QStringLiteral("HOMONYME"));
        while (perso < prof) perso = Personnel(QStringLiteral("S%1").arg(perso));
        while (prof < perso) prof = Professeur(QStringLiteral("P%1").arg(prof));
        return {prof, perso};
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    }
    uint32_t Lieu(const QString &ANom) {
        return Base->XiLieuDossier->Creer(TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, ANom});
    }
    uint32_t Nature(const QString &ALibelle,
                    TypeOrigineCreationNatureTravaux AOrigine = OCNT_Utilisateur) {
        return Base->XiNatureTravaux->Creer(TypeNatureTravaux{0, AOrigine, ALibelle});
    }
    // Returns an uncreated record, so that a test can change other fields before passing it to
    // Creer. The table's defaults come first, as they would otherwise overwrite the values set
    // here.
    TypeDemandeTravaux NouvelleDemande(TypeIndividuAuteur ADemandeur, TDateTime ADate = 45000,
                                       TypeEtatAvancement AEtat = tea_Demande) {
        TypeDemandeTravaux r;
        Base->XiDemandeTravaux->ValeursParDefautDe(r);
        r.DateDemande = ADate;
        r.GenreDemandeur = ADemandeur.Genre;
        r.NumeroDemandeur = ADemandeur.Numero;
        r.Etat = AEtat;
        return r;
    }
    // The request is created directly in the given state, without passing through the earlier
    // ones, so a test can start from tea_Realise at once.
    uint32_t Demande(TypeIndividuAuteur ADemandeur, TDateTime ADate = 45000,
                     TypeEtatAvancement AEtat = tea_Demande) {
        return Base->XiDemandeTravaux->Creer(NouvelleDemande(ADemandeur, ADate, AEtat));
    }
    uint32_t Document(const QString &ALibelle) {
        // The braces zero the record, so the owner's number stays 0.
        TypeDocJointEtablissement r{};
        r.GenreProprietaire = GIA_Personnel; // nobody in particular
        r.LienExterne.NatureDocument = DJ_URL;
        r.LienExterne.LibellePublie = ALibelle;
        return Base->XiDocJointEtablissement->Creer(r);
    }
};
