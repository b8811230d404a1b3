#pragma once

// The school-life tests' fixture: the shared test base with the pupils, staff, teachers and
// subjects the school-life rows name, made as the services make them.

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>

// Today is AJour at noon while it lives.
class TAujourdhuiEssai {
public:
    explicit TAujourdhuiEssai(TDateTime AJour) : FAncienne(DefinirSourceMaintenant(&Lire)) {
        GJour = AJour + 0.5;
    }
    ~TAujourdhuiEssai() { DefinirSourceMaintenant(FAncienne); }
    TAujourdhuiEssai(const TAujourdhuiEssai &) = delete;
    TAujourdhuiEssai &operator=(const TAujourdhuiEssai &) = delete;

private:
    static TDateTime Lire() { return GJour; }
    static inline TDateTime GJour = 0;
    TSourceMaintenant FAncienne;
};

inline TDateTime Jour(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

struct TVieScolaireEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Pupils and staff need two logins each; they may share them here.
    uint32_t Login = Base->CreerAuthentifiant(QStringLiteral("vs"));

    uint32_t Eleve(const QString &ANom) {
        TypeEleve r;
        Base->XiEleve->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = QStringLiteral("Léa");
        r.NumeroAuthentifiant = Login;
        r.NumeroAuthentifiantENT = Login;
        return Base->XiEleve->Creer(r);
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel r;
        Base->XiPersonnel->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = QStringLiteral("Anne");
        r.NumeroAuthentifiant = Login;
        r.NumeroAuthentifiantENT = Login;
        return Base->XiPersonnel->Creer(r);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("Paul")));
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Libelle = r.Code = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // The predefined reason that absence rows start with.
    uint32_t MotifNonEncoreConnu() {
        TypeMotifAbsenceEleve r;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, r);
        r.Libelle = QStringLiteral("Motif non encore connu");
        return Base->XiMotifAbsenceEleve->Creer(r);
    }
};
