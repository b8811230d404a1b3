/*
 * Tests three tables of a school database: national subjects, their links to the school's own
 * subjects, and the links between teachers and subjects. Each test builds a new base, adds rows
 * through helpers that mostly start from the table's default values, then checks lookups by the
 * row numbers Creer returned. Rows are often created or linked in an order that differs from the
 * expected one, so that a list sorted by its key can be told from one left in creation order.
 * Refusals come in two sorts: a duplicate raises EExceptionCreationImpossible, a bad reference
 * EExceptionReferencementInvalide.
 */
#include "school/enseignements/MatiereGEP.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/enseignements/RelationProfMatiere.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/personnels/Support.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members are initialised in declaration order, and the references and Principal dereference Base,
// so Base must stay first.
struct TMatieresGEPEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMatiereGEP &G = *Base->XiMatiereGEP;
    TXiRelationMatiereMatiereGEP &R = *Base->XiRelationMatiereMatiereGEP;
    uint32_t Principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();

    // A null label falls back to the code. The test is isNull, so a label that is empty but not
    // null is kept as given.
    uint32_t Matiere(const QString &ACode, const QString &ALibelle = QString()) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = ACode;
        r.Libelle = ALibelle.isNull() ? ACode : ALibelle;
        return Base->XiMatiere->Creer(r);
    }
    // With AEtablissement at 0 the row keeps the establishment base set by ValeursParDefautDe,
    // which CodesEtLibelles checks to be the principal one. The label and the national code stay
    // empty unless given.
    uint32_t National(const QString &AGestion, const QString &ASTS, uint32_t AEtablissement = 0,
                      const QString &ALibelle = QString(),
                      const QString &ACodeNational = QString()) {
        TypeMatiereGEP r;
        G.ValeursParDefautDe(r);
        r.CodeGestion = AGestion;
        r.CodeSTS = ASTS;
        r.Libelle = ALibelle;
        r.CodeMatiereNationale = ACodeNational;
        if (AEtablissement) r.NumeroEtablissementBase = AEtablissement;
        return G.Creer(r);
    }
    uint32_t Lier(uint32_t AMatiere, uint32_t AMatiereGEP) {
        return R.Creer(TypeRelationMatiereMatiereGEP{0, AMatiere, AMatiereGEP, {}, {}});
    }
    // The new base belongs to the same establishment as the principal one but has the secondary
    // rank, which gives the link test a second place to hold the same codes.
    uint32_t Secondaire() {
        TypeEtablissementBase e;
        Base->XiEtablissementBase->ValeursParDefautDe(e);
        e.Rang = Et_Secondaire;
        e.NumeroEtablissement = Base->EtablissementPrincipal;
        return Base->XiEtablissementBase->Creer(e);
    }
};
} // namespace

TEST_F(TMatieresGEPEssai, CodesEtLibelles) {
    ASSERT_NE(Principal, 0u);
    const uint32_t b = National(u"FRANC"_s, u"0200"_s, 0, QString(), u"020100"_s);
    const uint32_t a = National(u"MATHS"_s, u"0100"_s);
    EXPECT_EQ(G.NumeroEtablissementBase(a), Principal);
    // Each code is unique by itself within an establishment base: MATHS is refused with the unused
    // 0300, and 0100 is refused with the unused AUTRE.
    EXPECT_THROW(National(u"MATHS"_s, u"0300"_s), EExceptionCreationImpossible);
    EXPECT_THROW(National(u"AUTRE"_s, u"0100"_s), EExceptionCreationImpossible);
    EXPECT_EQ(G.NumeroMatiereGEPDeCodeGestion(Principal, u"MATHS"_s), a);
    EXPECT_EQ(G.NumeroMatiereGEPDeCodeSTS(Principal, u"0200"_s), b);
    // Here b was created first and FRANC sorts before MATHS, yet a comes first: the order agrees
    // with the STS codes, 0100 before 0200.
    EXPECT_EQ(G.MatieresGEPDeLEtablissement(Principal), TCardinalDynArray({a, b}));
    // Without a national code of its own, a answers with its STS code 0100, while b answers with
    // the 020100 it was given.
    EXPECT_EQ(G.CodeNational(a), u"0100"_s);
    EXPECT_EQ(G.CodeNational(b), u"020100"_s);
    TypeMatiereGEP r = *G.Get(a);
    r.LibelleLong = u"Mathématiques"_s;
    G.Modifier(a, r);
    // The row has a long label and no short one, so the long label appears just when the flag
    // allows the fallback.
    EXPECT_EQ(G.LibelleOuLibelleLong(a, false), QString());
    EXPECT_EQ(G.LibelleOuLibelleLong(a, true), u"Mathématiques"_s);
    // An unknown number yields an empty string, not an exception.
    EXPECT_EQ(G.CodeGestion(999), QString());
}

