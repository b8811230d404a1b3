/*
 * Creates, renames and deletes grades through the grade service and reads the results straight
 * from the tables. The fixture gives teachers to both a user grade and a predefined one, so a test
 * sees which rows a call touches and which it leaves.
 */
#include "services/previsionnel/ServiceGrade.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/etablissement/Grade.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <functional>

namespace {

// A user grade held by three teachers, and a fourth teacher of a predefined grade.
struct TEssaiGrade : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceGrade> Grades;
    uint32_t Certifie = 0, Agrege = 0; // Agrege one of the base's predefined grades
    QList<uint32_t> Titulaires;
    uint32_t SansGrade = 0; // of the predefined grade

    // The service is created on the list before GetService asks for it. Its Creer returns the new
    // grade's number through the second argument.
    TEssaiGrade() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceGrade>(&Liste, Base.get());
        Grades = Liste.GetService<IServiceGrade>();
        Grades->Creer(u"CERTIFIE ESSAI"_s, Certifie);
        // The predefined grade is found by its label, so no grade number is assumed.
        Agrege = Base->XiGrade->NumeroGradeDeLibelle(LibelleOrigineCreationGrade(OCG_Pre_AGREGE));
        for (const QString &nom : {u"UN"_s, u"DEUX"_s, u"TROIS"_s}) {
            const uint32_t p = Professeur(nom);
            AvecGrade(p, Certifie);
            Titulaires.append(p);
        }
        SansGrade = Professeur(u"QUATRE"_s);
        AvecGrade(SansGrade, Agrege);
    }
    // The base belongs to the parent fixture and outlives Liste, so it must let go of the list
    // here.
    ~TEssaiGrade() override {
        Grades.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Writes the teacher's row directly, so the grade service has no part in this step.
    void AvecGrade(uint32_t AProfesseur, uint32_t AGrade) {
        TypeProfesseur p = Base->XiProfesseur->GetExistant(AProfesseur);
        p.NumeroGrade = AGrade;
        Base->XiProfesseur->Modifier(AProfesseur, p);
    }
    uint32_t GradeDe(uint32_t AProfesseur) const {
        return Base->XiProfesseur->GetExistant(AProfesseur).NumeroGrade;
    }
};

} // namespace

TEST_F(TEssaiGrade, SuppressionLaisseLesProfesseursSansGrade) {
    Grades->Supprimer(Certifie);
    EXPECT_FALSE(Base->XiGrade->Existe(Certifie));
    // The teachers themselves stay, since their rows are still read here; 0 means no grade.
    for (const uint32_t p : Titulaires) EXPECT_EQ(GradeDe(p), 0u);
    EXPECT_EQ(GradeDe(SansGrade), Agrege);
    EXPECT_THROW(Grades->Supprimer(999), EExceptionArticleInexistant);
}

// A predefined grade keeps its label and stays; a user grade is renamed.
TEST_F(TEssaiGrade, GradePredefiniProtege) {
    const std::function<void()> refuses[] = {
        [&] { Grades->ModifierLibelle(Agrege, u"AUTRE"_s); },
        [&] { Grades->Supprimer(Agrege); },
    };
    // Both calls run before the checks, so the label and the teacher's grade are compared after
    // the two refusals.
    for (const auto &appel : refuses) EXPECT_ANY_THROW(appel());
    EXPECT_EQ(Base->XiGrade->GetExistant(Agrege).Libelle,
              LibelleOrigineCreationGrade(OCG_Pre_AGREGE));
    EXPECT_EQ(GradeDe(SansGrade), Agrege);
    Grades->ModifierLibelle(Certifie, u"CERTIFIE"_s);
    EXPECT_EQ(Base->XiGrade->GetExistant(Certifie).Libelle, u"CERTIFIE"_s);
}

// Whatever the predefined labels, a creation is a user grade; a label taken is refused.
TEST_F(TEssaiGrade, CreationToujoursUtilisateur) {
    uint32_t g = 0;
    Grades->Creer(u"PEGC ESSAI"_s, g);
    EXPECT_EQ(Base->XiGrade->GetExistant(g).OrigineCreation, OCG_Utilisateur);
    uint32_t double_ = 0;
    EXPECT_ANY_THROW(Grades->Creer(LibelleOrigineCreationGrade(OCG_Pre_AGREGE), double_));
    // A refused creation leaves the caller's number as it was.
    EXPECT_EQ(double_, 0u);
}
