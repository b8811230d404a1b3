#include "calc/conseils/ConseilsEssai.h"
#include "calc/conseils/FauxServiceConseilDeClasse.h"

#include "calc/conseils/DiagnosticRessourcesDeConseil.h"

using namespace Qt::StringLiterals;

namespace {

struct DiagnosticRessourcesDeConseil : TConseilsEssai {
    TPtr<TFauxServiceConseilDeClasse> Service;
    uint32_t Cours = 0, Dupont = 0, Martin = 0, Lefebvre = 0, Petit = 0, Bernard = 0;

    void SetUp() override {
        TConseilsEssai::SetUp();
        Service = TFauxServiceConseilDeClasse::Installer(*Base);
        Dupont = Prof(u"Dupont"_s);
        Martin = Prof(u"Martin"_s);
        Lefebvre = Prof(u"Lefebvre"_s);
        Petit = Prof(u"Petit"_s);
        Bernard = Prof(u"Bernard"_s);
        Cours = Conseil(P(1, 2));
        Participer(Cours, G::Professeur, Dupont);
        // Martin sits at another council, Lefebvre is unavailable, Petit teaches then.
        Participer(Conseil(P(1, 3), Pose, 1), G::Professeur, Martin);
        Base->XiIndisponibiliteParticipantConseil->Creer(TypeIndisponibiliteParticipantConseil{
            0, Session, P(1, 2), P(1, 3), PC_Professeur, Lefebvre});
        CoursDe(Petit, P(1, 2));
    }
    TDiagnosticRessourcesDeConseil::TypeDiagsCandidates Diags(uint32_t ARemplacee = 0) {
        TDiagnosticRessourcesDeConseil d(*Base, Session, ProfesseurEx, DomainePlein, {});
        return d.GetDiagsToutesCandidates(Cours, ARemplacee);
    }
};

TEST_F(DiagnosticRessourcesDeConseil, MarquesDesCandidats) {
    const auto avant = Lignes();
    const auto r = Diags();
    EXPECT_EQ(Lignes(), avant);
    EXPECT_EQ(r.count(Dupont), 0u) << "already in the council";
    const std::pair<uint32_t *, TypeDiagnostics> cas[] = {
        // Busy, and mandatory on both sides.
        {&Martin, {DiagConseilOccupeFF, DiagConseilOccupeOO}},
        {&Lefebvre, {DiagIndisponibiliteDureRessource}},
        {&Petit, {DiagOccupeCoursPrioritaire}},
        {&Bernard, {}},
    };
    for (const auto &[prof, diags] : cas) {
        SCOPED_TRACE(*prof);
        ASSERT_EQ(r.count(*prof), 1u);
        EXPECT_EQ(r.at(*prof).Diagnostics, diags);
    }
}

TEST_F(DiagnosticRessourcesDeConseil, RemplacementEtConseilNonPlace) {
    const auto avant = Lignes();
    const auto r = Diags(Dupont);
    EXPECT_EQ(r.count(Dupont), 0u) << "the replaced teacher is no candidate";
    EXPECT_EQ(Lignes(), avant) << "the removal is rolled back";

    TypeCours c = Base->XiCours->GetExistant(Cours);
    c.Etat = APoser;
    Base->XiCours->Modifier(Cours, c);
    const auto apres = Lignes();
    const auto n = Diags();
    for (uint32_t p : {Martin, Lefebvre, Petit, Bernard}) EXPECT_EQ(n.count(p), 1u) << p;
    for (const auto &[prof, d] : n) EXPECT_TRUE(d.Diagnostics.EstVide()) << prof;
    EXPECT_EQ(Lignes(), apres);
}

TEST_F(DiagnosticRessourcesDeConseil, ServiceQuiLeveEtGenresSansCandidat) {
    const auto avant = Lignes();
    Service->Lever = true;
    EXPECT_THROW(Diags(), EEtapeRefusee);
    EXPECT_EQ(Lignes(), avant);
    Service->Lever = false;
    TDiagnosticRessourcesDeConseil classes(*Base, Session, ClasseEx, DomainePlein, {});
    EXPECT_TRUE(classes.GetDiagsToutesCandidates(Cours, 0).empty());
    EXPECT_EQ(Lignes(), avant);
    TDiagnosticRessourcesDeConseil autre(*Base, Session, ProfesseurEx, DomainePlein, {});
    EXPECT_ANY_THROW(autre.GetDiagsToutesCandidates(CoursDe(Bernard, 0), 0));
}

TEST(DiagnosticRessourcesDeConseilTraduction, SymptomesMontres) {
    using S = TypeSymptome;
    const std::pair<S, TypeDiagnostic> cas[] = {
        {S::DiagConseilOccupe, DiagConseilOccupeFF},
        {S::DiagConseilOccupeObligatoire_Cousine, DiagConseilOccupeOO},
        {S::DiagConseilIndisponible, DiagIndisponibiliteDureRessource},
        {S::DiagConseilCoursGenant, DiagPresenceConseil},
        {S::DiagConseilCoursGenantPrioritaire, DiagOccupeCoursPrioritaire},
        {S::DiagConseilSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesDureeTrajet},
        {S::DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesDureeTrajet},
        {S::DiagConseilNbJoursMaxDepasse, DiagDemiJourneeTravaillee},
        {S::DiagConseilNbMaxDepasse, DiagAucun},
        {S::DiagConseilOccupeVerrouille, DiagAucun},
        {S::DiagConseilObligatoireCoursGenantPrioritaire, DiagAucun},
    };
    for (const auto &[s, d] : cas)
        EXPECT_EQ(TDiagnosticRessourcesDeConseil::DiagnosticDeSymptome(s), d) << int(s);
}

} // namespace
