/*
 * Exercises the creation, modification and deletion of meeting sessions on a test school base. The
 * fixture builds the services over that base and calls them through IServiceSessionRencontre,
 * while helpers write the rows around a session straight into the tables. Results are read back
 * from those tables, or two snapshots of the base are compared, an empty difference meaning that
 * nothing changed. The services must be installed before a call and dropped before they are
 * rebuilt, which the rollback test does to put in a teacher-room service that throws.
 */
#include "services/rencontres/ServiceSessionRencontre.h"

#include "services/rencontres/ServicesRencontresEssai.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/agenda/RelationRencontreMatiere.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Matiere.h"
#include "school/parametres/ParametresAnnee.h"

#include "core/dates/Calendrier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Base comes first because the tools and the services refer to it: members are destroyed in
// reverse order, so it outlives them.
struct TEssaiSessionRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    std::optional<TServicesRencontresEssai> Services;
    TPtr<IServiceSessionRencontre> Service;

    // emplace destroys the previous services before it builds new ones, so a test that reinstalls
    // calls TearDown first and Service is fetched again from the new list. ASansProfSalle leaves
    // the place of the teacher-room service to one the test registers itself.
    void Installer(bool ASansProfSalle = false) {
        Services.emplace(*Base, ASansProfSalle);
        Service = Services->Liste.GetService<IServiceSessionRencontre>();
    }
    void SetUp() override { Installer(); }
    // Lets go of the interface before the services that supplied it. Resetting an empty holder
    // does nothing, so a test can call this by hand and the framework again at the end.
    void TearDown() override {
        Service.reset();
        Services.reset();
    }
    // Creates through the service, not through the table, so that the computed publication dates
    // come into play. The day is part of the label, which keeps the labels of a loop distinct, and
    // the new number comes back through the last argument.
    uint32_t Creer(TDateTime AJour) {
        uint32_t n = 0;
        // The two default wishes differ, so a mix-up between teachers and guardians would show in
        // the stored row.
        Service->Creer(u"Réunion "_s + QString::number(AJour), AJour, 1020, 120, 5,
                       Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(), false, false, false,
                       false, false, false, GCMR_Toutes, GCCR_Toutes, Souhaite, Indispensable, n);
        return n;
    }
    const TypeSessionRencontre &Ligne(uint32_t ASession) const {
        return Base->XiSessionRencontre->GetExistant(ASession);
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }

    // A session with a meeting (subject and guardian rows), a class, a teacher's room and
    // availabilities of the session itself and of its teacher.
    uint32_t SessionGarnie() {
        // The same teacher p holds the meeting, the room and the second unavailability, so one
        // deletion has to reach rows tied to the session by different routes.
        const uint32_t s = CreerSessionEssai(*Base, {1020, 120, 0, 0});
        const uint32_t p = Outils.Professeur();
        const uint32_t m = Outils.Rencontre(s, Outils.Eleve(), p);
        Outils.Assister(m, Outils.Responsable());
        // The session number in the subject and class names keeps them distinct if several
        // sessions are furnished on one base.
        Base->XiRelationRencontreMatiere->Creer(TypeRelationRencontreMatiere{
            0, m, MatiereEssai(*Base, u"M"_s + QString::number(s)), 0});
        Outils.Inviter(Base->CreerClasse(u"C"_s + QString::number(s)), s);
        Base->XiRelationSessionRencontreProfSalle->Creer(
            TypeRelationSessionRencontreProfSalle{0, p, Outils.Salle(), s});
        // The two unavailabilities do not overlap, and both carry the number s; only the kind and
        // number of the resource tell the session's own from the teacher's.
        CreerIndisponibiliteEssai(*Base, s, GR_Session, s, 1020, 1030);
        CreerIndisponibiliteEssai(*Base, s, GR_Professeur, p, 1040, 1050);
        return s;
    }
};

