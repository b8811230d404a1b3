/*
 * Checks the group verifier on a test base: the notation kind derived from a group's classes, the
 * trimming of both names, and the deletion of a group for which no name is free. Each test fills
 * the tables through the fixture's helpers, runs the verifier with or without correction, then
 * reads both the report text and the rows. Name repairs and deletions reach the group table
 * through a substitute service, which a test has to register with AvecService first. Two tests end
 * with a correcting run that must report nothing, so a repair may not leave or create another
 * fault.
 */
#include "verify/classes/VerificateurGroupe.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServiceGroupeVerifie.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/RelationGroupeComposante.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using N = TypeGenreNotation;

// The group service on the table, each call noted.
class TFauxServiceGroupe : public TObjetInterfacable, public IServiceGroupeVerifie {
    TAV_INTERFACES(TFauxServiceGroupe, TObjetInterfacable, IServiceGroupeVerifie)
public:
    explicit TFauxServiceGroupe(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    void ModifierNomTav(uint32_t AGroupe, const QString &ANom) override {
        Appels.append(u"ModifierNomTav "_s + ANom);
        Changer(AGroupe, [&](TypeGroupe &g) { g.NomTav = ANom; });
    }
    void ModifierNomDorvane(uint32_t AGroupe, const QString &ANom) override {
        Appels.append(u"ModifierNomDorvane "_s + ANom);
        Changer(AGroupe, [&](TypeGroupe &g) { g.NomDorvane = ANom; });
    }
    void ModifierGenreNotation(uint32_t AGroupe, TypeGenreNotation AGenre) override {
        Appels.append(u"ModifierGenreNotation"_s);
        Changer(AGroupe, [&](TypeGroupe &g) { g.GenreNotation = AGenre; });
    }
    void Supprimer(uint32_t AGroupe) override {
        Appels.append(u"Supprimer"_s);
        FBase.XiGroupe->SupprimerNumeros(TCardinalDynArray{AGroupe});
    }

private:
    TBaseViVur &FBase;
    // Copies the row, lets the caller's lambda change the copy, then writes the whole row back
    // through Modifier. Fields the lambda does not touch keep their stored values.
    void Changer(uint32_t AGroupe, const std::function<void(TypeGroupe &)> &AChanger) {
        TypeGroupe g = FBase.XiGroupe->GetExistant(AGroupe);
        AChanger(g);
        FBase.XiGroupe->Modifier(AGroupe, g);
    }
};

struct VerificateurGroupe : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceGroupe> Service;

    // Kept out of the fixture's construction so that a test can first run the verifier with no
    // service registered. The cast selects the IServiceGroupeVerifie side of the object, to match
    // the IID it is registered under.
    void AvecService() {
        Service = Creer<TFauxServiceGroupe>(*Base);
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceGroupeVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceGroupeVerifie *>(Service.get())));
    }
    // Creates the group, then one link row per class in AClasses. An empty ADorvane takes ATav as
    // it stands, spaces included, so a test that wants a fault in one name only has to pass both.
    uint32_t Groupe(const QString &ATav, const QString &ADorvane = {},
                    std::initializer_list<uint32_t> AClasses = {}, N AGenre = N::Aucun) {
        TypeGroupe g = Base->XiGroupe->Defaut();
        g.NomTav = ATav;
        g.NomDorvane = ADorvane.isEmpty() ? ATav : ADorvane;
        g.GenreNotation = AGenre;
        const uint32_t n = Base->XiGroupe->Creer(g);
        for (const uint32_t c : AClasses)
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, c, TypeGenreRessource::Classe});
        return n;
    }
    uint32_t Classe(const QString &ANom, N AGenre) {
        const uint32_t c = Base->CreerClasse(ANom);
        TypeClasse r = Base->XiClasse->GetExistant(c);
        r.GenreNotation = AGenre;
        Base->XiClasse->Modifier(c, r);
        return c;
    }
    const TypeGroupe &G(uint32_t AGroupe) const { return Base->XiGroupe->GetExistant(AGroupe); }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurGroupe>(*Base, Base->XiGroupe, ACorriger);
    }
};

