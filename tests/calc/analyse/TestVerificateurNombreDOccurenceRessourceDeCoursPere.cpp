/*
 * Checks that a father course holds enough links to a room or piece of equipment existing in
 * several copies for the children that use it at the same time. The fixture creates one father
 * over weeks 1 to 36, then opens the calculation; each test adds links and children inside
 * Construire before asking a verifier for its verdict. The shortage is counted cycle by cycle,
 * read back through OccurencesRessource, and repaired by adding a link when correction is asked
 * for. The last test puts the class question, which looks at rooms and equipment together.
 */
#include "calc/analyse/VerificateurNombreDOccurenceRessourceDeCoursPere.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"

#include "school/classes/Materiel.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

namespace {

struct OccurencesPere : TEcoleCalculEssai {
    // Runs while the fixture is constructed, before SetUp, so Base must already exist by then.
    TPtr<TFauxServicesCours> Faux = TFauxServicesCours::Installer(*Base);
    uint32_t Pere = 0;

    void SetUp() override {
        SemainesAB(36);
        Construire([&] { Pere = TEcoleCalculEssai::Pere(2, Semaines(1, 36)); });
        OuvrirCalcul();
    }
    // The label carries the count, so a room with 3 occurrences is named S3, the name the expected
    // messages quote.
    uint32_t SalleMultiple(int32_t AOccurrences) {
        return Base->XiSalle->Creer(TypeSalle{
            0, QStringLiteral("S%1").arg(AOccurrences), AOccurrences, 30, 0, false, {}, 0});
    }
    // Children at relative place 0, each using ARessource.
    void Enfants(TypeGenreRessource AGenre, uint32_t ARessource,
                 std::initializer_list<TypeGenrePeriode> APeriodes) {
        // Every child starts at the same relative place, so two children overlap as soon as their
        // periods share a week.
        for (TypeGenrePeriode p : APeriodes) Lier(Fils(Pere, p, 0, 1), AGenre, ARessource);
    }
    TPtr<TVerificateurNombreDOccurenceRessourceDeCoursPere>
    Verificateur(TypeGenreRessource AGenre) {
        auto v = Creer<TVerificateurNombreDOccurenceRessourceDeCoursPere>(AGenre);
        v->Init(Base.get(), Base->XiCours);
        return v;
    }
    QString Tester(TVerificateurNombreDOccurenceRessourceDeCoursPere &AV) {
        TPtr<IErreur> erreur;
        // No option is set here, so this only diagnoses; the correcting run goes through
        // VerifierLArticleNumero instead.
        const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
        AV.Tester(erreur, Pere, *options);
        // An error left null means the father is sound, which callers see as an empty string.
        return erreur ? TexteErreur(erreur) : QString();
    }
};

TEST_F(OccurencesPere, UneOccurrenceManquanteEstAjouteeSurSesCycles) {
    const uint32_t s = SalleMultiple(3);
    Construire([&] {
        Lier(Pere, TypeGenreRessource::Salle, s);
        // The same room is linked twice on purpose: two occurrences held against three weekly
        // children at once leaves one lacking.
        Lier(Pere, TypeGenreRessource::Salle, s);
        Enfants(TypeGenreRessource::Salle, s,
                {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineAB,
                 TypeGenrePeriode::SemaineAB});
    });
    const auto v = Verificateur(TypeGenreRessource::Salle);
    EXPECT_EQ(Tester(*v), QStringLiteral("Le cours père %1 ne contient pas suffisament "
                                         "d'occurence de la ressource S3")
                              .arg(Pere));
    // The array is indexed from 0 and cycles from 1, hence c - 1. Each cycle of the calculation
    // domain lacks 3 - 2 = 1, and those outside it lack 0.
    const TypeIntegerParCycle manque = v->OccurencesRessource().at(s);
    const TypeDomaine calcul = DomainesPourCalcul(*Base).DomaineCalculateur();
    for (uint32_t c = 1; c <= 62; ++c) EXPECT_EQ(manque[c - 1], calcul.Contient(c) ? 1 : 0) << c;

    const auto options = Creer<TOptionsVerificationArticle>(cVerifCorriger);
    QString rapport;
    TVerificationArticles::VerifierLArticleNumero(*v, Pere, *options, rapport);
    EXPECT_TRUE(rapport.contains(
        QStringLiteral("Ajout des occurences manquantes de la ressource S3 au cours père %1.")
            .arg(Pere)));
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCoursEtRessource(
        Pere, TypeGenreRessource::Salle, s);
    // Two links existed and the repair adds one. The new link comes last and covers exactly the
    // calculation domain.
    ASSERT_EQ(relations.size(), 3);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations.last()).DomaineRelation,
              calcul);
    // Tested again after the correction, and now sound.
    EXPECT_EQ(Tester(*v), QString());
}

TEST_F(OccurencesPere, LesSemainesAEtBSeComptentAPart) {
    const uint32_t s = SalleMultiple(2);
    Construire([&] {
        Lier(Pere, TypeGenreRessource::Salle, s);
        // One child runs in week A and the other in week B, so no week needs more than one
        // occurrence and the father's single link is enough, although two children use the room.
        Enfants(TypeGenreRessource::Salle, s,
                {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB});
    });
    EXPECT_EQ(Tester(*Verificateur(TypeGenreRessource::Salle)), QString());
}

TEST_F(OccurencesPere, UneSalleSimpleNestPasExaminee) {
    const uint32_t s = Salle(QStringLiteral("Simple"));
    Construire([&] {
        Lier(Pere, TypeGenreRessource::Salle, s);
        Enfants(TypeGenreRessource::Salle, s,
                {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineAB});
    });
    // Two weekly children on one link would lack one if counted; the empty map shows that the room
    // was left out altogether, not found sufficient.
    const auto v = Verificateur(TypeGenreRessource::Salle);
    EXPECT_EQ(Tester(*v), QString());
    EXPECT_TRUE(v->OccurencesRessource().empty());
}

TEST_F(OccurencesPere, LaQuestionDeClasseDemandeSallesPuisMateriel) {
    const uint32_t s = SalleMultiple(3);
    TypeMateriel m = Base->XiMateriel->Defaut();
    m.Nom = QStringLiteral("Projecteur");
    // Three occurrences make the equipment a multiple resource like the room, so both kinds can
    // fall short.
    m.NombreDOccurrences = 3;
    uint32_t materiel = 0;
    Construire([&] {
        materiel = Base->XiMateriel->Creer(m);
        Lier(Pere, TypeGenreRessource::Salle, s);
        Lier(Pere, TypeGenreRessource::Materiel, materiel);
        Enfants(TypeGenreRessource::Materiel, materiel,
                {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineAB});
    });
    // The equipment lacks one, the rooms nothing.
    EXPECT_FALSE(CousPereManqueOccurrencesRessource(*Base, Pere));
    Construire([&] {
        Enfants(TypeGenreRessource::Salle, s,
                {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineAB});
    });
    // Two weekly children now use the room against one link, so rooms and equipment each lack one
    // and the answer turns true.
    EXPECT_TRUE(CousPereManqueOccurrencesRessource(*Base, Pere));
}

} // namespace
