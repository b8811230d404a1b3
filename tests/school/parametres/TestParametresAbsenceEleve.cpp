/*
 * Exercises the pupil absence block on its own: the numbers under which its setters record
 * changes, the values a new base receives, and two answers that also depend on program-wide
 * options. The trial wrapper supplies the block together with a partner that notes the recorded
 * changes and a list of published events. The last test alters global options and has to put them
 * back before it ends.
 */
#include "school/parametres/ParametresAbsenceEleve.h"

#include "school/options/OptionsDizudo.h"
#include "school/options/OptionsProgramme.h"
#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TAbsenceEssai = TBlocEssai<TParametresAbsenceEleve>;

} // namespace

// 0 and 3 to 19: a change is recorded under its own number and replays; 1 and 2 belong to
// no setter.
TEST(ParametresAbsenceEleve, NumerosDesSetters) {
    TAbsenceEssai t;
    TParametresAbsenceEleve &a = *t.Bloc;
    a.SetDemiJourneeBruteBulletin(true);
    a.SetPriseEnCompteCoursCalculDansDJ(true);
    a.SetDureeRetardDefaut(12);
    a.SetSeuilAlerteAcademie(-2);
    a.SetMentionnerAnniversaireFeuilleAppel(true);
    // Each entry shows the setter's number, its parameter and the value. The setters called
    // include both ends of the numbering, 0 and 19, and number 3, the first after the gap.
    EXPECT_EQ(t.Partenaire->FChangements,
              (QStringList{u"0: ADemiJourneeBruteBulletin=vrai | 0"_s,
                           u"3: APriseEnCompteCoursCalculDansDJ=vrai | 0"_s,
                           u"5: ADureeRetardDefaut=12 | 0"_s, u"13: ASeuilAlerteAcademie=-2 | 0"_s,
                           u"19: AMentionnerAnniversaireFeuilleAppel=vrai | 0"_s}));
    EXPECT_TRUE(t.Publies.isEmpty());

    TAbsenceEssai cible;
    t.Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Champs(), t.Champs());
    // The parameter is one that setter 3 would accept, and it carries false where the replay left
    // true. A number wrongly routed to that setter would therefore change the bytes.
    for (const uint32_t numero : {1u, 2u, 20u})
        cible.Bloc->AppliquerModification(
            numero, UnParametre<TParametreBooleen>(u"APriseEnCompteCoursCalculDansDJ"_s, false));
    EXPECT_EQ(cible.Champs(), t.Champs());
}

// The country's values, kept by value and never streamed; nothing recorded.
TEST(ParametresAbsenceEleve, NouvelleBase) {
    TAbsenceEssai t;
    TParametresAbsenceEleve &a = *t.Bloc;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    pays.DureeDAlerteMemoEleve = 7;
    pays.AutoriserSaisieAbsencesOuvertes = true;
    pays.ConvocationAutomatiqueSurAbsencePourTousLesCours = true;
    // Taken before the initialisation for its size only. The field values change afterwards, but
    // the country's values held by the block must add no bytes.
    const QByteArray vide = t.Champs();
    a.InitialiserNouvelleBase(pays);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_EQ(a.GetDureeDAlerteMemoEleve(), 7);
    EXPECT_EQ(a.GetDureeRetardDefaut(), 5u);
    EXPECT_EQ(a.GetSeuilAlerteFamille(), 3);
    EXPECT_EQ(a.GetSeuilAlerteAcademie(), 4);
    EXPECT_TRUE(a.GetDemiJourneeBruteBulletin() && a.GetSaisieAbsOuverteAutorisee() &&
                a.GetConvocationAutomatiqueSurAbsencePourTousLesCours() &&
                a.GetMentionnerAnniversaireFeuilleAppel());
    EXPECT_FALSE(a.GetFusionnerAbsCoursSuccessifs());
    EXPECT_EQ(a.ParametresPays().DureeDAlerteMemoEleve, 7);
    EXPECT_EQ(t.Champs().size(), vide.size());
}

// Absences during an internship count unless the runtime option removes them; then the
// block decides. Absences on free half-days follow the program's switch.
TEST(ParametresAbsenceEleve, OptionsDuProgramme) {
    TAbsenceEssai t;
    TParametresAbsenceEleve &a = *t.Bloc;
    // Both option sets are global, so copies are kept and restored at the end. The checks are
    // EXPECT, which lets the test run on to that restoration after a failure.
    const TypeOptionsDizudo options = OptionsDizudo;
    const TypeOptionsProgramme programme = OptionsProgramme;
    EXPECT_TRUE(a.PriseEnCompteAbsElevesEnStage());
    EXPECT_TRUE(a.AbsencesSurDemiJourneesLibres());
    OptionsDizudo.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
    OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres = false;
    EXPECT_FALSE(a.PriseEnCompteAbsElevesEnStage());
    EXPECT_FALSE(a.AbsencesSurDemiJourneesLibres());
    // With the runtime option on, the block's own field gives the answer: false while it is unset,
    // true from here.
    a.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
    EXPECT_TRUE(a.PriseEnCompteAbsElevesEnStage());
    OptionsDizudo = options;
    OptionsProgramme = programme;
}
