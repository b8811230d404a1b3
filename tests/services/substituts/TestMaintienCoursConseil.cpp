#include "services/substituts/EssaiCreationSubstitut.h"

#include "services/conseils/ServiceRelationConseilCoursMaintenu.h"

#include "services/conseils/ServiceCoursGenantSession.h"
#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "data/transactions/CompteurVerrouillage.h"

#include <functional>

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
    // A release never taken is refused and never goes below 0.
    EXPECT_THROW(Service->DeverrouillerMaintienDeCoursCoEnseignement(), EInvalidOp);
    EXPECT_EQ(Verrou().Compteur(), 0);
}

// The teacher's council on Monday of the fifth week at the session day's first hour
// (timetable place 8); the course of ADuree places at APlace meets it on that week.
struct MaintienSousConseil : TEssaiCreationSubstitut {
    uint32_t Session = 0, Conseil = 0;
    void SetUp() override {
        TEssaiCreationSubstitut::SetUp();
        ::Creer<TServiceRelationConseilCoursMaintenu>(&Liste, Base.get());
        Session = CreerSessionConseil(*Base, 45173 + 28, 45173 + 32);
        Conseil = CreerConseil(*Base, Session, 0, Pose);
        Lier(Base->XiConseilDeClasse->GetExistant(Conseil).NumeroCours, G::Professeur, Professeur);
    }
    uint32_t CoursDuProfesseur(uint32_t APlace, uint32_t ADuree) {
        const uint32_t c = CreerCours(*Base, Toutes, [&](TypeCours &r) {
            r.StatutCours = EnseignementNormal;
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = Toutes;
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.Etat = Pose;
        });
        Lier(c, G::Professeur, Professeur);
        return c;
    }
    TCardinalDynArray Maintenir(uint32_t ACours, TypeDomaine ASemaines, uint32_t ADureeMin) {
        const std::vector<uint32_t> sessions{Session};
        return Service->CreerMaintienDeCoursAnnuleParConseil(ACours, ASemaines, sessions,
                                                             ADureeMin);
    }
};

struct CasPartiesLibres {
    const char *Nom;
    uint32_t Place, Duree, DureeMin;
    QList<std::pair<uint32_t, uint32_t>> Parties; // place, duration
};

struct PartiesLibresDuCreneau : MaintienSousConseil,
                                testing::WithParamInterface<CasPartiesLibres> {};

