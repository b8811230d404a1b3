#include "queries/dates/RequetesVisuPlaces.h"

#include "core/socle/Locale.h"
#include "school/requetes/AnneeScolaireEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Ten slots a day, Monday to Friday; slot k from (8 + k)h00 to (8 + k)h55, so the end of a
// slot and the start of the next differ by a five-minute break.
struct TPlacesEssai : TAnneeScolaireEssai {
    TRequetesVisuPlaces &V = *Base->RequetesVisuPlaces;
    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        for (uint32_t k = 0; k < 10; ++k) {
            Libelle(k, H_Debut, QString::asprintf("%02dh00", 8 + k));
            Libelle(k, H_Fin, QString::asprintf("%02dh55", 8 + k));
        }
    }
    void Libelle(uint32_t ASlot, TypePositionPlage APosition, const QString &ATexte) {
        Base->XiLibelleHoraire->Creer(
            TypeLibelleHoraire{0, ASlot, APosition, 0, ATexte, true, true});
    }
};
} // namespace

// Runs of slots: the day's last slot ends the run whatever the end flag; otherwise the end
// of the last slot, or the start of the slot after it.
TEST_F(TPlacesEssai, HorairesDesPlages) {
    EXPECT_EQ(V.StrHorairesPlage(12, 2, u"-"_s, false), u"10h00 - 12h00"_s);
    EXPECT_EQ(V.StrHorairesPlage(12, 2, u"à"_s, true), u"10h00 à 11h55"_s);
    EXPECT_EQ(V.StrHorairesPlage(18, 2, u"à"_s, false), u"16h00 à 17h55"_s);
    EXPECT_EQ(V.StrHorairesPlage(18, 2, u"à"_s, true), u"16h00 à 17h55"_s);

    QString jour, horaire;
    EXPECT_TRUE(V.JourEtHoraireDePlace(12, true, jour, horaire));
    EXPECT_EQ(jour, u"mardi"_s);
    EXPECT_EQ(horaire, u"10h55"_s);
    EXPECT_FALSE(V.JourEtHoraireDePlace(50, false, jour, horaire));
    EXPECT_EQ(jour, u"Non placé"_s);
    EXPECT_TRUE(horaire.isEmpty());

    EXPECT_EQ(V.StrJourHorairesPlage(12, 2), u"mardi de 10h00 à 11h55"_s);
    EXPECT_EQ(V.StrJourHorairesPlage(18, 3), u"???"_s); // runs into Wednesday
    EXPECT_EQ(V.StrJourHorairesPlage(50, 1), u"???"_s);
    EXPECT_EQ(V.StrJourHorairesPlage(49, 2), u"???"_s); // past the cycle
}

TEST_F(TPlacesEssai, DatesDePlaces) {
    // Week 2 starts on Monday 6 September; place 12 is Tuesday's third slot.
    EXPECT_EQ(V.StrDateDePlace(12, 2, u"d mmmm"_s, QString()), u"7 septembre"_s);
    EXPECT_EQ(V.StrDateDePlace(12, 2, QString(), u"à"_s), u"07/09/2021 à 10h00"_s);
    const struct {
        TypeElementsDatePlace elements;
        const char16_t *attendu;
    } cas[] = {
        {{}, u"07/09"},
        {{EDP_JourAbrege}, u"mar. 07/09"},
        {{EDP_JourComplet}, u"mardi 07/09"},
        {{EDP_JourAbrege, EDP_JourComplet}, u"mardi 07/09"},
        {{EDP_JourComplet, EDP_Heure}, u"mardi 07/09 à 10h00"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(V.StrDateHeurePlace(12, uint8_t(2), c.elements), QString::fromUtf16(c.attendu));
    TDateTime date = 0;
    V.StrDateHeurePlace(12, 2, {}, date);
    EXPECT_EQ(date, J(2021, 9, 7));

    // A slot without a time label: the date alone, no trailing blank.
    Base->XiLibelleHoraire->Supprimer(
        TCardinalDynArray{Base->XiLibelleHoraire->NumeroDeLibelleHoraire(2, H_Debut)});
    EXPECT_EQ(V.StrDateDePlace(12, 2, QString(), u"à"_s), u"07/09/2021"_s);
    EXPECT_EQ(V.StrDateHeurePlace(12, uint8_t(2), {EDP_Heure}), u"07/09"_s);

    // Another date separator reaches every day-and-month text.
    TParametresLocale locale = ParametresLocale();
    const TParametresLocale avant = locale;
    locale.SeparateurDate = u'.';
    DefinirParametresLocale(locale);
    EXPECT_EQ(V.StrDateHeurePlace(13, uint8_t(2), {}), u"07.09"_s);
    EXPECT_EQ(V.StrPlagePlacesAnnuelles(20, 21), u"01.09 de 08h00 à 09h55"_s);
    DefinirParametresLocale(avant);
}

// Year-long places count from Wednesday 1 September, ten a day.
TEST_F(TPlacesEssai, PlagesDePlacesAnnuelles) {
    EXPECT_EQ(V.StrPlagePlacesAnnuelles(20, 23), u"01/09 de 08h00 à 11h55"_s);
    EXPECT_EQ(V.StrPlagePlacesAnnuelles(22, 47), u"01/09 à 10h00 au 03/09 à 15h55"_s);
    EXPECT_EQ(V.StrPlagePlacesAnnuelles(23, 22), QString());
    EXPECT_EQ(V.StrPlagePlacesAnnuelles(50, 51), QString()); // Saturday, no day of the cycle
}

TEST_F(TPlacesEssai, Durees) {
    Base->ParametresGrille->SetDureeSequence(30.0 / 1440);
    EXPECT_EQ(V.StrDureePlaces(3), u"1h30"_s);
    EXPECT_EQ(V.StrDureePlaces(0), u"0h00"_s);
}
