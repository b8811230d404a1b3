/*
 * Checks how grid options take their sizes and colours when they are built, and how they are then
 * copied, cloned and given legends. Two small test services answer for the screen and the skin; a
 * scope guard puts one in the extension dictionary, so options built inside its scope see it and
 * options built after it do not. The user's own colours come from the grid properties shared by
 * the whole program, which must be set before the options are built and reset afterwards. The
 * clone and legend tests need no service.
 */
#include "calc/grille/OptionsGrille.h"

#include "calc/contrats/MetriquesEcranGrille.h"
#include "calc/grille/ProprietesGrille.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <array>
#include <typeindex>

namespace {

class TEcranEssai : public TObjetInterfacable, public IMetriquesEcranGrille {
    TAV_INTERFACES(TEcranEssai, TObjetInterfacable, IMetriquesEcranGrille)
public:
    TEcranEssai(int32_t APixels, int32_t AZero)
        : TObjetInterfacable(true), FPixels(APixels), FZero(AZero) {}
    int32_t GetPixelsParPouce() override { return FPixels; }
    int32_t GetHauteurTexteZero() override { return FZero; }

private:
    int32_t FPixels;
    int32_t FZero;
};

class TSkinEssai : public TObjetInterfacable, public ICouleursSkinGrille {
    TAV_INTERFACES(TSkinEssai, TObjetInterfacable, ICouleursSkinGrille)
public:
    TSkinEssai() : TObjetInterfacable(true) {}
    TJeuxCouleurs GetJeuxCouleurs(int32_t ATypeSkinData) override {
        TJeuxCouleurs j;
        // Carries the skin type into a colour, so the set returned depends on the argument.
        j.CouleurClaire = ATypeSkinData;
        return j;
    }
    TColor GetCouleurFondPanel() override { return 0x00F8F8F8; }
    TColor GetCouleurTexte() override { return 0x00111111; }
    TColor GetCouleurClaire() override { return 0x00222222; }
};

// Registers a service for the test's duration.
template <class I> class TExtensionEssai {
public:
    explicit TExtensionEssai(const TPtr<IInterface> &AService) {
        TSingletonDictionnaireExtensions::AjouterExtension(I::IID, AService);
    }
    // Runs even when a test leaves its scope early, so a failed ASSERT or an exception does not
    // leave the service registered for the tests that follow.
    ~TExtensionEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
};

} // namespace

TEST(OptionsGrille, EchelleDeLEcran) {
    {
        // The options must be built while this guard lives. At 144 pixels per inch against 96 the
        // factor is 1.5, so the unscaled 40 becomes 60. Fonts follow the height of the zero
        // instead: 21 against 14, which is 1.5 again. The closing brace removes the service before
        // the second half of the test.
        const TExtensionEssai<IMetriquesEcranGrille> ecran(
            TPtr<IInterface>(Creer<TEcranEssai>(144, 21)->CommeInterface()));
        const TOptionsGrille o;
        EXPECT_EQ(o.Taille.MIN_TAILLE_TRANCHE, 60);
        EXPECT_EQ(o.Taille.MAX_TAILLE_TRANCHE, 90);
        EXPECT_EQ(o.Taille.SCROLLBAR_SIZE, 29); // 28.5 rounded away from zero
        EXPECT_EQ(o.Taille.MIN_PLAGES_VISIBLES, 0);
        EXPECT_EQ(o.FPaint[cThemeStd].TAILLE_POLICE_BLOC, 11); // 7 * 21 / 14 = 10.5
        EXPECT_EQ(TOptionsGrilleDizudoTav(0).Taille.MIN_TAILLE_HORAIRE, 14);
    }
    // Without a screen service nothing is scaled, and the skin's start values stand.
    const TOptionsGrille o;
    EXPECT_EQ(o.Taille.MIN_TAILLE_TRANCHE, 40);
    EXPECT_EQ(o.Taille.MAX_TAILLE_LEGENDE_TRANCHE, 120);
    EXPECT_EQ(o.FPaint[cThemeStd].TAILLE_POLICE_BLOC, 7);
    EXPECT_EQ(o.FPaint[cThemeStd].COULEUR_FOND_PANEL, 0x00E2E2E2);
    EXPECT_EQ(o.FPaint[cThemeStd].COULEUR_LEGENDE_HORAIRE, 0x00776E6B);
    EXPECT_EQ(o.FPaint[cThemeDiag].COULEUR_FOND_GRILLE, 0x00808080);
    EXPECT_EQ(o.FPaint[cThemeDiag].COULEUR_LIGNES_GRILLE, 0x00E2E2E2);
    EXPECT_EQ(o.FPaint[cThemePermutation], o.FPaint[cThemeStd]);
}