TEST_F(VerificateurGroupe, LeGenreDeNotationSuitCeluiDesClasses) {
    AvecService();
    const uint32_t t1 = Classe(u"4A"_s, N::Trimestrielle), t2 = Classe(u"4B"_s, N::Trimestrielle);
    const uint32_t s = Classe(u"4C"_s, N::Semestrielle);
    // One Trimestrielle class and one Semestrielle class share no kind, so Multiple is expected
    // for this group.
    const uint32_t mixte = Groupe(u"M"_s, {}, {t1, s});
    const uint32_t trimestres = Groupe(u"T"_s, {}, {t1, t2}, N::Semestrielle);
    const uint32_t sansClasse = Groupe(u"V"_s, {}, {}, N::Annuelle);

    EXPECT_TRUE(Verifier(false).contains(u"GenreNotationCalculee incorrect du groupe numéro "_s +
                                         QString::number(mixte)));
    TPtr<IErreur> resultat;
    // Called directly, this check writes its corrections with no Verifier(true) before it. It must
    // name trimestres, stored as Semestrielle although both its classes are Trimestrielle.
    TVerificateurGroupe::VerifierGenreNotationCalculee(*Base, resultat);
    EXPECT_TRUE(TexteErreur(resultat).contains(
        u"GenreNotationCalculee affectée au groupe numéro "_s + QString::number(trimestres)));
    EXPECT_EQ(G(mixte).GenreNotation, N::Multiple);
    EXPECT_EQ(G(trimestres).GenreNotation, N::Trimestrielle);
    // With no class there is nothing to derive a kind from, so the stored one is kept.
    EXPECT_EQ(G(sansClasse).GenreNotation, N::Annuelle);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurGroupe, UnNomAvecBlancsEstRogneEtRestUnique) {
    AvecService();
    // The Dorvane names X, Y and Z all differ, so the clash on 4B concerns NomTav alone.
    Groupe(u"4B"_s, u"X"_s);
    const uint32_t pris = Groupe(u"4B "_s, u"Y"_s);
    const uint32_t libre = Groupe(u" 5C"_s, u"Z"_s);
    const uint32_t dorvane = Groupe(u"6D"_s, u" 6D "_s);

    const QString test = Verifier(false);
    EXPECT_TRUE(
        test.contains(u"Le NomTAV du groupe numéro %1 existe déjà sans espace"_s.arg(pris)));
    EXPECT_TRUE(test.contains(u"Le NomTAV du groupe numéro %1 contient des espaces"_s.arg(libre)));
    EXPECT_TRUE(
        test.contains(u"Le NomDORVANE du groupe numéro %1 contient des espaces"_s.arg(dorvane)));

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Correction NomTAV pour groupe numéro %1"_s.arg(pris)));
    // Trimming the name gives 4B, which the first group holds, so a suffix is added and 4B_1 is
    // the first free name. For libre, 5C is free and is taken without a suffix.
    EXPECT_EQ(G(pris).NomTav, u"4B_1"_s);
    EXPECT_EQ(G(libre).NomTav, u"5C"_s);
    EXPECT_EQ(G(dorvane).NomTav, u"6D"_s);
    EXPECT_EQ(G(dorvane).NomDorvane, u"6D"_s);
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurGroupe, SansNomLibreOuSansServiceLeGroupeReste) {
    Groupe(u"4B"_s, u"A"_s);
    // Together with 4B itself, this takes 4B_1 to 4B_98. The deletion expected below therefore
    // depends on the verifier trying no suffix above 98.
    for (int k = 1; k < 99; ++k) Groupe(u"4B_%1"_s.arg(k), u"A%1"_s.arg(k));
    const uint32_t g = Groupe(u"4B "_s, u"B"_s);
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceGroupe absent"));
    EXPECT_TRUE(Base->XiGroupe->Existe(g));
    // Every candidate up to the bound is taken: the group is deleted, not given a taken name.
    AvecService();
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Suppression du groupe numéro "_s + QString::number(g)));
    // The whole list is compared: one deletion, with no rename tried before it.
    EXPECT_EQ(Service->Appels, QStringList{u"Supprimer"_s});
}

} // namespace