// Each free part of the slot on the council's week, long enough, becomes a substitute of
// that week linked to the council with the course's former place; the parts under the
// council, the other weeks and the short parts get nothing.
TEST_P(PartiesLibresDuCreneau, SubstitutsMaintenus) {
    const CasPartiesLibres &c = GetParam();
    const uint32_t cours = CoursDuProfesseur(c.Place, c.Duree);
    const TCardinalDynArray maintenus = Maintenir(cours, Cycles({4, 5, 6}), c.DureeMin);
    ASSERT_EQ(maintenus.size(), c.Parties.size());
    for (qsizetype i = 0; i < maintenus.size(); ++i) {
        const TypeCours &m = Base->XiCours->GetExistant(maintenus[i]);
        EXPECT_EQ(m.StatutCours, EnseignementRemplacement);
        EXPECT_EQ(m.Place, c.Parties[i].first);
        EXPECT_EQ(m.Duree, c.Parties[i].second);
        EXPECT_EQ(m.DomaineCours, Cycles({5}));
        const TCardinalDynArray liens =
            Base->XiRelationConseilCoursMaintenu->RelationsDuCoursMaintenu(maintenus[i]);
        ASSERT_EQ(liens.size(), 1);
        const TypeRelationConseilCoursMaintenu &l =
            Base->XiRelationConseilCoursMaintenu->GetExistant(liens[0]);
        EXPECT_EQ(l.NumeroConseil, Conseil);
        EXPECT_EQ(l.AnciennePlace, c.Place);
        EXPECT_EQ(l.AncienneDuree, c.Duree);
        EXPECT_FALSE(l.EstCoEnseignement);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PartiesLibresDuCreneau,
    testing::Values(CasPartiesLibres{"ToutSousLeConseil", 8, 1, 1, {}},
                    CasPartiesLibres{"AvantEtApres", 7, 3, 1, {{7, 1}, {9, 1}}},
                    CasPartiesLibres{"PartiesTropCourtes", 7, 3, 2, {}},
                    CasPartiesLibres{"JusteAssezLongue", 6, 3, 2, {{6, 2}}},
                    CasPartiesLibres{"UnePlaceDeMoins", 6, 3, 3, {}}),
    [](const testing::TestParamInfo<CasPartiesLibres> &AInfo) { return AInfo.param.Nom; });

// A week on which the course is already not held for another cause gets nothing, nor does
// one outside the asked sessions.
TEST_F(MaintienSousConseil, SemaineDejaAnnuleeOuAutreSession) {
    const uint32_t cours = CoursDuProfesseur(7, 3);
    AnnulerCours(*Base, cours, cacManuelle, Cycles({5}));
    EXPECT_TRUE(Maintenir(cours, Toutes, 1).isEmpty());
    const uint32_t autre = CoursDuProfesseur(7, 3);
    EXPECT_TRUE(Service->CreerMaintienDeCoursAnnuleParConseil(autre, Toutes, {}, 1).isEmpty());
    EXPECT_TRUE(Base->XiRelationConseilCoursMaintenu->RelationsDuConseil(Conseil).isEmpty());
}

// The priorities given to the kept courses for their session; refuses when told to.
class TCoursGenantsEssai : public TFauxServiceCours, public IServiceCoursGenantSession {
    TAV_INTERFACES(TCoursGenantsEssai, TFauxServiceCours, IServiceCoursGenantSession)
    TAV_CLASSE(TCoursGenantsEssai, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    void Creer(uint32_t, uint32_t, TypePrioriteCoursGenant, uint32_t &) override { Refus(); }
    TPtr<IResultat> AffecterPrioriteCoursDeSession(uint32_t ACours, uint32_t ASession,
                                                   TypePrioriteCoursGenant APriorite) override {
        Refus();
        Appels.append(QStringLiteral("%1 %2 %3").arg(ACours).arg(ASession).arg(int(APriorite)));
        return {};
    }
    TPtr<IResultat> AffecterPrioriteTableauCoursDeSession(std::span<const uint32_t>, uint32_t,
                                                          TypePrioriteCoursGenant,
                                                          TypeOptionOperationTableau) override {
        Refus();
        return {};
    }
    void Supprimer(uint32_t) override { Refus(); }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        Refus();
        return {};
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoursGenantSession::IID));
    }
};

// A course the teacher and a colleague teach together at the council's hour.
struct CoEnseignementSousConseil : MaintienSousConseil {
    TPtr<TCoursGenantsEssai> Genants;
    uint32_t Collegue = 0, CoEnseigne = 0;
    void SetUp() override {
        MaintienSousConseil::SetUp();
        Genants = ::Creer<TCoursGenantsEssai>(&Liste, Base.get());
        Collegue = Prof(QStringLiteral("Collègue"));
        CoEnseigne = CoursDuProfesseur(8, 1);
        Lier(CoEnseigne, G::Professeur, Collegue);
        TypeCours r = Base->XiCours->GetExistant(CoEnseigne);
        r.CoEnseignement = true;
        Base->XiCours->Modifier(CoEnseigne, r);
    }
    void TearDown() override {
        Genants.reset();
        MaintienSousConseil::TearDown();
    }
    uint32_t CoursDuConseil() const {
        return Base->XiConseilDeClasse->GetExistant(Conseil).NumeroCours;
    }
    TCardinalDynArray Professeurs(uint32_t ACours) const {
        return Base->XiRelationCoursRessource->RessourcesDuCours(ACours, G::Professeur,
                                                                 DomainePlein, false, true);
    }
    // The course kept, the teacher left out, tied to the council as co-teaching.
    void VerifierMaintenu(const TCardinalDynArray &AMaintenus) const {
        ASSERT_EQ(AMaintenus.size(), 1);
        const TypeCours &m = Base->XiCours->GetExistant(AMaintenus[0]);
        EXPECT_EQ(m.Place, 8u);
        EXPECT_EQ(m.Duree, 1u);
        EXPECT_EQ(m.DomaineCours, Cycles({5}));
        EXPECT_EQ(Professeurs(AMaintenus[0]), TCardinalDynArray({Collegue}));
        const TCardinalDynArray liens =
            Base->XiRelationConseilCoursMaintenu->RelationsDuCoursMaintenu(AMaintenus[0]);
        ASSERT_EQ(liens.size(), 1);
        const TypeRelationConseilCoursMaintenu &l =
            Base->XiRelationConseilCoursMaintenu->GetExistant(liens[0]);
        EXPECT_EQ(l.NumeroConseil, Conseil);
        EXPECT_TRUE(l.EstCoEnseignement);
    }
};

