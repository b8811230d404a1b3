#include "services/substituts/EssaiSubstitution.h"

#include "services/conseils/ServiceRelationConseilCoursMaintenu.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "data/transactions/CompteurVerrouillage.h"

namespace {

// A session in the fifth week, one council, and a course kept through co-teaching under it.
struct MaintienCoursConseil : TEssaiSubstitution {
    uint32_t Session = 0, Conseil = 0, Maintenu = 0;
    void SetUp() override {
        TEssaiSubstitution::SetUp();
        ::Creer<TServiceRelationConseilCoursMaintenu>(&Liste, Base.get());
        Session = CreerSessionConseil(*Base, 45173 + 28, 45173 + 32);
        Conseil = CreerConseil(*Base, Session, 0, Pose);
        Maintenu = Placer(EnseignementRemplacement, 3, Cycles({5}));
        Base->XiRelationConseilCoursMaintenu->Creer(
            TypeRelationConseilCoursMaintenu{0, Conseil, Maintenu, 3, 1, true});
    }
    TGestionCompteurVerrouillage &Verrou() const {
        return Base->CompteursVerrouillages->FPourMaintienCoursCoEnseignement;
    }
    bool Existe(uint32_t ACours) const { return Base->XiCours->Existe(ACours); }
};

// The previous co-teaching maintenance goes; nothing co-taught, nothing else is made.
TEST_F(MaintienCoursConseil, RepartDeZero) {
    const uint32_t simple = Placer(EnseignementNormal, 3, Toutes);
    EXPECT_TRUE(Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session).isEmpty());
    EXPECT_FALSE(Existe(Maintenu));
    EXPECT_TRUE(Existe(simple));
    EXPECT_TRUE(Base->XiRelationConseilCoursMaintenu->RelationsDuConseil(Conseil).isEmpty());
}

// While the lock is held a session only waits; two locks need two releases, and the last one
// treats it once.
TEST_F(MaintienCoursConseil, VerrouDiffereLaSession) {
    Service->VerrouillerMaintienDeCoursCoEnseignement();
    Service->VerrouillerMaintienDeCoursCoEnseignement();
    EXPECT_TRUE(Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session).isEmpty());
    EXPECT_TRUE(Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session).isEmpty());
    EXPECT_TRUE(Existe(Maintenu));
    Service->DeverrouillerMaintienDeCoursCoEnseignement();
    EXPECT_TRUE(Existe(Maintenu));
    EXPECT_EQ(Verrou().Compteur(), 1);
    Service->DeverrouillerMaintienDeCoursCoEnseignement();
    EXPECT_FALSE(Existe(Maintenu));
    EXPECT_EQ(Verrou().Compteur(), 0);
    EXPECT_TRUE(Base->CompteursVerrouillages->GetNumerosSessionConseil().isEmpty());
    // Never below 0.
    Service->DeverrouillerMaintienDeCoursCoEnseignement();
    EXPECT_EQ(Verrou().Compteur(), 0);
}

// A co-taught course meeting the session is refused by name; the refusal rolls everything
// back, and a deferred treatment that fails gives back the lock and the waiting session.
TEST_F(MaintienCoursConseil, CoEnseignementRefuseSansTrace) {
    const uint32_t co = Placer(EnseignementNormal, 3, Toutes);
    Lier(co, G::Professeur, Prof(QStringLiteral("Collègue")));
    TypeCours r = Base->XiCours->GetExistant(co);
    r.CoEnseignement = true;
    Base->XiCours->Modifier(co, r);
    try {
        Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session);
        ADD_FAILURE() << "no refusal";
    } catch (const EOperationNonApplicable &e) {
        EXPECT_TRUE(e.Message().contains(
            QStringLiteral("CreerMaintienDeCoursCoEnseignementAnnuleParSession")));
    }
    EXPECT_TRUE(Existe(Maintenu));

    Service->VerrouillerMaintienDeCoursCoEnseignement();
    Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session);
    EXPECT_THROW(Service->DeverrouillerMaintienDeCoursCoEnseignement(), EOperationNonApplicable);
    EXPECT_EQ(Verrou().Compteur(), 1);
    EXPECT_TRUE(Existe(Maintenu));
    EXPECT_EQ(Base->CompteursVerrouillages->GetNumerosSessionConseil(),
              TCardinalDynArray({Session}));
}

} // namespace
