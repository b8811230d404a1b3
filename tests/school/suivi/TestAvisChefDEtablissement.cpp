/*
 * Tests two tables of the pupil's school record. For the head's opinions, the origin of a row
 * decides whether it may be repeated, changed or deleted, and how old origin values convert to
 * current ones. For the report-book entries, a pupil and a level identify one row holding several
 * comments, each with its own author, who must exist and cannot be deleted while named there.
 */
#include "school/suivi/InfosLivretScolaireEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/suivi/AvisCommentaire.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeAvisChefDEtablissement Avis(TypeOrigineCreationAvisChefDEtablissement AOrigine,
                                const QString &ALibelle) {
    // Value initialisation zeroes the fields not set here, so the tests vary only the origin and
    // the label.
    TypeAvisChefDEtablissement r{};
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    return r;
}
} // namespace

TEST(AvisChefDEtablissement, OriginesProtegees) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiAvisChefDEtablissement &a = *base->XiAvisChefDEtablissement;
    TypeAvisChefDEtablissement r;
    a.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCACDE_Utilisateur);
    const uint32_t nonRempli = a.Creer(Avis(OCACDE_NonRempli, u"Avis non rempli"_s));
    // The "not filled" origin may occur in several rows, unlike the predefined opinions below.
    const uint32_t nonRempli2 = a.Creer(Avis(OCACDE_NonRempli, u"Non rempli"_s));
    const uint32_t utilisateur = a.Creer(Avis(OCACDE_Utilisateur, u"Le mien"_s));
    const uint32_t favorable = a.Creer(Avis(OCACDE_Favorable, u"Favorable"_s));
    const uint32_t defavorable = a.Creer(Avis(OCACDE_Defavorable, u"Défavorable"_s));
    // The label differs, but the origin is already taken, and that alone causes the refusal.
    EXPECT_THROW(a.Creer(Avis(OCACDE_Favorable, u"Favorable bis"_s)), EExceptionCreationImpossible);
    for (const uint32_t n : {favorable, defavorable}) {
        EXPECT_FALSE(a.EstModifiable(n));
        EXPECT_FALSE(a.EstSupprimable(n));
    }
    // The unknown number 999 counts as changeable and deletable too: only an existing row with a
    // protected origin answers no.
    for (const uint32_t n : {nonRempli, nonRempli2, utilisateur, 999u}) {
        EXPECT_TRUE(a.EstModifiable(n));
        EXPECT_TRUE(a.EstSupprimable(n));
    }
    // Origins that can repeat identify no single row, so the lookup gives 0 even though such rows
    // exist.
    EXPECT_EQ(a.NumeroDOrigine(OCACDE_NonRempli), 0u);
    EXPECT_EQ(a.NumeroDOrigine(OCACDE_Utilisateur), 0u);
    EXPECT_EQ(a.NumeroDOrigine(OCACDE_Favorable), favorable);
    EXPECT_EQ(a.GetOrigine(999), OCACDE_NonRempli);

    // The old "not filled" value becomes the user origin, not the current value of similar name,
    // so a plain cast would be wrong.
    EXPECT_EQ(ConvertirOrigineAvisChefDEtablissementAvant27(OCACDE_NonRempliAvant27),
              OCACDE_Utilisateur);
    EXPECT_EQ(ConvertirOrigineAvisChefDEtablissementAvant27(OCACDE_TresFavorableAvant27),
              OCACDE_TresFavorable);
    EXPECT_EQ(ConvertirOrigineAvisChefDEtablissementAvant27(OCACDE_DefavorableAvant27),
              OCACDE_Defavorable);
    EXPECT_EQ(LibelleOrigineAvisChefDEtablissement(OCACDE_DoitFaireSesPreuves),
              u"Doit faire ses preuves à l'examen"_s);
    EXPECT_EQ(LibelleCourtOrigineAvisChefDEtablissement(OCACDE_Utilisateur), QString());
}

TEST(AvisChefDEtablissement, InfosDuLivret) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiInfosLivretScolaireEleve &l = *base->XiInfosLivretScolaireEleve;
    const uint32_t eleve = base->CreerEleve(u"Durand"_s);
    const uint32_t niveau = base->XiNiveau->TousLesNumeros().first();
    const TypeProfesseur prof = base->NouveauProfesseur(u"Martin"_s, u"Paul"_s);
    const uint32_t martin = base->XiProfesseur->Creer(prof);

    TypeInfosLivretScolaireEleve r{};
    r.NumeroEleve = eleve;
    r.NumeroNiveau = niveau;
    // Each comment carries its author's kind and number next to the text, because the number only
    // has meaning within the table of that kind.
    r.InfosAvisCommentaireCE = {GIA_Professeur, martin, u"Bon élève"_s, 0.0};
    r.InfosAvisCommentaireInvestissement = {GIA_Professeur, martin, u"Investi"_s, 0.0};
    const uint32_t n = l.Creer(r);
    EXPECT_EQ(l.NumeroDInfos(eleve, niveau), n);
    // The pupil and level already have a row, so the same record cannot be created twice.
    EXPECT_THROW(l.Creer(r), EExceptionCreationImpossible);

    const TypesAvisCommentaire engagement{tac_Engagement};
    // The teacher signed two comments but not this kind, so the filter excludes the row. With
    // every kind allowed, the row is listed once, not once per comment.
    EXPECT_TRUE(l.InfosDAuteur(martin, GIA_Professeur, engagement).isEmpty());
    EXPECT_EQ(l.InfosDAuteur(martin, GIA_Professeur, TypesAvisCommentaire::Plein()),
              TableauCardinal({n}));
    TInfosAvisCommentaire infos;
    ASSERT_TRUE(l.InfosAvisCommentaire(n, tac_Investissement, infos));
    EXPECT_EQ(infos.Commentaire, u"Investi"_s);
    // On failure the output is reset: it held "Investi" from the previous call and must not keep
    // that text or its author.
    EXPECT_FALSE(l.InfosAvisCommentaire(999, tac_ChefEtablissement, infos));
    EXPECT_EQ(infos.Commentaire, QString());
    EXPECT_EQ(infos.NumeroIndividu, 0u);

    // An author is checked in the table of its kind, through the dotted fields.
    r.NumeroNiveau = 0;
    EXPECT_THROW(l.Creer(r), EExceptionReferencementInvalide);
    r.NumeroNiveau = niveau;
    // A new pupil avoids the duplicate of pupil and level, leaving the unknown author 999 as the
    // reason for the refusal.
    r.NumeroEleve = base->CreerEleve(u"Petit"_s);
    r.InfosAvisCommentaireEngagement = {GIA_Professeur, 999, u""_s, 0.0};
    EXPECT_THROW(l.Creer(r), EExceptionReferencementInvalide);
    EXPECT_THROW(base->XiProfesseur->Supprimer(TCardinalDynArray{martin}),
                 EExceptionReferencementArticleSurSuppression);
}
