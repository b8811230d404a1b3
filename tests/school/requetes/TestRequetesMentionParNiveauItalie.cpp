/*
 * Checks which pupils of a class have, for a given period, a mention that translates to the code
 * "46". A pupil's mention is stored per period, and a separate row translates it for one level and
 * one genre of establishment. The fixture must therefore make the class, its level, its
 * establishment and the translation rows agree before any mention can yield a code. The test then
 * varies the period and the class to show when the list stays empty.
 */
#include "school/requetes/RequetesMentionParNiveauItalie.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/ClassificationItalie.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/notation/Mention.h"
#include "school/notation/MentionParNiveauItalie.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationEleve.h"
#include "school/requetes/PeriodesClassesEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// 6A at a level of an establishment of genre Liceo; over the third trimester 6A holds Anne
// and David, Bruno having left it.
struct TRequetesMentionItalieEssai : TPeriodesClassesEssai {
    TRequetesMentionParNiveauItalie *R = nullptr;
    uint32_t Niveau = 0, Genre = 0, Promu = 0, Recale = 0;

    void SetUp() override {
        TPeriodesClassesEssai::SetUp();
        // Takes the address of the object Base holds; R does not own it and is valid only as long
        // as Base is.
        R = &*Base->RequetesMentionParNiveauItalie;
        Niveau = Base->XiNiveau->TousLesNumeros().first();
        Genre = Base->XiGenreEtablissement->Creer(TypeGenreEtablissement{0, {}, u"Liceo"_s, {}});
        const uint32_t etablissement = Base->XiClasse->GetNumeroEtablissement(A);
        TypeEtablissement e = *Base->XiEtablissement->GetArticleExistant(etablissement);
        // The genre is set on the establishment of 6A because the class reaches it only from
        // there. The level is set on the class itself just below.
        e.NumeroGenreEtablissement = Genre;
        Base->XiEtablissement->Modifier(etablissement, e);
        TypeClasse c = *Base->XiClasse->GetArticleExistant(A);
        c.NumeroNiveau = Niveau;
        Base->XiClasse->Modifier(A, c);
        // Must come after Niveau and Genre are set, as NouvelleMention copies both into the
        // translation row. Promu gets the code looked for, Recale another one.
        Promu = NouvelleMention(u"Ammesso"_s, 1, u"46"_s);
        Recale = NouvelleMention(u"Non ammesso"_s, 2, u"10"_s);
    }
    // Creates the mention together with its translation for the fixture's level and genre; for a
    // class at another level this row does not apply.
    uint32_t NouvelleMention(const QString &ALibelle, int32_t AOrdre, const QString &ACode) {
        TypeMention m;
        Base->XiMention->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Ordre = AOrdre;
        const uint32_t n = Base->XiMention->Creer(m);
        Base->XiMentionParNiveauItalie->Creer(
            TypeMentionParNiveauItalie{0, n, Niveau, CL_Q3, Genre, ACode});
        return n;
    }
    void Mention(uint32_t AEleve, uint32_t APeriode, uint32_t AMention) {
        Base->XiRelationPeriodeNotationEleve->Creer(
            TypeRelationPeriodeNotationEleve{0, APeriode, AEleve, AMention, {}});
    }
};
} // namespace

TEST_F(TRequetesMentionItalieEssai, ElevesDeClasseAvecCode46) {
    // Anne gets the mention in all six periods, so where the table expects an empty list the
    // period is the cause, not a missing mention.
    for (const uint32_t p : {T1, T2, T3, S1, S2, PC}) Mention(Anne, p, Promu);
    Mention(Bruno, T3, Promu); // in 6B over the trimester
    // A mention in the right class and period, but its code is "10", so David must not be listed.
    Mention(David, T3, Recale);
    TypePeriodeNotation hors;
    P.ValeursParDefautDe(hors);
    hors.Libelle = u"Esame"_s;
    const uint32_t nonOfficielle = P.Creer(hors);
    Mention(Anne, nonOfficielle, Promu);

    // Only the periods that close the year, T3, S2 and PC, list anyone. The earlier ones, the one
    // created here and number 0 give an empty list.
    const struct {
        const char *nom;
        uint32_t periode;
        TCardinalDynArray attendu;
    } cas[] = {
        {"troisième trimestre", T3, {Anne}},
        {"second semestre", S2, {Anne}},
        {"période continue", PC, {Anne}},
        {"premier trimestre", T1, {}},
        {"second trimestre", T2, {}},
        {"premier semestre", S1, {}},
        {"période non officielle", nonOfficielle, {}},
        {"période absente", 0, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->ElevesDeClasseAvecCode46(A, c.periode), c.attendu) << c.nom;
    // David has no mention for the second semester: translation 0, code "27", not listed.
    EXPECT_EQ(R->ElevesDeClasseAvecCode46(A, S2), TCardinalDynArray{Anne});
    // 6B has no level, so Bruno's mention translates to nothing there.
    EXPECT_TRUE(R->ElevesDeClasseAvecCode46(B, T3).isEmpty());
}