// The teacher-room service failing at the last step of a session's deletion.
class TProfSalleEnPanne : public TServiceDizudo, public IServiceRelationSessionRencontreProfSalle {
    TAV_INTERFACES(TProfSalleEnPanne, TServiceDizudo, IServiceRelationSessionRencontreProfSalle)
    TAV_CLASSE(TProfSalleEnPanne, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t &) override {}
    void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t, uint32_t, uint32_t,
                                                                   uint32_t &) override {}
    void ModifierSalle(uint32_t, uint32_t) override {}
    void Supprimer(uint32_t) override {}
    // Throws whatever the array or the option, even one that asks to continue on error, so the
    // failure leaves as an exception and not as a partial result.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        throw EOperationNonApplicable(u"panne"_s);
    }

protected:
    // Registers the proxy under the interface's identifier, by which the deletion reaches this
    // service instead of the real one.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationSessionRencontreProfSalle::IID));
    }
};

} // namespace

// Both publications open a month before the day, within the school year; the wishes close on
// the day itself.
TEST_F(TEssaiSessionRencontre, DatesDePublicationALaCreation) {
    const TDateTime premiere = JourEssai(2021, 9, 1), derniere = JourEssai(2022, 7, 1);
    Base->ParametresAnnee->SetPremiereDate(premiere);
    Base->ParametresAnnee->SetDerniereDate(derniere);
    const int32_t annee = 2022;
    const TDateTime mars = JourEssai(annee, 3, 31);
    // Two months after the last day: going back one month still lands beyond the end of the year,
    // so the opening is brought back to 1 July 2022.
    const TDateTime tard = TMethodesCalendrier::AjouterMois(derniere, 2);
    struct Cas {
        TDateTime Jour, Debut;
    };
    // A month before 1 September 2021 falls ahead of the year, so the opening is held at the first
    // day. For the day ten days earlier the opening even comes after the closing, which is not
    // held within the year. 31 March has no counterpart in February, so its opening is the month's
    // last day, 28 February 2022.
    const Cas cas[] = {
        {premiere, premiere},
        {premiere - 10, premiere},
        {mars, TMethodesCalendrier::EncoderDate(
                   annee, 2, TMethodesCalendrier::NombreJours(uint16_t(annee), TypeMoisExact(2)))},
        {tard, derniere},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Jour);
        const TypeSessionRencontre &s = Ligne(Creer(c.Jour));
        EXPECT_EQ(s.DebutPublicationDesiderata, c.Debut);
        EXPECT_EQ(s.DebutPublicationPlanning, c.Debut);
        EXPECT_EQ(s.FinPublicationDesiderata, c.Jour);
        EXPECT_FALSE(s.PublicationDesiderata);
        EXPECT_FALSE(s.PublicationPlanning);
        EXPECT_EQ(s.DureeInterRencontresProfesseurs, 0u);
        EXPECT_EQ(s.VoeuDefautResponsables, Indispensable);
    }
}

TEST_F(TEssaiSessionRencontre, LesSetteursNeDeplacentRien) {
    const uint32_t s = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    TypeRencontre r = Outils.Nouvelle(s, Outils.Eleve(), Outils.Professeur());
    r.Etat = Pose;
    // Inside the session at first, which runs from 1020 to 1140.
    r.Place = 1030;
    const uint32_t m = Base->XiRencontre->Creer(r);
    // After both changes the session runs from 1080 to 1110 and no longer covers the meeting at
    // 1030, whose place must stay as it was.
    Service->ModifierDebut(s, 1080);
    Service->ModifierDuree(s, 30);
    EXPECT_EQ(Ligne(s).DebutSession, 1080u);
    EXPECT_EQ(Ligne(s).Duree, 30u);
    EXPECT_EQ(Base->XiRencontre->GetExistant(m).Place, 1030u);
    Service->ModifierVoeuDefautProfesseurs(s, PasRencontre);
    Service->ModifierPublicationPlanning(s, true);
    EXPECT_EQ(Ligne(s).VoeuDefautProfesseurs, PasRencontre);
    EXPECT_TRUE(Ligne(s).PublicationPlanning);
    EXPECT_THROW(Service->ModifierLibelle(999, u"x"_s), EExceptionArticleInexistant);
    // Zero is refused like an unknown number: it does not stand for a session without a period.
    EXPECT_THROW(Service->ModifierPeriodeCalendrier(s, 0), EExceptionArticleInexistant);
    EXPECT_THROW(Service->ModifierPeriodeCalendrier(s, 999), EExceptionArticleInexistant);
}