TEST(OptionsGrille, CouleursDuSkinEtDeLUtilisateur) {
    const TExtensionEssai<ICouleursSkinGrille> skin(
        TPtr<IInterface>(Creer<TSkinEssai>()->CommeInterface()));
    TPropAffVuzGrille::InitPropGrille();
    TPropAffVuzGrille::GetPropGrille().SetCouleurFondPersonnalisee(true, 0x00ABCDEF);
    // Built last on purpose: the fields are filled at construction and the object is const, so the
    // skin service and the custom background must already be in place.
    const TOptionsGrilleDizudoTav o(3);
    const TypeOptionsGrillePaint &std = o.FPaint[cThemeStd];
    EXPECT_EQ(std.COULEUR_FOND_GRILLE, 0x00ABCDEF);
    EXPECT_EQ(std.COULEUR_LIGNES_GRILLE, 0x00848484);
    // The custom background reaches the standard theme but not the diagnostic one, which keeps the
    // grey it has without a skin. Its lines do follow the skin: the panel colour F8F8F8 replaces
    // E2E2E2.
    EXPECT_EQ(o.FPaint[cThemeDiag].COULEUR_FOND_GRILLE, 0x00808080);
    EXPECT_EQ(o.FPaint[cThemeDiag].COULEUR_LIGNES_GRILLE, 0x00F8F8F8);
    EXPECT_EQ(std.COULEUR_FOND_PANEL, 0x00F8F8F8);
    EXPECT_EQ(std.COULEUR_LEGENDE_TRANCHE, 0);
    EXPECT_EQ(std.FOND_LEGENDE_PLAGE, 0x00222222);
    EXPECT_EQ(std.TAILLE_POLICE_BLOC, 8);
    EXPECT_EQ(std.DECALAGE_LIBELLE_HORAIRE, 9);
    EXPECT_EQ(o.Taille.EPAISSEUR_SEPARATEUR_PLAGES, 4);
    EXPECT_EQ(o.Diagnostic.COULEUR_EVAL_EXCLUE, 0x00FFFF80);
    EXPECT_EQ(o.Diagnostic.COULEUR_EVAL_CRITIQUE, 0x00222222);
    EXPECT_EQ(o.FOptionsContenuBloc.PoliceRubrique.Nom, QStringLiteral("Arial"));
    EXPECT_TRUE(o.FOptionsContenuBloc.PoliceRubrique.Styles.Contient(TypeStylePolice::fsBold));
    EXPECT_EQ(o.GetTypeSkinData(), 3);
    // The property bag outlives the test, so the custom background would otherwise colour options
    // built by later tests.
    TPropAffVuzGrille::InitPropGrille();
}