TEST_F(TMatieresGEPEssai, LiensDesMatieres) {
    const uint32_t secondaire = Secondaire();
    const uint32_t fra = Matiere(u"FRA"_s, u"Français"_s);
    const uint32_t gPrincipal = National(u"FRANC"_s, u"0200"_s, 0, u"Français"_s, u"006600"_s);
    // The same pair of codes is accepted again because uniqueness is held per establishment base.
    const uint32_t gSecondaire = National(u"FRANC"_s, u"0200"_s, secondaire);
    // Linking the secondary row first separates link order from national-subject order. It has no
    // national code, so choosing it further down would give its STS code 0200 instead of 006600.
    Lier(fra, gSecondaire);
    const uint32_t lienPrincipal = Lier(fra, gPrincipal);
    // Repeating a pair counts as a duplicate, whereas subject 0 is a reference that cannot be
    // resolved, hence the two exception types.
    EXPECT_THROW(Lier(fra, gPrincipal), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(0, gPrincipal), EExceptionReferencementInvalide);

    EXPECT_EQ(R.MatiereGEPDeLEtablissement(fra, secondaire), gSecondaire);
    EXPECT_EQ(R.MatiereGEPDeLEtablissement(fra, Principal), gPrincipal);
    EXPECT_EQ(R.NumeroRelationPourEtablissement(fra, Principal), lienPrincipal);
    QString code, gestion;
    // Both linked rows carry 0200 and FRANC, yet each output string holds its code once.
    R.CodesGEPDeLaMatiere(fra, code, gestion, true);
    EXPECT_EQ(code, u"0200"_s);
    EXPECT_EQ(gestion, u"FRANC"_s);
    // The first link is the principal one (by national-subject number): its national code.
    EXPECT_EQ(R.CodeNationalDeLaMatiere(fra), u"006600"_s);
    EXPECT_FALSE(R.EstMatiereHorsCodesParticuliers(fra));
    EXPECT_TRUE(R.EstMatiereHorsCodesParticuliers(Matiere(u"SANS"_s)));
}

// Follows one choice as better candidates are linked: 0 without a link, then the lowest subject
// number, then a subject whose code matches, then one whose code and label both match.
TEST_F(TMatieresGEPEssai, MatiereDeLaMatiereGEP) {
    // The spaces around ANG, like the tab and trailing space used further down, make the matches
    // depend on comparing trimmed text.
    const uint32_t g = National(u" ANG "_s, u"0400"_s, 0, u"Anglais"_s);
    EXPECT_EQ(R.MatiereDeLaMatiereGEP(g), 0u);
    const uint32_t autre1 = Matiere(u"X1"_s), autre2 = Matiere(u"X2"_s);
    // Linked in reverse, so that the first link made is not the one with the lower subject number.
    Lier(autre2, g);
    Lier(autre1, g);
    // No code matches: the first linked subject by number.
    EXPECT_EQ(R.MatiereDeLaMatiereGEP(g), std::min(autre1, autre2));
    const uint32_t codeSeul = Matiere(u"ANG"_s, u"Langue"_s);
    Lier(codeSeul, g);
    EXPECT_EQ(R.MatiereDeLaMatiereGEP(g), codeSeul);
    // Created and linked last, this subject still replaces codeSeul, since its label matches as
    // well as its code.
    const uint32_t complete = Matiere(u"ANG\t"_s, u"Anglais "_s);
    Lier(complete, g);
    EXPECT_EQ(R.MatiereDeLaMatiereGEP(g), complete);
}

TEST(RelationProfMatiere, MatieresDuProfesseur) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiRelationProfMatiere &r = *base->XiRelationProfMatiere;
    const uint32_t prof = base->XiProfesseur->Creer(base->NouveauProfesseur(u"Martin"_s, u"Luc"_s));
    const uint32_t autre = base->XiProfesseur->Creer(base->NouveauProfesseur(u"Petit"_s, u"Ana"_s));
    QList<uint32_t> matieres;
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s}) {
        TypeMatiere m;
        base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = code;
        matieres.append(base->XiMatiere->Creer(m));
    }
    r.Creer(TypeRelationProfMatiere{0, prof, matieres[0], false, false});
    // The main subject is the third one and is linked second, so neither subject order nor link
    // order would put it at the head of the teacher's list.
    const uint32_t principale = r.Creer(TypeRelationProfMatiere{0, prof, matieres[2], true, false});
    r.Creer(TypeRelationProfMatiere{0, prof, matieres[1], false, true});
    r.Creer(TypeRelationProfMatiere{0, autre, matieres[1], false, false});
    // The pair of teacher and subject is the key: changing the flags does not make a new row.
    EXPECT_THROW(r.Creer(TypeRelationProfMatiere{0, prof, matieres[1], true, false}),
                 EExceptionCreationImpossible);
    // The placeholders are forbidden.
    EXPECT_THROW(r.Creer(TypeRelationProfMatiere{0, prof, base->XiMatiere->NumeroMatiereVide(),
                                                 false, false}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(r.Creer(TypeRelationProfMatiere{0, base->XiProfesseur->PremierProfesseurReserve(),
                                                 matieres[0], false, false}),
                 EExceptionReferencementInvalide);

    EXPECT_EQ(r.MatieresDuProfesseur(prof),
              TCardinalDynArray({matieres[2], matieres[0], matieres[1]}));
    EXPECT_EQ(r.RelationsDuProfesseur(prof).first(), principale);
    // Teachers are expected by ascending number. The order is worked out here so that the test
    // does not depend on how numbers are handed out.
    EXPECT_EQ(r.ProfesseursDeLaMatiere(matieres[1]),
              prof < autre ? TCardinalDynArray({prof, autre}) : TCardinalDynArray({autre, prof}));
    EXPECT_EQ(r.NumeroRelationProfMatiere(prof, matieres[2]), principale);
    // This lookup takes the subject first, the reverse of the one above, and returns 0 for a pair
    // that is not linked.
    EXPECT_EQ(r.NumeroRelationMatiereProf(matieres[2], autre), 0u);
}