// The colleague holds the course alone on the council's week, with the mandatory priority for
// the session; a second call gives the same course again, the first one gone.
TEST_F(CoEnseignementSousConseil, SansLesConvoquesEtAfresh) {
    const TCardinalDynArray premiers =
        Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session);
    VerifierMaintenu(premiers);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(
        Genants->Appels,
        QStringList(
            {QStringLiteral("%1 %2 %3").arg(premiers[0]).arg(Session).arg(int(pcgObligatoire))}));
    const uint32_t cours = Base->XiCours->NombreArticles();
    const TCardinalDynArray seconds =
        Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session);
    VerifierMaintenu(seconds);
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    EXPECT_EQ(Base->XiRelationConseilCoursMaintenu->RelationsDuConseil(Conseil).size(), 1);
}

// Nothing is kept when the council takes every teacher away, or a room of the course.
TEST_F(CoEnseignementSousConseil, ConvocationQuiEmpeche) {
    struct Cas {
        const char *Nom;
        std::function<void()> Convoquer;
    };
    const Cas cas[] = {
        {"tous les professeurs", [&] { Lier(CoursDuConseil(), G::Professeur, Collegue); }},
        {"une salle du cours",
         [&] {
             const uint32_t salle = Salle(QStringLiteral("101"));
             Lier(CoEnseigne, G::Salle, salle);
             Lier(CoursDuConseil(), G::Salle, salle);
         }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        TGardeTransaction essai(Base->DebuterTransaction(false));
        c.Convoquer();
        EXPECT_TRUE(Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session).isEmpty());
        EXPECT_TRUE(Base->XiRelationConseilCoursMaintenu->RelationsDuConseil(Conseil).isEmpty());
    }
}

// A failure rolls everything back, the previous maintenance included; a deferred treatment
// that fails gives back the lock and the waiting session.
TEST_F(CoEnseignementSousConseil, EchecSansTrace) {
    const TCardinalDynArray premiers =
        Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session);
    ASSERT_EQ(premiers.size(), 1);
    Genants->Refuser = true;
    EXPECT_THROW(Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session),
                 EEtapeRefusee);
    EXPECT_TRUE(Base->XiCours->Existe(premiers[0]));

    Service->VerrouillerMaintienDeCoursCoEnseignement();
    Service->CreerMaintienDeCoursCoEnseignementAnnuleParSession(Session);
    EXPECT_THROW(Service->DeverrouillerMaintienDeCoursCoEnseignement(), EEtapeRefusee);
    EXPECT_EQ(Base->CompteursVerrouillages->FPourMaintienCoursCoEnseignement.Compteur(), 1);
    EXPECT_TRUE(Base->XiCours->Existe(premiers[0]));
    EXPECT_EQ(Base->CompteursVerrouillages->GetNumerosSessionConseil(),
              TCardinalDynArray({Session}));
}

} // namespace