TEST(OptionsGrille, ClonesEtCopies) {
    TOptionsGrilleDizudoTav source(5);
    source.FTheme = cThemeDiag;
    source.Taille.MIN_ONGLET = 99;
    source.FOptionsContenuBloc.bSansBandeau = true;
    TOptionsGrilleDizudoTav cible(1);
    cible.FTheme = cThemePermutation;
    // Assign copies sizes, skin type and block content but leaves the target's theme alone.
    // Paint() therefore still answers with the target's permutation entry, although the source was
    // on the diagnostic theme.
    cible.Assign(source);
    EXPECT_EQ(cible.FTheme, cThemePermutation);
    EXPECT_EQ(cible.Taille.MIN_ONGLET, 99);
    EXPECT_EQ(cible.GetTypeSkinData(), 5);
    EXPECT_TRUE(cible.FOptionsContenuBloc == source.FOptionsContenuBloc);
    EXPECT_EQ(cible.Paint(), cible.FPaint[cThemePermutation]);

    // Meeting and council options clone as timetable options.
    TOptionsGrilleRencontreDizudoTav rencontre(2);
    const std::array<TypeLegendeRencontre, 1> legendes{LR_SalleRencontre};
    rencontre.SetLegendes(legendes, true);
    const std::unique_ptr<TOptionsGrille> clone = rencontre.CreateClone();
    auto classe = [](const std::unique_ptr<TOptionsGrille> &AOptions) {
        // typeid gives the dynamic class only through a reference to a polymorphic object; applied
        // to the pointer it would name the static type and the comparisons would prove nothing.
        const TOptionsGrille &o = *AOptions;
        return std::type_index(typeid(o));
    };
    EXPECT_EQ(classe(clone), std::type_index(typeid(TOptionsGrilleDizudoTav)));
    EXPECT_EQ(static_cast<TOptionsGrilleDizudo &>(*clone).GetTypeSkinData(), 2);
    EXPECT_EQ(classe(TOptionsGrilleConseilDizudoTav(0).CreateClone()),
              std::type_index(typeid(TOptionsGrilleDizudoTav)));
    EXPECT_EQ(classe(TOptionsGrille().CreateClone()), std::type_index(typeid(TOptionsGrille)));

    TOptionsGrilleCoursDizudoTav cours(0);
    const std::array<TypeLegendeCours, 2> l{LC_MatiereCours, LC_SalleCours};
    cours.SetLegendes(ClasseEx, l, FCC_Classe);
    const std::unique_ptr<TOptionsGrille> copie = cours.CreateClone();
    // A cast to a reference throws std::bad_cast on a wrong class, so this line also checks that
    // course options keep their class when cloned, unlike the meeting and council ones.
    auto &c = dynamic_cast<TOptionsGrilleCoursDizudoTav &>(*copie);
    EXPECT_EQ(c.GetTypeFondCouleurCours(ClasseEx), FCC_Classe);
    c.SetLegendes(ClasseEx, {}, FCC_Site);
    EXPECT_EQ(cours.GetTypeFondCouleurCours(ClasseEx), FCC_Classe); // maps not shared
}

TEST(OptionsGrille, LegendesParGenre) {
    TOptionsGrilleCoursDizudoTav o(0);
    const std::array<TypeLegendeCours, 1> defaut{LC_ProfesseurCours};
    // The result tells whether anything changed: true for the first call, false for the same
    // values again. With no genre given, the values become the defaults, which SalleEx reads while
    // no genre has an entry.
    EXPECT_TRUE(o.SetLegendes(defaut, FCC_Matiere));
    EXPECT_FALSE(o.SetLegendes(defaut, FCC_Matiere));
    EXPECT_EQ(o.GetLegendesCours(SalleEx), (QList<TypeLegendeCours>{LC_ProfesseurCours}));

    const std::array<TypeLegendeCours, 1> profs{LC_SalleCours};
    EXPECT_TRUE(o.SetLegendes(ProfesseurEx, profs, FCC_Site));
    // Another genre takes the first entry; the invalid genre the defaults.
    EXPECT_EQ(o.GetLegendesCours(SalleEx), (QList<TypeLegendeCours>{LC_SalleCours}));
    EXPECT_EQ(o.GetTypeFondCouleurCours(SalleEx), FCC_Site);
    EXPECT_EQ(o.GetLegendesCours(InvalideEx), (QList<TypeLegendeCours>{LC_ProfesseurCours}));
    EXPECT_EQ(o.GetTypeFondCouleurCours(InvalideEx), FCC_Matiere);

    // A part and a pupil share the class's entry.
    const std::array<TypeLegendeCours, 2> classes{LC_ClasseCours, LC_GroupeCours};
    EXPECT_TRUE(o.SetLegendes(PartieEx, classes, FCC_Classe));
    EXPECT_FALSE(o.SetLegendes(ClasseEx, classes, FCC_Classe));
    EXPECT_EQ(o.GetLegendesCours(EleveEx),
              (QList<TypeLegendeCours>{LC_ClasseCours, LC_GroupeCours}));
    // The legends are the same as before; the new background colour type alone is enough to count
    // as a change.
    EXPECT_TRUE(o.SetLegendes(EleveEx, classes, FCC_Matiere));
}
