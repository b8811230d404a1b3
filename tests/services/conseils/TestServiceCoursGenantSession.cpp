#include "services/conseils/ServiceCoursGenantSession.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesDomaineSessionConseil.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiCoursGenant : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoursGenantSession> Service;
    TPtr<TFauxRelationCoursEtiquette> Etiquettes;
    uint32_t Session = 0;

    // The list is attached to the base before the services are made, and the year's dates are set
    // before the session, whose start is read back from them. The session therefore runs from 1
    // September 2021 to ten days later, inside the year.
    TEssaiCoursGenant() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceCoursGenantSession>(&Liste, Base.get());
        Etiquettes = Creer<TFauxRelationCoursEtiquette>(&Liste, Base.get());
        Service = Liste.GetService<IServiceCoursGenantSession>();
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        TypeSessionConseil s = Base->XiSessionConseil->Defaut();
        s.NumeroPeriodeNotation = Base->XiPeriodeNotation->Creer(Base->XiPeriodeNotation->Defaut());
        s.Libelle = QStringLiteral("Trimestre 1");
        s.DateDebut = Base->ParametresAnnee->GetPremiereDate();
        s.DateFin = s.DateDebut + 10;
        Session = Base->XiSessionConseil->Creer(s);
    }
    // The interface pointers are released before the list is emptied, and the base then lets go of
    // the list. Members die in reverse order of declaration, so Liste goes before Base, which
    // would otherwise still point at it.
    ~TEssaiCoursGenant() override {
        Service.reset();
        Etiquettes.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Writes the course straight into its table with full domains, so that state, kinship and
    // status are what differ from one course to the next and decide whether the service accepts
    // it.
    uint32_t Cours(TypeEtatCours AEtat, TypeParenteCours AParente = CoursSimple,
                   TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Etat = AEtat;
        c.Parente = AParente;
        c.StatutCours = AStatut;
        c.DomainePotentiel = DomainePlein;
        c.DomaineCours = DomainePlein;
        return Base->XiCours->Creer(c);
    }
    // A label on the course over the session's first weeks.
    void Etiqueter(uint32_t ACours) {
        TypeEtiquetteCours e = Base->XiEtiquetteCours->Defaut();
        e.Raison = QStringLiteral("conseil %1").arg(ACours);
        const uint32_t etiquette = Base->XiEtiquetteCours->Creer(e);
        const TypeDomaine session =
            Base->RequetesDomaineSessionConseil->DomaineDeLaSession(Session);
        // With an empty domain the loop below would attach no label. A fatal assertion leaves this
        // helper, not the test that called it.
        ASSERT_FALSE(session.EstVide());
        // Bit n of the domain stands for cycle n, from 1 to 62: cycle 3 is tested with the mask 8.
        // The cast to 64 bits is needed because shifting a plain int that far is undefined.
        for (uint32_t cycle = 1; cycle <= 62; ++cycle)
            if (session.Valeur & (uint64_t(1) << cycle))
                Base->XiRelationCoursEtiquette->Creer(
                    TypeRelationCoursEtiquette{0, ACours, etiquette, cycle});
    }
    // Gives 0 when the session has no row for the course, which is how the tests check that a row
    // is absent.
    uint32_t Ligne(uint32_t ACours) const {
        return Base->XiCoursGenantSession->CoursGenantDe(Session, ACours);
    }
    TypePrioriteCoursGenant Priorite(uint32_t ACours) const {
        return Base->XiCoursGenantSession->GetExistant(Ligne(ACours)).Priorite;
    }
};

