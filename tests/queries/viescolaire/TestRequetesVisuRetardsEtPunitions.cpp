/*
 * Checks the text given for the date of a lateness and for the kinds of punishment. The first test
 * needs a base with hour labels, a reason and one stored lateness, then tries the day, hour and
 * year options; the second calls a static method and needs no base.
 */
#include "queries/viescolaire/RequetesVisuPunition.h"
#include "queries/viescolaire/RequetesVisuRetard.h"

#include "school/requetes/ElevesEssai.h"

#include "core/socle/Locale.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The date of a lateness with the short day name, its year and the time of the place; no
// blank around the dash; nothing for a lateness that no longer exists.
TEST_F(TElevesEssai, DateDUnRetard) {
    // The labels supply the time in the text: the place used below is slot 3 of the day, whose
    // start label is 8 + 3, "11h00".
    Base->LibellesHorairesEssai();
    TypeMotifRetard m = Base->XiMotifRetard->ArticlePredefini(
        TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
    m.Libelle = u"Motif non encore connu"_s;
    const uint32_t motif = Base->XiMotifRetard->Creer(m);
    TypeRetard r;
    Base->XiRetard->ValeursParDefautDe(r);
    r.NumeroEleve = Anne;
    r.NumeroMotif = r.NumeroMotifParent = motif;
    r.Place = uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(J(2018, 9, 11))) + 3;
    const uint32_t retard = Base->XiRetard->Creer(r);
    TRequetesVisuRetard &V = *Base->RequetesVisuRetard;
    // 11 September 2018 is a Tuesday, found at index 2. The name is read from the locale settings,
    // so the expectation follows the short names in use there.
    const QString mardi = ParametresLocale().NomsJoursCourts[2];
    const struct {
        bool jour, heure, annee;
        // A QString and not a literal pointer as in the other tables, since two of the texts are
        // joined with the day name at run time.
        QString attendu;
    } cas[] = {
        {true, true, true, mardi + u" 11/09/18-11h00"_s},
        {false, false, false, u"11/09"_s},
        {false, true, false, u"11/09-11h00"_s},
        {true, false, true, mardi + u" 11/09/18"_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(V.StrDateRetard(retard, c.jour, c.heure, c.annee), c.attendu);
    // The number stays in the variable after the row is gone, which is how the missing case is
    // reached.
    Base->XiRetard->Supprimer(TCardinalDynArray{retard});
    EXPECT_EQ(V.StrDateRetard(retard, true, true, true), QString());
}

// The kinds of punishment, long and short.
TEST(RequetesVisuPunition, GenresDePunition) {
    // The short form is not always a cut of the long one: GP_Autre gives "Autre" but "Divers", so
    // both columns are spelled out.
    const struct {
        TypeGenrePunition genre;
        const char16_t *long_, *court;
    } cas[] = {
        {GP_ExclusionCours, u"Exclusion de cours", u"Exclusion"},
        {GP_Retenues, u"Retenue", u"Retenue"},
        {GP_TIG, u"TIG", u"TIG"},
        {GP_Devoir, u"Devoir supplémentaire", u"Devoirs"},
        {GP_Autre, u"Autre", u"Divers"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TRequetesVisuPunition::StrGenrePunition(c.genre, true),
                  QString::fromUtf16(c.long_));
        EXPECT_EQ(TRequetesVisuPunition::StrGenrePunition(c.genre, false),
                  QString::fromUtf16(c.court));
    }
}