// A period that does not exist changes no session: every element fails, or the first stops
// the array.
TEST_F(TEssaiSessionRencontre, PeriodeInexistanteSurUnTableau) {
    const uint32_t a = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    const uint32_t b = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    const TInstantaneBase avant = Instantane();
    const auto continuer = TResultatTableauEssai::De([&] {
        return Service->ModifierPeriodeCalendrierTableau(TCardinalDynArray{a, b}, 999,
                                                         OOT_ContinuerSiErreur);
    });
    // Asserted, not expected, because the next line dereferences the partial result.
    ASSERT_TRUE(continuer.Partiel);
    EXPECT_EQ(continuer.Partiel->NumerosEchecs(), (QList<uint32_t>{a, b}));
    const auto annuler = TResultatTableauEssai::De([&] {
        return Service->ModifierPeriodeCalendrierTableau(TCardinalDynArray{a, b}, 999,
                                                         OOT_AnnulerSiErreur);
    });
    EXPECT_TRUE(annuler.Leve);
    ASSERT_TRUE(annuler.Partiel);
    // Only the first session is listed: the array stopped there and b was never tried.
    EXPECT_EQ(annuler.Partiel->NumerosEchecs(), QList<uint32_t>{a});
    // One comparison at the end covers both calls, since the snapshot was taken before the first.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}

TEST_F(TEssaiSessionRencontre, SupprimerEmporteCeQuiEnDepend) {
    // Taken before the session exists, so creating and then deleting a bare session has to bring
    // the base back to exactly this state.
    const TInstantaneBase vierge = Instantane();
    const uint32_t seule = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    Service->Supprimer(seule);
    EXPECT_EQ(TInstantaneBase::Difference(vierge, Instantane()), QString());

    const uint32_t s = SessionGarnie();
    Service->Supprimer(s);
    EXPECT_FALSE(Base->XiSessionRencontre->Existe(s));
    EXPECT_TRUE(Base->XiRencontre->RencontresDeSession(s).isEmpty());
    // The whole table can be counted here, because the furnished session is the only one in this
    // test to have put rows in it.
    EXPECT_EQ(Base->XiRelationRencontreMatiere->NombreArticles(), 0);
    EXPECT_EQ(Base->XiRelationRencontreResponsable->NombreArticles(), 0);
    EXPECT_TRUE(Base->XiRelationClasseSessionRencontre->RelationsDeSession(s).isEmpty());
    EXPECT_TRUE(Base->XiRelationSessionRencontreProfSalle->RelationsDeSession(s).isEmpty());
    EXPECT_TRUE(Base->XiDisponibiliteRencontre->DisponibilitesDeSession(s).isEmpty());
    EXPECT_THROW(Service->Supprimer(s), EExceptionArticleInexistant);
}

// A failure at the last step undoes every deletion made before it.
TEST_F(TEssaiSessionRencontre, UnePanneALaDerniereEtapeNeLaisseRien) {
    // The services are dropped and rebuilt without the teacher-room one, so that the failing
    // service registered next is the one the deletion finds.
    TearDown();
    Installer(true);
    ::Creer<TProfSalleEnPanne>(&Services->Liste, Base.get());
    // The rows are written straight to the tables, so the failing service does not hinder their
    // creation. The snapshot must follow them, as it is the state the rollback has to restore.
    const uint32_t s = SessionGarnie();
    const TInstantaneBase avant = Instantane();
    EXPECT_THROW(Service->Supprimer(s), EOperationNonApplicable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
}