TEST_F(TEssaiCoursGenant, UnCoursQuiNeConvientPasEstRefuse) {
    struct TCas {
        uint32_t Cours;
        const char *Message;
    };
    // The four courses are created while this array is initialised, hence before the snapshot
    // below, which already counts them.
    const TCas cas[] = {
        {Cours(Pose, CoursPere), "Création de cours gênant pour un cours père"},
        {Cours(APoser), "Création de cours gênant pour un cours non placé"},
        {Cours(EnEchec), "Création de cours gênant pour un cours non placé"},
        {Cours(Pose, CoursSimple, ConseilDeClasse),
         "Création de cours gênant pour un cours statut hors enseignement"},
    };
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    for (const TCas &c : cas) {
        try {
            // Reaching the next line means nothing was raised, which is a failure; an exception of
            // another type leaves the loop and fails the test as well.
            Service->AffecterPrioriteCoursDeSession(c.Cours, Session, pcgNonObligatoire);
            ADD_FAILURE() << c.Message;
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    // An empty difference shows that the four refusals wrote nothing, not even a row later
    // abandoned.
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // pcgObligatoire without a row checks nothing and makes nothing.
    EXPECT_EQ(Service->AffecterPrioriteCoursDeSession(cas[0].Cours, Session, pcgObligatoire),
              nullptr);
    EXPECT_EQ(Ligne(cas[0].Cours), 0u);
    EXPECT_THROW(Service->AffecterPrioriteCoursDeSession(999, Session, pcgAnnule),
                 EExceptionArticleInexistant);
    // The course is the father course refused above, yet the error expected is the one for a
    // missing row: the unknown session is what gets reported, not the unsuitable course.
    EXPECT_THROW(Service->AffecterPrioriteCoursDeSession(cas[0].Cours, 999, pcgAnnule),
                 EExceptionArticleInexistant);
}

// The steps form a chain, each starting from the priority and the recorded calls left by the one
// before, so they cannot be reordered or removed singly.
TEST_F(TEssaiCoursGenant, LesPrioritesEtLEtiquetteDuConseil) {
    const uint32_t c = Cours(Pose);
    Etiqueter(c);
    Service->AffecterPrioriteCoursDeSession(c, Session, pcgNonObligatoire);
    EXPECT_EQ(Priorite(c), pcgNonObligatoire);
    // To cancelled: no label removed.
    Service->AffecterPrioriteCoursDeSession(c, Session, pcgAnnule);
    EXPECT_EQ(Priorite(c), pcgAnnule);
    EXPECT_TRUE(Etiquettes->Appels.isEmpty());
    // Back from cancelled: the council label goes.
    Service->AffecterPrioriteCoursDeSession(c, Session, pcgNonObligatoire);
    EXPECT_EQ(Etiquettes->Appels, QStringList{QStringLiteral("etiquette %1").arg(c)});
    // The same priority changes nothing.
    Service->AffecterPrioriteCoursDeSession(c, Session, pcgNonObligatoire);
    EXPECT_EQ(Etiquettes->Appels.size(), 1);
    // Back to obligatory for a course that does not meet the session: the row goes, and
    // its deletion takes the label off again.
    Service->AffecterPrioriteCoursDeSession(c, Session, pcgObligatoire);
    EXPECT_EQ(Ligne(c), 0u);
    // The second call comes from the deletion of the row; the first is the one recorded on leaving
    // pcgAnnule.
    EXPECT_EQ(Etiquettes->Appels.size(), 2);
    // An unknown value is refused.
    Service->AffecterPrioriteCoursDeSession(c, Session, pcgAnnule);
    try {
        Service->AffecterPrioriteCoursDeSession(c, Session, TypePrioriteCoursGenant(7));
        ADD_FAILURE();
    } catch (const EOperationNonApplicable &e) {
        EXPECT_EQ(e.Message(), "Affectation d'une priorité cours gênant inconnue");
    }
    EXPECT_EQ(Priorite(c), pcgAnnule);
}

// The refused course stands between two good ones: a row for b proves that the work went on after
// the failure, where a refused course in last place would prove nothing.
TEST_F(TEssaiCoursGenant, UnTableauContinueApresUnRefus) {
    const uint32_t a = Cours(Pose);
    const uint32_t refuse = Cours(APoser);
    const uint32_t b = Cours(Impose);
    const uint32_t liste[] = {a, refuse, b};
    const TPtr<IResultat> r = Service->AffecterPrioriteTableauCoursDeSession(
        liste, Session, pcgAnnule, OOT_ContinuerSiErreur);
    EXPECT_EQ(Priorite(a), pcgAnnule);
    EXPECT_EQ(Priorite(b), pcgAnnule);
    EXPECT_EQ(Ligne(refuse), 0u);
    // The general result is asked for its array form, which lists the numbers that failed; the
    // assertion guards the use of the pointer below.
    const auto partiel = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(partiel);
    EXPECT_EQ(partiel->NumerosEchecs(), QList<uint32_t>{refuse});

    const uint32_t lignes[] = {Ligne(a), Ligne(b)};
    Service->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
    // Counts the whole table, so it also confirms that the refused course left no row behind.
    EXPECT_EQ(Base->XiCoursGenantSession->NombreArticles(), 0);
}

} // namespace
