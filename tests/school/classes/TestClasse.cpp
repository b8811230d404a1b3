/*
 * Checks the class table of a school test base: defaults and mandatory references, name searches,
 * the extraction flag, colours and preferred rooms, then levels and notation. The base already
 * holds a reserved empty class, and much of the testing is about where that class is left out and
 * where it still appears. Tests create classes by name and then change single fields through a
 * helper that rewrites the whole row. Number 999 stands for a class that does not exist, for which
 * the reads give a neutral value.
 */
#include "school/classes/Classe.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationClasse.h"
#include "school/classes/Salle.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/CDI.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/notation/Evolution.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresNotation.h"
#include "school/types/GenreNotation.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TClassesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiClasse &C = *Base->XiClasse;
    // Read through the reference above, which itself needs the base, so the three members must
    // keep this order.
    uint32_t Vide = C.NumeroClasseVide();
    uint32_t Creer(const QString &ANom) { return Base->CreerClasse(ANom); }
    void Modifier(uint32_t AClasse, const std::function<void(TypeClasse &)> &AChanger) {
        // The change is made on a copy and the whole row goes through Modifier, so the table
        // receives the old state and the new one separately.
        TypeClasse r = *C.GetArticleExistant(AClasse);
        AChanger(r);
        C.Modifier(AClasse, r);
    }
};
} // namespace

