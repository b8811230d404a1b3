#include "core/socle/ClasseFinalisable.h"

#include "core/Core.h"

#include "core/socle/Exceptions.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

QString GTrace;
int GRecreations = 0;
bool GRenaitre = true;

struct TSingletonA : TClasseFinalisable {
    static void Finaliser() { GTrace += QLatin1Char('A'); }
};
struct TSingletonB : TClasseFinalisable {
    static void Finaliser() {
        GTrace += QLatin1Char('B');
        throw Exception(QStringLiteral("échec du finaliseur"));
    }
};
struct TSingletonC : TClasseFinalisable {
    static void Finaliser() { GTrace += QLatin1Char('C'); }
};
// Its finaliser makes the singleton again every time, as a getter called too late would.
struct TSingletonRenaissant : TClasseFinalisable {
    static void Finaliser() {
        ++GRecreations;
        if (GRenaitre) EnregistrerClasse<TSingletonRenaissant>();
    }
};

} // namespace

class ClasseFinalisable : public ::testing::Test {
protected:
    // Starts and ends with an empty list; the start-up registrations are made again after,
    // so that the tests that follow see the program as it starts.
    void SetUp() override {
        TClasseFinalisable::FinaliserClasses();
        GTrace.clear();
        GRecreations = 0;
        GRenaitre = true;
    }
    void TearDown() override {
        GRenaitre = false;
        TClasseFinalisable::FinaliserClasses();
        InitialiserCore();
    }
};

TEST_F(ClasseFinalisable, ListeVideRevientAussitot) {
    ASSERT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u);
    TClasseFinalisable::FinaliserClasses();
    EXPECT_TRUE(GTrace.isEmpty());
}

TEST_F(ClasseFinalisable, DernierEnregistrePremierLibereEtExceptionsAvalees) {
    TClasseFinalisable::EnregistrerClasse<TSingletonA>();
    TClasseFinalisable::EnregistrerClasse<TSingletonB>();
    TClasseFinalisable::EnregistrerClasse<TSingletonC>();
    TClasseFinalisable::EnregistrerClasse<TSingletonA>(); // duplicates are finalised twice
    EXPECT_NO_THROW(TClasseFinalisable::FinaliserClasses());
    EXPECT_EQ(GTrace, QStringLiteral("ACBA"));
    EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 0u);
}

TEST_F(ClasseFinalisable, LaBoucleSArreteApresLa101eCroissance) {
    TClasseFinalisable::EnregistrerClasse<TSingletonA>();
    TClasseFinalisable::EnregistrerClasse<TSingletonRenaissant>();
    TClasseFinalisable::FinaliserClasses();
    EXPECT_EQ(GRecreations, 101);
    EXPECT_TRUE(GTrace.isEmpty()); // A is left unreleased
    EXPECT_EQ(TClasseFinalisable::NombreClassesEnregistrees(), 2u);
}
