/*
 * Checks the stored form of a course precision: the bytes of one record, a write and read between
 * two bases, and the writing of a reference whose target was deleted. Relation builds the course,
 * class and relation that a precision depends on, and Saisie fills a precision for that relation,
 * so Relation is called first. The round trip calls Relation once in each base, so that the
 * precision read from the file finds its relation in the second base.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetSaisiePrecision.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"

#include <gtest/gtest.h>

namespace {

// The courses and their resources have no stored form yet: made alike in every base, on
// the empty class, which every base holds.
uint32_t Relation(TBaseEcoleEssai &ABase) {
    // The creation order is part of the setup: the round trip compares the relation's number
    // between two bases, which agrees only if both were filled by the same steps.
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->Defaut();
    r.NumeroCours = ABase.XiCours->Creer(c);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = ABase.CreerClasse(QStringLiteral("6A"));
    // A class is written with its level.
    TypeClasse classe = *ABase.XiClasse->GetArticleExistant(r.NumeroRessource);
    classe.NumeroNiveau = ABase.XiNiveau->TousLesNumeros().first();
    ABase.XiClasse->Modifier(r.NumeroRessource, classe);
    return ABase.XiRelationCoursRessource->Creer(r);
}

TypeSaisiePrecision Saisie(TBaseEcoleEssai &ABase, uint32_t ARelation) {
    TypeSaisiePrecision s = ABase.XiSaisiePrecision->Defaut();
    s.NumeroRelationCoursRessource = ARelation;
    // The values are chosen to differ from a plain zero: a negative partition, a domain position
    // in the high half of the 64-bit mask, and a character outside the basic plane, which takes
    // two UTF-16 units.
    s.IndiceGroupePrecision = 2;
    s.FormePrecision = fpClasseAPartager;
    s.PartitionPredefinie = -1;
    s.DomainePrecise = TypeDomaine::FromArray({1, 2, 62});
    s.NomGroupePrecise = QStringLiteral("Groupe 😀");
    return s;
}

} // namespace

TEST(NetSaisiePrecision, OctetsDeLEnregistrement) {
    // Neighbouring fields have different values, so two fields written in the wrong order would
    // change the bytes.
    const TypeNetSaisiePrecision s{1,
                                   2,
                                   -3,
                                   fpProfSecondaire,
                                   4,
                                   5,
                                   6,
                                   7,
                                   8,
                                   TypeDomaine::FromArray({1}),
                                   QStringLiteral("G")};
    // The form takes one byte and the other numbers four; -3 is written as its unsigned 32-bit
    // pattern, FD FF FF FF. The domain {1} sets bit 1, value 2, in the first of eight bytes; the
    // length 8 is given because the literal contains zeros.
    const QByteArray attendu = OctetsU32(1) + OctetsU32(2) + OctetsU32(uint32_t(-3)) +
                               QByteArray(1, char(fpProfSecondaire)) + OctetsU32(4) + OctetsU32(5) +
                               OctetsU32(6) + OctetsU32(7) + OctetsU32(8) +
                               QByteArray("\x02\0\0\0\0\0\0\0", 8) +
                               OctetsChaine(QStringLiteral("G"));
    EXPECT_EQ(OctetsEnregistrement(s).toHex().toStdString(), attendu.toHex().toStdString());
}

// Written, then read into a base holding the same course: the same precision.
TEST(NetSaisiePrecision, AllerRetour) {
    TBasesEcole b;
    const uint32_t n = b.Base->XiSaisiePrecision->Creer(Saisie(*b.Base, Relation(*b.Base)));
    QString erreurs;
    const QByteArray section = b.Ecrire(&erreurs);
    EXPECT_EQ(erreurs, QString());
    TBasesEcole cible;
    Relation(*cible.Base);
    // The precision table is put into an empty file, so the reading brings in no other table and
    // the relation made above is the one that gets referenced.
    EXPECT_EQ(cible
                  .Lire(RemplacerTable({}, QStringLiteral("SAISIEPRECISION"),
                                       TableDeSection(section, QStringLiteral("SAISIEPRECISION"))))
                  .toStdString(),
              "");
    const TypeSaisiePrecision &a = *b.Base->XiSaisiePrecision->GetArticleExistant(n);
    ASSERT_EQ(cible.Base->XiSaisiePrecision->NombreArticles(), 1);
    const TypeSaisiePrecision &l = *cible.Base->XiSaisiePrecision->GetArticleExistant(
        cible.Base->XiSaisiePrecision->TousLesNumeros().first());
    // The identifier must be the stored one, not a new one given by the second base.
    EXPECT_EQ(l.Ident, a.Ident);
    EXPECT_EQ(l.NumeroRelationCoursRessource, a.NumeroRelationCoursRessource);
    EXPECT_EQ(l.IndiceGroupePrecision, 2);
    EXPECT_EQ(l.FormePrecision, fpClasseAPartager);
    EXPECT_EQ(l.PartitionPredefinie, -1);
    EXPECT_EQ(l.NumeroMatierePrecisee, a.NumeroMatierePrecisee);
    EXPECT_EQ(l.NumeroAlternancePrecisee, a.NumeroAlternancePrecisee);
    EXPECT_EQ(l.NumeroPonderationPrecisee, a.NumeroPonderationPrecisee);
    EXPECT_EQ(l.DomainePrecise.Valeur, a.DomainePrecise.Valeur);
    EXPECT_EQ(l.NomGroupePrecise, a.NomGroupePrecise);
}

// A deleted alternance is written as 0 without an error: the base stays saveable.
TEST(NetSaisiePrecision, AlternanceSupprimee) {
    TBasesEcole b;
    TypeAlternance alternance;
    b.Base->XiAlternance->ValeursParDefautDe(alternance);
    // Not a reserved code: the base has the reserved fortnights.
    alternance.Code = QStringLiteral("QZ");
    const uint32_t quinzaine = b.Base->XiAlternance->Creer(alternance);
    TypeSaisiePrecision s = Saisie(*b.Base, Relation(*b.Base));
    s.NumeroAlternancePrecisee = quinzaine;
    b.Base->XiSaisiePrecision->Creer(s);
    // Deleted only after the precision was created, so that the precision still holds the number
    // of an alternance that is gone when the base is written.
    b.Base->XiAlternance->SupprimerNumeros(TCardinalDynArray{quinzaine});
    QString erreurs;
    const QByteArray table = TableDeSection(b.Ecrire(&erreurs), QStringLiteral("SAISIEPRECISION"));
    EXPECT_EQ(erreurs, QString());
    // The header, the marker, then the record: the alternance after six u32 and the form.
    EXPECT_EQ(table.mid(8 + 4 + 4 * 3 + 1 + 4 * 3, 4), OctetsU32(0));
}