TEST_F(TClassesEssai, ParDefautEtReferences) {
    // The notation and the calendar must be in place before the defaults are read, since the new
    // class takes both from the base.
    Base->ParametresNotation->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
    const uint32_t calendrier =
        Base->XiCalendrier->Creer(TypeCalendrier{0, u"Trimestres"_s, {}, 1});
    TypeClasse r;
    C.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCCL_Utilisateur);
    EXPECT_TRUE(r.Visible);
    EXPECT_FALSE(r.EstExtrait);
    EXPECT_EQ(r.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(r.NumeroMaquetteReleve, Base->XiMaquetteReleve->NumeroMaquetteStandard());
    EXPECT_EQ(r.NumeroEtablissementBase,
              Base->XiEtablissementBase->NumeroEtablissementBasePrincipal());
    EXPECT_EQ(r.NumeroMaquetteBulletinCompetence, Base->XiBulletin->BulletinStandardCompetences());
    EXPECT_EQ(r.NumeroCalendrierPreferentiel, calendrier);
    // The same colour answers for a missing class and for classes without a common colour.
    EXPECT_EQ(r.Couleur, CouleurRGB(255, 255, 153));
    EXPECT_TRUE(r.PublierBrevet);
    EXPECT_EQ(r.NumeroContraintes, 0u);

    r.Nom = u"6A"_s;
    // The defaults leave the constraints at 0, which creation refuses; the only change made before
    // the successful attempt is to fill them in.
    EXPECT_THROW(C.Creer(r), EExceptionReferencementInvalide);
    r.NumeroContraintes = Base->CreerContraintesClasse();
    const uint32_t a = C.Creer(r);
    EXPECT_EQ(C.GetNumeroEtablissement(a), Base->EtablissementPrincipal);
    // A missing class has no establishment, reported as 0 and not as an error.
    EXPECT_EQ(C.GetNumeroEtablissement(999), 0u);

    // The portal, the templates and the calendar a class names cannot go.
    const uint32_t cdi =
        Base->XiCDI->Creer(TypeCDI{0, u"e-sidoc"_s, {}, {}, {}, {}, false, {}, {}});
    // The portal is attached after creation, and its deletion is refused from then on.
    Modifier(a, [&](TypeClasse &AClasse) { AClasse.NumeroCDI = cdi; });
    EXPECT_EQ(C.ClassesAvecNumeroCDI(cdi), TableauCardinal({a}));
    EXPECT_THROW(Base->XiCDI->Supprimer(TCardinalDynArray{cdi}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiCalendrier->Supprimer(TCardinalDynArray{calendrier}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(C.ClassesAvecNumeroEtablissementBase(r.NumeroEtablissementBase),
              TableauCardinal({Vide, a}));
    r.Nom = u"6B"_s;
    r.NumeroMaquetteBulletinCompetence = 0;
    // The competence template is mandatory as well: 0 is refused, not taken to mean none.
    EXPECT_THROW(C.Creer(r), EExceptionReferencementInvalide);
}

TEST_F(TClassesEssai, NomsEtClasseVide) {
    // The base holds only the empty class at this point, and the counts and lists of real classes
    // leave it out.
    EXPECT_EQ(C.NombreClassesReelles(), 0);
    EXPECT_TRUE(C.ClassesTriees().isEmpty());
    EXPECT_TRUE(C.ClassesVisiblesTriees().isEmpty());
    EXPECT_TRUE(C.EnsembleNumerosClassesReelles().Count() == 0);
    EXPECT_EQ(C.ClasseReservee(), Vide);
    // The empty class can be neither changed nor deleted, whereas an ordinary class can be
    // changed.
    EXPECT_FALSE(C.EstModifiable(Vide));
    EXPECT_FALSE(C.EstSupprimable(Vide));

    // Created before 6A although its name sorts after it, so the sorted list below cannot pass by
    // creation order.
    const uint32_t seconde = Creer(u"Seconde É"_s);
    const uint32_t a = Creer(u"6A"_s);
    EXPECT_THROW(Creer(u"6A"_s), EExceptionCreationImpossible);
    EXPECT_TRUE(C.EstModifiable(a));
    EXPECT_EQ(C.NumeroClasseDeNom(u"6A"_s), a);
    // An exact search respects case and accents; an approximate one ignores both, so SECONDE E
    // finds Seconde É only with the flag set.
    const struct {
        const char16_t *nom;
        bool approche;
        uint32_t trouvee;
    } cas[] = {
        {u"Seconde É", false, seconde}, {u"SECONDE E", false, 0}, {u"SECONDE E", true, seconde},
        {u"seconde é", true, seconde},  {u"6a", true, a},         {u"7A", true, 0}};
    for (const auto &c : cas)
        EXPECT_EQ(C.TrouverNumeroClasse(QString::fromUtf16(c.nom), c.approche), c.trouvee)
            << QString::fromUtf16(c.nom).toStdString();

    EXPECT_EQ(C.NombreClassesReelles(), 2);
    EXPECT_EQ(C.ClassesTriees(), TableauCardinal({a, seconde}));
    EXPECT_EQ(C.EnsembleNumerosClassesReelles(), TypeEnsembleCardinal({a, seconde}));

    Modifier(a, [](TypeClasse &AClasse) { AClasse.NomDivisionGEP = u"6EME A"_s; });
    EXPECT_EQ(C.NumeroClasseDeNomDivisionGEP(u"6EME A"_s), a);
    // The division name is compared exactly, with no approximate mode.
    EXPECT_EQ(C.NumeroClasseDeNomDivisionGEP(u"6eme a"_s), 0u);
}

TEST_F(TClassesEssai, Extraction) {
    const uint32_t a = Creer(u"A"_s), b = Creer(u"B"_s), c = Creer(u"C"_s);
    const uint32_t cachee = Creer(u"Cachée"_s);
    // A hidden class leaves the visible lists but can still be extracted, which the totals below
    // depend on.
    Modifier(cachee, [](TypeClasse &AClasse) { AClasse.Visible = false; });
    EXPECT_EQ(C.ClassesVisiblesTriees(), TableauCardinal({a, b, c}));
    EXPECT_FALSE(C.ExtraireClasses(TableauCardinal({a}), false));
    // The result tells whether the flag changed: true the first time, false when repeated. The
    // empty class and a missing one are left alone, also with false.
    EXPECT_TRUE(C.ModifierEstExtrait(c, true));
    EXPECT_FALSE(C.ModifierEstExtrait(c, true));
    EXPECT_FALSE(C.ModifierEstExtrait(Vide, true));
    EXPECT_FALSE(C.ModifierEstExtrait(999, true));

    for (int fois = 0; fois < 2; ++fois) {
        // The call replaces the selection: c was marked just before and drops out. The second
        // round finds the same selection in place and still returns true, so true does not prove
        // that the result differs.
        EXPECT_TRUE(C.ExtraireClasses(TableauCardinal({a, b}), true)) << fois;
        EXPECT_EQ(C.ClassesVisiblesExtraites(), TableauCardinal({a, b})) << fois;
        EXPECT_FALSE(C.GetEstExtrait(c));
    }
    EXPECT_EQ(C.NombreClassesVisiblesExtraites(), 2);
    // Classes a and b are extracted, but c is visible and is not.
    EXPECT_FALSE(C.ToutesClassesExtraites());

    // Every class but the empty one, hidden ones included.
    EXPECT_TRUE(C.ExtraireToutesLesClasses(true));
    EXPECT_TRUE(C.GetEstExtrait(cachee));
    EXPECT_FALSE(C.GetEstExtrait(Vide));
    // Nothing is left to change, so the repeat answers false.
    EXPECT_FALSE(C.ExtraireToutesLesClasses(true));
    EXPECT_FALSE(C.ToutesClassesExtraites()); // the hidden class is not visible
    EXPECT_TRUE(C.ExtraireClassesVisibles(false, false));
    EXPECT_TRUE(C.ClassesVisiblesExtraites().isEmpty());
    // The second argument brings in the empty class. It then carries the flag, yet the list of
    // visible extracted classes still omits it.
    EXPECT_TRUE(C.ExtraireClassesVisibles(true, true));
    EXPECT_TRUE(C.GetEstExtrait(Vide));
    EXPECT_EQ(C.ClassesVisiblesExtraites(), TableauCardinal({a, b, c}));
}

TEST_F(TClassesEssai, CouleursEtSalles) {
    const uint32_t rouge = Creer(u"R"_s), rouge2 = Creer(u"R2"_s), vert = Creer(u"V"_s);
    Modifier(rouge, [](TypeClasse &AClasse) { AClasse.Couleur = CouleurRGB(255, 0, 0); });
    Modifier(rouge2, [](TypeClasse &AClasse) { AClasse.Couleur = CouleurRGB(255, 0, 0); });
    Modifier(vert, [](TypeClasse &AClasse) { AClasse.Couleur = CouleurRGB(0, 255, 0); });
    const TColor jaune = CouleurRGB(255, 255, 153);
    EXPECT_EQ(C.CouleurCommune(TableauCardinal({rouge, rouge2})), CouleurRGB(255, 0, 0));
    EXPECT_EQ(C.CouleurCommune(TableauCardinal({rouge, vert})), jaune);
    // With no class there is no common colour, so the default comes back as it does for red
    // against green.
    EXPECT_EQ(C.CouleurCommune({}), jaune);
    EXPECT_EQ(C.GetCouleur(999), jaune);

    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"B12"_s, 1, 30, 0, false, {}, 0});
    Modifier(rouge, [&](TypeClasse &AClasse) { AClasse.NumeroSallePreferentielle = salle; });
    Modifier(vert, [&](TypeClasse &AClasse) {
        AClasse.NumeroSallePreferentielle = Base->XiSalle->NumeroSalleVide();
    });
    EXPECT_EQ(C.GetNumeroSallePreferentielle(rouge), salle);
    // The empty room is stored but read back as 0, so a caller has one value to test for no
    // preferred room.
    EXPECT_EQ(C.GetNumeroSallePreferentielle(vert), 0u);
    EXPECT_EQ(C.GetNumeroSallePreferentielle(999), 0u);
    EXPECT_EQ(C.ClassesAvecNumeroSallePreferentielle(salle), TableauCardinal({rouge}));
}

TEST_F(TClassesEssai, NiveauxEtNotation) {
    const uint32_t troisieme = Base->XiNiveau->NumeroNiveau3EME();
    const uint32_t a = Creer(u"3A"_s), b = Creer(u"3B"_s), sans = Creer(u"Sans"_s);
    // The level is set on b before a, yet the list comes out in name order.
    for (const uint32_t n : {b, a})
        Modifier(n, [&](TypeClasse &AClasse) { AClasse.NumeroNiveau = troisieme; });
    EXPECT_TRUE(C.EstClasseDe3eme(a));
    EXPECT_FALSE(C.EstClasseDe3eme(sans));
    EXPECT_FALSE(C.EstClasseDe3eme(999));
    EXPECT_EQ(C.ClassesDuNiveauTriees(troisieme), TableauCardinal({a, b}));
    // A class without level is not of a predefined level the base lacks.
    Base->XiNiveau->Supprimer(TCardinalDynArray{Base->XiNiveau->NumeroNiveau2ND()});
    // The class has no level and the base no longer has this one; two absences must not be taken
    // for a match.
    EXPECT_FALSE(C.EstClasseDuNiveauPredefini(sans, OCN_Pre_2ND));

    TParametresAnnee &annee = *Base->ParametresAnnee;
    annee.SetDateFinPeriodeNotation(SecondTrimestre, 46100);
    annee.SetDateFinPeriodeNotation(PremierSemestre, 46060);
    // The date is the day after the second term or the first semester ends: 46100 gives 46101 and
    // 46060 gives 46061. Annual notation gives the first day of the year, and the last two kinds
    // give 0, no date.
    const struct {
        TypeGenreNotation genre;
        TDateTime date;
    } cas[] = {{TypeGenreNotation::Trimestrielle, 46101},
               {TypeGenreNotation::Semestrielle, 46061},
               {TypeGenreNotation::Annuelle, annee.GetPremiereDate()},
               {TypeGenreNotation::Multiple, 0},
               {TypeGenreNotation::Aucun, 0}};
    for (const auto &c : cas) {
        TypeClasse r;
        C.ValeursParDefautDe(r);
        r.GenreNotation = c.genre;
        // The method takes a record and not a number, so no class has to be created for these
        // cases.
        EXPECT_EQ(C.DatePublicationBrevetParDefaut(r), c.date) << int(c.genre);
    }

    Modifier(a, [](TypeClasse &AClasse) { AClasse.GenreNotation = TypeGenreNotation::Multiple; });
    // A missing class is not skipped: it adds Aucun to the set.
    EXPECT_EQ(C.GenresNotationDesClasses(TableauCardinal({a, 999})),
              (TypeGenresNotation{TypeGenreNotation::Multiple, TypeGenreNotation::Aucun}));
    EXPECT_EQ(C.GetGenreNotation(999), TypeGenreNotation::Aucun);
}
