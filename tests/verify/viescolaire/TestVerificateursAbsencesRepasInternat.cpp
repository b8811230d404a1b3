/*
 * Checks the verifiers of meal and boarding absences against the pupil's leaving date and the
 * follow-up records. The fixture gives one pupil a known stay in the school, and its helpers
 * create an absence, attach a follow-up or ask whether a main one exists. Tests that expect a
 * follow-up to be created install the fake service first, as the correcting run depends on it.
 */
#include "verify/viescolaire/VerificateursAbsencesRepasInternat.h"

#include "verify/VerificationEssai.h"
#include "verify/viescolaire/FauxServiceSuivi.h"

#include "school/BaseEcoleEssai.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "core/dates/Calendrier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateursAbsencesRepasInternat : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Dates count in days, so adding or subtracting whole numbers moves by days. The pupil's stay
    // runs from 44300 to 44500.
    const TDateTime Sortie = 44500;
    uint32_t Motif = 0, Eleve = 0;

    void SetUp() override {
        TypeMotifAbsenceEleve m;
        // Fills the record passed to it with the predefined reason. The label is then set before
        // the record is created.
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = u"Motif non encore connu"_s;
        Motif = Base->XiMotifAbsenceEleve->Creer(m);
        Eleve = Base->CreerEleve(u"MARTIN"_s);
        // A copy is edited and then written back, so the other fields of the pupil keep their
        // values.
        TypeEleve e = Base->XiEleve->GetExistant(Eleve);
        e.DateEntreeEtablissement = Sortie - 200;
        e.DateSortieEtablissement = Sortie;
        Base->XiEleve->Modifier(Eleve, e);
    }
    uint32_t Repas(TDateTime ADate, TypeSetEtatAbsenceRepas AMidi) {
        TypeAbsenceRepas r = Base->XiAbsenceRepas->Defaut();
        r.NumeroEleve = Eleve;
        r.NumeroMotif = Motif;
        r.DateRepas = ADate;
        // Only lunch receives a state; the other meals keep their defaults.
        r.GenreAbsenceRepas[size_t(RepasMidi)] = AMidi;
        return Base->XiAbsenceRepas->Creer(r);
    }
    // With AMedia left at 0 the follow-up has no medium, which is the kind that Suivie looks for.
    void Suivre(uint32_t AAbsence, TypeGenreAbsenceRetard AGenre, uint32_t AMedia = 0) {
        TypeSuiviAbsenceRetard s = Base->XiSuiviAbsenceRetard->Defaut();
        s.GenreAbsenceRetard = AGenre;
        s.NumeroElement = AAbsence;
        s.NumeroMedia = AMedia;
        Base->XiSuiviAbsenceRetard->Creer(s);
    }
    bool Suivie(uint32_t AAbsence, TypeGenreAbsenceRetard AGenre) const {
        return Base->XiSuiviAbsenceRetard->ElementAvecSuiviSansMedia(AAbsence, AGenre);
    }
};

// The leaving day still counts as a day of presence: an absence on day 44500 is kept, and one on
// day 44501 is reported and then deleted.
TEST_F(VerificateursAbsencesRepasInternat, UneAbsenceAuRepasSuitLaSortieDeLEleve) {
    TFauxServiceSuivi::Installer(*Base);
    const uint32_t jourDeSortie = Repas(Sortie, {EAR_Prevue});
    const uint32_t lendemain = Repas(Sortie + 1, {EAR_Prevue});
    const QString test =
        VerifierTable<TVerificateurAbsenceRepas>(*Base, Base->XiAbsenceRepas, false);
    // A count rather than a mere presence, so that a message about the leaving day itself would
    // make the test fail.
    EXPECT_EQ(test.count(u"mais noté absent à la DP ce jour-là "_s), 1) << test.toStdString();
    EXPECT_TRUE(test.contains(u" sortie de l'établissement le "_s)) << test.toStdString();
    EXPECT_TRUE(Base->XiAbsenceRepas->Existe(lendemain));
    VerifierTable<TVerificateurAbsenceRepas>(*Base, Base->XiAbsenceRepas, true);
    EXPECT_TRUE(Base->XiAbsenceRepas->Existe(jourDeSortie));
    EXPECT_FALSE(Base->XiAbsenceRepas->Existe(lendemain));
    // The kept absence is merely planned, so it needs no follow-up and the second run has nothing
    // to say.
    EXPECT_TRUE(
        VerifierTable<TVerificateurAbsenceRepas>(*Base, Base->XiAbsenceRepas, true).isEmpty());
}

TEST_F(VerificateursAbsencesRepasInternat, SeuleUneAbsenceValideeAuRepasASonSuivi) {
    TFauxServiceSuivi::Installer(*Base);
    struct TCas {
        TypeSetEtatAbsenceRepas Midi;
        bool Suivie;
    };
    // Neither a planned nor an effective absence requires a follow-up on its own. Adding the
    // validated state to the planned one is what makes it required.
    for (const TCas &c : {TCas{{EAR_Prevue}, false}, TCas{{EAR_Effective}, false},
                          TCas{{EAR_Prevue, EAR_Validee}, true}}) {
        Base->XiAbsenceRepas->Vider();
        // Ten days before the leaving date lies within the pupil's stay, so the date check stays
        // out of the way.
        const uint32_t a = Repas(Sortie - 10, c.Midi);
        const QString test =
            VerifierTable<TVerificateurAbsenceRepas>(*Base, Base->XiAbsenceRepas, false);
        EXPECT_EQ(test.contains(u"Suivi AbsenceRepas manquant"), c.Suivie) << test.toStdString();
        VerifierTable<TVerificateurAbsenceRepas>(*Base, Base->XiAbsenceRepas, true);
        // Holds in both directions: the follow-up is created when it is required, and none is
        // created otherwise.
        EXPECT_EQ(Suivie(a, GAR_AbsenceRepas), c.Suivie);
    }
}

TEST_F(VerificateursAbsencesRepasInternat, UnSuiviAvecUnMediaNeSuitPasLAbsenceAInternat) {
    TypeAbsenceInternat i = Base->XiAbsenceInternat->Defaut();
    i.NumeroEleve = Eleve;
    i.NumeroMotif = Motif;
    const uint32_t absence = Base->XiAbsenceInternat->Creer(i);
    ASSERT_NE(absence, 0u);
    TypeMedia m = Base->XiMedia->Defaut();
    m.Code = u"TEL"_s;
    m.Libelle = u"Téléphone"_s;
    // The absence does have a follow-up, but one with a medium, so the verifier must still report
    // the main one as missing.
    Suivre(absence, GAR_AbsenceInternat, Base->XiMedia->Creer(m));
    // The pass without the service comes first because it repairs nothing: the same absence is
    // still at fault when the service becomes available.
    for (const bool avecService : {false, true}) {
        if (avecService) TFauxServiceSuivi::Installer(*Base);
        const QString texte =
            VerifierTable<TVerificateurAbsenceInternat>(*Base, Base->XiAbsenceInternat, true);
        EXPECT_TRUE(texte.contains(u"Suivi AbsenceInternat manquant")) << texte.toStdString();
        EXPECT_EQ(texte.contains(u"Service IServiceSuiviAbsenceRetard absent"), !avecService);
        EXPECT_EQ(Suivie(absence, GAR_AbsenceInternat), avecService);
    }
}

} // namespace
