/*
 * Checks how a relation between a course and a violation stores its 252-byte block of quantities
 * and gets back its two father courses. The block goes to bytes and back through a pair of
 * conversions, tried alone first and then through whole written sections. The fathers are worked
 * out while reading, from the courses and their relations, so those tables have to be read before
 * this one. One source structure supplies the linked courses, the violation and the relation that
 * the tests write, alter or replace.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/base/InstanciationNetTables.h"
#include "stored/professeurs/NetRelationViolationCours.h"

#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include <gtest/gtest.h>

namespace {

const QString KTagRelation = QStringLiteral("RELATIONVIOLATIONCOURS");

// Defaults go in first, or they would overwrite the duration and the Parente value set here.
uint32_t CoursViolation(TBaseEcoleEssai &ABase, TypeParenteCours AParente) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    c.Parente = AParente;
    return ABase.XiCours->Creer(c);
}

// 252 bytes that no layout would give by chance.
TypeNetQuantiteViolation BlocEssai() {
    // Since 7 is odd, the 252 values all differ modulo 256 (index 36 gives 255, index 37 wraps to
    // 6), so a moved or exchanged byte shows.
    TypeNetQuantiteViolation o{};
    for (size_t i = 0; i < o.size(); ++i) o[i] = uint8_t(i * 7 + 3);
    return o;
}

// A father course and its child, a free accomplice, a teacher's violation.
struct TViolationSource {
    // B must stay the first member: members are initialised in declaration order, before the
    // constructor body, and the three courses are created in it.
    TBasesEcole B;
    uint32_t Pere = CoursViolation(*B.Base, CoursPere);
    uint32_t Fils = CoursViolation(*B.Base, CoursFils);
    uint32_t Complice = CoursViolation(*B.Base, CoursPere);
    uint32_t Violation = 0;
    uint32_t Relation = 0;

    TViolationSource() {
        // This row is what lets a reader find Pere from Fils; Complice gets none, so it counts as
        // its own father.
        B.Base->XiRelationCours->Creer(TypeRelationCours{0, Pere, Fils});
        TypeViolation v{};
        v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
        v.FIdentite.FNumeroRessource = B.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        v.FIdentite.FDiagnostic = DiagOrdreHebdo;
        v.FDomaineViole = TypeDomaine::FromArray({2, 40});
        Violation = B.Base->XiViolation->Creer(v);
        TypeRelationViolationCours r{};
        r.FNumeroCours = Fils;
        r.FNumeroViolation = Violation;
        r.FNumeroCoursPere = Pere;
        r.FDomaineVioleSiCoursAbsent = TypeDomaine::FromArray({2});
        r.FContribution.FNumeroCompliceEsclave = Complice;
        r.FContribution.FNumeroPereDeCompliceEsclave = Complice;
        r.FContribution.FDomaineContribue = TypeDomaine::FromArray({40, 62});
        r.FContribution.FQuantiteContribuee = QuantiteViolationDeOctets(BlocEssai());
        Relation = B.Base->XiRelationViolationCours->Creer(r);
    }
};

} // namespace

// The block's bytes: each count little-endian from the start, every member within them.
TEST(NetRelationViolationCours, OctetsDuBloc) {
    TypeQuantiteViolation q;
    // Each half-day takes three 4-byte counts, 12 bytes, so TotalSoir of index 20 lies at 20 * 12
    // + 8 = 248, the last four of the 252 bytes. The -2 checks that negative counts are written in
    // two's complement.
    q.DemiJours[0] = {1, -2, 0x01020304};
    q.DemiJours[20].TotalSoir = 7;
    const TypeNetQuantiteViolation o = OctetsQuantiteViolation(q);
    const auto octets = [&](size_t ADebut) {
        return QByteArray(reinterpret_cast<const char *>(o.data() + ADebut), 4).toHex();
    };
    EXPECT_EQ(octets(0), QByteArray("01000000"));
    EXPECT_EQ(octets(4), QByteArray("feffffff"));
    EXPECT_EQ(octets(8), QByteArray("04030201"));
    EXPECT_EQ(octets(248), QByteArray("07000000"));
    EXPECT_EQ(octets(12), QByteArray("00000000"));
    TypeQuantiteViolation places;
    // Places starts at the same byte 0 as the first count of DemiJours[0]; 258 is 0x0102, hence 02
    // 01 00 00.
    places.Places = 258;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(OctetsQuantiteViolation(places).data()), 4)
                  .toHex(),
              QByteArray("02010000"));
    // Any block comes back whole.
    EXPECT_EQ(OctetsQuantiteViolation(QuantiteViolationDeOctets(BlocEssai())), BlocEssai());
}

// Written, read and written again: the same 252 bytes; the fathers come from the course
// relations, the course's father and the free accomplice itself.
TEST(NetRelationViolationCours, BlocEtPeres) {
    TViolationSource s;
    EXPECT_EQ(VerifierAllerRetour(s.B).toStdString(), "");
    // The bytes are copied before the temporary array is destroyed at the end of the statement.
    const QByteArray bloc(reinterpret_cast<const char *>(BlocEssai().data()), 252);
    EXPECT_TRUE(TableDeSection(s.B.Ecrire(), KTagRelation).contains(bloc));

    // A father the source held wrong is found again from the relations.
    TypeRelationViolationCours r =
        *s.B.Base->XiRelationViolationCours->GetArticleExistant(s.Relation);
    // Both fathers are set to courses that exist but are wrong, so a reader that took them from
    // the source would give Complice and Fils below.
    r.FNumeroCoursPere = s.Complice;
    r.FContribution.FNumeroPereDeCompliceEsclave = s.Fils;
    s.B.Base->XiRelationViolationCours->ModifierArticle(s.Relation, &r);
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(s.B.Ecrire()).toStdString(), "");
    const TXiRelationViolationCours &relations = *cible.Base->XiRelationViolationCours;
    const TypeRelationViolationCours *lu = relations.Get(relations.NumeroDeIdent(r.Ident));
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->FNumeroCoursPere, s.Pere);
    EXPECT_EQ(lu->FContribution.FNumeroPereDeCompliceEsclave, s.Complice);
    EXPECT_EQ(lu->FDomaineVioleSiCoursAbsent, TypeDomaine::FromArray({2}));
    EXPECT_EQ(lu->FContribution.FDomaineContribue, TypeDomaine::FromArray({40, 62}));
    EXPECT_EQ(OctetsQuantiteViolation(lu->FContribution.FQuantiteContribuee), BlocEssai());
    EXPECT_TRUE(TableDeSection(cible.Ecrire(), KTagRelation).contains(bloc));
}

// An accomplice 0 reads without error and has no father; a missing course is a failure.
TEST(NetRelationViolationCours, SansComplice) {
    TViolationSource s;
    const QByteArray section = s.B.Ecrire();
    const uint32_t cours = s.B.Base->XiCours->IdentDeNumero(s.Pere);
    const uint32_t violation = s.B.Base->XiViolation->IdentDeNumero(s.Violation);
    // The first course is Pere, which is its own father; the second identifier, 0, must give
    // exactly one course error. The accomplice stays 0 in both cases, so the count also shows that
    // it adds none.
    for (const auto &[identCours, echecs] : {std::pair{cours, 0}, std::pair{0u, 1}}) {
        SCOPED_TRACE(identCours);
        TypeNetRelationViolationCours n{};
        n.Ident = 5;
        n.FIdentCours = identCours;
        n.FIdentViolation = violation;
        TBasesEcole cible(false);
        // Only this table is replaced, so the courses, their relations and the violation are still
        // there to be looked up.
        const QString erreurs = cible.Lire(
            RemplacerTable(section, KTagRelation,
                           TableDeSection(FichierAncien(KTagRelation, QList{n}), KTagRelation)));
        EXPECT_EQ(erreurs.count(QStringLiteral("TXiCours")), echecs) << erreurs.toStdString();
        const TXiRelationViolationCours &relations = *cible.Base->XiRelationViolationCours;
        const TypeRelationViolationCours *lu = relations.Get(relations.NumeroDeIdent(5));
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->FContribution.FNumeroCompliceEsclave, 0u);
        EXPECT_EQ(lu->FContribution.FNumeroPereDeCompliceEsclave, 0u);
        EXPECT_EQ(lu->FNumeroCoursPere, identCours ? s.Pere : 0u);
    }
}

// The fathers are read through the course relations: the base reads those first.
TEST(NetRelationViolationCours, LuApresLesRelationsDeCours) {
    const QStringList noms = NomsNetTablesEcole();
    // indexOf gives -1 for an absent name, which would pass the comparison below as the smaller
    // index.
    ASSERT_TRUE(noms.contains(QStringLiteral("RelationCours")));
    EXPECT_LT(noms.indexOf(QStringLiteral("RelationCours")),
              noms.indexOf(QStringLiteral("RelationViolationCours")));
    EXPECT_LT(noms.indexOf(QStringLiteral("Cours")),
              noms.indexOf(QStringLiteral("RelationViolationCours")));
}
